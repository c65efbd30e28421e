// The failure exit with text after the message ("FAIL <message>; more"): the
// message itself stays right. seqgen --self-test built with it must fail in
// its failure path. The runtime's header comes first, so that only the
// definitions below read the changed line end.
#include "runtime.h"

#define failureLineEnd "; more\n"
#include "failure_exit.cpp"
