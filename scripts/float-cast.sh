#!/usr/bin/env bash
# Builds the tests of the lower layers (platform, core, tables, records,
# network) with clang's float-cast-overflow check and runs them: a float
# converted to an integer it does not fit (a NaN, an infinity, a server's
# time past 2^31 s cast to 32 bits) stops the test that reaches it. The dev
# build's GCC sanitizer has no such check. `--build-only` stops after the
# build, so that CI can build beside the fuzz step and run the tests later.
set -euo pipefail
cd "$(dirname "$0")/.."
programs=(zov_platform_tests zov_core_tests zov_data_tables_tests zov_data_records_tests zov_net_tests)
cmake --preset floatcast -DZOV_UNITY="${ZOV_UNITY:-ON}" >/dev/null
cmake --build --preset floatcast -j "$(bash scripts/jobs.sh)" --target "${programs[@]}"
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"
status=0
for p in "${programs[@]}"; do
  "build/floatcast/tests/$p" --gtest_brief=1 >"build/floatcast/$p.log" 2>&1 || {
    status=$?
    tail -n 60 "build/floatcast/$p.log" >&2
    echo "float-cast: $p failed (exit $status)" >&2
  }
done
[ "$status" -eq 0 ] && echo "float-cast: ${#programs[@]} test programs pass with the float-cast-overflow check"
exit "$status"
