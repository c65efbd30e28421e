# Shared body of the cross toolchain files. The including file sets:
#   kit_system     CMAKE_SYSTEM_NAME of the target (Linux, Windows)
#   kit_processor  CMAKE_SYSTEM_PROCESSOR of the target
#   kit_prefix     the compilers' prefix, such as aarch64-linux-gnu
#   kit_emulator   the command that runs a target program here (empty: none)
# Linux programs run under qemu-user against the cross toolchain's libraries;
# Windows programs are linked statically, so wine needs no MinGW DLLs.
set(CMAKE_SYSTEM_NAME ${kit_system})
set(CMAKE_SYSTEM_PROCESSOR ${kit_processor})
if(kit_system STREQUAL "Windows")
    # The posix thread model: GoogleTest needs std::mutex.
    set(CMAKE_C_COMPILER ${kit_prefix}-gcc-posix)
    set(CMAKE_CXX_COMPILER ${kit_prefix}-g++-posix)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
else()
    set(CMAKE_C_COMPILER ${kit_prefix}-gcc)
    set(CMAKE_CXX_COMPILER ${kit_prefix}-g++)
    if(kit_emulator)
        list(APPEND kit_emulator -L /usr/${kit_prefix})
    endif()
endif()
if(kit_emulator)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${kit_emulator})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${kit_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
