// The failure exit with "FAIL" for its verdict word, without the space that
// parts it from the message. seqgen --self-test built with it must fail in
// its failure path, which reads the word from the line, not from its own
// constant. The runtime's header comes first, so that only the definitions
// below read the changed word.
#include "runtime.h"

#define failureVerdictWord "FAIL"
#include "failure_exit.cpp"
