# Cross-compiling keldran for 64-bit Windows with Debian's MinGW-w64
# (package g++-mingw-w64-x86-64-posix). The test programs run under Wine
# (package wine64) through cmake/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELDRAN_MINGW_PREFIX x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread and the other threading
# parts GoogleTest expects.
set(CMAKE_C_COMPILER ${KELDRAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELDRAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KELDRAN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELDRAN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test discovery and ctest run the Windows programs under Wine, quietly.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
                                  ${CMAKE_BINARY_DIR}/wineprefix)
