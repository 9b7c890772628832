# The Debian changelog (packaging/changelog) is the one place a release is
# written. It is read once, by tq_read_changelog, and what it says is given
# to the packages that need it in another form: the newest release's date as
# the one time stamp of every package (SOURCE_DATE_EPOCH), the entries as an
# RPM %changelog, and as AppStream's releases (appstream.cmake).

# tq_read_changelog(PREFIX CHANGELOG): the entries of the Debian changelog
# CHANGELOG, as variables of the caller's scope. PREFIX_entries lists their
# indexes, newest first (0, 1, ...); entry I has
#   PREFIX_I_version    the version in the heading's parentheses
#   PREFIX_I_items      the text between the heading and the trailer line
#   PREFIX_I_who        the trailer's "Name <mail>"
#   PREFIX_I_weekday, _day, _month_name, _month (1 to 12), _year, _hour,
#   _minute, _second, _zone_sign, _zone_hours, _zone_minutes
#                       the trailer's RFC 2822 date and time, as written
#                       ("Wed, 16 Dec 2026 12:00:00 +0000").
function(tq_read_changelog prefix changelog)
  file(READ "${changelog}" text)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(fields day month_name year hour minute second zone_sign zone_hours zone_minutes)
  set(entries "")
  set(index 0)
  # An entry: "package (version) distribution; urgency=...", its items, and
  # the trailer line " -- maintainer  date".
  while(text MATCHES "^[ \t\n]*[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)[^\n]*\n")
    set(version "${CMAKE_MATCH_1}")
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
    if(at EQUAL -1)
      set(trailer "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${at} trailer)
      string(SUBSTRING "${text}" ${at} -1 text)
    endif()
    # CMake keeps at most nine groups of a match: the maintainer and the
    # weekday first, then the date and time.
    if(NOT trailer MATCHES "^ -- ([^\n]*>)  ([A-Z][a-z][a-z]), (.*)$")
      message(FATAL_ERROR "changelog: no maintainer and RFC 2822 date in the line \"${trailer}\"")
    endif()
    set(${prefix}_${index}_who "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${prefix}_${index}_weekday "${CMAKE_MATCH_2}" PARENT_SCOPE)
    if(NOT CMAKE_MATCH_3 MATCHES "^([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
      message(FATAL_ERROR "changelog: no RFC 2822 date and time in the line \"${trailer}\"")
    endif()
    set(match 1)
    foreach(field IN LISTS fields)
      set(${field} "${CMAKE_MATCH_${match}}")
      set(${prefix}_${index}_${field} "${CMAKE_MATCH_${match}}" PARENT_SCOPE)
      math(EXPR match "${match} + 1")
    endforeach()
    list(FIND months "${month_name}" month)
    if(month EQUAL -1)
      message(FATAL_ERROR "changelog: no month ${month_name} in the line \"${trailer}\"")
    endif()
    math(EXPR month "${month} + 1")
    set(${prefix}_${index}_month ${month} PARENT_SCOPE)
    set(${prefix}_${index}_version "${version}" PARENT_SCOPE)
    set(${prefix}_${index}_items "${items}" PARENT_SCOPE)
    list(APPEND entries ${index})
    math(EXPR index "${index} + 1")
  endwhile()
  if(entries STREQUAL "")
    message(FATAL_ERROR "changelog: ${changelog} has no entry")
  endif()
  set(${prefix}_entries ${entries} PARENT_SCOPE)
endfunction()

# tq_changelog_epoch(OUT PREFIX): the newest entry's date and time, of a
# changelog read into PREFIX, in seconds since 1970-01-01 00:00:00 UTC, its
# time zone taken into account.
function(tq_changelog_epoch out prefix)
  set(parts ${${prefix}_0_day} ${${prefix}_0_year} ${${prefix}_0_hour} ${${prefix}_0_minute}
            ${${prefix}_0_second} ${${prefix}_0_zone_hours} ${${prefix}_0_zone_minutes})
  set(zone_sign ${${prefix}_0_zone_sign})
  math(EXPR month "${${prefix}_0_month} - 1")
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

# tq_rpm_changelog(OUT PREFIX RELEASE): a changelog read into PREFIX as the
# entries of an RPM %changelog, newest first: "* Wed Dec 16 2026 Name <mail>
# - version-RELEASE", then the items as "- " lines.
function(tq_rpm_changelog out prefix release)
  set(rpm "")
  foreach(entry IN LISTS ${prefix}_entries)
    set(items "${${prefix}_${entry}_items}")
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
    set(date "${${prefix}_${entry}_weekday} ${${prefix}_${entry}_month_name} ${${prefix}_${entry}_day} ${${prefix}_${entry}_year}")
    string(APPEND rpm "* ${date} ${${prefix}_${entry}_who} - ${${prefix}_${entry}_version}-${release}\n${items}")
  endforeach()
  set(${out} "${rpm}\n" PARENT_SCOPE)
endfunction()
