# Cross build for 32-bit ARM (the phone's armv7hl) with Debian's armhf packages.
set(SONVIK_CROSS_TRIPLET arm-linux-gnueabihf)
set(SONVIK_CROSS_PROCESSOR arm)
set(SONVIK_CROSS_QEMU qemu-arm)
# GCC notes, for every Qt call with a std::initializer_list, that version 7.1
# changed how ARM passes it; everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
