# How the project's GoogleTest programs are built and registered with CTest:
# tq_add_test_program for any of them, tq_add_unit_tests for the subsystem
# programs that run the game against the fake platform. Included by
# tests/CMakeLists.txt once GoogleTest is found; tests/windows runs a cross
# build's programs from the native build, each as an entry of its own.

# Test code is compiled without optimisation: it is most of what the build
# compiles, GoogleTest's macros make it slow to optimise, and it gains little
# from it. What the tests prove, the game's own libraries, keeps the build's
# optimisation.
add_library(tq_test_flags INTERFACE)
target_compile_options(tq_test_flags INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0>)
target_link_libraries(tq_test_flags INTERFACE tq_build_flags)

# tq_add_test_program(NAME [BUSY] [SLOW] [ALONE] SOURCES...)
#
# Natively each is a program of its own, and CTest asks it for its test
# cases and runs each on its own. Cross-built, the programs are parts of
# one, unit_tests (tq_add_unit_test_program), run through the emulator (Wine
# for the Windows build) as a few shards: a program costs a slow link there,
# and Wine a start, far more than most programs' tests take. Every run needs
# the emulator up, which the fixture `emulator` (tests/windows) sees to.
# ALONE keeps a program out of unit_tests, as its own program even when
# cross-built: one that runs on the real platform layer, which the others'
# fake one stands in for. Each program is compiled as one unit: GoogleTest's
# headers and macros dominate its build, and parsing them once per program
# instead of once per file makes the way to a test shorter.
# BUSY marks a program whose tests keep a core busy (see cpu_slots.cmake);
# it keeps the build's optimisation, and so does the fake platform it runs
# on. Natively its tests carry the label `native-unit` (one label: the
# discovered tests take no list): `ctest -L unit` is the loop a change is
# tried with, `ctest -L native` that and the real game's runs. Tests that
# take many seconds stay out of that loop, labelled `native-slow`, and run
# with everything else: SLOW (which implies BUSY) makes a program one entry,
# for cases that share what is slow to build (the whole game solved); LONG
# (which implies BUSY too) keeps each case an entry of its own, for cases
# that only take long to run (the soak's shards, side by side).
function(tq_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "BUSY;SLOW;LONG;ALONE" "" "")
  if(program_SLOW OR program_LONG)
    set(program_BUSY ON)
  endif()
  set(part_of_one OFF)
  if(CMAKE_CROSSCOMPILING AND NOT program_ALONE)
    set(part_of_one ON)
  endif()
  if(part_of_one)
    # Its objects, linked into unit_tests; what it links, unit_tests links.
    add_library(${name} OBJECT ${program_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE GTest::gtest)
    set_property(GLOBAL APPEND PROPERTY tq_unit_test_parts ${name})
  else()
    add_executable(${name} ${program_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # A busy program's time goes into running it, not building it.
  if(NOT program_BUSY)
    target_link_libraries(${name} PRIVATE tq_test_flags)
  endif()
  if(CMAKE_CROSSCOMPILING AND NOT part_of_one)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED emulator TIMEOUT 600)
  elseif(program_SLOW AND NOT CMAKE_CROSSCOMPILING)
    # Its cases share what is slow to build (the whole game's graph and its
    # solve): one entry runs them all in one process, so it is built once.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS native-slow RESOURCE_GROUPS cpus:1 TIMEOUT 1500)
  elseif(NOT CMAKE_CROSSCOMPILING)
    # Each case takes seconds at most, even under the sanitizers on a busy
    # machine: one that runs for minutes hangs, and CTest ends it and says
    # so, rather than leaving it to spin while the rest of the run waits.
    set(label native-unit)
    if(program_LONG)
      set(label native-slow)
    endif()
    set(properties LABELS ${label} TIMEOUT 300)
    if(program_BUSY)
      list(APPEND properties RESOURCE_GROUPS cpus:1)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
endfunction()

# unit_tests: a cross build's test programs (all but the ALONE ones) linked
# as one, once every part is known. It runs as `tq_unit_test_shards` CTest
# entries, named in tq_unit_test_entries (unit_tests_1 and on), each a
# GoogleTest shard of its cases, so the busy parts run side by side as they
# do natively. Each shard keeps a core busy.
set(tq_unit_test_shards 2)
set(tq_unit_test_entries "")
foreach(shard RANGE 1 ${tq_unit_test_shards})
  list(APPEND tq_unit_test_entries unit_tests_${shard})
endforeach()
function(tq_add_unit_test_program)
  get_property(parts GLOBAL PROPERTY tq_unit_test_parts)
  if(NOT parts)
    return()
  endif()
  add_executable(unit_tests)
  target_link_libraries(unit_tests PRIVATE ${parts} GTest::gtest_main)
  set(index 0)
  foreach(entry IN LISTS tq_unit_test_entries)
    add_test(NAME ${entry} COMMAND unit_tests)
    set_tests_properties(${entry} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${tq_unit_test_shards};GTEST_SHARD_INDEX=${index}"
      FIXTURES_REQUIRED emulator TIMEOUT 600)
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# One test program per subsystem, all against the fake platform.
function(tq_add_unit_tests name)
  tq_add_test_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tq_app tq_fake_platform)
endfunction()
