# The browser's build: Debian's Emscripten, whose optimiser needs Debian's node modules (acorn),
# which a node from elsewhere does not look for; and node to run the tests it builds, without
# the global fetch that newer node has and Emscripten 3.1.6 would take for a browser's.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
find_program(KOYOMIMARU_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KOYOMIMARU_NODE} --no-experimental-fetch)
