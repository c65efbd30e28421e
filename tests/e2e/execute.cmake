# Helpers of the end-to-end scripts: the options of a table's rows, running
# a program with its words unchanged, and naming where two outputs of seqgen
# first differ.

# The options of e2e_case() (run_case.cmake says what each means), for
# cmake_parse_arguments: flags, options with one value, lists.
set(e2e_case_flags STDIN_CLOSED STDOUT_CLOSED)
set(e2e_case_values STDIN STDIN_FILE EXIT WORKING_DIRECTORY STDOUT STDOUT_SHA256 STDOUT_MATCHES STDOUT_FILE
    STDOUT_LIMIT ADDRESS_SPACE_LIMIT STDERR STDERR_SHA256 STDERR_MATCHES)
set(e2e_case_lists ARGS)

# One run's bound in seconds where the script was given no -DTIMEOUT: room
# for an emulator.
if(NOT TIMEOUT)
    set(TIMEOUT 180)
endif()

# e2e_temporary_folder(<var> <name>): makes a new folder <name>-<random>
# under the system's temporary folder and sets <var> to it; a run by hand
# leaves nothing behind in the folder it was started from.
function(e2e_temporary_folder var name)
    set(temporary "$ENV{TMPDIR}")
    if(temporary STREQUAL "")
        set(temporary "$ENV{TEMP}")
    endif()
    if(temporary STREQUAL "")
        set(temporary /tmp)
    endif()
    string(RANDOM LENGTH 12 suffix)
    set(folder "${temporary}/${name}-${suffix}")
    file(MAKE_DIRECTORY "${folder}")
    set(${var} "${folder}" PARENT_SCOPE)
endfunction()

# e2e_execute(<rc var> INPUT <file> OUTPUT <file> ERROR <file> [DIRECTORY <dir>]
#             TIMEOUT <seconds> WORDS <list variable>...)
# Runs the command made of the elements of the named lists, in order, with
# the streams on those files, within TIMEOUT seconds; <rc var> gets the exit
# code, or a text with "timeout" in it. Every word is bracket-quoted, so that
# none is split, dropped or unescaped: empty words, semicolons and high bytes
# reach the program as they are.
function(e2e_execute rc_var)
    cmake_parse_arguments(PARSE_ARGV 1 E "" "INPUT;OUTPUT;ERROR;DIRECTORY;TIMEOUT" "WORDS")
    set(run "execute_process(COMMAND")
    foreach(word IN LISTS ${E_WORDS})
        string(APPEND run " [==[${word}]==]")
    endforeach()
    string(APPEND run " INPUT_FILE [==[${E_INPUT}]==] OUTPUT_FILE [==[${E_OUTPUT}]==]"
        " ERROR_FILE [==[${E_ERROR}]==] RESULT_VARIABLE rc TIMEOUT ${E_TIMEOUT}")
    if(NOT "${E_DIRECTORY}" STREQUAL "")
        string(APPEND run " WORKING_DIRECTORY [==[${E_DIRECTORY}]==]")
    endif()
    string(APPEND run ")")
    cmake_language(EVAL CODE "${run}")
    set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

# e2e_against_twin(<var> <scratch folder> <timeout> <words list variable>)
# Runs seqgen and its twin on the same words, each under the caller's
# `launcher` list, seqgen as the list `program_words` and the twin as
# `twin_words`, with empty standard input. Sets <var> to what went wrong:
# either one's exit code and standard error when it did not end with 0 and
# nothing there, or where their outputs first differ; empty when they wrote
# the same bytes. Their outputs stay in <scratch>/program.stdout and
# <scratch>/twin.stdout.
function(e2e_against_twin var scratch timeout words_var)
    file(WRITE "${scratch}/stdin" "")
    foreach(who IN ITEMS program twin)
        e2e_execute(rc INPUT "${scratch}/stdin" OUTPUT "${scratch}/${who}.stdout" ERROR "${scratch}/${who}.stderr"
            TIMEOUT ${timeout} WORDS launcher ${who}_words ${words_var})
        file(READ "${scratch}/${who}.stderr" err)
        if(NOT rc STREQUAL "0" OR NOT err STREQUAL "")
            set(${var} "${who} ended with ${rc} and wrote to standard error:\n${err}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    e2e_first_difference(difference "${scratch}/program.stdout" "${scratch}/twin.stdout")
    set(${var} "${difference}" PARENT_SCOPE)
endfunction()

# e2e_first_difference(<var> <file> <twin's file>)
# Sets <var> to where the two outputs first differ, as a reader looks for it:
# the line, the value's place in it and both values; empty when they are the
# same bytes. The first differing byte is found by halving, so a megabyte of
# output costs some twenty comparisons of prefixes.
function(e2e_first_difference var file twin_file)
    file(READ "${file}" ours)
    file(READ "${twin_file}" theirs)
    if(ours STREQUAL theirs)
        set(${var} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "${ours}" our_length)
    string(LENGTH "${theirs}" their_length)
    set(low 0)  # the prefixes of this length are equal
    set(high ${our_length})
    if(their_length LESS high)
        set(high ${their_length})
    endif()
    # The first `high` bytes may be equal all the same: then one output is
    # a prefix of the other.
    string(SUBSTRING "${ours}" 0 ${high} a)
    string(SUBSTRING "${theirs}" 0 ${high} b)
    if(a STREQUAL b)
        set(low ${high})
    else()
        # The first `low` bytes are equal, the first `high` are not.
        math(EXPR gap "${high} - ${low}")
        while(gap GREATER 1)
            math(EXPR middle "(${low} + ${high}) / 2")
            string(SUBSTRING "${ours}" 0 ${middle} a)
            string(SUBSTRING "${theirs}" 0 ${middle} b)
            if(a STREQUAL b)
                set(low ${middle})
            else()
                set(high ${middle})
            endif()
            math(EXPR gap "${high} - ${low}")
        endwhile()
    endif()
    # Byte `low` (from 0) is the first that differs. Its line and the
    # value's place on it come from the separators before it.
    string(SUBSTRING "${ours}" 0 ${low} before)
    string(REGEX REPLACE "[^\n]" "" newlines "${before}")
    string(LENGTH "${newlines}" line)
    math(EXPR line "${line} + 1")
    string(FIND "${before}" "\n" line_start REVERSE)
    math(EXPR line_start "${line_start} + 1")
    string(SUBSTRING "${before}" ${line_start} -1 on_line)
    string(REGEX REPLACE "[^ ]" "" spaces "${on_line}")
    string(LENGTH "${spaces}" place)
    math(EXPR place "${place} + 1")
    e2e_value_at("${ours}" ${line_start} ${place} our_value)
    e2e_value_at("${theirs}" ${line_start} ${place} their_value)
    set(${var} "line ${line}, value ${place} (byte ${low}): seqgen wrote \"${our_value}\", the plain twin \"${their_value}\""
        PARENT_SCOPE)
endfunction()

# The `place`-th space-separated value of the line that starts at byte
# `start` of `text`, "(nothing)" where the line or the text ends first.
function(e2e_value_at text start place var)
    string(SUBSTRING "${text}" ${start} 2000000 rest)
    string(FIND "${rest}" "\n" line_end)
    if(line_end GREATER_EQUAL 0)
        string(SUBSTRING "${rest}" 0 ${line_end} rest)
    endif()
    string(REPLACE " " ";" values "${rest}")
    list(LENGTH values count)
    if(place GREATER count)
        set(${var} "(nothing)" PARENT_SCOPE)
        return()
    endif()
    math(EXPR index "${place} - 1")
    list(GET values ${index} value)
    set(${var} "${value}" PARENT_SCOPE)
endfunction()
