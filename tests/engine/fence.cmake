# SPDX-License-Identifier: MIT
# cmake -DROOT=<source tree> -P fence.cmake
# The window's engine module (engine/svpuzzle.h) and the window's Make
# Password over it (engine/makepassword.h) are the window's alone: no source
# of the pure core, the command line or the web edition includes them.
file(GLOB_RECURSE sources RELATIVE "${ROOT}"
     "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/cli/*.h" "${ROOT}/cli/*.cpp"
     "${ROOT}/web/*.h" "${ROOT}/web/*.cpp")
list(FILTER sources EXCLUDE REGEX "^engine/(svpuzzle|makepassword)\\.(h|cpp)$")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?(svpuzzle|makepassword)\\.h[\">]")
    foreach(line IN LISTS lines)
        string(APPEND found "  ${source}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The window's engine module is included outside the window:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources of the core, the command line and the web edition: none includes the engine module")
