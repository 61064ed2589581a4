# SPDX-License-Identifier: MIT
# cmake -DOUTPUT=<file.cpp> -DPO_DIR=<po> [-DTEXTS=OFF] -P EmbedCatalogues.cmake
# Writes the catalogues of po/ (each <tag>.po) and their template
# (svpass.pot) into one C++ source, as raw strings the core parses when a
# language is chosen: the native programs then read no file. With TEXTS
# OFF (the web page's core) only each language's tag and name go in, and
# the page hands the core a catalogue when its language is chosen.
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueEntries.cmake)
if(NOT DEFINED TEXTS)
    set(TEXTS ON)
endif()
file(GLOB catalogues "${PO_DIR}/*.po")
list(SORT catalogues)
set(delimiter "svpo")
set(text "// Made by the build from po/ (cmake/EmbedCatalogues.cmake): edit the .po files instead.\n")
string(APPEND text "#include \"engine/svcatalogue_p.h\"\n\nnamespace svlocale {\n\nnamespace {\n\n")
string(APPEND text "constexpr EmbeddedCatalogue kCatalogues[] = {\n")
foreach(catalogue ${catalogues})
    get_filename_component(tag "${catalogue}" NAME_WE)
    svpass_catalogue_entries("${catalogue}" content)
    # The language's name in itself, for a choice of languages: its
    # translation of "English" in the context "language name".
    set(name "")
    if(content MATCHES "msgctxt \"language name\"\nmsgid \"English\"\nmsgstr \"([^\"\n]+)\"\n")
        set(name "${CMAKE_MATCH_1}")
    endif()
    if(name STREQUAL "" OR name MATCHES "[\\]")
        message(FATAL_ERROR "${catalogue} has no plain name for its language (msgctxt \"language name\")")
    endif()
    if(NOT TEXTS)
        set(content "")
    endif()
    string(FIND "${content}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${catalogue} holds )${delimiter}\", which ends the raw string it is built into")
    endif()
    string(APPEND text "    {\"${tag}\", \"${name}\", R\"${delimiter}(${content})${delimiter}\"},\n")
endforeach()
set(content "")
if(TEXTS)
    svpass_catalogue_entries("${PO_DIR}/svpass.pot" content)
endif()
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
