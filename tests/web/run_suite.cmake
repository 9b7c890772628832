# The browser build's whole workflow in a given tree: configure with the web
# preset, build, run its tests. Fails at the first step that fails.
#
#   cmake -D SOURCE_DIR=<project> -D BINARY_DIR=<tree> -P run_suite.cmake

foreach(step
    "${CMAKE_COMMAND};--preset;web;-S;${SOURCE_DIR};-B;${BINARY_DIR}"
    "${CMAKE_COMMAND};--build;${BINARY_DIR};-j2"
    "${CMAKE_CTEST_COMMAND};--test-dir;${BINARY_DIR};--output-on-failure;--no-tests=error")
  execute_process(COMMAND ${step} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN step " " shown)
    message(FATAL_ERROR "web_suite: `${shown}` failed (${result})")
  endif()
endforeach()
