# What every artifact of the kit (the archives and the Debian package) needs
# to be the same bytes from every builder: a fixed time for every time stamp
# that cpack writes, modes that do not follow the builder's umask, zip times
# that do not follow the builder's time zone, and entries in their names'
# order, not in the order a file system lists them (the archives are written
# anew by cmake/artifacts/normalise_archive.py, which needs Python 3; the
# Debian package by dpkg-deb, cmake/debian/finish_package.cmake).
#
# SOURCE_DATE_EPOCH, as reproducible builds define it: a caller's value wins;
# else the time of the last commit where the source is a git checkout of its
# own; else the date of the newest entry of cmake/debian/changelog.in, which
# every source the kit hands out holds. Configure fixes the value, and cpack
# uses it (cmake/artifacts/cpack_project_config.cmake.in) unless the
# caller's environment sets another at cpack time.

# kit_changelog_epoch(VARIABLE): the newest changelog entry's date
# ("Thu, 17 Dec 2026 12:00:00 +0000") in seconds since 1970-01-01 UTC.
function(kit_changelog_epoch variable)
    file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in" trailer REGEX "^ -- " LIMIT_COUNT 1)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "seqgen: cmake/debian/changelog.in: no date in its first trailer line '${trailer}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND months "${CMAKE_MATCH_2}" month)
    set(year ${CMAKE_MATCH_3})
    math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    math(EXPR zone "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    # Days since 1970-01-01 of a civil date (the year counted from March, so
    # that the leap day comes last).
    math(EXPR month "${month} + 1")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR epoch "${days} * 86400 + ${clock} - ${zone}")
    set(${variable} ${epoch} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(kit_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(kit_source_date_from "the caller's SOURCE_DATE_EPOCH")
else()
    find_package(Git QUIET)
    set(kit_source_date_epoch "")
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
        # Only the kit's own checkout: a source unpacked inside another
        # repository takes the changelog's date.
        if(status EQUAL 0 AND top STREQUAL PROJECT_SOURCE_DIR)
            execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                OUTPUT_VARIABLE kit_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            set(kit_source_date_from "the last commit")
        endif()
    endif()
    if(NOT kit_source_date_epoch MATCHES "^[0-9]+$")
        kit_changelog_epoch(kit_source_date_epoch)
        set(kit_source_date_from "the changelog's newest entry")
    endif()
endif()
if(NOT kit_source_date_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "seqgen: SOURCE_DATE_EPOCH is '${kit_source_date_epoch}', not a count of seconds")
endif()
message(STATUS "seqgen: artifacts dated ${kit_source_date_epoch} (SOURCE_DATE_EPOCH, from ${kit_source_date_from})")

configure_file("${PROJECT_SOURCE_DIR}/cmake/artifacts/cpack_project_config.cmake.in"
    "${PROJECT_BINARY_DIR}/cpack_project_config.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/cpack_project_config.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/artifacts/normalise_modes.cmake")
if(NOT KIT_DEBIAN_PACKAGE)
    find_package(Python3 COMPONENTS Interpreter)
    if(Python3_Interpreter_FOUND)
        set(CPACK_KIT_PYTHON "${Python3_EXECUTABLE}")
        set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/artifacts/normalise_archives.cmake")
    else()
        message(STATUS "seqgen: no Python 3, so the release archives' entries come in the order "
            "the file system lists them, which differs between builders")
    endif()
endif()
