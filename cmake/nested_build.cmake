# tq_add_nested_build(TEST PRESET TREE [COST N] [SLOTS N]
#                     [SETTINGS NAME=VALUE...])
#
# The test TEST configures PRESET's build in TREE, inside this build tree,
# with the cache SETTINGS on top of the preset's, and builds it, doing
# nothing that is already up to date (cmake/nested_build.sh). It is also a fixture of the same name,
# which the tests that run in TREE require. It builds with every core it can
# get and by default holds them all (cpu_slots.cmake), so it starts alone;
# SLOTS 0 holds none, so it starts beside tests that hold a core, at the
# price of sharing it. Either way it overlaps the native tests that only
# wait. CTest starts first the setups that more tests wait on; among equals,
# the one with the higher COST.
function(tq_add_nested_build test preset tree)
  cmake_parse_arguments(PARSE_ARGV 3 nested "" "COST;SLOTS" "SETTINGS")
  # A nested tree tests this build's game on another platform, so its tests
  # play the same copy of it (cmake/game_waits.cmake).
  list(PREPEND nested_SETTINGS TALLYQUIBBLE_TEST_GAME=${TALLYQUIBBLE_TEST_GAME})
  list(TRANSFORM nested_SETTINGS PREPEND -D)
  add_test(NAME ${test}
           COMMAND /bin/sh ${PROJECT_SOURCE_DIR}/cmake/nested_build.sh ${CMAKE_COMMAND}
                   ${PROJECT_SOURCE_DIR} ${tree} ${preset} ${nested_SETTINGS})
  if(NOT nested_COST)
    set(nested_COST 100000)
  endif()
  if(NOT DEFINED nested_SLOTS)
    set(nested_SLOTS ${tq_all_cores})
  endif()
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${test} TIMEOUT 1200 LABELS ${preset}
                       COST ${nested_COST})
  if(nested_SLOTS GREATER 0)
    set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS cpus:${nested_SLOTS})
  endif()
endfunction()
