# Checks refresh_hashes.cmake as a maintainer uses it, on a copy of a table:
#
#   cmake -DMODE=refuses|takes_in|changes_nothing -DPROGRAM=<seqgen> -DTWIN=<twin>
#         -DTABLE=<table.cmake> -DSOURCE_DIR=<the project's root> -P refresh_control.cmake
#
# The copy sits where the table sits, in a scratch tree that also holds the
# project's CMakeLists.txt, from which a table may read the version.
# refuses: PROGRAM differs from the twin, so the refresh must fail, say so
# and leave the table as it was. takes_in: the table is controls_cases.cmake,
# whose hashes are stale; afterwards each holds the hash of its row's output,
# the cut row's of the bytes its limit keeps. changes_nothing: the build's own
# seqgen and twin on the table it was made for, which must stay byte for byte.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../e2e/execute.cmake")

e2e_temporary_folder(scratch seqgen-refresh-control)
file(RELATIVE_PATH relative "${SOURCE_DIR}" "${TABLE}")
set(copy "${scratch}/${relative}")
get_filename_component(copy_dir "${copy}" DIRECTORY)
file(MAKE_DIRECTORY "${copy_dir}")
file(COPY_FILE "${TABLE}" "${copy}")
file(COPY_FILE "${SOURCE_DIR}/CMakeLists.txt" "${scratch}/CMakeLists.txt")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${PROGRAM}" "-DTWIN=${TWIN}" "-DTABLE=${copy}"
        -P "${CMAKE_CURRENT_LIST_DIR}/../e2e/refresh_hashes.cmake"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
file(READ "${TABLE}" before)
file(READ "${copy}" after)
file(REMOVE_RECURSE "${scratch}")

if(MODE STREQUAL "refuses")
    if(rc EQUAL 0 OR NOT output MATCHES "seqgen and its plain twin differ on")
        message(FATAL_ERROR "the refresh did not refuse a seqgen that differs from its twin")
    endif()
    if(NOT after STREQUAL before)
        message(FATAL_ERROR "the refresh refused, but changed the table all the same")
    endif()
elseif(MODE STREQUAL "takes_in")
    # The hashes of "5 3 2\n9 8 1 6 5\n" and of its first 10 bytes.
    set(whole 11279e968634391584045730338687345167f093349d1ca8c6d4daca5b8b56c6)
    set(cut 50ecbedc428927e55fe9d5e67c4b605365eac3a18c2a6feace7d61fbb12901bc)
    if(NOT rc EQUAL 0 OR NOT after MATCHES "stale_hash [^)]*STDOUT_SHA256 ${whole}\\)"
       OR NOT after MATCHES "stale_cut_hash [^)]*STDOUT_SHA256 ${cut}\\)")
        message(FATAL_ERROR "the refresh did not take in the new hashes (${rc}); the table became:\n${after}")
    endif()
elseif(MODE STREQUAL "changes_nothing")
    if(NOT rc EQUAL 0 OR NOT after STREQUAL before)
        message(FATAL_ERROR "with the build's own programs the refresh must change nothing (${rc})")
    endif()
else()
    message(FATAL_ERROR "refresh_control.cmake: no mode ${MODE}")
endif()
message("refresh_hashes.cmake ${MODE}, as it must")
