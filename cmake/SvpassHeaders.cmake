# SPDX-License-Identifier: MIT
# Every include names the folder of its header from the top of the source
# tree ("engine/svmodel.h"), so a reader sees the room a file comes from.
# A target's headers are reached through one-line forwards in the build
# tree, laid out as in the source tree: what links the target sees its
# public headers only, never its private ones (*_p.h and the like), and
# never the headers of a target it does not link.
#
# svpass_headers(<target> [<public headers>...] [PRIVATE <private headers>...])
# Headers of the current source folder. A target's own sources see both.
set(SVPASS_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." CACHE INTERNAL "")
get_filename_component(SVPASS_SOURCE_ROOT "${SVPASS_SOURCE_ROOT}" ABSOLUTE)
set(SVPASS_SOURCE_ROOT "${SVPASS_SOURCE_ROOT}" CACHE INTERNAL "")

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
        foreach(header IN LISTS headers)
            file(CONFIGURE OUTPUT "${dir}/${folder}/${header}"
                 CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n" @ONLY)
        endforeach()
        target_include_directories(${target} ${kind_scope} "${dir}")
    endforeach()
endfunction()
