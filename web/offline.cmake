# SPDX-License-Identifier: MIT
# Writes the site's service worker (sw.js) from sw.js.in, its cache named
# after the version and a digest of the files it keeps, so that every build
# that changes a file is a cache of its own.
#   cmake -DSITE=<site> -DTEMPLATE=<sw.js.in> -DVERSION=<x.y.z> -DFILES=<a;b;...> -P offline.cmake
set(digests "")
foreach(file ${FILES})
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 SVPASS_SITE_HASH)
set(SVPASS_VERSION ${VERSION})
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " SVPASS_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
