# The game's fixed waits (the title's animation, the farewell) in test
# builds. A game the tests start sits through them every run, seconds each
# time, while no test looks at their length; so a build that runs the tests
# may shorten them with TALLYQUIBBLE_WAIT_DIVISOR, compiled into the
# platform layer's sleep, on every platform. The game a player gets (the
# play, package and web presets) keeps the default, 1: its real waits. A
# native test build hands its divisor to the browser build it nests, whose
# tests play the game under Node and in Chromium. Included once src/ is
# added.
#
# The one wait a test needs longer is the terminal's follow-up time, how
# long the rest of a key press is waited for (50 ms, src/platform/
# key_input.hpp): a test that types an arrow in two pieces is another
# process, and on a busy machine its second write may come later than that.
# TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER lengthens it in a test build; the exact
# time is tested on a clock of the test's own (tests/input). A player's
# game keeps 1.
#
# tq_full_waits_game names a game with the real waits in every build that
# runs the real game in its tests: the game itself when nothing is changed,
# else a second one, tallyquibble_full_waits, built from the same code, so
# that a test still sees the waits at full length. Only the platform layer
# is compiled again; the rest of the game is linked as it is. The browser
# build always runs its tests; it links its second game as it links the
# first (web/CMakeLists.txt).

set(TALLYQUIBBLE_WAIT_DIVISOR 1 CACHE STRING
    "Divide the game's fixed waits by this (test builds only; a player's game keeps 1)")
set(TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER 1 CACHE STRING
    "Wait this many times longer for the rest of a key press on a terminal (test builds only; a player's game keeps 1)")
foreach(setting TALLYQUIBBLE_WAIT_DIVISOR TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER)
  if(NOT ${setting} MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${setting} must be a whole number from 1: ${${setting}}")
  endif()
endforeach()
target_compile_definitions(tq_platform PRIVATE TALLYQUIBBLE_WAIT_DIVISOR=${TALLYQUIBBLE_WAIT_DIVISOR}
                                               TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER=${TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER})

set(tq_full_waits_game tallyquibble)
if((TALLYQUIBBLE_WAIT_DIVISOR EQUAL 1 AND TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER EQUAL 1) OR
   NOT (TALLYQUIBBLE_BUILD_TESTS OR EMSCRIPTEN))
  return()
endif()
set(tq_full_waits_game tallyquibble_full_waits)

get_target_property(platform_dir tq_platform SOURCE_DIR)
get_target_property(platform_sources tq_platform SOURCES)
list(TRANSFORM platform_sources PREPEND ${platform_dir}/)
add_library(tq_platform_full_waits STATIC ${platform_sources})
target_link_libraries(tq_platform_full_waits PUBLIC tq_platform_api)
# What the platform asks of the program's link (the browser's Asyncify).
get_target_property(platform_link_options tq_platform INTERFACE_LINK_OPTIONS)
if(platform_link_options)
  target_link_options(tq_platform_full_waits PUBLIC ${platform_link_options})
endif()
target_compile_definitions(tq_platform_full_waits PRIVATE TALLYQUIBBLE_WAIT_DIVISOR=1 TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER=1)

get_target_property(app_dir tallyquibble SOURCE_DIR)
add_executable(tallyquibble_full_waits ${app_dir}/main.cpp)
target_link_libraries(tallyquibble_full_waits PRIVATE tq_app tq_platform_full_waits)
get_target_property(game_definitions tallyquibble COMPILE_DEFINITIONS)
target_compile_definitions(tallyquibble_full_waits PRIVATE ${game_definitions})
set_target_properties(tallyquibble_full_waits PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
