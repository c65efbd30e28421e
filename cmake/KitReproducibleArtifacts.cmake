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

include(KitChangelogDate)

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
        kit_changelog_epoch(kit_source_date_epoch "${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in")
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
