# Run by cpack after it made a package (CPACK_POST_BUILD_SCRIPTS): writes
# the source tarball and the zip again so that they hang on nothing but
# their files' contents. CPack 3.25 gives every entry the time in
# SOURCE_DATE_EPOCH, but writes the entries in the order the file system
# lists them, with the packager's user and group, the modes the checkout's
# umask gave, and the zip's times in the packager's time zone. Here both
# are written with the entries sorted by name, owned by root, with modes
# u+rw,go=r (and x where the owner has it), the one time stamp, in UTC;
# tar by GNU tar and gzip -9n (no name, no time), the zip by Info-ZIP's zip
# -X (no owner, no extra time fields). The .deb and the RPM need none of it.

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "repack: SOURCE_DATE_EPOCH is \"${epoch}\", not a number of seconds")
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    set(kind tar)
  elseif(package MATCHES "\\.zip$")
    set(kind zip)
    find_program(zip zip)
    if(NOT zip)
      message(FATAL_ERROR "repack: Info-ZIP's zip is not installed (apt-get install zip)")
    endif()
  else()
    continue()
  endif()
  get_filename_component(folder "${package}" DIRECTORY)
  set(unpacked "${folder}/repack")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${package}" DESTINATION "${unpacked}")
  file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
  file(REMOVE "${package}")

  execute_process(COMMAND chmod -R u+rwX,go=rX ${top}
                  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${unpacked}")
  if(kind STREQUAL tar)
    execute_process(
      COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                  --mtime=@${epoch} ${top}
      COMMAND gzip -9n
      OUTPUT_FILE "${package}"
      WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND find ${top} -exec touch --no-dereference --date=@${epoch} {} +
                    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${unpacked}")
    execute_process(
      COMMAND find ${top}
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C sort
      COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -9 -q -@ "${package}"
      WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${unpacked}")
endforeach()
