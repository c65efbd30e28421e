# seqgen against its plain twin (bench/baseline_seqgen.cpp: the same draws
# and bytes, written plainly, with no fast path): both run on the same words
# and their whole standard outputs must be the same bytes, and both must end
# with exit code 0 and nothing on standard error.
#
#   cmake -DPROGRAM=<seqgen> -DTWIN=<twin> [-DLAUNCHER="<command> <args>"]
#         [-DE2E_WINDOWS=ON] [-DTIMEOUT=<seconds>]
#         (-DTABLE=<seqgen_cases.cmake> | -DREGIME=<name>) -P twin.cmake
#
# TABLE takes every success row of an end-to-end table that makes a test
# (eight words or more, standard output compared, no limit or closed
# stream). REGIME takes argument sets of one kind (40, or 12 of the largest),
# made from a fixed seed, so every run checks the same sets: limit_on,
# at_capacity, limit_off, k_is_n, m_is_one, largest, int32_ends or spreads.
# A difference is named by its first differing value.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/execute.cmake")

separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
set(twin_words ${TWIN})
set(program_words ${PROGRAM})
e2e_temporary_folder(scratch seqgen-twin)
set(compared 0)
set(differing "")

# Runs both on the words of the list `words_var`, for the set named `label`.
function(twin_compare label words_var)
    e2e_against_twin(difference "${scratch}" ${TIMEOUT} ${words_var})
    if(NOT difference STREQUAL "")
        list(JOIN ${words_var} " " shown)
        string(SUBSTRING "${shown}" 0 200 shown)
        message("${label} (seqgen ${shown}): ${difference}")
        set(differing "${differing};${label}" PARENT_SCOPE)
    endif()
    math(EXPR compared "${compared} + 1")
    set(compared ${compared} PARENT_SCOPE)
endfunction()

if(DEFINED TABLE)
    function(e2e_case name)
        cmake_parse_arguments(PARSE_ARGV 1 C "${e2e_case_flags}" "${e2e_case_values}" "${e2e_case_lists}")
        list(LENGTH C_ARGS count)
        if(count LESS 8 OR (DEFINED C_EXIT AND NOT C_EXIT EQUAL 0) OR C_STDIN_CLOSED OR C_STDOUT_CLOSED
           OR DEFINED C_STDOUT_FILE OR DEFINED C_STDOUT_LIMIT OR DEFINED C_ADDRESS_SPACE_LIMIT
           OR DEFINED C_WORKING_DIRECTORY OR ("${C_STDOUT}" STREQUAL "" AND "${C_STDOUT_SHA256}" STREQUAL ""))
            return()
        endif()
        twin_compare("${name}" C_ARGS)
        set(compared ${compared} PARENT_SCOPE)
        set(differing "${differing}" PARENT_SCOPE)
    endfunction()
    # The rows under an address-space limit repeat others; the limit itself
    # is no business of the twin.
    set(E2E_ADDRESS_LIMITS OFF)
    include("${TABLE}")
    set(what "the success rows of ${TABLE}")
elseif(DEFINED REGIME)
    # A fixed sequence of pseudo-random numbers (a 31-bit LCG; CMake's own
    # random strings depend on its version), seeded by the regime's name.
    string(MD5 seed "${REGIME}")
    string(SUBSTRING "${seed}" 0 7 seed)
    math(EXPR state "0x${seed}")
    # Sets `var` to a number from low to high, both within 2^31 of each other.
    macro(pick var low high)
        math(EXPR state "(${state} * 1103515245 + 12345) % 2147483648")
        math(EXPR ${var} "(${low}) + ${state} % ((${high}) - (${low}) + 1)")
    endmacro()
    # n k m, spreads of 0 unless the regime draws them, and a range at least m
    # wide whenever the residue limit may hold, so that every residue can be
    # reached and no set is one that seqgen refuses.
    set(sets 40)
    if(REGIME STREQUAL "largest")
        set(sets 12)  # 100000 values each, slow under an emulator
    endif()
    foreach(i RANGE 1 ${sets})
        set(spreads 0 0 0)
        pick(width 100000 2000000000)
        if(REGIME STREQUAL "limit_on")
            pick(m 2 3000)
            pick(n 1 3000)
            math(EXPR k "(${n} + ${m} - 1) / ${m} + 1")
            pick(extra 0 5)
            math(EXPR k "${k} + ${extra}")
            pick(width ${m} "${m} + 1000000")
        elseif(REGIME STREQUAL "at_capacity")
            pick(m 1 200)
            pick(k 2 12)
            math(EXPR n "(${k} - 1) * ${m}")
            pick(width ${m} "${m} + 1000")
        elseif(REGIME STREQUAL "limit_off")
            pick(m 1 50)
            pick(k 1 10)
            math(EXPR n "(${k} - 1) * ${m} + 1")
            pick(extra 0 3000)
            math(EXPR n "${n} + ${extra}")
            pick(width 1 1000)
        elseif(REGIME STREQUAL "k_is_n")
            pick(n 1 5000)
            set(k ${n})
            if(i GREATER 30)
                set(k 2147483647)  # clamped to n
            endif()
            pick(m 1 100000)
        elseif(REGIME STREQUAL "m_is_one")
            pick(n 1 5000)
            pick(k 1 5000)
            set(m 1)
            if(i GREATER 30)
                pick(m -2147483648 1)  # raised to 1
            endif()
            pick(width 1 1000000)
        elseif(REGIME STREQUAL "largest")
            set(n 100000)
            set(m 100000)
            pick(k 2 5)
            if(i GREATER 6)
                pick(k 6 100000)
            endif()
            if(i GREATER 9)
                set(n 2147483647)  # clamped to 100000
                set(m 2147483647)
            endif()
        elseif(REGIME STREQUAL "int32_ends")
            pick(n 1 3000)
            pick(k 1 3000)
            pick(m 1 100000)
        elseif(REGIME STREQUAL "spreads")
            pick(n -10 3000)
            pick(k -10 3000)
            pick(m -10 3000)
            pick(n_spread 0 3000)
            pick(k_spread 0 3000)
            pick(m_spread 0 100000)
            set(spreads ${n_spread} ${k_spread} ${m_spread})
        else()
            message(FATAL_ERROR "twin.cmake: no regime ${REGIME}")
        endif()
        # The range: anywhere within int32; at one of its ends, or the whole
        # range, for int32_ends and largest.
        pick(low -2147483648 "2147483647 - ${width} + 1")
        if(REGIME STREQUAL "int32_ends" OR REGIME STREQUAL "largest")
            math(EXPR end "${i} % 3")
            if(end EQUAL 0)
                set(low -2147483648)
            elseif(end EQUAL 1)
                math(EXPR low "2147483647 - ${width} + 1")
            else()
                set(low -2147483648)
                set(width 4294967296)
            endif()
        endif()
        math(EXPR high "${low} + ${width} - 1")
        list(GET spreads 0 n_spread)
        list(GET spreads 1 k_spread)
        list(GET spreads 2 m_spread)
        # One more word, so that sets of equal numbers still differ in seed.
        set(words ${n} ${n_spread} ${k} ${k_spread} ${m} ${m_spread} ${low} ${high} "${REGIME}${i}")
        twin_compare("${REGIME} set ${i}" words)
    endforeach()
    set(what "${sets} sets of the regime ${REGIME}")
else()
    message(FATAL_ERROR "twin.cmake needs -DTABLE=<table> or -DREGIME=<regime>")
endif()

file(REMOVE_RECURSE "${scratch}")
list(REMOVE_ITEM differing "")
if(differing)
    message(FATAL_ERROR "seqgen and its plain twin differ on ${differing}")
endif()
if(compared EQUAL 0)
    message(FATAL_ERROR "no set of ${what} was compared")
endif()
message("seqgen and its plain twin wrote the same bytes on ${compared} sets: ${what}")
