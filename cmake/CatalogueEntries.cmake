# SPDX-License-Identifier: MIT
# What the program reads of a gettext catalogue (.po, .pot): its entries and
# their flags (fuzzy), not the translators' comments, the sources' places or
# blank lines. Included by the scripts that build the catalogues in
# (EmbedCatalogues.cmake) or beside the web page (web/catalogue.cmake).
function(svpass_catalogue_entries file out)
    file(STRINGS "${file}" lines ENCODING UTF-8)
    set(kept "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^msg|^\"|^#,")
            string(APPEND kept "${line}\n")
        endif()
    endforeach()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()
