# Runs one case of an end-to-end table and compares the program's whole
# standard output, standard error and exit code with the case's expectation.
#
#   cmake -DTABLE=<table.cmake> -DCASE=<name> -DPROGRAM=<path>
#         [-DEMULATOR=<command;args>] -P run_case.cmake
#
# A table is a list of calls:
#   e2e_case(<name> [ARGS <word>...] [STDIN <text>] [EXIT <code>]
#            [STDOUT <text> | STDOUT_SHA256 <hash>] [STDOUT_FILE <path>]
#            [STDERR <text> | STDERR_MATCHES <regex>])
# Unset, EXIT is 0, standard input is empty, and standard output and standard
# error must stay empty (an empty value counts as unset). STDOUT_FILE sends
# standard output to that file (such as /dev/full) instead of comparing it.
cmake_minimum_required(VERSION 3.25)

function(e2e_show what text)
    string(LENGTH "${text}" length)
    if(length GREATER 2000)
        string(SUBSTRING "${text}" 0 2000 text)
        set(text "${text}... (${length} characters in all)")
    endif()
    message("${what}:\n[${text}]")
endfunction()

function(e2e_case name)
    if(NOT name STREQUAL CASE)
        return()
    endif()
    set(found TRUE PARENT_SCOPE)
    cmake_parse_arguments(PARSE_ARGV 1 C ""
        "STDIN;EXIT;STDOUT;STDOUT_SHA256;STDOUT_FILE;STDERR;STDERR_MATCHES" "ARGS")

    set(input "${CMAKE_CURRENT_BINARY_DIR}/${CASE}.stdin")
    file(WRITE "${input}" "${C_STDIN}")
    set(output_option OUTPUT_VARIABLE out)
    if(DEFINED C_STDOUT_FILE)
        set(output_option OUTPUT_FILE "${C_STDOUT_FILE}")
    endif()

    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${C_ARGS}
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
    if(DEFINED C_STDOUT_SHA256)
        string(SHA256 hash "${out}")
        if(NOT hash STREQUAL C_STDOUT_SHA256)
            e2e_show("standard output" "${out}")
            message("SHA-256 ${hash}, expected ${C_STDOUT_SHA256}")
            set(failed TRUE)
        endif()
    elseif(NOT DEFINED C_STDOUT_FILE AND NOT out STREQUAL "${C_STDOUT}")
        e2e_show("standard output" "${out}")
        e2e_show("expected" "${C_STDOUT}")
        set(failed TRUE)
    endif()
    if(DEFINED C_STDERR_MATCHES)
        if(NOT err MATCHES "${C_STDERR_MATCHES}")
            e2e_show("standard error" "${err}")
            e2e_show("expected to match" "${C_STDERR_MATCHES}")
            set(failed TRUE)
        endif()
    elseif(NOT err STREQUAL "${C_STDERR}")
        e2e_show("standard error" "${err}")
        e2e_show("expected" "${C_STDERR}")
        set(failed TRUE)
    endif()
    if(failed)
        message(FATAL_ERROR "case ${CASE} of ${TABLE} failed")
    endif()
endfunction()

include("${TABLE}")
if(NOT found)
    message(FATAL_ERROR "no case ${CASE} in ${TABLE}")
endif()
