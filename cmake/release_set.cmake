# The release set: the five artifacts of a release, each built afresh by its
# package preset, and the source tarball that they can be built from again
# (cmake/artifacts/source_tarball.py), in one folder with a SHA256SUMS beside
# them (sha256sum's format, sorted by name), so that a user can check a
# download with `sha256sum --check --ignore-missing SHA256SUMS`.
#
#   cmake -DSOURCE_DIR=<the kit's source> -DWORK_DIR=<builds> -DOUTPUT_DIR=<set>
#         -DVERSION=<version> [-DMAINTAINER=<Name <address>>] -P release_set.cmake
#
# Beside SHA256SUMS it writes <set>.buildinfo, the record of the toolchain
# (cmake/artifacts/toolchain_record.py).
#
# MAINTAINER, where given and not empty, is the Debian packages' Maintainer
# (KIT_DEBIAN_MAINTAINER, which the environment can also give).
#
# The release-set workflow preset runs it. Each preset builds in
# WORK_DIR/<preset>, configured afresh (a cache left by other options
# would change the bytes).
#
# The Debian packages' flags come from dpkg-buildflags, which also reads the
# builder's environment (DEB_BUILD_OPTIONS, DEB_CXXFLAGS_APPEND, ...) and
# configuration files: a release takes none of them. Every DEB_ variable is
# left out of the builds, the user's configuration too (XDG_CONFIG_HOME is an
# empty folder), and a system configuration that sets flags is refused. So
# is every variable that CMake or the compilers read of their own accord (a
# builder's compilers, flags, generator, toolchain and search paths), which
# a fresh configure would otherwise take in; the log names each one left out.
cmake_minimum_required(VERSION 3.25)

set(presets package package-win64 package-win32 package-deb package-deb-arm64)
file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")

if(EXISTS /etc/dpkg/buildflags.conf)
    file(STRINGS /etc/dpkg/buildflags.conf settings REGEX "^[ \t]*[^# \t]")
    if(settings)
        list(JOIN settings "; " settings)
        message(FATAL_ERROR "release set: /etc/dpkg/buildflags.conf sets build flags (${settings}), "
            "which would reach the Debian packages; a release is built without them")
    endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E environment OUTPUT_VARIABLE environment)
string(REGEX MATCHALL "(^|\n)DEB_[A-Za-z0-9_]*=" builder_variables "${environment}")
list(TRANSFORM builder_variables REPLACE "^\n?(DEB_[A-Za-z0-9_]*)=$" "\\1")
foreach(variable IN ITEMS CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS RC RCFLAGS
        CMAKE_GENERATOR CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET CMAKE_GENERATOR_INSTANCE
        CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES CMAKE_TOOLCHAIN_FILE CMAKE_EXPORT_COMPILE_COMMANDS
        CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_LINKER_LAUNCHER CMAKE_CXX_LINKER_LAUNCHER
        CMAKE_PREFIX_PATH CMAKE_PROGRAM_PATH CMAKE_INCLUDE_PATH CMAKE_LIBRARY_PATH
        GCC_EXEC_PREFIX COMPILER_PATH LIBRARY_PATH CPATH C_INCLUDE_PATH CPLUS_INCLUDE_PATH
        DEPENDENCIES_OUTPUT SUNPRO_DEPENDENCIES)
    if(DEFINED ENV{${variable}})
        list(APPEND builder_variables "${variable}")
    endif()
endforeach()
list(SORT builder_variables)
set(clean_environment "${CMAKE_COMMAND}" -E env)
set(left_out "")
foreach(variable IN LISTS builder_variables)
    list(APPEND clean_environment "--unset=${variable}")
    list(APPEND left_out "${variable}")
endforeach()
list(APPEND clean_environment "XDG_CONFIG_HOME=${WORK_DIR}/no-user-configuration")
file(MAKE_DIRECTORY "${WORK_DIR}/no-user-configuration")
if(left_out)
    list(JOIN left_out ", " left_out)
    message(STATUS "release set: left out of the builds: ${left_out}")
endif()
set(artifacts "")
foreach(preset IN LISTS presets)
    set(build "${WORK_DIR}/${preset}")
    message(STATUS "release set: ${preset}")
    foreach(step IN ITEMS configure build package)
        if(step STREQUAL "configure")
            set(command "${CMAKE_COMMAND}" --preset "${preset}" -B "${build}" --fresh)
            if(preset MATCHES "^package-deb" AND NOT "${MAINTAINER}" STREQUAL "")
                list(APPEND command "-DKIT_DEBIAN_MAINTAINER=${MAINTAINER}")
            endif()
        elseif(step STREQUAL "build")
            set(command "${CMAKE_COMMAND}" --build "${build}")
        else()
            set(command "${CMAKE_CPACK_COMMAND}" --config "${build}/CPackConfig.cmake" -B "${build}/packages")
        endif()
        execute_process(COMMAND ${clean_environment} ${command} WORKING_DIRECTORY "${SOURCE_DIR}"
            OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "release set: the ${step} step of ${preset} failed:\n${log}")
        endif()
    endforeach()
    file(GLOB made LIST_DIRECTORIES false "${build}/packages/*.tar.gz" "${build}/packages/*.zip" "${build}/packages/*.deb")
    list(LENGTH made count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "release set: ${preset} made ${count} artifacts, not one: ${made}")
    endif()
    file(COPY ${made} DESTINATION "${OUTPUT_DIR}")
    get_filename_component(name "${made}" NAME)
    list(APPEND artifacts "${name}")
endforeach()

# The source tarball, dated by the commit as the builds are (their
# configure fixed the date; a caller's SOURCE_DATE_EPOCH wins there too).
file(STRINGS "${WORK_DIR}/package/CMakeCache.txt" python REGEX "^_Python3_EXECUTABLE:")
string(REGEX REPLACE "^[^=]*=" "" python "${python}")
file(STRINGS "${WORK_DIR}/package/cpack_project_config.cmake" epoch REGEX "SOURCE_DATE_EPOCH} \"[0-9]+\"")
string(REGEX REPLACE ".*\"([0-9]+)\".*" "\\1" epoch "${epoch}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(source_tarball "seqgen-kit-${VERSION}.tar.gz")
execute_process(COMMAND "${python}" "${CMAKE_CURRENT_LIST_DIR}/artifacts/source_tarball.py"
        "${SOURCE_DIR}" "seqgen-kit-${VERSION}" "${epoch}" "${OUTPUT_DIR}/${source_tarball}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "release set: the source tarball could not be written")
endif()
list(APPEND artifacts "${source_tarball}")

list(SORT artifacts)
set(sums "")
foreach(name IN LISTS artifacts)
    file(SHA256 "${OUTPUT_DIR}/${name}" hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${OUTPUT_DIR}/SHA256SUMS" "${sums}")

# The record of the toolchain that made the bytes, beside SHA256SUMS (and
# not in it: a rebuilder's own tools may differ in version where the
# artifacts do not).
get_filename_component(set_name "${OUTPUT_DIR}" NAME)
set(record "${OUTPUT_DIR}/${set_name}.buildinfo")
execute_process(COMMAND "${python}" "${CMAKE_CURRENT_LIST_DIR}/artifacts/toolchain_record.py"
        "${WORK_DIR}" "${OUTPUT_DIR}" "${VERSION}" "${epoch}" "${record}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "release set: the record of the toolchain could not be written")
endif()
message(STATUS "release set: ${OUTPUT_DIR}\n${sums}")
