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
# ZOV_UNIT_MB: the heaviest unit outside the heavy pool (any compile job).
#   Measured: 1507 MB, tests/data/records/mail_records_test.cpp.
# ZOV_HEAVY_UNIT_MB: the heaviest job of all (a job in the heavy pool).
#   Measured: 4720 MB, src/data/store/categories/common.cpp; next the link of
#   zov_net_protocol_tests (4590 MB with --no-keep-memory) and
#   tests/net/protocol/catalogue2_social_test.cpp (4241 MB).
ZOV_UNIT_MB=1550
ZOV_HEAVY_UNIT_MB=4750
