# How everything is compiled: the language, the warnings, and the tools that speed a build up where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# Qt needs it of programs too, and libraries and programs can only share a precompiled header if they agree on it.
add_compile_options(-fPIC)
# Designated initialisers that leave fields at their defaults are this code's way of passing options.
add_compile_options(-Wno-missing-field-initializers)
# Stored floats are converted between units: fused multiply-adds would make the results differ between processors.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The settings let precompiled headers be cached, and let several checkouts share one cache. A header that changes
    # while a file that includes it compiles must still keep that file out of the cache, or the cache would give the
    # object of the old header for the new one: so no sloppiness about the times of included files.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Not mold: version 1.10 now and then misplaces the read-only segment, and the program then does not load.
find_program(LLD ld.lld)
if(LLD AND NOT KADENZO_FUZZ)
    add_link_options(-fuse-ld=lld)
    # The optimised program places the functions that a start runs together (cmake/program.cmake): each function in a
    # section of its own lets the linker move it.
    set(KADENZO_ORDERS_START ON)
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:-ffunction-sections>)
endif()
