# Unity builds: a library marked UNITY compiles its sources in batches of
# ZOV_UNITY_BATCH, each batch one unit that parses the shared headers and
# instantiates the shared templates once. CI builds this way; a developer's
# build keeps one unit per source (ZOV_UNITY off), because a batch recompiles
# whole when one of its sources changes. Sources stay unity-safe: file-local
# names specific to their file. The file-local names that nearly every screen
# and widget repeats, the registration of its template types, fields and
# messages (`kTypes`, `kFields`, `kRegistered`), are given a name of their own
# per source inside a batch, so a new screen can follow the same pattern.
option(ZOV_UNITY "Compile the libraries marked UNITY in batches (unity build)" OFF)
# Four by default, as the release build batches; the dev preset batches eight:
# under the sanitizers a test batch of eight costs 7 to 35 % less CPU than two
# of four, a library's 5 to 18 % less, at -O2 from 9 % less to 3 % more; and
# the release build's batches decide how many sources the lone pass after it
# compiles again (scripts/check-sources-alone.py: all but each batch's first).
set(ZOV_UNITY_BATCH 4 CACHE STRING "Sources per unity batch")
# The screens' libraries and test programs batch twice as many: their sources
# share most of their headers and templates (the widgets, the frames, the
# records), so a batch of eight costs about a quarter less CPU than two of
# four, at about 1.2 GB a unit under the sanitizers. A developer's build
# (ZOV_UNITY off) compiles one unit a source either way.
set(ZOV_UNITY_BATCH_SCREENS 8 CACHE STRING "Sources per unity batch in the screens' libraries and tests")
# File-local names that many sources repeat by convention; within a batch each
# source gets its own (no header may declare one of these names).
set(ZOV_UNITY_LOCAL_NAMES kTypes kFields kRegistered kNow kSecond g_trace ChildOf)
# The sources given after the target (paths under src/) compile alone.
function(zov_unity target root batch)
  if(NOT ZOV_UNITY)
    return()
  endif()
  if(NOT batch)
    set(batch ${ZOV_UNITY_BATCH})
  endif()
  foreach(src IN LISTS ARGN)
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${root}/${src}" TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  set(before "#define ZOV_UNITY_CAT2(a, b) a##b\n#define ZOV_UNITY_CAT(a, b) ZOV_UNITY_CAT2(a, b)")
  set(after "")
  foreach(name IN LISTS ZOV_UNITY_LOCAL_NAMES)
    string(APPEND before "\n#define ${name} ZOV_UNITY_CAT(${name}_, ZOV_UNITY_ID)")
    string(APPEND after "#undef ${name}\n")
  endforeach()
  string(APPEND after "#undef ZOV_UNITY_CAT\n#undef ZOV_UNITY_CAT2")
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${batch}
    UNITY_BUILD_UNIQUE_ID ZOV_UNITY_ID
    UNITY_BUILD_CODE_BEFORE_INCLUDE "${before}"
    UNITY_BUILD_CODE_AFTER_INCLUDE "${after}")
endfunction()

# One library per folder group of src/: static, or shared with
# ZOV_SHARED_LIBS (the sanitized dev build, where each of the two dozen test
# programs held its own copy of everything below it: 8 GB of programs). Sources are found by glob so that
# adding a file needs no edit here; CONFIGURE_DEPENDS re-globs on every build.
function(zov_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "UNITY_BATCH" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS;PCH;UNITY_SKIP" ${ARGN})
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
    if(ZOV_SHARED_LIBS)
      add_library(${name} SHARED ${sources})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    zov_precompile(${name} ${ARG_PCH})
    if(NOT ARG_NO_UNITY)
      zov_unity(${name} src "${ARG_UNITY_BATCH}" ${ARG_UNITY_SKIP})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# How a test program's cases run under CTest. With ZOV_TEST_SHARDS at N (the
# default), each program is N CTest tests, "<program>.shard<i>of<N>", each
# one process that runs every N-th case (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX) through tests/support/run_shard.sh, which prints the
# cases that ran and, when the shard fails, each failed case's own lines and
# the case a crash stopped in. A process per case paid the sanitized start-up
# (the dynamic loader binding a dozen shared libraries, the sanitizers'
# set-up) at every one of the 3,800 cases: more than half of the suite's time.
# The fixtures bring every static back to a fresh state between cases
# (tests/support/loop_fixture.h), so a case that leaks into the next one in a
# shard is a fault of the case. At 0 every case is a CTest test of its own,
# listed when CTest runs (the ThreadSanitizer run picks its suites by name).
set(ZOV_TEST_SHARDS 2 CACHE STRING "Processes per test program under CTest (0: one per case)")

# One test program per library group: every *_test.cpp below the folders
# (less the EXCLUDE folders), linked with only the libraries it tests (DEPS).
# SHARDS overrides ZOV_TEST_SHARDS for a program whose cases take much longer
# or shorter than most. COST is about the seconds one of its shards takes:
# CTest starts the costliest tests first, but knows their times only from an
# earlier run in the same folder, so in a fresh clone (as CI runs) the heavy
# programs' shards would otherwise start wherever they are listed, and the
# last of them would be the step's tail.
function(zov_test_group name)
  cmake_parse_arguments(ARG "NO_UNITY" "UNITY_BATCH;SHARDS;COST" "DIRS;EXCLUDE;DEPS;PCH;UNITY_SKIP" ${ARGN})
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
  if(NOT ARG_NO_UNITY)
    zov_unity(${name} tests "${ARG_UNITY_BATCH}" ${ARG_UNITY_SKIP})
  endif()
  set(environment "ZOV_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZOV_TEST_BIN=$<TARGET_FILE:${name}>")
  set(shards ${ZOV_TEST_SHARDS})
  if(ARG_SHARDS AND shards GREATER 0)
    set(shards ${ARG_SHARDS})
  endif()
  if(shards GREATER 0)
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${name}.shard${index}of${shards}
        COMMAND bash "${PROJECT_SOURCE_DIR}/tests/support/run_shard.sh" $<TARGET_FILE:${name}> ${index} ${shards}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
      set_tests_properties(${name}.shard${index}of${shards} PROPERTIES ENVIRONMENT "${environment}")
      if(ARG_COST)
        set_tests_properties(${name}.shard${index}of${shards} PROPERTIES COST ${ARG_COST})
      endif()
    endforeach()
    return()
  endif()
  # The tests are listed when CTest runs, not after each link: listing them
  # starts the sanitized program, seconds per program on every relink.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "${environment}"
    DISCOVERY_TIMEOUT 60)
endfunction()
