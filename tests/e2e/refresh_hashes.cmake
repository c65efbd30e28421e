# Takes in the whole-output hashes of seqgen's end-to-end table after an
# intended change of its output (a new draw, say), and only where the plain
# twin, changed the same way, agrees byte for byte:
#
#   cmake -DPROGRAM=<seqgen> -DTWIN=<twin> -DTABLE=<seqgen_cases.cmake>
#         -P refresh_hashes.cmake
#
# (the build's target refresh-expected runs it on its own seqgen and twin).
# Each row with STDOUT_SHA256 runs both programs on its words. Where either
# fails or their outputs differ, the script refuses, says so for each such
# row (naming the first differing value) and changes nothing. Otherwise each hash becomes that of the
# output, or of its first STDOUT_LIMIT bytes for a row whose write is cut
# there (a file-size limit keeps exactly those), and the table is rewritten
# in place. Run on a Linux host, so that every row of the table is seen; run
# the suite afterwards.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/execute.cmake")

foreach(required PROGRAM TWIN TABLE)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "refresh_hashes.cmake needs -D${required}=...")
    endif()
endforeach()
e2e_temporary_folder(scratch seqgen-refresh)
set(launcher "")
set(program_words ${PROGRAM})
set(twin_words ${TWIN})
set(rows "")
set(refused "")

function(e2e_case name)
    cmake_parse_arguments(PARSE_ARGV 1 C "${e2e_case_flags}" "${e2e_case_values}" "${e2e_case_lists}")
    if("${C_STDOUT_SHA256}" STREQUAL "")
        return()
    endif()
    # Without the row's limit both write the whole test and end with 0.
    e2e_against_twin(difference "${scratch}" ${TIMEOUT} C_ARGS)
    if(NOT difference STREQUAL "")
        message("${name}: ${difference}")
        set(refused "${refused} ${name}" PARENT_SCOPE)
        return()
    endif()
    file(READ "${scratch}/program.stdout" output)
    if(DEFINED C_STDOUT_LIMIT)
        string(SUBSTRING "${output}" 0 ${C_STDOUT_LIMIT} output)
    endif()
    string(SHA256 hash "${output}")
    if(NOT hash STREQUAL C_STDOUT_SHA256)
        list(APPEND rows "${name}=${hash}")
        set(rows "${rows}" PARENT_SCOPE)
    endif()
endfunction()

# Every row, as a Linux host with address-space limits registers them.
set(E2E_WINDOWS OFF)
set(E2E_ADDRESS_LIMITS ON)
set(CMAKE_HOST_LINUX ON)
include("${TABLE}")
file(REMOVE_RECURSE "${scratch}")
if(NOT refused STREQUAL "")
    message(FATAL_ERROR "seqgen and its plain twin differ on${refused}: nothing was changed. "
        "Change the twin (bench/baseline_seqgen.cpp) the same way, or mend seqgen.")
endif()

file(READ "${TABLE}" text)
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^=]+)=(.+)$" row "${row}")
    set(name "${CMAKE_MATCH_1}")
    set(hash "${CMAKE_MATCH_2}")
    # The hash after the row's own name: rows may share one.
    string(REGEX MATCH "e2e_case\\(${name}[ \n][^)]*STDOUT_SHA256 [0-9a-f]+" old "${text}")
    if(old STREQUAL "")
        message(FATAL_ERROR "the hash of ${name} was not found in ${TABLE}")
    endif()
    string(LENGTH "${old}" old_length)
    string(FIND "${text}" "${old}" start)
    math(EXPR hash_start "${start} + ${old_length} - 64")
    math(EXPR tail_start "${start} + ${old_length}")
    string(SUBSTRING "${text}" 0 ${hash_start} head)
    string(SUBSTRING "${text}" ${tail_start} -1 tail)
    set(text "${head}${hash}${tail}")
    message("${name}: ${hash}")
endforeach()
file(WRITE "${TABLE}" "${text}")
list(LENGTH rows changed)
message("${changed} hashes of ${TABLE} changed")
