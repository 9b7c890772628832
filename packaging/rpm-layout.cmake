# Run by cpack before it makes a package (CPACK_PRE_BUILD_SCRIPTS): turns
# the install tree into the RPM's layout and leaves every other package's
# tree as it is. Fedora and openSUSE keep games in /usr/bin, where the
# package preset's tree has Debian's /usr/games; they keep the licence in
# /usr/share/licenses/<name>, and a package's changelog is its %changelog,
# so Debian's machine-readable copyright and changelog.gz stay out.

if(NOT CPACK_GENERATOR STREQUAL "RPM")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(IS_DIRECTORY "${usr}/games")
  file(MAKE_DIRECTORY "${usr}/bin")
  file(GLOB games "${usr}/games/*")
  foreach(game IN LISTS games)
    get_filename_component(name "${game}" NAME)
    file(RENAME "${game}" "${usr}/bin/${name}")
  endforeach()
  file(REMOVE_RECURSE "${usr}/games")
endif()
file(REMOVE_RECURSE "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
# The licence's folder is the package's own, 0755 whatever the umask.
set(licenses "${usr}/share/licenses/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${licenses}")
file(CHMOD "${licenses}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(COPY_FILE "${CPACK_RESOURCE_FILE_LICENSE}" "${licenses}/LICENSE")
file(CHMOD "${licenses}/LICENSE" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
