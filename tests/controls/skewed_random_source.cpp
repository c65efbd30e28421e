// The random source with one constant changed: every hashed byte adds one
// more than the kit's addend, so every seed from a non-empty argument is off.
// seqgen --self-test built with it must fail. The header comes first, so
// that only the definitions below read the changed constant.
#include "random_source.h"

#define addend (addend + 1)
#include "random_source.cpp"
