# Turns what the packages already say into AppStream's XML, so the metainfo
# types nothing twice: the Debian description becomes its description, and
# each entry of the Debian changelog one of its releases, newest first,
# with the entry's version, date and items.

# tq_xml_escape(OUT TEXT): TEXT with & < > as XML writes them.
function(tq_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tq_appstream_description(OUT TEXT): one <p> for each paragraph of TEXT
# (paragraphs are parted by an empty line, lines of one paragraph joined).
function(tq_appstream_description out text)
  tq_xml_escape(text "${text}")
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\r" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REPLACE "\r" "</p>\n    <p>" text "${text}")
  set(${out} "    <p>${text}</p>" PARENT_SCOPE)
endfunction()

# tq_changelog_date(OUT TRAILER): the YYYY-MM-DD of an entry's trailer line
# (" -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0000"), as the entry wrote it.
function(tq_changelog_date out trailer)
  if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "changelog: no RFC 2822 date in the line \"${trailer}\"")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month EQUAL -1)
    message(FATAL_ERROR "changelog: no month ${CMAKE_MATCH_2} in the line \"${trailer}\"")
  endif()
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month 0${month})
  endif()
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${out} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# tq_appstream_releases(OUT_XML OUT_NEWEST CHANGELOG): the <release>
# elements of every entry of the Debian changelog CHANGELOG, and the version
# of its newest entry.
function(tq_appstream_releases out_xml out_newest changelog)
  file(READ "${changelog}" text)
  set(xml "")
  set(newest "")
  set(indent "    ")
  # An entry: "package (version) distribution; urgency=...", its items, and
  # the trailer line " -- maintainer  date".
  while(text MATCHES "^[ \t\n]*[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)[^\n]*\n")
    set(version ${CMAKE_MATCH_1})
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
    string(FIND "${text}" "\n -- " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "changelog: the entry ${version} has no \" -- \" line")
    endif()
    string(SUBSTRING "${text}" 0 ${at} items)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "\n" at)
    string(SUBSTRING "${text}" 0 ${at} trailer)
    if(at EQUAL -1)
      set(text "")
    else()
      string(SUBSTRING "${text}" ${at} -1 text)
    endif()
    tq_changelog_date(date "${trailer}")

    # Items start with "  * " and go on in lines indented further; other
    # lines (a "[ Name ]" heading of a shared upload) are not release notes.
    tq_xml_escape(items "${items}")
    string(REGEX REPLACE "\n[ \t][ \t][ \t]+" " " items "${items}")
    set(list "")
    while(items MATCHES "\n  \\* ([^\n]*)(.*)$")
      string(APPEND list "\n${indent}      <li>${CMAKE_MATCH_1}</li>")
      set(items "${CMAKE_MATCH_2}")
    endwhile()

    if(newest STREQUAL "")
      set(newest ${version})
    else()
      string(APPEND xml "\n")
    endif()
    string(APPEND xml "${indent}<release version=\"${version}\" date=\"${date}\">")
    if(NOT list STREQUAL "")
      string(APPEND xml "\n${indent}  <description>\n${indent}    <ul>${list}\n"
                        "${indent}    </ul>\n${indent}  </description>\n${indent}")
    endif()
    string(APPEND xml "</release>")
  endwhile()
  if(newest STREQUAL "")
    message(FATAL_ERROR "changelog: ${changelog} has no entry")
  endif()
  set(${out_xml} "${xml}" PARENT_SCOPE)
  set(${out_newest} ${newest} PARENT_SCOPE)
endfunction()
