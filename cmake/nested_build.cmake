# tq_add_nested_build(TEST PRESET TREE [SETTINGS NAME=VALUE...]): the test
# TEST configures PRESET's build in TREE, inside this build tree, with the
# cache SETTINGS on top of the preset's, and builds it, doing nothing that is
# already up to date. It is also a fixture of the same name, which the tests
# that run in TREE require. It keeps every core it can get busy
# (cpu_slots.cmake), so two nested builds never compete for them; one with
# a higher COST starts first, and overlaps the native tests that only wait.
function(tq_add_nested_build test preset tree)
  cmake_parse_arguments(PARSE_ARGV 3 nested "" "COST" "SETTINGS")
  list(TRANSFORM nested_SETTINGS PREPEND -D)
  # MAKEFLAGS of an outer make would hand the nested one its job slots.
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
                   sh -c "cmake=$0 source=$1 tree=$2 preset=$3 jobs=$4 && shift 4 && \"$cmake\" -S \"$source\" -B \"$tree\" --preset $preset \"$@\" >/dev/null && \"$cmake\" --build \"$tree\" --parallel $jobs"
                   ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${tree} ${preset} ${tq_all_cores} ${nested_SETTINGS})
  if(NOT nested_COST)
    set(nested_COST 100000)
  endif()
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${test} TIMEOUT 1200
                       RESOURCE_GROUPS cpus:${tq_all_cores} COST ${nested_COST})
endfunction()
