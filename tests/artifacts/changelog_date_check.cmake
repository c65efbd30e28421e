# Fails unless the date of CHANGELOG's newest entry, as the build reads it
# for SOURCE_DATE_EPOCH (cmake/KitChangelogDate.cmake), is EXPECTED seconds
# since 1970-01-01 UTC.
#
#   cmake -DCHANGELOG=<file> -DEXPECTED=<seconds> -P changelog_date_check.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/KitChangelogDate.cmake")
kit_changelog_epoch(epoch "${CHANGELOG}")
if(NOT epoch STREQUAL EXPECTED)
    message(FATAL_ERROR "${CHANGELOG}: its newest entry's date gives ${epoch}, expected ${EXPECTED}")
endif()
message("${CHANGELOG}: ${epoch}, as expected")
