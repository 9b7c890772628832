# The copy of the game the tests play. A game a test starts sits through
# the title's animation and the farewell on every run, seconds each time,
# while no test looks at their length; and a test that types a key in
# pieces is another process, which a busy machine may hold back longer than
# a player's 50 ms wait for the rest of the key. So the tests play
# tq_test_game: the same objects as the game, linked with shorter waits
# (tests/support/test_waits.cpp) in place of the game's own
# (src/platform/game_waits.cpp), and with a fixed sequence of the Monkey's
# draws, the same on every platform (tests/support/test_chance.cpp), so a
# game against it has one transcript. Nothing of the game is compiled twice, and
# the game a player gets, tallyquibble, has its real waits in every build;
# the tests that time those (the *_full_waits tests) play it.
#
# tq_tested_game names what the tests play: tq_test_game in a build with
# tests, or a browser build configured with TALLYQUIBBLE_TEST_GAME (the one
# a native test build nests); else, as in the web preset on its own, the
# game itself. The test copy keeps the game's file name in a folder of its
# own, tests/, so that nothing that names the program sees a difference.
# Included once src/ is added.

option(TALLYQUIBBLE_TEST_GAME "Link beside the game the copy with short waits that the tests play"
       ${TALLYQUIBBLE_BUILD_TESTS})

# tq_tested_waits is what a test program that runs the real platform layer
# links for its waits (tests/windows), alike.
set(tq_tested_game tallyquibble)
set(tq_tested_waits tq_game_waits)
if(NOT TALLYQUIBBLE_TEST_GAME OR NOT (TALLYQUIBBLE_BUILD_TESTS OR EMSCRIPTEN))
  return()
endif()
set(tq_tested_game tq_test_game)
set(tq_tested_waits tq_test_waits)

add_library(tq_test_waits OBJECT ${PROJECT_SOURCE_DIR}/tests/support/test_waits.cpp
            ${PROJECT_SOURCE_DIR}/tests/support/test_chance.cpp)
target_link_libraries(tq_test_waits PRIVATE tq_platform_api)
add_executable(tq_test_game)
target_link_libraries(tq_test_game PRIVATE tq_game_main tq_app tq_platform tq_test_waits)
set_target_properties(tq_test_game PROPERTIES OUTPUT_NAME tallyquibble
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
