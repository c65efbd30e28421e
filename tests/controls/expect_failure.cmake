# A negative control's verdict: runs a check on a program known to be wrong
# and passes only when the check fails and says what it should.
#
#   cmake -DEXPECT=<text>[|<text>...] -P expect_failure.cmake -- <command> <word>...
#
# The command must end with an exit code other than 0, and its output
# (standard output and standard error together) must hold each text of
# EXPECT, "|" separating the texts. Every run of white space counts as one
# space on both sides ("\n" in a text is a line end), since CMake wraps the
# text of an error. CTest's PASS_REGULAR_EXPRESSION looks at the output
# alone, and splits its value at every ";".
cmake_minimum_required(VERSION 3.25)

set(command "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    if(after_separator)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_separator TRUE)
    endif()
endforeach()
if(command STREQUAL "" OR "${EXPECT}" STREQUAL "")
    message(FATAL_ERROR "expect_failure.cmake needs -DEXPECT=<text> and a command after --")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
string(REPLACE "\\n" "\n" expected "${EXPECT}")
string(REGEX REPLACE "[ \t\r\n]+" " " expected "${expected}")
string(REPLACE "|" ";" expected "${expected}")
set(missing "")
foreach(text IN LISTS expected)
    string(FIND "${flat}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND missing "\n  [${text}]")
    endif()
endforeach()
if(rc EQUAL 0)
    message(FATAL_ERROR "the check passed on a program that is wrong: it must fail")
elseif(NOT missing STREQUAL "")
    message(FATAL_ERROR "the check failed (${rc}), but without saying:${missing}")
endif()
message("the check failed as it must (${rc})")
