# Fails unless every month's row of the changelog's date reading
# (cmake/KitChangelogDate.cmake, or MODULE) gives its own month: the 15th of
# each month of 2027 at noon UTC, against its seconds since 1970-01-01 UTC.
# Two months swapped in the table read as each other's, and are named.
#
#   cmake [-DMODULE=<KitChangelogDate.cmake>] -DSCRATCH=<folder> -P changelog_months_check.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED MODULE)
    set(MODULE "${CMAKE_CURRENT_LIST_DIR}/../../cmake/KitChangelogDate.cmake")
endif()
if(NOT DEFINED SCRATCH)
    message(FATAL_ERROR "changelog_months_check.cmake needs -DSCRATCH=<folder>")
endif()
include("${MODULE}")
set(dates "Fri, 15 Jan=1800014400" "Mon, 15 Feb=1802692800" "Mon, 15 Mar=1805112000"
    "Thu, 15 Apr=1807790400" "Sat, 15 May=1810382400" "Tue, 15 Jun=1813060800"
    "Thu, 15 Jul=1815652800" "Sun, 15 Aug=1818331200" "Wed, 15 Sep=1821009600"
    "Fri, 15 Oct=1823601600" "Mon, 15 Nov=1826280000" "Wed, 15 Dec=1828872000")
set(wrong "")
foreach(entry IN LISTS dates)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 date)
    list(GET entry 1 expected)
    set(changelog "${SCRATCH}/changelog")
    file(WRITE "${changelog}" "seqgen-kit (1.0.0) unstable; urgency=medium\n\n  * An entry.\n\n"
        " -- The seqgen kit authors <seqgen-kit@maintainer.invalid>  ${date} 2027 12:00:00 +0000\n")
    kit_changelog_epoch(epoch "${changelog}")
    if(NOT epoch STREQUAL expected)
        message("${date} 2027 12:00:00 +0000 gives ${epoch}, expected ${expected}")
        list(APPEND wrong "${date}")
    endif()
endforeach()
file(REMOVE "${SCRATCH}/changelog")
if(wrong)
    list(JOIN wrong "; " wrong)
    message(FATAL_ERROR "the changelog's date is read wrong in the month of: ${wrong}")
endif()
message("every month of the changelog's date reads as its own")
