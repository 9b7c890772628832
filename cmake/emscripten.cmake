# Building the browser game with Debian's Emscripten (package emscripten).
#
# Debian's toolchain file does the work. The one addition: emcc's link step
# runs JavaScript tools under Node that need Debian's own Node modules
# (acorn), which a Node installed from elsewhere does not see, so every link
# runs with them on NODE_PATH. Set here rather than in the environment, it
# holds for any build of the tree, with or without a preset.

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(TALLYQUIBBLE_DEBIAN_NODE_MODULES /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TALLYQUIBBLE_DEBIAN_NODE_MODULES})
