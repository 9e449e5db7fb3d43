# One library target per source folder, one test executable per test folder.

set(VEXA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)
# GCC 12 at -O3 reports std::string's own appends ("x" + text) as overlapping copies; in
# the tests' many such appends also as copies or reads past an object, or out of bounds.
set(VEXA_TEST_WARNINGS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VEXA_WARNINGS -Wno-restrict)
  set(VEXA_TEST_WARNINGS -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
if(VEXA_WERROR)
  list(APPEND VEXA_WARNINGS -Werror)
endif()

# vexa_library(<target> [DEPS <libs>...])
# Builds every .cpp of the calling folder (and its sub-folders) into a static library.
# A folder with no sources yet gives an interface target, so dependants link either way.
function(vexa_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${VEXA_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Measured on two test folders: 13 % less compile time.
option(VEXA_TEST_PCH "Precompile the headers every test file reads" ON)

# The GoogleTest executable of a test folder, with the project's warnings and includes.
function(vexa_test_executable name sources libs)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${VEXA_WARNINGS} ${VEXA_TEST_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # The folders tests/support/TestFolders.h falls back on.
  target_compile_definitions(${name} PRIVATE VEXA_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             VEXA_TEST_BUILD_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
  # GoogleTest and the standard headers every test file reads, parsed once per executable.
  if(VEXA_TEST_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <functional>
                              <filesystem> <fstream> <memory> <algorithm> <sstream>
                              "${PROJECT_SOURCE_DIR}/framework/core/tyxString.h")
  endif()
endfunction()

# vexa_test(<name> LIBS <libs>... [SOURCES_FROM <dir>])
# Every .cpp of the calling test folder becomes one GoogleTest executable registered with ctest.
function(vexa_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # The tests of a folder's "onxvfb" sub-folder need an X server: vexa_xvfb_test builds them.
  list(FILTER sources EXCLUDE REGEX "/onxvfb/")
  if(NOT sources)
    return()
  endif()
  vexa_test_executable(${name} "${sources}" "${ARG_LIBS}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# vexa_mariadb_run(<test executable> [FILTER <gtest filter>])
# The executable's tests (or those of the filter) once more on the MariaDB kind, named
# "MariaDB:...", each on a fresh database of the test server.
function(vexa_mariadb_run name)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(filter)
  if(ARG_FILTER)
    set(filter TEST_FILTER "${ARG_FILTER}")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "MariaDB:" ${filter} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VEXA_TEST_ENGINE=mariadb")
endfunction()

# vexa_drive(<name> TIMEOUT <seconds> [PROPERTIES <test properties>...] COMMAND <command>...)
# A test that drives a real program on an X server of its own, without a window manager
# (tests/support/on-xvfb.sh): the server picks a free display itself, so drives run side by
# side. Labelled "drive", which scripts/test uses to choose its pass.
function(vexa_drive name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "PROPERTIES;COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/on-xvfb.sh ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS drive ${ARG_PROPERTIES})
endfunction()

# vexa_xvfb_test(<name> LIBS <libs>...)
# The .cpp files of the calling test folder's "onxvfb" sub-folder become one GoogleTest
# executable that ctest runs as a whole on an X server of its own without a window manager.
function(vexa_xvfb_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/onxvfb/*.cpp)
  find_program(VEXA_XVFB Xvfb)
  find_program(VEXA_XDOTOOL xdotool)
  if(NOT sources OR NOT VEXA_XVFB OR NOT VEXA_XDOTOOL)
    return()
  endif()
  vexa_test_executable(${name} "${sources}" "${ARG_LIBS}")
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/on-xvfb.sh $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
