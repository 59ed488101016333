set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -fno-semantic-interposition -pthread)
# When it optimises, GCC 12 sees overruns inside std::string's own concatenation that are not there.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_FLAGS MATCHES -O2)
    add_compile_options(-Wno-array-bounds)
endif()
add_link_options(-fuse-ld=mold -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Most of a source file's compile time is the standard library, so every target shares one compiled copy.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/StandardHeaders.cpp" CONTENT "")
add_library(standard_headers OBJECT "${PROJECT_BINARY_DIR}/StandardHeaders.cpp")
target_precompile_headers(standard_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <sstream>
    <string> <unordered_map> <vector> <glm/vec2.hpp>)

# Adds every source below a folder to a target, but for those whose path matches the optional EXCLUDE pattern.
function(tidewyn_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCLUDE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM standard_headers)
endfunction()

# Lets a target and its users include one folder by its path from the root ("runtime/core/Object.h") without
# seeing the folders beside it. This is what makes an include in the wrong direction fail to compile.
function(tidewyn_expose target scope folder)
    tidewyn_view(${target} ${scope} . ${folder})
endfunction()

# Lets a target include exactly the named files and folders below BASE, by their paths from it, and nothing else
# of the tree.
function(tidewyn_view target scope base)
    set(view "${PROJECT_BINARY_DIR}/include/${target}")
    foreach(path IN LISTS ARGN)
        cmake_path(GET path PARENT_PATH parent)
        file(MAKE_DIRECTORY "${view}/${parent}")
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/${base}" NORMALIZE OUTPUT_VARIABLE source)
        file(CREATE_LINK "${source}" "${view}/${path}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} "${view}")
endfunction()
