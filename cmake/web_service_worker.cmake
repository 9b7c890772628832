# Writes the site's service worker from its template, run by the build once
# the site's files are in place (cmake -P). The cache it fills is named for
# the release and for a digest of the files it keeps, so any change to the
# site, within a release too, gives a new worker and a fresh cache.
#
#   -DTEMPLATE=<sw.js.in> -DSITE=<site folder> -DVERSION=<release>
#   -DFILES=<the site's files, ;-separated> -DOUTPUT=<sw.js>

set(contents "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 site_digest "${contents}")
string(SUBSTRING ${site_digest} 0 12 site_digest)
set(TALLYQUIBBLE_CACHE_NAME "tallyquibble-${VERSION}-${site_digest}")
set(TALLYQUIBBLE_SITE_FILES "${quoted}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
