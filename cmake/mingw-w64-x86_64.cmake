# Cross-builds orbisk.exe (the Win32 window), orbisk-cli and their tests for 64-bit Windows with
# Debian's mingw-w64; no Qt is needed.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DORBISK_BUILD_BENCH=OFF
# ctest then runs every test under Wine, in a Wine prefix of the build's own.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: the win32 one lacks std::thread and std::mutex in GCC 12.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so each .exe runs alone: no libstdc++, libgcc or winpthread DLL has to lie beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Headless: no window driver is tried, Wine's own chatter is off, and no Mono or Gecko installer
# is offered when the prefix is made. Wine stores Windows file names in the locale's character
# set, and in the C locale names with Cyrillic letters cannot be made at all.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix" WINEDEBUG=-all DISPLAY=
    "WINEDLLOVERRIDES=mscoree,mshtml=" LC_ALL=C.UTF-8 wine)
