# Runs every case of an end-to-end table against one program, one case after
# another, for programs built outside this project's build (such as the
# single-source builds that CI makes with contest systems' compile lines):
#
#   cmake -DTABLE=<table.cmake> -DPROGRAM=<path> [-DLAUNCHER="<command> <args>"]
#         [-DE2E_WINDOWS=ON] [-DE2E_ADDRESS_LIMITS=ON] [-DTIMEOUT=<seconds>]
#         -P run_table.cmake
#
# Each case runs through run_case.cmake, as under CTest. Under a LAUNCHER (an
# emulator), a failing case runs again, up to three runs in all, as the
# emulated CTest suites do: an emulator's start-up hiccup then passes, while
# a real fault fails every run. A case that passed only on a repeat is named
# at the end, so that an intermittent fault shows. Each run is bounded by
# TIMEOUT seconds (see run_case.cmake); a case that times out on every run
# stops the table there, since a program that hangs once will hang on the
# cases after it as well. Prints the output of every failed run and a count;
# fails when any case failed.
cmake_minimum_required(VERSION 3.25)

set(names "")
function(e2e_case name)
    set(names "${names};${name}" PARENT_SCOPE)
endfunction()
include("${TABLE}")
list(REMOVE_ITEM names "")

set(runs 1)
if(NOT "${LAUNCHER}" STREQUAL "")
    set(runs 3)
endif()
set(passed 0)
set(failed "")
set(repeated "")
set(hung "")
foreach(name IN LISTS names)
    foreach(run RANGE 1 ${runs})
        execute_process(COMMAND "${CMAKE_COMMAND}" "-DTABLE=${TABLE}" "-DCASE=${name}" "-DPROGRAM=${PROGRAM}"
                "-DLAUNCHER=${LAUNCHER}" "-DE2E_WINDOWS=${E2E_WINDOWS}"
                "-DE2E_ADDRESS_LIMITS=${E2E_ADDRESS_LIMITS}" "-DTIMEOUT=${TIMEOUT}"
                -P "${CMAKE_CURRENT_LIST_DIR}/run_case.cmake"
            RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
        set(last_run ${run})  # the loop's own variable is gone after it
        if(rc EQUAL 0)
            break()
        endif()
        message("---- ${name} failed (run ${run} of at most ${runs}):\n${output}")
    endforeach()
    if(rc EQUAL 0)
        math(EXPR passed "${passed} + 1")
        if(last_run GREATER 1)
            list(APPEND repeated "${name} (run ${last_run})")
        endif()
    else()
        list(APPEND failed "${name}")
        if(output MATCHES "timed out after")
            set(hung "${name}")
            break()
        endif()
    endif()
endforeach()

get_filename_component(table_name "${TABLE}" NAME)
list(LENGTH names total)
if(repeated)
    list(JOIN repeated ", " repeated)
    message("${table_name} on ${PROGRAM}: passed only on a repeat: ${repeated}")
endif()
# The summary on a line of its own: CMake wraps the text of an error.
list(JOIN failed ", " failed)
if(hung)
    message("${table_name} on ${PROGRAM}: case ${hung} timed out, so the table stopped there "
        "(${passed} of ${total} cases passed, failed: ${failed})")
    message(FATAL_ERROR "${table_name} failed")
elseif(failed)
    message("${table_name} on ${PROGRAM}: ${passed} of ${total} cases passed, failed: ${failed}")
    message(FATAL_ERROR "${table_name} failed")
endif()
message("${table_name} on ${PROGRAM}: all ${total} cases passed")
