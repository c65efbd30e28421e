# Writes the whole generator as one source file, for contest systems that
# compile a single uploaded file:
#
#   cmake -DSOURCE_DIR=<seqgen/> -DVERSION=<x.y.z> -DOUTPUT=<file> -P single_source.cmake
#
# Run by the build's single-source target; SOURCE_DIR and OUTPUT may be
# relative to the folder it runs in. The headers of seqgen/ come first, each
# after the headers it includes, then its sources (seqgen/sources.cmake, the
# lists that the CMake build compiles), alphabetically, with the entry,
# main.cpp, last. Each file sits under a banner naming it; its own includes
# of seqgen/ headers and its "#pragma once" are dropped, standard includes
# stay where they are. Below C++17 the whole file stops at one #error that
# says so, with the rest inside the #else, so that no error about a later
# feature follows it. The output is a function of the sources alone.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR VERSION OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "single_source.cmake needs -D${required}=...")
    endif()
endforeach()
# Absolute, from the folder that cmake runs in, as file() reads them.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)

# The text of one file of seqgen/; version.h is made from version.h.in.
function(read_part name var)
    if(name STREQUAL "version.h")
        file(READ "${SOURCE_DIR}/version.h.in" text)
        set(PROJECT_VERSION "${VERSION}")
        string(CONFIGURE "${text}" text @ONLY)
    elseif(EXISTS "${SOURCE_DIR}/${name}")
        file(READ "${SOURCE_DIR}/${name}" text)
    else()
        message(FATAL_ERROR "seqgen/${name} is included but does not exist")
    endif()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(local_includes text var)
    string(REGEX MATCHALL "\n#include \"[^\"\n]+\"" found "\n${text}")
    set(names "")
    foreach(line IN LISTS found)
        string(REGEX REPLACE "^\n#include \"([^\"]+)\"$" "\\1" name "${line}")
        list(APPEND names "${name}")
    endforeach()
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

# Appends `name` to the list `headers` after every header it includes.
function(order_header name)
    if(name IN_LIST headers OR name IN_LIST visiting)
        return()
    endif()
    list(APPEND visiting "${name}")
    read_part("${name}" text)
    local_includes("${text}" included)
    foreach(dependency IN LISTS included)
        order_header("${dependency}")
    endforeach()
    list(APPEND headers "${name}")
    set(headers "${headers}" PARENT_SCOPE)
endfunction()

include("${SOURCE_DIR}/sources.cmake")
set(sources ${seqgen_library_sources})
list(SORT sources)
list(APPEND sources ${seqgen_entry})

set(headers "")
foreach(source IN LISTS sources)
    read_part("${source}" text)
    local_includes("${text}" included)
    foreach(header IN LISTS included)
        order_header("${header}")
    endforeach()
endforeach()

string(REPEAT "-" 76 rule)
set(out "// seqgen ${VERSION}: the whole test generator in one source file, for a contest
// system that compiles one uploaded file, such as
//   g++ -O2 -std=c++17 -static seqgen.cpp -o seqgen
// It needs nothing but the C++17 standard library.
//
// Generated from the files of seqgen/ (its sources as seqgen/sources.cmake
// lists them) by cmake/single_source.cmake (the build's single-source
// target). Do not edit it: change those files and generate it again.

// MSVC keeps __cplusplus at 199711L and reports its standard in _MSVC_LANG.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error \"seqgen needs C++17 or newer: compile it with -std=c++17 (g++, clang++) or /std:c++17 (MSVC)\"
#else
")
foreach(part IN LISTS headers sources)
    read_part("${part}" text)
    set(origin "seqgen/${part}")
    if(part STREQUAL "version.h")
        set(origin "seqgen/version.h.in, with the version filled in")
    endif()
    string(REGEX REPLACE "\n#include \"[^\"\n]+\"[^\n]*" "" text "\n${text}")
    string(REGEX REPLACE "\n#pragma once[^\n]*" "" text "${text}")
    string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    string(APPEND out "\n// ${rule}\n// ${origin}\n// ${rule}\n\n${text}")
endforeach()
string(APPEND out "\n#endif  // C++17 or newer\n")

set(previous "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL out)
    # Written only when it changes, so that an unchanged file keeps its time.
    file(WRITE "${OUTPUT}" "${out}")
endif()
