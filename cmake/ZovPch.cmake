# Precompiled headers: the standard headers that nearly every unit includes
# (with C++20, <memory> alone brings in <ostream> and the locale machinery),
# GoogleTest for the test programs, and per library the few headers of the
# libraries below it that most of its units include. Headers are over half of
# an average unit's front-end time, the standard ones alone a fifth; on a
# sample of the tree the units cost 8 to 19 % less CPU with these, the header
# builds included. Targets that precompile the same headers share one build
# of them (see zov_precompile). ZOV_PCH=OFF builds without them:
# a source must still include what it uses, and that build shows when it does
# not.
option(ZOV_PCH "Precompile the headers most units include" ON)

set(ZOV_PCH_STD
  <algorithm> <chrono> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <vector>)

# Beyond the standard headers, per library and its test program (the PCH
# argument of zov_library and zov_test_group): the headers of the libraries
# below it that most of its units include. There are two lists, not one per
# layer: each list is one precompiled header per build (and one more with
# GoogleTest for the test programs), 70 to 230 MB each, and a unit pays
# little for the few headers of a larger list that it does not use. The
# engine's users take the records' list, the state's users the screens' one.
# The screens' list holds what nearly every page and popup includes (the page
# base and its widgets, the inventory's targets and the map entities): a
# screen's source parsed them itself for about a third of a second each time,
# against a few hundredths that the larger header costs a unit that does not
# use them.
set(ZOV_PCH_RECORDS platform/engine/math.h platform/engine/object.h platform/engine/component.h
    platform/engine/scene_object.h core/x/record.h)
set(ZOV_PCH_SCREENS ${ZOV_PCH_RECORDS} data/records/source_data.h data/records/account_records.h
    data/records/commander_records.h data/records/fleet_records.h data/records/task_records.h
    platform/engine/template.h platform/engine/event_system.h
    platform/rx/observable.h core/ui/behaviour_vantel.h core/ui/ui_frame.h
    core/ui/ui_page_for_widget.h platform/widgets/label.h data/state/base/inventory_targets.h
    data/records/map_entity_records.h)
set(ZOV_PCH_ENGINE ${ZOV_PCH_RECORDS})
set(ZOV_PCH_STATE ${ZOV_PCH_SCREENS})

# Precompiles the standard headers and the given headers (paths under src/ or
# <system> headers) for the target's own sources, under g++ and under clang
# (the fuzz build, whose batches cost up to a quarter less with them, the
# records' none; CMake has clang instantiate the headers' own templates once,
# in the header).
#
# Every target that asks for the same list shares one precompiled header,
# built once by a small object library of its own (`zov_pch_<hash>`, one empty
# source): a header is 70 to 160 MB, and forty targets each building their own
# took 4 GB of a sanitized build's disk. The owner is a target of its own so
# that a user waits only for the header, never for another library or test
# program. Its flags are the ones every target here compiles with (the global
# options and definitions; GoogleTest's for a list that holds gtest), which a
# shared header must match: a user with a definition of its own that the
# headers read gets "-Winvalid-pch" and must precompile alone.
function(zov_precompile target)
  if(NOT ZOV_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    return()
  endif()
  set(headers ${ZOV_PCH_STD})
  foreach(h IN LISTS ARGN)
    if(h MATCHES "^<")
      list(APPEND headers "${h}")
    else()
      # Quoted, found through the include path: the generated header then
      # names no absolute path and is the same in every checkout, so ccache
      # can share what it built between them.
      list(APPEND headers "\"${h}\"")
    endif()
  endforeach()
  string(MD5 key "${headers}")
  string(SUBSTRING "${key}" 0 10 key)
  set(owner zov_pch_${key})
  if(NOT TARGET ${owner})
    set(stub "${PROJECT_BINARY_DIR}/zov_pch_owner.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// Compiles nothing: its target only builds a shared precompiled header.\n")
    endif()
    add_library(${owner} OBJECT "${stub}")
    target_include_directories(${owner} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    if("<gtest/gtest.h>" IN_LIST headers)
      target_link_libraries(${owner} PRIVATE GTest::gmock GTest::gtest)
    endif()
    # Position-independent as its users are: shared libraries are, the test
    # programs are not, and a header built one way is not used the other.
    if(ZOV_SHARED_LIBS AND NOT "<gtest/gtest.h>" IN_LIST headers)
      set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# ccache caches a unit built with a precompiled header only when told that the
# header's macros and time stamps may be ignored (the header is hashed
# instead); the launcher adds that to whatever sloppiness the user's
# configuration sets. Clang also records its inputs' modification times in the
# header and refuses it when they differ, as they do for a header ccache gives
# back to another checkout: it builds its headers without them, and ccache
# then ignores those times too.
if(ZOV_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$" AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  execute_process(COMMAND "${CMAKE_CXX_COMPILER_LAUNCHER}" --get-config sloppiness
                  OUTPUT_VARIABLE _zov_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" _zov_sloppiness "${_zov_sloppiness}")
  set(_zov_needed pch_defines time_macros)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND _zov_needed include_file_mtime include_file_ctime)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
  foreach(_s IN LISTS _zov_needed)
    if(NOT _zov_sloppiness MATCHES "(^|,)${_s}(,|$)")
      if(_zov_sloppiness STREQUAL "")
        set(_zov_sloppiness "${_s}")
      else()
        string(APPEND _zov_sloppiness ",${_s}")
      endif()
    endif()
  endforeach()
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=${_zov_sloppiness};${CMAKE_CXX_COMPILER_LAUNCHER}")
endif()
