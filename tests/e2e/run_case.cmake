# Runs one case of an end-to-end table and compares the program's whole
# standard output, standard error and exit code with the case's expectation.
#
#   cmake -DTABLE=<table.cmake> -DCASE=<name> -DPROGRAM=<path>
#         [-DLAUNCHER="<command> <args>"] [-DE2E_WINDOWS=ON]
#         [-DSCRATCH_DIR=<dir>] [-DTIMEOUT=<seconds>] [-DTWIN=<path>]
#         -P run_case.cmake
#
# A table is a list of calls:
#   e2e_case(<name> [ARGS <word>...] [STDIN <text> | STDIN_FILE <path> | STDIN_CLOSED]
#            [EXIT <code>] [WORKING_DIRECTORY <dir>]
#            [STDOUT <text> | STDOUT_SHA256 <hash> | STDOUT_MATCHES <regex> |
#             STDOUT_FILE <path> | STDOUT_CLOSED] [STDOUT_LIMIT <bytes>]
#            [ADDRESS_SPACE_LIMIT <bytes>]
#            [STDERR <text> | STDERR_SHA256 <hash> | STDERR_MATCHES <regex>])
# Unset, EXIT is 0, standard input is empty, and standard output and standard
# error must stay empty (an empty value counts as unset). STDOUT_FILE sends
# standard output to that file (such as /dev/full) instead of comparing it.
# STDIN_CLOSED and STDOUT_CLOSED start the program with that stream closed
# (through /bin/sh, so only where there is one). STDOUT_LIMIT lets standard
# output's file grow to that many bytes at most, with SIGXFSZ ignored, so a
# write past it fails part-way; the expectation is then what the file holds
# (Linux: through /bin/sh and prlimit). The limit holds for standard error's
# file too, so it must leave room for the message. ADDRESS_SPACE_LIMIT runs
# the program with at most that much address space (Linux: through prlimit),
# as judges limit it; a table sets such cases only where E2E_ADDRESS_LIMITS
# says that the program runs as itself, with no emulator or sanitizer
# reserving address space of its own. A relative STDIN_FILE or
# WORKING_DIRECTORY is a fixture beside the table. Each word of ARGS
# reaches the program unchanged, empty words, semicolons and high bytes
# included. LAUNCHER (an emulator, valgrind) runs the program.
# E2E_WINDOWS marks a Windows target: its text mode ends every line of both
# streams in CRLF, while the expectations are written with LF alone.
# TWIN, the plain form of seqgen, explains a whole-output hash that differs
# (see e2e_explain_by_twin).
# A run is bounded by TIMEOUT seconds (default 180, room for an emulator);
# one that goes past it is killed and the case fails with "timed out after
# N s", so a hung program never hangs the suite; one that never started
# under wine and qemu-i386 is named as such.
# The captured streams go to SCRATCH_DIR, kept for a look after a failure;
# without it, to a folder under the system's temporary folder that is removed
# after the run.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/execute.cmake")

# A temporary scratch folder goes, whatever the outcome.
function(e2e_clean_up)
    if(remove_scratch)
        file(REMOVE_RECURSE "${scratch_dir}")
    endif()
endfunction()

function(e2e_fail text)
    e2e_clean_up()
    message(FATAL_ERROR "${text}")
endfunction()

function(e2e_show what text)
    string(LENGTH "${text}" length)
    if(length GREATER 2000)
        string(SUBSTRING "${text}" 0 2000 text)
        set(text "${text}... (${length} characters in all)")
    endif()
    message("${what}:\n[${text}]")
endfunction()

# Reads a captured stream as text with LF line ends into `var`. CMake's
# text reading drops the CR of every CRLF, so the raw bytes are checked too:
# they must be that text with each LF written as the platform's line end.
function(e2e_read stream file var)
    file(READ "${file}" text)
    file(READ "${file}" raw HEX)
    set(expected_raw "${text}")
    if(E2E_WINDOWS)
        string(REPLACE "\n" "\r\n" expected_raw "${text}")
    endif()
    string(HEX "${expected_raw}" expected_raw)
    if(NOT raw STREQUAL expected_raw)
        set(what "LF alone")
        if(E2E_WINDOWS)
            set(what "CRLF")
        endif()
        e2e_show("${stream}, whose lines do not all end in ${what} (bytes in hex)" "${raw}")
        set(failed TRUE PARENT_SCOPE)
    endif()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Compares one stream's text with the case's expectation for it; sets
# `failed` in the caller when it differs.
function(e2e_compare stream text exact hash regex)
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

# Two digests say only that an output changed. The plain twin, run on the
# same words in the same way, says where: the first value in which seqgen's
# output differs from it, and whether the twin still gives the expected hash
# (then seqgen is wrong) or not (then the expectation is stale, after an
# intended change that refresh_hashes.cmake takes in).
macro(e2e_explain_by_twin)
    set(twin_output "${scratch}.twin.stdout")
    set(twin_words ${TWIN})
    e2e_execute(twin_rc INPUT "${input}" OUTPUT "${twin_output}" ERROR "${scratch}.twin.stderr"
        DIRECTORY "${directory}" TIMEOUT ${TIMEOUT} WORDS shell limit launcher twin_words C_ARGS)
    e2e_first_difference(difference "${output}" "${twin_output}")
    file(READ "${twin_output}" twin_text)  # read as seqgen's output was
    string(SHA256 twin_hash "${twin_text}")
    if(difference STREQUAL "")
        message("the plain twin wrote the same bytes as seqgen")
    else()
        message("against the plain twin: ${difference}")
    endif()
    if(twin_hash STREQUAL C_STDOUT_SHA256)
        message("the plain twin's output has the expected hash")
    else()
        message("the plain twin's output does not have the expected hash either (SHA-256 ${twin_hash})")
    endif()
endmacro()

function(e2e_case name)
    if(NOT name STREQUAL CASE)
        return()
    endif()
    set(found TRUE PARENT_SCOPE)
    cmake_parse_arguments(PARSE_ARGV 1 C "${e2e_case_flags}" "${e2e_case_values}" "${e2e_case_lists}")
    if(NOT DEFINED C_EXIT)
        set(C_EXIT 0)
    endif()
    set(failed FALSE)

    # Captured through files: execute_process's own capture drops the CR of
    # every CRLF, and line ends are part of what is compared.
    # Named after the table too: tables share case names and run in parallel.
    get_filename_component(table_name "${TABLE}" NAME_WE)
    set(scratch "${scratch_dir}/${table_name}.${CASE}")
    set(input "${scratch}.stdin")
    set(output "${scratch}.stdout")
    set(error "${scratch}.stderr")
    file(WRITE "${input}" "${C_STDIN}")
    if(DEFINED C_STDIN_FILE)
        get_filename_component(input "${C_STDIN_FILE}" ABSOLUTE BASE_DIR "${table_dir}")
    endif()
    if(DEFINED C_STDOUT_FILE)
        set(output "${C_STDOUT_FILE}")
    endif()
    set(directory "")
    if(DEFINED C_WORKING_DIRECTORY)
        get_filename_component(directory "${C_WORKING_DIRECTORY}" ABSOLUTE BASE_DIR "${table_dir}")
    endif()
    # The shell closes the streams asked for or sets the file-size limit, then
    # becomes the program. An ignored signal stays ignored across exec.
    set(shell_before "")
    set(shell_after "")
    set(limit "")
    if(C_STDIN_CLOSED)
        string(APPEND shell_after " <&-")
    endif()
    if(C_STDOUT_CLOSED)
        string(APPEND shell_after " >&-")
    endif()
    if(DEFINED C_STDOUT_LIMIT)
        set(shell_before "trap '' XFSZ\n")  # no ";": CMake would split the list there
        list(APPEND limit "--fsize=${C_STDOUT_LIMIT}")
    endif()
    if(DEFINED C_ADDRESS_SPACE_LIMIT)
        list(APPEND limit "--as=${C_ADDRESS_SPACE_LIMIT}")
    endif()
    if(NOT limit STREQUAL "")
        find_program(prlimit prlimit REQUIRED)
        list(PREPEND limit "${prlimit}")
    endif()
    set(shell "")
    if(NOT shell_before STREQUAL "" OR NOT shell_after STREQUAL "")
        set(shell /bin/sh -c "${shell_before}exec \"$0\" \"$@\"${shell_after}")
    endif()
    separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
    e2e_execute(rc INPUT "${input}" OUTPUT "${output}" ERROR "${error}" DIRECTORY "${directory}"
        TIMEOUT ${TIMEOUT} WORDS shell limit launcher PROGRAM C_ARGS)
    if(rc MATCHES "timeout")
        # On a line of its own: CMake wraps the text of an error.
        message("case ${CASE} of ${TABLE}: timed out after ${TIMEOUT} s")
        # wine's words when a 32-bit program never gets as far as its entry
        # (under qemu-i386, a stack reservation qemu cannot give): a fault of
        # the emulator's, not a hang of the program.
        file(READ "${error}" err LIMIT 4096)
        if(err MATCHES "Got unexpected trap")
            message("case ${CASE} of ${TABLE}: the program never started: its launcher said "
                "\"Got unexpected trap\", as wine does when qemu-i386 cannot start it")
        endif()
        e2e_fail("case ${CASE} of ${TABLE} failed")
    endif()
    e2e_read("standard error" "${error}" err)

    if(NOT rc STREQUAL C_EXIT)
        message("exit code ${rc}, expected ${C_EXIT}")
        set(failed TRUE)
    endif()
    if(NOT DEFINED C_STDOUT_FILE AND NOT C_STDOUT_CLOSED)
        e2e_read("standard output" "${output}" out)
        e2e_compare("standard output" "${out}" "${C_STDOUT}" "${C_STDOUT_SHA256}" "${C_STDOUT_MATCHES}")
        string(SHA256 out_hash "${out}")
        if(NOT "${C_STDOUT_SHA256}" STREQUAL "" AND NOT out_hash STREQUAL C_STDOUT_SHA256 AND NOT "${TWIN}" STREQUAL "")
            e2e_explain_by_twin()
        endif()
    endif()
    e2e_compare("standard error" "${err}" "${C_STDERR}" "${C_STDERR_SHA256}" "${C_STDERR_MATCHES}")
    if(failed)
        e2e_fail("case ${CASE} of ${TABLE} failed")
    endif()
endfunction()

get_filename_component(table_dir "${TABLE}" DIRECTORY)
if(DEFINED SCRATCH_DIR)
    set(scratch_dir "${SCRATCH_DIR}")
    file(MAKE_DIRECTORY "${scratch_dir}")
else()
    e2e_temporary_folder(scratch_dir e2e-case)
    set(remove_scratch TRUE)
endif()
include("${TABLE}")
if(NOT found)
    e2e_fail("no case ${CASE} in ${TABLE}")
endif()
e2e_clean_up()
