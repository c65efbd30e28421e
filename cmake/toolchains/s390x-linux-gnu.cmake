# IBM Z Linux, big-endian; run under qemu-user.
set(kit_system Linux)
set(kit_processor s390x)
set(kit_prefix s390x-linux-gnu)
set(kit_emulator qemu-s390x)
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
