# Shared part of the cross toolchain files: Debian's cross compiler and the
# target's multiarch Qt, installed beside the native one (script/cross). The
# host tools (moc, rcc, lrelease) are the native ones that the target's Qt
# CMake files point to; the tests run under QEMU's user-mode emulation.
# Expects SONVIK_CROSS_TRIPLET, SONVIK_CROSS_PROCESSOR and SONVIK_CROSS_QEMU.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${SONVIK_CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${SONVIK_CROSS_TRIPLET})

set(CMAKE_C_COMPILER ${SONVIK_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SONVIK_CROSS_TRIPLET}-g++)

# Multiarch: the target's headers and libraries sit in /usr itself, under
# their triplet, so there is no separate root to search.
set(Qt5_DIR /usr/lib/${SONVIK_CROSS_TRIPLET}/cmake/Qt5 CACHE PATH "The target's Qt")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${SONVIK_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# ctest starts every test program through QEMU, each in a PID namespace of
# its own and with its private sound server outside the emulation.
get_filename_component(_sonvik_source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${_sonvik_source_dir}/script/emulate ${SONVIK_CROSS_QEMU})
