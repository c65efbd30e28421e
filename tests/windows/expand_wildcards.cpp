// What a MinGW-w64 C runtime built to expand wildcards carries: this switch
// set, so that the start-up code expands wildcards in the command line before
// main. Linked into a test build of seqgen, whose own definition must win.
extern "C" {
int _dowildcard = -1;
}
