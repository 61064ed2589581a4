# SPDX-License-Identifier: MIT
# svpass::warnings: the warnings every library, program and test of the
# project is compiled with, and with SVPASS_WERROR fails on. Each target links
# it PRIVATE, so the flags stay with the project's own sources and never
# reach a program that only uses one of its libraries.
add_library(svpass_warnings INTERFACE)
add_library(svpass::warnings ALIAS svpass_warnings)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(svpass_warnings INTERFACE -Wall -Wextra -Wpedantic
        $<$<BOOL:${SVPASS_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(svpass_warnings INTERFACE /W4 $<$<BOOL:${SVPASS_WERROR}>:/WX>)
endif()
