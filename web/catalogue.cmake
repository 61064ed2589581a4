# SPDX-License-Identifier: MIT
# Writes one catalogue of po/ as a script of the site (catalogue-<tag>.js),
# which the page loads when it is in that language and core.js gives to the
# core: a <script> element loads from disk too, where fetch() does not, and
# the Content-Security-Policy lets the page's own scripts run. The text is
# what the core reads of the catalogue, without the translators' comments.
#   cmake -DINPUT=<po/de.po> -DTAG=<de> -DOUTPUT=<site/catalogue-de.js> -P catalogue.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CatalogueEntries.cmake)
svpass_catalogue_entries("${INPUT}" content)
# As a JavaScript string: its backslashes, quotes and line ends escaped.
string(REPLACE "\\" "\\\\" content "${content}")
string(REPLACE "\"" "\\\"" content "${content}")
string(REPLACE "\r" "\\r" content "${content}")
string(REPLACE "\n" "\\n" content "${content}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
    "// Made by the build from po/${source}: edit that file instead.\n"
    "(globalThis.svpassCatalogues = globalThis.svpassCatalogues || {})['${TAG}'] = \"${content}\";\n")
