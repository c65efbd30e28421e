# 32-bit Windows, the kit's first target; run under wine's 32-bit loader
# (itself under qemu-i386 through binfmt_misc where the kernel runs no 32-bit
# code: .ci/common.sh, prepare_wine32), with wine's own diagnostics kept off
# the standard error under test.
set(kit_system Windows)
set(kit_processor x86)
set(kit_prefix i686-w64-mingw32)
find_program(kit_wine NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(kit_env NAMES env)
set(kit_emulator ${kit_env} WINEDEBUG=-all ${kit_wine})
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
