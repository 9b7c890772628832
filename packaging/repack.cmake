# Run by cpack after it made a package (CPACK_POST_BUILD_SCRIPTS): writes
# the source tarball and the zip again so that they hang on nothing but
# their files' contents. CPack 3.25 gives every entry the time in
# SOURCE_DATE_EPOCH, but writes the entries in the order the file system
# lists them, with the packager's user and group, the modes the checkout's
# umask gave, and the zip's times in the packager's time zone. Here both
# are written with the entries sorted by name, owned by root, with modes
# u+rw,go=r (and x where the owner has it), the one time stamp, in UTC;
# tar by GNU tar and gzip -9n (no name, no time), the zip by Info-ZIP's zip
# -X (no owner, no extra time fields). The source tarball, made from a git
# checkout, keeps only the files git tracks there (CPACK_TQ_SOURCE_DIR).
#
# The .deb's members are right but for one field: CPack gives each member
# of its ar archive (debian-binary, control.tar.gz, data.tar.gz) the mode
# that the packager's umask gave the file it wrote, so the mode is set to
# 0644 in each member's header, as dpkg-deb writes it. The RPM needs
# nothing here.

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "repack: SOURCE_DATE_EPOCH is \"${epoch}\", not a number of seconds")
endif()

# deb_member_modes(DEB): every member header of the ar archive DEB says
# mode 100644. A header is 60 bytes: name, time, owner, group, mode (8
# bytes at 40), size (10 bytes at 48) and "`\n"; a member's data follows,
# padded to an even length.
function(deb_member_modes deb)
  file(SIZE "${deb}" size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "repack: ${deb} is no ar archive")
  endif()
  set(at 8)
  while(at LESS size)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 40 20 fields)
    if(NOT fields MATCHES "^(100[0-7][0-7][0-7])  ([0-9]+) *`\n$")
      message(FATAL_ERROR "repack: ${deb} has no ar member header at byte ${at}")
    endif()
    set(member_size ${CMAKE_MATCH_2})
    if(NOT CMAKE_MATCH_1 STREQUAL "100644")
      math(EXPR mode_at "${at} + 40")
      execute_process(COMMAND printf 100644
                      COMMAND dd "of=${deb}" bs=1 seek=${mode_at} conv=notrunc status=none
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endfunction()

# keep_tracked_files(FOLDER): FOLDER, the unpacked source tarball, less every
# file git does not track in CPACK_TQ_SOURCE_DIR, and less the folders that
# leaves empty. Nothing changes where the sources are no git checkout or
# git is not installed.
function(keep_tracked_files folder)
  find_program(git git)
  if(NOT git OR NOT DEFINED CPACK_TQ_SOURCE_DIR)
    return()
  endif()
  execute_process(COMMAND "${git}" -C "${CPACK_TQ_SOURCE_DIR}" -c core.quotePath=false ls-files
                  RESULT_VARIABLE status OUTPUT_VARIABLE tracked ERROR_QUIET)
  if(NOT status EQUAL 0)
    return()
  endif()
  string(REPLACE "\n" ";" tracked "${tracked}")
  file(GLOB_RECURSE files RELATIVE "${folder}" LIST_DIRECTORIES false "${folder}/*")
  foreach(file IN LISTS files)
    if(NOT file IN_LIST tracked)
      file(REMOVE "${folder}/${file}")
    endif()
  endforeach()
  execute_process(COMMAND find "${folder}" -mindepth 1 -type d -empty -delete COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    deb_member_modes("${package}")
    continue()
  elseif(package MATCHES "\\.tar\\.gz$")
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

  if(kind STREQUAL tar)
    keep_tracked_files("${unpacked}/${top}")
  endif()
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
