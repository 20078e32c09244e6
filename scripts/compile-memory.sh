# Peak memory of one compile job, in MB: the one place that CMake (the heavy
# job pool, cmake/ZovJobPool.cmake) and scripts/jobs.sh read it from.
# Measured, not guessed: each figure is the largest "Maximum resident set size"
# that /usr/bin/time reported for a unit of a clean dev build (g++ 12, Debug,
# AddressSanitizer + UndefinedBehaviorSanitizer), as printed by
# `scripts/bench-build.sh dev`. The heavy units are shrinking: re-measure and
# update both lines when they do (and take a target out of the pool once its
# units fit ZOV_UNIT_MB).
#
# ZOV_UNIT_MB: the heaviest unit outside the heavy pool (any compile job).
# ZOV_HEAVY_UNIT_MB: the heaviest unit of all (a job in the heavy pool).
ZOV_UNIT_MB=2500
ZOV_HEAVY_UNIT_MB=5000
