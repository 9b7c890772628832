# tq_build_flags: what every project target compiles with, linked by each.
#
# The same warnings everywhere, and with TALLYQUIBBLE_WARNINGS_AS_ERRORS
# (set by the presets CI runs) any warning fails the build, so none creeps
# in. The same floating-point contract everywhere: the winner of a game can
# hang on the lowest bit of a double, so no multiply-add may be fused and no
# extended precision may creep in: each operation is rounded to double
# before the next one, on every platform.

option(TALLYQUIBBLE_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

add_library(tq_build_flags INTERFACE)
target_compile_options(tq_build_flags INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -ffp-contract=off>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},i686>>:-msse2 -mfpmath=sse>
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /fp:precise>)
if(TALLYQUIBBLE_WARNINGS_AS_ERRORS)
  target_compile_options(tq_build_flags INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Werror> $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()
target_include_directories(tq_build_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Reproducible builds: the program names no folder it was built in, so two
# builds of the same sources in different folders give the same bytes (the
# packages rely on it). The build tree's map comes last so it wins inside a
# build tree that lies in the source tree.
target_compile_options(tq_build_flags INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

# A build that runs the tests checks every index into a standard container
# (std::array, std::vector, std::string): a loop that runs one step too far
# stops the program there, on every platform, instead of reading whatever
# lies beyond and passing by luck. A player's build does without the checks.
if(TALLYQUIBBLE_BUILD_TESTS)
  target_compile_definitions(tq_build_flags INTERFACE _GLIBCXX_ASSERTIONS)
endif()
