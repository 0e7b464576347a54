# The few kinds of target that the project is made of.

set(KADENZO_STD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <numeric> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Sets `result` to the sources below the given folders, less those whose path matches EXCEPT.
function(kadenzo_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources in FOLDERS. PCH names the target whose precompiled header it shares.
function(kadenzo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT;PCH" "FOLDERS;USES")
    kadenzo_sources(sources ${arg_FOLDERS} EXCEPT "${arg_EXCEPT}")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_PCH)
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
    endif()
endfunction()

# A feature is two libraries: its rules, which cannot see Qt, and its dialogs. USES names other features' rules,
# DIALOGS_USE other features' dialogs.
function(kadenzo_feature name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;DIALOGS_USE")
    kadenzo_library(kadenzo_${name} FOLDERS src/${name} EXCEPT "/dialogs/" PCH kadenzo_core
                    USES kadenzo_core ${arg_USES})
    if(NOT KADENZO_FUZZ)
        kadenzo_library(kadenzo_${name}_dialogs FOLDERS src/${name}/dialogs PCH kadenzo_ui
                        USES kadenzo_ui kadenzo_${name} ${arg_DIALOGS_USE})
    endif()
endfunction()
