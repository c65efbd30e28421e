# 64-bit Windows (LLP64, text-mode streams, the real console calls); run under
# wine, with wine's own diagnostics kept off the standard error under test.
set(kit_system Windows)
set(kit_processor AMD64)
set(kit_prefix x86_64-w64-mingw32)
find_program(kit_wine NAMES wine64 PATHS /usr/lib/wine)
find_program(kit_env NAMES env)
set(kit_emulator ${kit_env} WINEDEBUG=-all ${kit_wine})
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
