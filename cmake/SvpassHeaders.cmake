# SPDX-License-Identifier: MIT
# Every include names the folder of its header from the top of the source
# tree ("engine/svmodel.h"), so a reader sees the room a file comes from.
# A target's headers are reached through one-line forwards in the build
# tree, laid out as in the source tree: what links the target sees its
# public headers only, never its private ones (*_p.h and the like), and
# never the headers of a target it does not link.
#
# svpass_headers(<target> [<public headers>...] [PRIVATE <private headers>...])
# Headers of the current source folder. A target's own sources see both. A
# library's private headers are also offered as svpass::<target>_private,
# for the tests and benchmarks that hold the unit's insides to account: they
# link it by name, and no program does.
set(SVPASS_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." CACHE INTERNAL "")
get_filename_component(SVPASS_SOURCE_ROOT "${SVPASS_SOURCE_ROOT}" ABSOLUTE)
set(SVPASS_SOURCE_ROOT "${SVPASS_SOURCE_ROOT}" CACHE INTERNAL "")

# Writes into <dir> a one-line forward to each header of <source dir>, and
# takes away the forwards of headers no longer listed, so that a header made
# private is gone from the build tree too.
function(svpass_forward_headers dir source)
    file(GLOB_RECURSE present RELATIVE "${dir}" "${dir}/*")
    foreach(header IN LISTS ARGN)
        file(CONFIGURE OUTPUT "${dir}/${header}" CONTENT "#include \"${source}/${header}\"\n" @ONLY)
        list(REMOVE_ITEM present "${header}")
    endforeach()
    foreach(stale IN LISTS present)
        file(REMOVE "${dir}/${stale}")
    endforeach()
endfunction()

function(svpass_headers target)
    cmake_parse_arguments(ARG "" "" "PRIVATE" ${ARGN})
    file(RELATIVE_PATH folder "${SVPASS_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    foreach(kind IN ITEMS public private)
        if(kind STREQUAL "public")
            set(headers ${ARG_UNPARSED_ARGUMENTS})
            set(kind_scope ${scope})
        else()
            set(headers ${ARG_PRIVATE})
            set(kind_scope PRIVATE)
        endif()
        if(NOT headers)
            continue()
        endif()
        set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}.${kind}-headers")
        svpass_forward_headers("${dir}/${folder}" "${CMAKE_CURRENT_SOURCE_DIR}" ${headers})
        target_include_directories(${target} ${kind_scope} "${dir}")
        if(kind STREQUAL "private" AND NOT type STREQUAL "EXECUTABLE")
            add_library(${target}_private INTERFACE)
            add_library(svpass::${target}_private ALIAS ${target}_private)
            target_include_directories(${target}_private INTERFACE "${dir}")
            target_link_libraries(${target}_private INTERFACE ${target})
        endif()
    endforeach()
endfunction()

# svpass_folder_headers()
# The headers of the current source folder and the folders below it (a
# folder of tests, benchmarks or tools and their helpers), reachable by path
# from the top of the tree for the targets of that folder alone: what they
# need of a unit they take from its target, as programs do.
function(svpass_folder_headers)
    file(RELATIVE_PATH folder "${SVPASS_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" name "${folder}")
    set(dir "${CMAKE_BINARY_DIR}/${name}.folder-headers")
    file(GLOB_RECURSE headers RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    svpass_forward_headers("${dir}/${folder}" "${CMAKE_CURRENT_SOURCE_DIR}" ${headers})
    include_directories("${dir}")
endfunction()
