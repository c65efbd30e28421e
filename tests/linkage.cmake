# Fails unless PROGRAM is linked as EXPECTED says (static: no shared C or C++
# runtime to load; shared: one), so that the runtime that configure reported
# is the one the program got.
#
#   cmake -DPROGRAM=<file> -DEXPECTED=static|shared -DFORMAT=elf|pe
#         -DTOOL=<readelf for elf, objdump for pe> -P linkage.cmake
#
# An ELF program that needs any shared library has DT_NEEDED entries. A
# Windows program always needs the system's DLLs, so there only the MinGW
# runtime's own DLLs count.
cmake_minimum_required(VERSION 3.25)

if(FORMAT STREQUAL "elf")
    execute_process(COMMAND "${TOOL}" -d "${PROGRAM}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dump}")
else()
    execute_process(COMMAND "${TOOL}" -p "${PROGRAM}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
    string(REGEX MATCHALL "DLL Name: lib(stdc\\+\\+|gcc_s|winpthread)[^\n]*" needed "${dump}")
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} could not read ${PROGRAM}")
endif()
set(actual static)
if(needed)
    set(actual shared)
endif()
if(NOT actual STREQUAL EXPECTED)
    list(JOIN needed "\n  " needed)
    message(FATAL_ERROR "${PROGRAM} is linked with the ${actual} runtime, but configure reported ${EXPECTED}"
        "\n  ${needed}")
endif()
message("${PROGRAM}: ${actual} runtime, as configure reported")
