# Options every target of the kit carries: C++17 without extensions, the
# warnings that the project keeps clean and, when asked, the sanitizers.
# No global flags.
option(KIT_WARNINGS_AS_ERRORS "Treat compiler warnings in the kit's targets as errors" OFF)
option(KIT_SANITIZE "Build the kit's targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KIT_BUILD_FUZZERS "Build the libFuzzer targets (clang); implies KIT_SANITIZE" OFF)
option(KIT_STATIC_RUNTIME "Link the kit's programs with the C and C++ runtimes built in" ON)

if(KIT_DEBIAN_PACKAGE)
    include(KitDebianBuildFlags)
endif()

function(kit_target_options target)
    target_compile_features(${target} PRIVATE cxx_std_17)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        COMPILE_WARNING_AS_ERROR ${KIT_WARNINGS_AS_ERRORS})
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
    if(KIT_DEBIAN_PACKAGE)
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_compile_options(${target} PRIVATE ${kit_debian_compile_options})
        target_link_options(${target} PRIVATE ${kit_debian_link_options})
    endif()
    if(KIT_SANITIZE OR KIT_BUILD_FUZZERS)
        # Any report ends the process, so a test cannot pass over one.
        set(sanitizers address,undefined)
        if(KIT_BUILD_FUZZERS)
            set(sanitizers fuzzer-no-link,${sanitizers})  # coverage for the fuzzer
        endif()
        set(sanitize -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_compile_options(${target} PRIVATE ${sanitize})
        target_link_options(${target} PRIVATE ${sanitize})
    endif()
endfunction()

# The programs the kit ships start in a fraction of the time when no shared
# runtime has to be found, loaded and relocated: a stress loop starts seqgen
# thousands of times. Sanitized builds need the shared runtime, and so does
# valgrind, which replaces malloc only in a shared C library. So does the
# Debian package: Debian policy forbids linking the C library statically, so
# that a fix of the system's C library reaches every program. MinGW builds are
# static already (the cross toolchain's linker flags); macOS has no static
# C library. Elsewhere whether -static links is probed, under the compiler
# and flags in force: a sanitizer in CMAKE_CXX_FLAGS refuses it, and many
# systems install no static C or C++ library. Where it does not link, the
# programs take the shared runtime, which the configure step says once.
set(kit_static_runtime OFF)
if(KIT_STATIC_RUNTIME AND NOT (KIT_SANITIZE OR KIT_BUILD_FUZZERS OR KIT_DEBIAN_PACKAGE)
   AND NOT MSVC AND NOT MINGW AND NOT APPLE)
    include(CheckCXXSourceCompiles)
    include(CMakePushCheckState)
    # The answer is kept in the cache for the flags it was found with; other
    # flags in the same build folder ask again.
    set(probed_for "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_FLAGS}|${CMAKE_EXE_LINKER_FLAGS}|${CMAKE_BUILD_TYPE}")
    if(NOT probed_for STREQUAL "${KIT_STATIC_RUNTIME_PROBED_FOR}")
        unset(KIT_STATIC_RUNTIME_LINKS CACHE)
        set(KIT_STATIC_RUNTIME_PROBED_FOR "${probed_for}" CACHE INTERNAL "Flags of the static-runtime probe")
    endif()
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    set(CMAKE_REQUIRED_QUIET ON)
    # Uses the C++ library, so that a missing static libstdc++ shows too.
    check_cxx_source_compiles([[
        #include <cstdio>
        #include <string>
        int main(int argc, char** argv) {
            const std::string name = argc > 0 ? argv[0] : "";
            return std::printf("%s", name.c_str()) < 0;
        }]] KIT_STATIC_RUNTIME_LINKS)
    cmake_pop_check_state()
    if(KIT_STATIC_RUNTIME_LINKS)
        set(kit_static_runtime ON)
    else()
        message(STATUS "seqgen: static runtime not available with this compiler and these flags; "
            "the programs link the shared runtime")
    endif()
endif()

# The linkage that the programs get, which a test checks in the built ones.
# MinGW builds are static when the linker flags (the cross toolchain's) say so.
if(kit_static_runtime OR (MINGW AND CMAKE_EXE_LINKER_FLAGS MATCHES "(^| )-static( |$)"))
    set(kit_runtime_linkage static)
else()
    set(kit_runtime_linkage shared)
endif()

# A Windows program's header holds the time it was linked, unless the linker
# is told to leave it out; without it, two builds of a release are the same
# bytes.
set(kit_no_link_time "")
if(MINGW)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -Wl,--no-insert-timestamp KIT_LINKER_LEAVES_OUT_THE_TIME)
    if(KIT_LINKER_LEAVES_OUT_THE_TIME)
        set(kit_no_link_time -Wl,--no-insert-timestamp)
    endif()
endif()

function(kit_program_options target)
    kit_target_options(${target})
    if(kit_static_runtime)
        target_link_options(${target} PRIVATE -static)
    endif()
    target_link_options(${target} PRIVATE ${kit_no_link_time})
endfunction()
