# The Debian package's build flags: what dpkg-buildflags gives for the
# package's architecture with every hardening feature on (stack protector,
# fortify, format checks, relro and BIND_NOW), plus stack-clash and
# control-flow protection where the compiler has them and this dpkg does not
# ask for them yet. Programs are position-independent (PIE).
#
# Sets kit_debian_architecture (amd64, arm64, ...), and
# kit_debian_compile_options and kit_debian_link_options, which
# kit_target_options gives every target of the kit. Only the optimisation
# level is left to the build type, so that the package's programs are
# optimised as the release archives' are.

# Debian names architectures its own way; the build's target processor
# decides, so a cross build gets its target's flags and packages for it.
set(kit_debian_architectures "x86_64=amd64" "AMD64=amd64" "aarch64=arm64" "arm64=arm64"
    "i686=i386" "i386=i386" "s390x=s390x")
set(kit_debian_architecture "")
foreach(pair IN LISTS kit_debian_architectures)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 processor)
    if(processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
        list(GET pair 1 kit_debian_architecture)
    endif()
endforeach()
if(NOT kit_debian_architecture)
    message(FATAL_ERROR "seqgen: no Debian architecture known for the processor '${CMAKE_SYSTEM_PROCESSOR}'")
endif()

find_program(KIT_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KIT_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "seqgen: the Debian package is built with dpkg-buildflags' flags; install dpkg-dev")
endif()

# kit_debian_flags(VARIABLE FLAG): dpkg-buildflags' FLAG (CXXFLAGS, ...) as
# a list. Run at the source's root, so that -ffile-prefix-map maps it to "."
# and no build path gets into the programs.
function(kit_debian_flags variable flag)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DEB_HOST_ARCH=${kit_debian_architecture}"
            DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${flag}_MAINT_STRIP=-O2"
            "${KIT_DPKG_BUILDFLAGS}" --get ${flag}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "seqgen: dpkg-buildflags --get ${flag} failed for ${kit_debian_architecture}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

kit_debian_flags(kit_debian_cppflags CPPFLAGS)
kit_debian_flags(kit_debian_cxxflags CXXFLAGS)
kit_debian_flags(kit_debian_ldflags LDFLAGS)
# No builder's folder in the programs: dpkg-buildflags maps the source's
# folder only, and leaves even that out where its path holds a space, while
# the debug information that the build ID is hashed over also names the
# build folder (DW_AT_comp_dir). Both are mapped here, after dpkg's flags,
# the build folder last, since it may lie inside the source's and the last
# map that matches is the one taken.
set(kit_debian_prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
set(kit_debian_compile_options ${kit_debian_cppflags} ${kit_debian_cxxflags} ${kit_debian_prefix_maps})
set(kit_debian_link_options ${kit_debian_ldflags})

# Newer dpkg asks for these itself; the compiler is asked whether it has them.
include(CheckCXXCompilerFlag)
set(kit_protection_flags -fstack-clash-protection)
if(kit_debian_architecture STREQUAL "amd64")
    list(APPEND kit_protection_flags -fcf-protection)
elseif(kit_debian_architecture STREQUAL "arm64")
    list(APPEND kit_protection_flags -mbranch-protection=standard)
endif()
foreach(flag IN LISTS kit_protection_flags)
    string(MAKE_C_IDENTIFIER "KIT_COMPILER_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag} AND NOT flag IN_LIST kit_debian_compile_options)
        list(APPEND kit_debian_compile_options ${flag})
    endif()
endforeach()

include(CheckPIESupported)
check_pie_supported()
