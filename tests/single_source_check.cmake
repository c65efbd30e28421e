# Whether the kept one-file generator is what seqgen/ gives now:
#
#   cmake -DSOURCE_DIR=<seqgen/> -DVERSION=<x.y.z> -DSCRIPT=<single_source.cmake>
#         -DWORK=<folder> -DKEPT=<dist/seqgen.cpp> -P single_source_check.cmake
#
# SCRIPT writes its file into WORK, in the build tree, and the two files
# are compared there: the check never writes into the source tree, whatever
# the script is given, and a kept copy that differs fails it.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR VERSION SCRIPT WORK KEPT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "single_source_check.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE "${WORK}/seqgen.cpp")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${SOURCE_DIR}" "-DVERSION=${VERSION}"
    "-DOUTPUT=${WORK}/seqgen.cpp" -P "${SCRIPT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/seqgen.cpp")
    message(FATAL_ERROR "the one-file generator could not be written into ${WORK}")
endif()
file(READ "${WORK}/seqgen.cpp" now)
file(READ "${KEPT}" kept)
if(NOT kept STREQUAL now)
    # A line of its own first: CMake wraps an error's text where the path
    # makes it long.
    message("the kept copy differs from what seqgen/ gives now")
    message(FATAL_ERROR "${KEPT} is not what seqgen/ gives: "
        "run 'cmake --build --preset release --target single-source' and commit it")
endif()
message("${KEPT} is what seqgen/ gives")
