# Reads what the Debian changelog (packaging/changelog) says once and gives
# it to the packages that need it in another form: the release date as the
# one time stamp of every package (SOURCE_DATE_EPOCH), and the entries as
# an RPM %changelog. The changelog stays the one place a release is written.

# tq_changelog_newest_trailer(OUT CHANGELOG): the newest entry's trailer
# line, " -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0000".
function(tq_changelog_newest_trailer out changelog)
  file(STRINGS "${changelog}" trailers REGEX "^ -- ")
  if(NOT trailers)
    message(FATAL_ERROR "changelog: ${changelog} has no \" -- \" line")
  endif()
  list(GET trailers 0 trailer)
  set(${out} "${trailer}" PARENT_SCOPE)
endfunction()

# tq_changelog_epoch(OUT CHANGELOG): the newest entry's date and time in
# seconds since 1970-01-01 00:00:00 UTC, its time zone taken into account.
function(tq_changelog_epoch out changelog)
  tq_changelog_newest_trailer(trailer "${changelog}")
  if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "changelog: no RFC 2822 date and time in the line \"${trailer}\"")
  endif()
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month EQUAL -1)
    message(FATAL_ERROR "changelog: no month ${CMAKE_MATCH_2} in the line \"${trailer}\"")
  endif()
  set(parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}
            ${CMAKE_MATCH_8} ${CMAKE_MATCH_9})
  set(zone_sign ${CMAKE_MATCH_7})
  # Leading zeros are cut, as math() reads them as octal.
  list(TRANSFORM parts REPLACE "^0([0-9])" "\\1")
  list(POP_FRONT parts day year hour minute second zone_hours zone_minutes)
  # Days since 1970-01-01 of a date of the proleptic Gregorian calendar,
  # counted from years that start on 1 March, so the leap day ends a year.
  if(month LESS 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 10")
  else()
    math(EXPR month "${month} - 2")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second}
                   - (${zone_sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# tq_rpm_changelog(OUT CHANGELOG RELEASE): the Debian changelog CHANGELOG
# as the entries of an RPM %changelog, newest first: "* Wed Dec 16 2026
# Name <mail> - version-RELEASE", then the items as "- " lines.
function(tq_rpm_changelog out changelog release)
  file(READ "${changelog}" text)
  set(rpm "")
  while(text MATCHES "^[ \t\n]*[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)[^\n]*\n(.*)$")
    set(version ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    if(NOT text MATCHES "^(.*)\n -- ([^\n]*>)  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) [^\n]*(.*)$")
      message(FATAL_ERROR "changelog: the entry ${version} has no \" -- \" line with a date")
    endif()
    # The first " -- " line is this entry's: the items come before it.
    string(FIND "${text}" "\n -- " at)
    string(SUBSTRING "${text}" 0 ${at} items)
    string(SUBSTRING "${text}" ${at} -1 text)
    string(REGEX MATCH "^\n -- ([^\n]*>)  ([A-Z][a-z][a-z]), ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) [^\n]*" trailer "${text}")
    string(LENGTH "${trailer}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
    set(who "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5}")
    # "  * item" starts an item and deeper lines go on with it; a "[ Name ]"
    # heading of a shared upload is no item.
    string(REGEX REPLACE "\n  \\* " "\n- " items "${items}")
    string(REGEX REPLACE "\n   +" "\n  " items "${items}")
    string(REGEX REPLACE "\n  \\[[^\n]*" "" items "${items}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n" items "${items}")
    string(STRIP "${items}" items)
    if(NOT rpm STREQUAL "")
      string(APPEND rpm "\n\n")
    endif()
    string(APPEND rpm "* ${date} ${who} - ${version}-${release}\n${items}")
  endwhile()
  if(rpm STREQUAL "")
    message(FATAL_ERROR "changelog: ${changelog} has no entry")
  endif()
  set(${out} "${rpm}\n" PARENT_SCOPE)
endfunction()
