// A source that .clang-format would lay out otherwise: .ci/style must refuse it.
int   main( ) { return 0 ; }
