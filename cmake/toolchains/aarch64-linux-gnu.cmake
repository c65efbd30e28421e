# 64-bit Arm Linux, where plain char is unsigned; run under qemu-user.
set(kit_system Linux)
set(kit_processor aarch64)
set(kit_prefix aarch64-linux-gnu)
set(kit_emulator qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
