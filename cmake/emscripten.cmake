# Compiles the calculator to WebAssembly with Debian's emscripten package, into one page:
#   cmake -S . -B build-web --toolchain cmake/emscripten.cmake && cmake --build build-web -j2
# gives build-web/alcohol75.html. The page is the program alone: no tests, tools or benchmarks.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's link step runs node scripts that need the acorn module; a node that is not Debian's own
# finds Debian's modules only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# Small code loads fast: the page is built for size unless a build type is asked for.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "")
endif()
