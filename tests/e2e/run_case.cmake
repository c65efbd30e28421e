# Runs one case of an end-to-end table and compares the program's whole
# standard output, standard error and exit code with the case's expectation.
#
#   cmake -DTABLE=<table.cmake> -DCASE=<name> -DPROGRAM=<path>
#         [-DEMULATOR="<command> <args>"] [-DCRLF=ON] -P run_case.cmake
#
# A table is a list of calls:
#   e2e_case(<name> [ARGS <word>...] [STDIN <text>] [EXIT <code>]
#            [STDOUT <text> | STDOUT_SHA256 <hash> | STDOUT_FILE <path>]
#            [STDERR <text> | STDERR_SHA256 <hash> | STDERR_MATCHES <regex>])
# Unset, EXIT is 0, standard input is empty, and standard output and standard
# error must stay empty (an empty value counts as unset). STDOUT_FILE sends
# standard output to that file (such as /dev/full) instead of comparing it.
# With CRLF (a target whose text mode writes CRLF) every line of both streams
# must end in CRLF, and the expectations are written with LF alone.
cmake_minimum_required(VERSION 3.25)

function(e2e_show what text)
    string(LENGTH "${text}" length)
    if(length GREATER 2000)
        string(SUBSTRING "${text}" 0 2000 text)
        set(text "${text}... (${length} characters in all)")
    endif()
    message("${what}:\n[${text}]")
endfunction()

# Compares one captured stream with the case's expectation for it; sets
# `failed` in the caller when it differs.
function(e2e_compare stream text exact hash regex)
    if(CRLF)
        string(REPLACE "\r\n" "" bare "${text}")
        if(bare MATCHES "\n")
            e2e_show("${stream}, with a line feed that is not behind a carriage return" "${text}")
            set(failed TRUE PARENT_SCOPE)
        endif()
        string(REPLACE "\r\n" "\n" text "${text}")
    endif()
    if(NOT hash STREQUAL "")
        string(SHA256 actual_hash "${text}")
        if(NOT actual_hash STREQUAL hash)
            e2e_show("${stream}" "${text}")
            message("SHA-256 ${actual_hash}, expected ${hash}")
            set(failed TRUE PARENT_SCOPE)
        endif()
    elseif(NOT regex STREQUAL "")
        if(NOT text MATCHES "${regex}")
            e2e_show("${stream}" "${text}")
            e2e_show("expected to match" "${regex}")
            set(failed TRUE PARENT_SCOPE)
        endif()
    elseif(NOT text STREQUAL exact)
        e2e_show("${stream}" "${text}")
        e2e_show("expected" "${exact}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

function(e2e_case name)
    if(NOT name STREQUAL CASE)
        return()
    endif()
    set(found TRUE PARENT_SCOPE)
    cmake_parse_arguments(PARSE_ARGV 1 C ""
        "STDIN;EXIT;STDOUT;STDOUT_SHA256;STDOUT_FILE;STDERR;STDERR_SHA256;STDERR_MATCHES" "ARGS")

    set(input "${CMAKE_CURRENT_BINARY_DIR}/${CASE}.stdin")
    file(WRITE "${input}" "${C_STDIN}")
    set(output_option OUTPUT_VARIABLE out)
    if(DEFINED C_STDOUT_FILE)
        set(output_option OUTPUT_FILE "${C_STDOUT_FILE}")
    endif()
    separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
    execute_process(COMMAND ${emulator} "${PROGRAM}" ${C_ARGS}
        INPUT_FILE "${input}" ${output_option}
        ERROR_VARIABLE err RESULT_VARIABLE rc)

    if(NOT DEFINED C_EXIT)
        set(C_EXIT 0)
    endif()
    set(failed FALSE)
    if(NOT rc STREQUAL C_EXIT)
        message("exit code ${rc}, expected ${C_EXIT}")
        set(failed TRUE)
    endif()
    if(NOT DEFINED C_STDOUT_FILE)
        e2e_compare("standard output" "${out}" "${C_STDOUT}" "${C_STDOUT_SHA256}" "")
    endif()
    e2e_compare("standard error" "${err}" "${C_STDERR}" "${C_STDERR_SHA256}" "${C_STDERR_MATCHES}")
    if(failed)
        message(FATAL_ERROR "case ${CASE} of ${TABLE} failed")
    endif()
endfunction()

include("${TABLE}")
if(NOT found)
    message(FATAL_ERROR "no case ${CASE} in ${TABLE}")
endif()
