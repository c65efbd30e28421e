// The generation whose failures lose the first letter of their message
// ("andom_t::next..."): the random source and every test stay right.
// seqgen --self-test built with it must fail in its failure path. The
// random source's header comes first, so that only the definitions below
// read the changed name.
#include "generation.h"
#include "random_source.h"

#define nonPositiveBoundMessage nonPositiveBoundMessage + 1
#include "generation.cpp"
