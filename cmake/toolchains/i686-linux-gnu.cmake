# 32-bit x86 Linux, where long and pointers are 32 bits; run under qemu-user.
set(kit_system Linux)
set(kit_processor i686)
set(kit_prefix i686-linux-gnu)
set(kit_emulator qemu-i386)
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
