# 64-bit Windows (LLP64, text-mode streams, the real console calls); run under wine.
set(kit_system Windows)
set(kit_processor AMD64)
set(kit_prefix x86_64-w64-mingw32)
find_program(kit_emulator NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
