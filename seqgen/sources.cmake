# seqgen's sources: the library that the program and the tests link
# (seqgen/CMakeLists.txt), and the entry. cmake/single_source.cmake reads
# the same lists for the one-file generator, which puts the entry last.
set(seqgen_library_sources
    arguments.cpp
    failure_exit.cpp
    generation.cpp
    quoted_text.cpp
    random_source.cpp
    self_test.cpp
    startup.cpp)
set(seqgen_entry main.cpp)
