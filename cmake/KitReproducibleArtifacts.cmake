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
# own; else, in the kit's source tarball, the commit's time that it carries
# (cmake/source_date_epoch, which cmake/artifacts/source_tarball.py writes);
# else the date of the newest entry of cmake/debian/changelog.in, which
# every source the kit hands out holds, and configure says why. Configure
# fixes the value, and cpack uses it
# (cmake/artifacts/cpack_project_config.cmake.in) unless the caller's
# environment sets another at cpack time. A release set is dated by its
# commit, never by the changelog: there configure refuses to guess.

include(KitChangelogDate)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(kit_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(kit_source_date_from "the caller's SOURCE_DATE_EPOCH")
else()
    find_package(Git QUIET)
    set(kit_source_date_epoch "")
    set(kit_no_commit_date "")
    if(NOT GIT_FOUND)
        set(kit_no_commit_date "no git was found")
    else()
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE refusal RESULT_VARIABLE status)
        # Only the kit's own checkout: a source unpacked inside another
        # repository takes the changelog's date. git names the checkout by
        # its physical path, the build maybe by a path through a symlink.
        if(status EQUAL 0)
            file(REAL_PATH "${top}" top)
            file(REAL_PATH "${PROJECT_SOURCE_DIR}" kit_real_source_dir)
        endif()
        if(status EQUAL 0 AND top STREQUAL kit_real_source_dir)
            # %ct alone, without the line end that git puts after it.
            execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                OUTPUT_VARIABLE kit_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            set(kit_source_date_from "the last commit")
            if(NOT kit_source_date_epoch MATCHES "^[0-9]+$")
                set(kit_no_commit_date "git gives the last commit's time as '${kit_source_date_epoch}', not a count of seconds")
            endif()
        elseif(status EQUAL 0)
            set(kit_no_commit_date "the source lies inside another repository (${top})")
        elseif(refusal MATCHES "dubious ownership")
            set(kit_no_commit_date "git refuses to read this checkout, which another user owns (safe.directory)")
        elseif(EXISTS "${PROJECT_SOURCE_DIR}/.git")
            string(REGEX REPLACE "\n.*" "" refusal "${refusal}")
            set(kit_no_commit_date "git cannot read this checkout (${refusal})")
        else()
            set(kit_no_commit_date "the source is no git checkout")
        endif()
    endif()
    if(NOT kit_source_date_epoch MATCHES "^[0-9]+$" AND EXISTS "${PROJECT_SOURCE_DIR}/cmake/source_date_epoch"
       AND NOT EXISTS "${PROJECT_SOURCE_DIR}/.git")
        file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/source_date_epoch" kit_source_date_epoch LIMIT_COUNT 1)
        set(kit_source_date_from "the commit of the source tarball")
    endif()
    if(NOT kit_source_date_epoch MATCHES "^[0-9]+$")
        if(KIT_RELEASE_SET)
            message(FATAL_ERROR "seqgen: a release set is dated by its commit, but ${kit_no_commit_date}: build it "
                "from the kit's own git checkout or its source tarball, or give SOURCE_DATE_EPOCH")
        endif()
        kit_changelog_epoch(kit_source_date_epoch "${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in")
        set(kit_source_date_from "the changelog's newest entry, since ${kit_no_commit_date}")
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
