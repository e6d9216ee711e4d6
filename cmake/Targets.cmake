# A folder is a target: it is made of every source file in the folder and below it, except for sub-folders that have a
# CMakeLists.txt of their own. Each function takes
#   DEPENDS  targets that the folder's headers use
#   PRIVATE  targets that only its source files use
#   PCH      the target whose precompiled header it shares; base when omitted

include(GoogleTest)

# Adds each folder directly below `parent` that has a CMakeLists.txt.
function(cloudstair_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Makes a target that only holds a precompiled header: the standard one and HEADERS, compiled against DEPENDS.
function(cloudstair_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;DEPENDS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name}_pch PRIVATE fmt::fmt ${arg_DEPENDS})
    target_precompile_headers(${name}_pch PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <list> <map> <memory>
        <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility>
        <variant> <vector> <fmt/format.h> ${arg_HEADERS})
endfunction()

function(_cloudstair_fill_target name)
    cmake_parse_arguments(arg "" "PCH" "DEPENDS;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE foreign ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    target_sources(${name} PRIVATE ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    if(NOT arg_PCH)
        set(arg_PCH base)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH}_pch)
endfunction()

function(cloudstair_library name)
    add_library(${name} STATIC)
    _cloudstair_fill_target(${name} ${ARGN})
endfunction()

function(cloudstair_executable name)
    add_executable(${name})
    _cloudstair_fill_target(${name} ${ARGN})
endfunction()

# Makes `<name>_tests`. Each of its tests runs in a process of its own, as `<name>.<Suite>.<Test>`.
function(cloudstair_tests name)
    cloudstair_executable(${name}_tests PCH tests ${ARGN} PRIVATE test_support GTest::gmock_main)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

cloudstair_precompiled_header(base)
if(BUILD_TESTING)
    cloudstair_precompiled_header(tests HEADERS <gmock/gmock.h> <gtest/gtest.h> DEPENDS GTest::gmock)
endif()
