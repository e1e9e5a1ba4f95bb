# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# variant, g++-mingw-w64-x86-64-posix, for std::thread):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs are linked statically, so that each .exe runs alone. Tests
# run under wine when it is there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers of the target only: the build machine's own are for
# Linux. The header-only libraries the programs use come from the build
# machine one by one (cmake/header_libraries.cmake).
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# GCC 12 of MinGW-w64 warns of overlapping copies inside its own
# std::string at -O3 (GCC bug 105329), where there are none.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)

find_program(PUGNORA_WINE wine)
if(PUGNORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PUGNORA_WINE})
endif()
