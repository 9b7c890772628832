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

# tq_appstream_releases(OUT_XML OUT_NEWEST PREFIX): the <release> elements
# of every entry of a changelog read into PREFIX (changelog.cmake), dated
# YYYY-MM-DD as each entry was, and the version of its newest entry.
function(tq_appstream_releases out_xml out_newest prefix)
  set(xml "")
  set(indent "    ")
  foreach(entry IN LISTS ${prefix}_entries)
    set(day ${${prefix}_${entry}_day})
    set(month ${${prefix}_${entry}_month})
    if(month LESS 10)
      set(month 0${month})
    endif()
    if(day MATCHES "^[0-9]$")
      set(day 0${day})
    endif()
    set(date ${${prefix}_${entry}_year}-${month}-${day})

    # Items start with "  * " and go on in lines indented further; other
    # lines (a "[ Name ]" heading of a shared upload) are not release notes.
    tq_xml_escape(items "${${prefix}_${entry}_items}")
    string(REGEX REPLACE "\n[ \t][ \t][ \t]+" " " items "${items}")
    set(list "")
    while(items MATCHES "\n  \\* ([^\n]*)(.*)$")
      string(APPEND list "\n${indent}      <li>${CMAKE_MATCH_1}</li>")
      set(items "${CMAKE_MATCH_2}")
    endwhile()

    if(NOT xml STREQUAL "")
      string(APPEND xml "\n")
    endif()
    string(APPEND xml "${indent}<release version=\"${${prefix}_${entry}_version}\" date=\"${date}\">")
    if(NOT list STREQUAL "")
      string(APPEND xml "\n${indent}  <description>\n${indent}    <ul>${list}\n"
                        "${indent}    </ul>\n${indent}  </description>\n${indent}")
    endif()
    string(APPEND xml "</release>")
  endforeach()
  set(${out_xml} "${xml}" PARENT_SCOPE)
  set(${out_newest} "${${prefix}_0_version}" PARENT_SCOPE)
endfunction()
