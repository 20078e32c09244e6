#!/usr/bin/env bash
# Measures what building costs, by hand (not part of CI). Each measurement
# starts from a fresh clone of the committed tree (HEAD, or --rev) in a
# scratch folder, with ccache disabled, so nothing is reused:
#   dev      a clean `dev` build (Debug, ASan + UBSan): wall and CPU time, and
#            the peak memory and time of every compile unit (the heaviest
#            listed; the figures for scripts/compile-memory.sh come from here)
#   release  a clean `release` build: wall and CPU time
#   ci       a clean run of .ci/run (CI=true): wall and CPU time
# With no names it measures all three. CPU time is user + sys of every process
# the step ran. Options:
#   --jobs N    build jobs (default: scripts/jobs.sh); CI's run gets it as ZOV_JOBS
#   --rev REV   the commit to measure (default HEAD)
#   --keep      keep the scratch folder and its clones (it is printed)
# Usage: scripts/bench-build.sh [--jobs N] [--rev REV] [--keep] [dev] [release] [ci]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

jobs=""
rev=HEAD
keep=0
what=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --rev) rev="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    dev|release|ci) what+=("$1"); shift ;;
    *) echo "bench-build: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ ${#what[@]} -eq 0 ] && what=(dev release ci)
[ -n "$jobs" ] || jobs=$(bash scripts/jobs.sh)
if [ ! -x /usr/bin/time ]; then
  echo "bench-build: needs GNU time (/usr/bin/time; Debian package 'time')" >&2
  exit 1
fi
commit=$(git rev-parse --short "$rev")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zov-bench.XXXXXX")
if [ "$keep" -eq 0 ]; then
  trap 'rm -rf "$scratch"' EXIT
fi
export CCACHE_DISABLE=1
export ZOV_JOBS="$jobs"

echo "bench-build: commit $commit, $jobs jobs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), scratch $scratch"

# A fresh clone of the commit to measure, in $scratch/$1.
fresh_clone() {
  git clone -q --no-hardlinks "$repo" "$scratch/$1"
  git -C "$scratch/$1" checkout -q --detach "$commit"
}

# Runs "$@" in $dir, printing wall and user+sys CPU time of it and its children.
timed() {
  local label="$1"; shift
  local out="$scratch/$label.time"
  if ! (cd "$dir" && /usr/bin/time -o "$out" -f "%e %U %S" "$@") >"$scratch/$label.log" 2>&1; then
    echo "bench-build: $label failed; the end of its log ($scratch/$label.log):" >&2
    tail -n 30 "$scratch/$label.log" >&2
    keep=1
    trap - EXIT
    exit 1
  fi
  awk -v l="$label" '{ printf "%-8s wall %6.1f min   cpu %6.1f min (user %.1f + sys %.1f)\n", l, $1 / 60, ($2 + $3) / 60, $2 / 60, $3 / 60 }' "$out"
}

for w in "${what[@]}"; do
  dir="$scratch/$w"
  fresh_clone "$w"
  case "$w" in
    dev)
      # g++ and clang++ found first on PATH are shims that record each
      # compiler run's peak memory and wall time (GNU time's %M and %e) and
      # its output file.
      shims="$scratch/shims"
      units="$scratch/units.txt"
      mkdir -p "$shims"
      : >"$units"
      for cxx in g++ clang++; do
        real=$(command -v "$cxx" || true)
        [ -n "$real" ] || continue
        cat >"$shims/$cxx" <<SHIM
#!/usr/bin/env bash
out=-
prev=
for a in "\$@"; do [ "\$prev" = -o ] && out="\$a"; prev="\$a"; done
t=\$(mktemp)
/usr/bin/time -o "\$t" -f "%M %e" "$real" "\$@"
rc=\$?
echo "\$(cat "\$t") \$out" >>"$units"
rm -f "\$t"
exit \$rc
SHIM
        chmod +x "$shims/$cxx"
      done
      PATH="$shims:$PATH" timed dev-cfg cmake --preset dev
      PATH="$shims:$PATH" timed dev cmake --build --preset dev -j "$jobs"
      grep -v -e CMakeScratch -e CMakeTmp "$units" >"$units.tmp" && mv "$units.tmp" "$units"
      echo "dev      $(grep -c '\.o$' "$units") compile units; the heaviest by peak memory (MB, seconds, unit):"
      grep '\.o$' "$units" | sort -k1,1nr | sed -n '1,8p' |
        awk '{ printf "           %6d MB %6.1f s  %s\n", $1 / 1024, $2, $3 }' | sed "s#CMakeFiles/[^ ]*\.dir/##"
      echo "dev      the slowest units (seconds, MB, unit):"
      grep '\.o$' "$units" | sort -k2,2nr | sed -n '1,5p' |
        awk '{ printf "           %6.1f s %6d MB  %s\n", $2, $1 / 1024, $3 }' | sed "s#CMakeFiles/[^ ]*\.dir/##"
      echo "dev      the heaviest link (MB, seconds, output):"
      grep -v '\.o$' "$units" | grep -v ' -$' | sort -k1,1nr | sed -n '1,1p' |
        awk '{ printf "           %6d MB %6.1f s  %s\n", $1 / 1024, $2, $3 }'
      # Per-target peaks, to choose what goes in the heavy pool.
      echo "dev      peak unit per target (MB):"
      grep '\.o$' "$units" | sed -E 's#^([0-9]+) [^ ]+ .*CMakeFiles/([^/]+)\.dir/.*#\1 \2#' |
        awk '{ if ($1 > m[$2]) m[$2] = $1 } END { for (t in m) printf "           %6d MB  %s\n", m[t] / 1024, t }' |
        sort -k1,1nr
      if [ "$keep" -eq 1 ]; then echo "dev      every unit: $units"; fi
      ;;
    release)
      timed release-cfg cmake --preset release
      timed release cmake --build --preset release -j "$jobs"
      ;;
    ci)
      timed ci env CI=true bash .ci/run
      ;;
  esac
  # Disk is what a CI machine runs short of first.
  echo "$w       disk: $(du -sh "$dir" | cut -f1) in the clone after the run ($(du -sh "$dir"/build/* 2>/dev/null | awk '{ printf "%s%s %s", sep, $1, $2; sep = ", " }' | sed "s#$dir/##g"))"
  # One clone at a time: a clean sanitized build takes several GB of disk.
  [ "$keep" -eq 1 ] || rm -rf "$dir"
done
