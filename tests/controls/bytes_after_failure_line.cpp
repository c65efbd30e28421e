// The failure exit with bytes after its line end ("FAIL <message>\n; more"):
// the line itself stays right up to its end. seqgen --self-test built with it
// must fail in its failure path, which compares the whole of what is written,
// and its report names the first byte past the expected line, where the
// expected text has nothing left. The runtime's header comes first, so that
// only the definitions below read the changed line end.
#include "runtime.h"

#define failureLineEnd "\n; more"
#include "failure_exit.cpp"
