# The game's message catalogs: po/tallyquibble.pot made by xgettext from the
# sources and from the desktop entry and the AppStream metainfo, one
# po/LL.po per language (listed in po/LINGUAS), each compiled
# by msgfmt into a .mo file that is built into the program (src/text), so
# every platform reads the same catalogs with no installed locale. On Linux
# and macOS the same files are installed where gettext keeps catalogs,
# share/locale/LL/LC_MESSAGES/tallyquibble.mo, and the game reads the
# installed one first. msgfmt also writes every language's words into the
# desktop entry and the metainfo the packages install.
#
# Included by the build, it gives tq_embed_catalogs, tq_translate_file and
# the xgettext call the template is made with. Run as a script (cmake -P) it does one of:
#   MODE=embed   OUTPUT=<file.cpp> FOLDER=<.mo folder> LANGUAGES=<a,b,...>
#                the C++ source holding the compiled catalogs
#   MODE=update  SOURCE_DIR=<project> SCRATCH=<folder>   the template made
#                anew from the sources, and every language merged with it
#                (msgmerge)
#   MODE=check   SOURCE_DIR=<project> OUTPUT=<scratch file> SCRATCH=<folder>
#                fails when the committed template is not the one the
#                sources make
# SCRATCH is a folder of the build's, where the desktop entry and the
# metainfo are filled in for xgettext.
#   MODE=check_language  LANGUAGE=<ll> SOURCE_DIR=... MSGFMT=... MSGCMP=...
#                fails unless po/<ll>.po passes msgfmt --check, holds every
#                message of the template and translates them all

set(tq_update_catalogs_command "cmake --build <build folder> --target update-catalogs")

# The sources' sentences, found by the calls of src/text/translation.hpp.
macro(tq_template_arguments)
  set(tq_xgettext_arguments
      --from-code=UTF-8 --language=C++ --keyword --keyword=say --keyword=translated
      --keyword=translated_in:1c,2 --add-comments=TRANSLATORS: --add-location=file --sort-by-file
      --package-name=tallyquibble)
endmacro()

# The desktop entry's keys a translator translates. Its Name is the game's
# name, never translated: xgettext leaves it out of the template, so no
# catalog has it for msgfmt --desktop, which looks up Name too.
set(tq_desktop_keywords --keyword --keyword=GenericName --keyword=Comment --keyword=Keywords)

function(tq_make_template source_dir output scratch)
  find_program(tq_xgettext xgettext REQUIRED)

  # The desktop entry and the metainfo as the build fills them in from the
  # packages' facts, under their own names so each message names its file;
  # without the releases, whose notes stay the changelog's. Each kind of
  # file is a call of its own, joined with the messages before it; these
  # keep their lines until the last call, so every file's messages stay in
  # the order they are written in.
  include(${source_dir}/packaging/facts.cmake)
  include(${source_dir}/packaging/appstream.cmake)
  tq_appstream_description(tq_description_xml "${tq_description}")
  set(tq_releases_xml "")
  set(desktop packaging/${tq_app_id}.desktop.in)
  set(metainfo packaging/${tq_app_id}.metainfo.xml.in)
  foreach(file IN ITEMS ${desktop} ${metainfo})
    configure_file(${source_dir}/${file} ${scratch}/${file} @ONLY)
  endforeach()
  set(packaging_messages ${scratch}/packaging.pot)
  file(REMOVE ${packaging_messages})
  set(common --add-comments=TRANSLATORS: --package-name=tallyquibble --output=${packaging_messages})
  execute_process(COMMAND ${tq_xgettext} ${common} --language=Desktop ${tq_desktop_keywords} ${desktop}
                  WORKING_DIRECTORY ${scratch} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${tq_xgettext} ${common} --join-existing --its=${source_dir}/po/metainfo.its ${metainfo}
                    WORKING_DIRECTORY ${scratch} RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "xgettext could not read the desktop entry and the metainfo")
  endif()

  file(GLOB_RECURSE sources RELATIVE ${source_dir} ${source_dir}/src/*.cpp ${source_dir}/src/*.hpp)
  list(SORT sources)
  tq_template_arguments()
  file(COPY_FILE ${packaging_messages} ${output})
  execute_process(COMMAND ${tq_xgettext} ${tq_xgettext_arguments} --join-existing --output=${output} ${sources}
                  WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "xgettext could not make the template")
  endif()
endfunction()

# A template's text without the moment it was made, which is all that may
# differ between two made from the same sources.
function(tq_template_text file variable)
  file(STRINGS ${file} lines)
  list(FILTER lines EXCLUDE REGEX "^\"POT-Creation-Date: ")
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(MODE STREQUAL "embed")
    string(REPLACE "," ";" languages "${LANGUAGES}")
    set(code "// Made by cmake/catalogs.cmake from the compiled catalogs; not to be edited.\n")
    string(APPEND code "#include \"text/translation.hpp\"\n\nnamespace {\n\n")
    set(table "")
    foreach(language IN LISTS languages)
      file(READ ${FOLDER}/${language}.mo bytes HEX)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
      string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
      string(APPEND code "constexpr unsigned char catalog_${language}[] = {\n${bytes}};\n\n")
      string(APPEND table "    {\"${language}\", catalog_${language}},\n")
    endforeach()
    if(languages)
      string(APPEND code "constexpr text::BuiltInCatalog catalogs[] = {\n${table}};\n\n}  // namespace\n\n")
      string(APPEND code "std::span<const text::BuiltInCatalog> text::built_in_catalogs() { return catalogs; }\n")
    else()
      string(APPEND code "}  // namespace\n\nstd::span<const text::BuiltInCatalog> text::built_in_catalogs() { return {}; }\n")
    endif()
    file(WRITE ${OUTPUT}.new "${code}")
    file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUTPUT}.new)
  elseif(MODE STREQUAL "update")
    tq_make_template(${SOURCE_DIR} ${SOURCE_DIR}/po/tallyquibble.pot ${SCRATCH})
    find_program(tq_msgmerge msgmerge REQUIRED)
    file(STRINGS ${SOURCE_DIR}/po/LINGUAS languages REGEX "^[^#]")
    foreach(language IN LISTS languages)
      execute_process(COMMAND ${tq_msgmerge} --quiet --update --backup=none --add-location=file
                              ${SOURCE_DIR}/po/${language}.po ${SOURCE_DIR}/po/tallyquibble.pot)
    endforeach()
  elseif(MODE STREQUAL "check_language")
    set(po ${SOURCE_DIR}/po/${LANGUAGE}.po)
    execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${po}
                    RESULT_VARIABLE failed ERROR_VARIABLE statistics)
    if(failed)
      message(FATAL_ERROR "msgfmt --check fails for po/${LANGUAGE}.po:\n${statistics}")
    endif()
    if(statistics MATCHES "fuzzy|untranslated")
      message(FATAL_ERROR "po/${LANGUAGE}.po is not translated in full: ${statistics}")
    endif()
    execute_process(COMMAND ${MSGCMP} ${po} ${SOURCE_DIR}/po/tallyquibble.pot
                    RESULT_VARIABLE failed ERROR_VARIABLE missing)
    if(failed)
      message(FATAL_ERROR "po/${LANGUAGE}.po lacks messages of the template "
                          "(${tq_update_catalogs_command}, then translate them):\n${missing}")
    endif()
  elseif(MODE STREQUAL "check")
    tq_make_template(${SOURCE_DIR} ${OUTPUT} ${SCRATCH})
    tq_template_text(${OUTPUT} made)
    tq_template_text(${SOURCE_DIR}/po/tallyquibble.pot committed)
    if(NOT made STREQUAL committed)
      message(FATAL_ERROR "po/tallyquibble.pot is not the template the sources make. Update it and merge "
                          "every language with it: ${tq_update_catalogs_command}")
    endif()
  endif()
  return()
endif()

include(GNUInstallDirs)
find_program(TALLYQUIBBLE_MSGFMT msgfmt)
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS tq_catalog_languages REGEX "^[^#]")

# Compiles every language's catalog, checked (msgfmt --check), into the
# source of the table `target` is built with, and installs them on Linux and
# macOS. Without msgfmt the game is built in English alone.
function(tq_embed_catalogs target)
  set(languages ${tq_catalog_languages})
  if(NOT TALLYQUIBBLE_MSGFMT)
    message(WARNING "msgfmt (GNU gettext) not found: the game is built in English only")
    set(languages "")
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/catalogs)
  set(compiled "")
  foreach(language IN LISTS languages)
    set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
    add_custom_command(OUTPUT ${folder}/${language}.mo
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${TALLYQUIBBLE_MSGFMT} --check --output-file=${folder}/${language}.mo ${po}
                       DEPENDS ${po} COMMENT "Compiling the ${language} catalog" VERBATIM)
    list(APPEND compiled ${folder}/${language}.mo)
  endforeach()
  string(REPLACE ";" "," language_list "${languages}")
  # The page fetches the one catalog its player's language needs, after the
  # game has started, rather than download every language with the game's
  # code before the first frame: the browser build names its catalogs and
  # the site carries their files (src/platform/web_language.cpp).
  if(EMSCRIPTEN)
    add_custom_target(tq_catalog_files ALL DEPENDS ${compiled})
    set(TALLYQUIBBLE_CATALOG_FOLDER ${folder} CACHE INTERNAL "The compiled catalogs the site carries")
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/built_in_catalogs.cpp)
  add_custom_command(OUTPUT ${source}
                     COMMAND ${CMAKE_COMMAND} -DMODE=embed -DOUTPUT=${source} -DFOLDER=${folder}
                             -DLANGUAGES=${language_list} -P ${PROJECT_SOURCE_DIR}/cmake/catalogs.cmake
                     DEPENDS ${compiled} ${PROJECT_SOURCE_DIR}/cmake/catalogs.cmake ${PROJECT_SOURCE_DIR}/po/LINGUAS
                     VERBATIM)
  target_sources(${target} PRIVATE ${source})
  # Where the platform's convention puts a program's catalogs, so that a
  # translator's newer file there is read in place of the one built in
  # (src/platform/posix_language.cpp). Windows finds no catalog in a folder.
  if(NOT WIN32)
    foreach(language IN LISTS languages)
      install(FILES ${folder}/${language}.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES
              RENAME ${PROJECT_NAME}.mo)
    endforeach()
  endif()
endfunction()

# tq_translate_file(MODE ENGLISH OUTPUT): OUTPUT (in the current binary
# folder, as ENGLISH) made from the English file ENGLISH with every
# language's translations of its messages beside them, as msgfmt --desktop
# (MODE desktop) or msgfmt --xml (MODE xml) writes them. msgfmt finds what
# of an XML file it translates by the rules the system's gettext carries
# for its kind; those for AppStream metainfo translate the summary and the
# description as po/metainfo.its takes them out, and the catalogs have no
# other of its messages. Without msgfmt, the English file.
function(tq_translate_file mode english output)
  set(english ${CMAKE_CURRENT_BINARY_DIR}/${english})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${output})
  if(NOT TALLYQUIBBLE_MSGFMT)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${english} ${output}
                       DEPENDS ${english} VERBATIM)
    return()
  endif()
  if(mode STREQUAL "desktop")
    set(options --desktop)
  else()
    set(options --xml)
  endif()
  set(catalogs ${PROJECT_SOURCE_DIR}/po/LINGUAS)
  foreach(language IN LISTS tq_catalog_languages)
    list(APPEND catalogs ${PROJECT_SOURCE_DIR}/po/${language}.po)
  endforeach()
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${TALLYQUIBBLE_MSGFMT} ${options} --template=${english} -d ${PROJECT_SOURCE_DIR}/po
                             --output-file=${output}
                     DEPENDS ${english} ${catalogs} COMMENT "Translating ${name}" VERBATIM)
endfunction()
