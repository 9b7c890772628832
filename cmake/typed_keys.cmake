# The keys a piped transcript's game is typed (tests/e2e/transcripts/*.in),
# compiled into a test program as string views, so the in-process tests
# play the very keys the real game is piped, on every platform the test
# program runs on, with no file to find at run time.
#
#   tq_typed_keys(TARGET NAME...)   makes <NAME>_keys, in "typed_keys.hpp"
function(tq_typed_keys target)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/typed_keys/typed_keys.hpp)
  set(text "// Made by the build from tests/e2e/transcripts/*.in.\n#pragma once\n#include <string_view>\n\n")
  foreach(name IN LISTS ARGN)
    set(file ${PROJECT_SOURCE_DIR}/tests/e2e/transcripts/${name}.in)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR count "${digits} / 2")
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${bytes}")
    string(APPEND text "inline constexpr std::string_view ${name}_keys{\"${escaped}\", ${count}};\n")
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT "${text}" @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/typed_keys)
endfunction()
