# How the project's GoogleTest programs are built and registered with CTest:
# tq_add_test_program for any of them, tq_add_unit_tests for the subsystem
# programs that run the game against the fake platform. Included by
# tests/CMakeLists.txt once GoogleTest is found; every program's name is
# recorded, so the native build can run its Windows counterpart as an entry
# of its own (tests/windows).

# Test code is compiled without optimisation: it is most of what the build
# compiles, GoogleTest's macros make it slow to optimise, and it gains little
# from it. What the tests prove, the game's own libraries, keeps the build's
# optimisation.
add_library(tq_test_flags INTERFACE)
target_compile_options(tq_test_flags INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0>)
target_link_libraries(tq_test_flags INTERFACE tq_build_flags)

# tq_add_test_program(NAME [BUSY] SOURCES...)
#
# Natively CTest asks the program for its test cases and runs each on its
# own. Cross-built, it runs once as a whole through the emulator (Wine for
# the Windows build): starting Wine once per test case would cost far more
# than the tests, and every run needs the emulator up, which the fixture
# `emulator` (tests/windows) sees to. Each program is compiled as one unit:
# GoogleTest's headers and macros dominate its build, and parsing them once
# per program instead of once per file makes the way to a test shorter.
# BUSY marks a program whose tests keep a core busy (see cpu_slots.cmake);
# it keeps the build's optimisation, and so does the fake platform it runs
# on. Natively its tests carry the label `native-unit` (one label: the
# discovered tests take no list): `ctest -L unit` is the loop a change is
# tried with, `ctest -L native` that and the real game's runs.
function(tq_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "BUSY" "" "")
  add_executable(${name} ${program_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  # A busy program's time goes into running it, not building it.
  if(NOT program_BUSY)
    target_link_libraries(${name} PRIVATE tq_test_flags)
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED emulator TIMEOUT 600)
  else()
    set(properties LABELS native-unit)
    if(program_BUSY)
      list(APPEND properties RESOURCE_GROUPS cpus:1)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
  set_property(GLOBAL APPEND PROPERTY tq_test_programs ${name})
  if(program_BUSY)
    set_property(GLOBAL APPEND PROPERTY tq_busy_test_programs ${name})
  endif()
endfunction()

# One test program per subsystem, all against the fake platform.
function(tq_add_unit_tests name)
  tq_add_test_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tq_app tq_fake_platform)
endfunction()
