#!/usr/bin/env bash
# The sample tables are what the generator writes: runs
# tools/tables/generate_samples.py with the given table-schema tool (the
# README's command) and fails when it changes a file under assets/tables/, so
# a row added by hand to a generated file, or a declaration changed without a
# new run, is found here rather than by the next developer's checkout. The
# folder is put back as it was, whatever the outcome.
#
# Usage: check-sample-tables.sh PATH/TO/zov-table-schema
set -euo pipefail
cd "$(dirname "$0")/.."
schema=${1:?usage: check-sample-tables.sh PATH/TO/zov-table-schema}
kept=$(mktemp -d "${TMPDIR:-/tmp}/zov-tables.XXXXXX")
cp -a assets/tables/. "$kept/"
before=$(git status --porcelain -- assets/tables)
restore() {
  rm -rf assets/tables
  mkdir -p assets/tables
  cp -a "$kept/." assets/tables/
  rm -rf "$kept"
}
trap restore EXIT
python3 tools/tables/generate_samples.py "$schema" >/dev/null
after=$(git status --porcelain -- assets/tables)
if [ "$before" != "$after" ] || ! diff -rq "$kept" assets/tables >/dev/null; then
  echo "check-sample-tables: tools/tables/generate_samples.py changes the committed tables:" >&2
  diff -rq "$kept" assets/tables | sed "s|$kept|assets/tables (before the run)|" >&2 || true
  echo "check-sample-tables: move the rows into the generator or list the file in its HAND_MADE" >&2
  exit 1
fi
echo "check-sample-tables: the generator reproduces assets/tables/"
