# One static library per folder group of src/. Sources are found by glob so that
# adding a file needs no edit here; CONFIGURE_DEPENDS re-globs on every build.
function(zov_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${ex}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    zov_precompile(${name} ${ARG_PCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per library group: every *_test.cpp below the folders
# (less the EXCLUDE folders), linked with only the libraries it tests (DEPS).
function(zov_test_group name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;PCH" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/tests/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zov_test_support GTest::gmock GTest::gtest_main)
  zov_precompile(${name} <gtest/gtest.h> ${ARG_PCH})
  # The tests are listed when CTest runs, not after each link: listing them
  # starts the sanitized program, seconds per program on every relink.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "ZOV_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZOV_TEST_BIN=$<TARGET_FILE:${name}>"
    DISCOVERY_TIMEOUT 60)
endfunction()
