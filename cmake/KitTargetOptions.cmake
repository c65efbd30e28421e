# Options every target of the kit carries: C++17 without extensions, the
# warnings that the project keeps clean and, when asked, the sanitizers.
# No global flags.
option(KIT_WARNINGS_AS_ERRORS "Treat compiler warnings in the kit's targets as errors" OFF)
option(KIT_SANITIZE "Build the kit's targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KIT_BUILD_FUZZERS "Build the libFuzzer targets (clang); implies KIT_SANITIZE" OFF)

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
