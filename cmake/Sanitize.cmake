# BRINMOOR_SANITIZE: the game, the engine, the tools, the content programs and the tests are
# all built with AddressSanitizer and UndefinedBehaviorSanitizer. Undefined behaviour stops
# the program like a memory error does. Leak detection stays on; the only leaks it ignores
# are those inside third-party libraries, listed in tools/sanitize/leak-suppressions.txt.
# That list is compiled into every program (as the sanitizer's default suppressions), so the
# content build, the tests and the game started by the end-to-end tests all use it without
# any environment variable.
if(NOT BRINMOOR_SANITIZE)
    return()
endif()

set(BRINMOOR_SANITIZE_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${BRINMOOR_SANITIZE_FLAGS})
add_link_options(${BRINMOOR_SANITIZE_FLAGS})
# Optimised at -O1, with line tables only: the reports' stack traces keep their files and
# lines, and everything compiles in about half the time of -O2 with full debug information.
# These come after the build type's flags, so they win over its -O and -g.
add_compile_options(-O1 -g1)

set(suppressions_file ${CMAKE_SOURCE_DIR}/tools/sanitize/leak-suppressions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions_file})
file(READ ${suppressions_file} suppressions)
# Only the "leak:" lines reach the sanitizer; comments stay in the file.
string(REGEX MATCHALL "leak:[^\n]*" suppression_lines "${suppressions}")
list(JOIN suppression_lines "\\n" BRINMOOR_LEAK_SUPPRESSIONS)
configure_file(${CMAKE_SOURCE_DIR}/tools/sanitize/SanitizerDefaults.cpp.in
               ${CMAKE_BINARY_DIR}/sanitize/SanitizerDefaults.cpp @ONLY)

add_library(brinmoor_sanitizer_defaults OBJECT ${CMAKE_BINARY_DIR}/sanitize/SanitizerDefaults.cpp)

# Links the defaults into every executable defined in folder and its subfolders (libraries
# stay without them, so that the engine exports nothing more).
function(brinmoor_sanitize_executables folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_libraries(${target} PRIVATE brinmoor_sanitizer_defaults)
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        brinmoor_sanitize_executables(${subfolder})
    endforeach()
endfunction()
