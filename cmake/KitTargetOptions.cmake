# Options every target of the kit carries: C++17 without extensions, the
# warnings that the project keeps clean and, when asked, the sanitizers.
# No global flags.
option(KIT_WARNINGS_AS_ERRORS "Treat compiler warnings in the kit's targets as errors" OFF)
option(KIT_SANITIZE "Build the kit's targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KIT_BUILD_FUZZERS "Build the libFuzzer targets (clang); implies KIT_SANITIZE" OFF)
option(KIT_STATIC_RUNTIME "Link the kit's programs with the C and C++ runtimes built in" ON)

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
# valgrind, which replaces malloc only in a shared C library. MinGW builds are
# static already (the cross toolchain's linker flags); macOS has no static
# C library.
function(kit_program_options target)
    kit_target_options(${target})
    if(KIT_STATIC_RUNTIME AND NOT (KIT_SANITIZE OR KIT_BUILD_FUZZERS)
       AND NOT MSVC AND NOT MINGW AND NOT APPLE)
        target_link_options(${target} PRIVATE -static)
    endif()
endfunction()
