// The generation with its swap pass undone: each partner is drawn, but every
// entry is exchanged with itself. seqgen --self-test built with it must fail
// in its whole runs, with the first differing byte. Every header that
// generation.cpp includes comes first, so that only the definitions below
// read the changed name.
#include "decimal_text.h"
#include "fixed_divisor.h"
#include "generation.h"
#include "residue_counters.h"

#include <algorithm>
#include <optional>
#include <utility>

#define swap(a, b) swap(a, ((void)(b), a))
#include "generation.cpp"
