# Cross-compiles the 32-bit Windows program with Debian's MinGW-w64 toolchain
# (packages g++-mingw-w64-i686 and binutils-mingw-w64-i686):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ALCOHOL75_MINGW_PREFIX i686-w64-mingw32)
# The win32 thread model needs no winpthread at all; the posix one is used only when it is the
# only one installed, and then its thread library is linked statically as well. The build of the
# API test suite asks for posix (-DALCOHOL75_MINGW_THREADS=posix): GoogleTest needs std::mutex,
# which GCC 12 has only there.
if(ALCOHOL75_MINGW_THREADS STREQUAL "posix")
  set(thread_models posix win32)
else()
  set(thread_models win32 posix)
endif()
list(TRANSFORM thread_models PREPEND ${ALCOHOL75_MINGW_PREFIX}-g++- OUTPUT_VARIABLE cxx_names)
list(TRANSFORM thread_models PREPEND ${ALCOHOL75_MINGW_PREFIX}-gcc- OUTPUT_VARIABLE cc_names)
find_program(ALCOHOL75_MINGW_CXX NAMES ${cxx_names} ${ALCOHOL75_MINGW_PREFIX}-g++)
find_program(ALCOHOL75_MINGW_CC NAMES ${cc_names} ${ALCOHOL75_MINGW_PREFIX}-gcc)
set(CMAKE_C_COMPILER ${ALCOHOL75_MINGW_CC})
set(CMAKE_CXX_COMPILER ${ALCOHOL75_MINGW_CXX})
set(CMAKE_RC_COMPILER ${ALCOHOL75_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ALCOHOL75_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
