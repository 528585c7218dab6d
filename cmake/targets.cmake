# How a folder becomes a target: it takes every source below it and a precompiled header.

set(empty_source ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set(standard_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <fmt/printf.h>)

add_library(precompiled OBJECT ${empty_source})
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${standard_headers})

function(brenmoor_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        set(sources ${empty_source})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC fmt::fmt ${ARGN})
endfunction()

# brenmoor_library(<target> <folder> <library>...)
function(brenmoor_library target folder)
    add_library(${target} STATIC)
    brenmoor_sources(${target} ${folder} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# brenmoor_program(<target> <folder> <library>...)
function(brenmoor_program target folder)
    add_executable(${target})
    brenmoor_sources(${target} ${folder} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
