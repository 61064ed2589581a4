# SPDX-License-Identifier: MIT
# svpass_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable registered with CTest. Widgets run on the offscreen
# platform so the tests need no display.
function(svpass_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS} svpass::warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 300)
endfunction()
