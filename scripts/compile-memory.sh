# Peak memory of one compile job, in MB: the one place that CMake (the heavy
# job pool, cmake/ZovJobPool.cmake) and scripts/jobs.sh read it from.
# Measured, not guessed: each figure is the largest "Maximum resident set size"
# that /usr/bin/time reported for a job of a clean dev build (g++ 12, Debug,
# AddressSanitizer + UndefinedBehaviorSanitizer), rounded up to 50 MB, as
# `scripts/bench-build.sh dev` prints them (it lists every unit's peak and each
# target's heaviest unit). The heavy units are shrinking: re-measure and
# update both lines when they do, and take a target out of the pool
# (src/CMakeLists.txt, tests/CMakeLists.txt) once its units fit ZOV_UNIT_MB.
#
# ZOV_UNIT_MB: the heaviest compile unit (every unit compiles outside the
#   heavy pool since the records and the store's containers left the headers).
#   Measured: 1505 MB, the dev build's batch of eight of the home base's
#   scene (src/lobby, zov_lobby's fourth batch); the field's tests' fourth
#   batch 1484 MB, the start-up tests' second 1413 MB.
# ZOV_HEAVY_UNIT_MB: the heaviest job of all, a job in the heavy pool: the
#   links of the sanitized programs above the store made by GNU ld (mold's
#   own memory stays under 800 MB, below ZOV_UNIT_MB: its links run outside
#   the pool).
#   Measured: 1791 MB, the link of zov_startup_tests (zov_net_protocol_tests
#   1786 MB, zov-client 1739 MB; --no-keep-memory, line tables only).
ZOV_UNIT_MB=1550
ZOV_HEAVY_UNIT_MB=1800
