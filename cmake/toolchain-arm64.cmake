# Cross build for 64-bit ARM (the phone's aarch64) with Debian's arm64 packages.
set(SONVIK_CROSS_TRIPLET aarch64-linux-gnu)
set(SONVIK_CROSS_PROCESSOR aarch64)
set(SONVIK_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
