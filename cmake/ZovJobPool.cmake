# A few units need several times the memory of the others (the data store's,
# the call catalogue's and the start-up's, under the sanitizers), and so do the
# links of the programs above the store when GNU ld makes them. Those targets
# compile, and with GNU ld every target links, in the Ninja pool `zov_heavy`
# (mold's links run outside it, see below), sized here so that a full pool
# at its peak plus the build's other jobs at theirs fit the memory available
# at configure time:
#   heavy jobs = (available - jobs * unit) / (heavy unit - unit)
# where jobs is what scripts/jobs.sh gives the build (ZOV_JOBS when set,
# otherwise one per core within memory). The per-job figures are measured and
# kept in scripts/compile-memory.sh. ZOV_HEAVY_JOBS set to a number overrides
# the computation.
set(ZOV_HEAVY_JOBS "" CACHE STRING "Size of the heavy compile pool (empty: from available memory)")

file(STRINGS "${PROJECT_SOURCE_DIR}/scripts/compile-memory.sh" _zov_figures REGEX "^ZOV_[A-Z_]+_MB=[0-9]+$")
foreach(_line IN LISTS _zov_figures)
  string(REGEX MATCH "^([A-Z_]+)=([0-9]+)$" _ "${_line}")
  set(_zov_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(NOT _zov_ZOV_UNIT_MB OR NOT _zov_ZOV_HEAVY_UNIT_MB)
  message(FATAL_ERROR "scripts/compile-memory.sh must set ZOV_UNIT_MB and ZOV_HEAVY_UNIT_MB")
endif()

if(ZOV_HEAVY_JOBS MATCHES "^[1-9][0-9]*$")
  set(_zov_heavy_jobs ${ZOV_HEAVY_JOBS})
  set(_zov_heavy_why "set by ZOV_HEAVY_JOBS")
else()
  set(_zov_avail_mb 0)
  if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo _zov_meminfo REGEX "^MemAvailable:")
    string(REGEX MATCH "[0-9]+" _zov_avail_kb "${_zov_meminfo}")
    if(_zov_avail_kb)
      math(EXPR _zov_avail_mb "${_zov_avail_kb} / 1024")
    endif()
  endif()
  if(NOT _zov_avail_mb)
    cmake_host_system_information(RESULT _zov_avail_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
  endif()
  cmake_host_system_information(RESULT _zov_cores QUERY NUMBER_OF_LOGICAL_CORES)
  if("$ENV{ZOV_JOBS}" MATCHES "^[1-9][0-9]*$")
    set(_zov_jobs $ENV{ZOV_JOBS})
  else()
    math(EXPR _zov_jobs "${_zov_avail_mb} / ${_zov_ZOV_UNIT_MB}")
    if(_zov_jobs GREATER _zov_cores)
      set(_zov_jobs ${_zov_cores})
    endif()
  endif()
  if(_zov_ZOV_HEAVY_UNIT_MB GREATER _zov_ZOV_UNIT_MB)
    math(EXPR _zov_heavy_jobs
      "(${_zov_avail_mb} - ${_zov_jobs} * ${_zov_ZOV_UNIT_MB}) / (${_zov_ZOV_HEAVY_UNIT_MB} - ${_zov_ZOV_UNIT_MB})")
  else()
    set(_zov_heavy_jobs ${_zov_jobs})
  endif()
  if(_zov_heavy_jobs GREATER _zov_jobs)
    set(_zov_heavy_jobs ${_zov_jobs})
  endif()
  if(_zov_heavy_jobs LESS 1)
    set(_zov_heavy_jobs 1)
  endif()
  set(_zov_heavy_why "${_zov_avail_mb} MB available, ${_zov_jobs} jobs of ${_zov_ZOV_UNIT_MB} MB, heavy units ${_zov_ZOV_HEAVY_UNIT_MB} MB")
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS zov_heavy=${_zov_heavy_jobs})
message(STATUS "Heavy compile and link jobs: ${_zov_heavy_jobs} (${_zov_heavy_why})")
# With GNU ld a sanitized link of a program above the store peaks near a heavy
# unit, so every link waits in the pool. mold needs at most 0.8 GB of its own
# for the largest program (it maps its inputs and output instead of reading
# them: 2.4 to 3.3 GB resident, all of it file pages), less than a compile
# unit: its links run beside the compiles, so the programs that a changed
# library relinks link side by side.
if(NOT ZOV_LINKER STREQUAL "mold")
  set(CMAKE_JOB_POOL_LINK zov_heavy)
endif()

# Puts the compile jobs of the given targets in the heavy pool.
function(zov_heavy_compile)
  foreach(target IN LISTS ARGN)
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE zov_heavy)
  endforeach()
endfunction()
