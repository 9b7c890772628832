# Installs the packages of web/package-lock.json into a folder of the build
# tree with npm ci, for the page modules' tests of a native tree (their
# small DOM). A lockfile already installed there is not installed again, so
# a tree pays for it once and again only when the lockfile changes.
#
#   cmake -DNPM=<npm> -DSOURCE=<web folder> -DTREE=<folder> -P npm_ci.cmake

set(stamp ${TREE}/npm-ci.stamp)
set(same TRUE)
foreach(file IN ITEMS package.json package-lock.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/${file} ${TREE}/${file}
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(differs)
    set(same FALSE)
  endif()
endforeach()
if(same AND EXISTS ${stamp})
  return()
endif()

file(REMOVE ${stamp})
file(MAKE_DIRECTORY ${TREE})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${TREE})
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts
                WORKING_DIRECTORY ${TREE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "npm ci in ${TREE} failed")
endif()
file(TOUCH ${stamp})
