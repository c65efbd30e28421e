# 32-bit Windows, the kit's first target. Built only: this machine runs no
# 32-bit Windows programs.
set(kit_system Windows)
set(kit_processor x86)
set(kit_prefix i686-w64-mingw32)
set(kit_emulator "")
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
