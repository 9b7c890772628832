# Cross-building the Windows game on Linux with MinGW-w64 (64-bit).
#
# The posix flavour of the compilers, whose C++ library has the whole thread
# support (std::thread, std::mutex) that the win32 flavour lacks. Headers,
# libraries and packages of the target are looked for under the MinGW root
# only; programs run at build time come from the host.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYQUIBBLE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLYQUIBBLE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYQUIBBLE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYQUIBBLE_MINGW_TRIPLET}-windres)

# Reproducible builds: no link time in the .exe's header, so two builds of
# the same sources give the same program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)

set(CMAKE_FIND_ROOT_PATH /usr/${TALLYQUIBBLE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs and test discovery run the .exe files through Wine, in a
# Wine prefix of the build tree's own. Another emulator can be given with
# -DCMAKE_CROSSCOMPILING_EMULATOR=...
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
