# SPDX-License-Identifier: MIT
# cmake -DOUTPUT=<file.cpp> -DPO_DIR=<po> [-DNAMES_ONLY=ON] -P EmbedCatalogues.cmake
# Writes the catalogues of po/ (each <tag>.po) and their template
# (svpass.pot) into one C++ source, as raw strings the core parses when a
# language is chosen: native and WebAssembly builds then read no file.
# NAMES_ONLY keeps of each its language's name alone, for a program that
# gives the catalogue chosen at run time (svlocale::giveCatalogue).
file(GLOB catalogues "${PO_DIR}/*.po")
list(SORT catalogues)
set(delimiter "svpo")
set(text "// Made by the build from po/ (cmake/EmbedCatalogues.cmake): edit the .po files instead.\n")
string(APPEND text "#include \"engine/svcatalogue_p.h\"\n\nnamespace svlocale {\n\nnamespace {\n\n")
string(APPEND text "constexpr EmbeddedCatalogue kCatalogues[] = {\n")
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueEntries.cmake)
function(read_entries file out)
    svpass_catalogue_entries("${file}" kept)
    if(NAMES_ONLY)
        string(REGEX MATCH "msgctxt \"language name\"\nmsgid \"English\"\nmsgstr \"[^\"]*\"\n" kept "${kept}")
    endif()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

foreach(catalogue ${catalogues})
    get_filename_component(tag "${catalogue}" NAME_WE)
    read_entries("${catalogue}" content)
    string(FIND "${content}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${catalogue} holds )${delimiter}\", which ends the raw string it is built into")
    endif()
    string(APPEND text "    {\"${tag}\", R\"${delimiter}(${content})${delimiter}\"},\n")
endforeach()
read_entries("${PO_DIR}/svpass.pot" content)
string(APPEND text "};\n\nconstexpr std::string_view kTemplate = R\"${delimiter}(${content})${delimiter}\";\n\n")
string(APPEND text "} // namespace\n\n")
string(APPEND text "std::span<const EmbeddedCatalogue> embeddedCatalogues()\n{\n    return kCatalogues;\n}\n\n")
string(APPEND text "std::string_view embeddedTemplate()\n{\n    return kTemplate;\n}\n\n} // namespace svlocale\n")
# Written only when it changes, so that an unchanged catalogue rebuilds nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
