#!/usr/bin/env bash
# The library ladder holds: no source or header of a lower library includes a
# header of a higher one, and a test includes only headers of its group's
# library, of the libraries below it and of tests/support.
#
# The ladder is written here, once. The folders of each library come from
# src/CMakeLists.txt and the test groups from tests/CMakeLists.txt; the check
# fails as well when CMake disagrees with the ladder: a library missing, added
# or out of order, a link to a library that is not below, a library above the
# first that links none, or a top-level folder of src/ whose libraries are not
# one contiguous run of rungs, or a sub-folder of a top-level folder
# (src/screens/field/) that holds the files of two libraries. A library may include the headers of the
# libraries it links, directly or through them, and no others: a rung need not
# link every rung below it (the network core links the records, not the store). Text only, no compiler.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom to top. src/app (the executables) stands above the last rung.
LADDER="zov_platform zov_platform_draw zov_platform_window zov_core zov_data_tables zov_data_records zov_data_state zov_data_store zov_net zov_net_protocol zov_display_memory zov_display zov_ui zov_field zov_lobby zov_ui_field zov_ui_base zov_ui_commander zov_ui_guild zov_ui_mail zov_ui_chat zov_ui_council zov_ui_events zov_ui_progress zov_ui_store zov_ui_options zov_navigation zov_sound zov_startup"

# One line per call of `function` in a CMake file: "name|dir dir ...|dep dep ...".
cmake_calls() {
  local function=$1 file=$2
  sed 's/#.*//' "$file" | tr '\n' ' ' | awk -v fn="$function" '
    {
      text = $0
      while ((start = index(text, fn "(")) > 0) {
        text = substr(text, start + length(fn) + 1)
        stop = index(text, ")")
        body = substr(text, 1, stop - 1)
        text = substr(text, stop + 1)
        n = split(body, word, /[ \t]+/)
        name = ""; dirs = ""; deps = ""; key = ""
        for (i = 1; i <= n; i++) {
          w = word[i]
          if (w == "") continue
          if (name == "") { name = w; continue }
          if (w ~ /^(DIRS|EXCLUDE|DEPS|PRIVATE_DEPS)$/) { key = w; continue }
          if (key == "DIRS") dirs = dirs " " w
          else if (key == "DEPS") deps = deps " " w
        }
        print name "|" dirs "|" deps
      }
    }'
}

{
  echo "ladder $LADDER"
  cmake_calls zov_library src/CMakeLists.txt | sed 's/^/lib|/'
  cmake_calls zov_test_group tests/CMakeLists.txt | sed 's/^/group|/'
  find src tests -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's/^/file|/'
  # file:line:text of every quoted include
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src tests --include='*.h' --include='*.cpp' |
    sed -E 's/^([^:]+):([0-9]+):[^"]*"([^"]+)".*/inc|\1|\2|\3/'
} | awk -F'|' '
  function fail(message) { print "check-layers: " message > "/dev/stderr"; failed = 1 }
  function top(path) { sub(/\/.*/, "", path); return path }
  function dirname(path) { sub(/\/[^\/]*$/, "", path); return path }
  # The library (rank) that owns a file of src/, by the longest folder that holds it.
  function src_rank(path,    best, len, d) {
    if (path ~ /^src\/app\//) return rungs
    best = -1; len = 0
    for (d in lib_dir) if (index(path, "src/" d "/") == 1 && length(d) > len) { best = lib_dir[d]; len = length(d) }
    return best
  }
  # The test group that owns a file of tests/ (its name), by the longest folder that holds it.
  function test_group(path,    best, len, d) {
    best = ""; len = 0
    for (d in group_dir) if (index(path, "tests/" d "/") == 1 && length(d) > len) { best = group_dir[d]; len = length(d) }
    return best
  }
  function rank_name(r) { return r == rungs ? "src/app" : ladder[r] }

  $1 ~ /^ladder / {
    rungs = split(substr($1, 8), ladder, " ")
    for (i = 1; i <= rungs; i++) { rank[ladder[i]] = i - 1; ladder[i - 1] = ladder[i] }
    delete ladder[rungs]
    # The test fixtures of tests/support sit on the rung they link.
    support_rank["zov_test_support"] = rank["zov_platform"]
    support_rank["zov_test_support_ui"] = rank["zov_core"]
    support_rank["zov_test_support_net"] = rank["zov_net"]
    support_rank["zov_test_support_draw"] = rank["zov_platform_draw"]
    next
  }
  $1 == "lib" {
    name = $2
    if (!(name in rank)) { fail("src/CMakeLists.txt declares " name ", which the ladder does not hold"); next }
    r = rank[name]
    if (r != libs) fail("src/CMakeLists.txt declares " name " as library " libs + 1 " of the ladder; the ladder has it at " r + 1)
    libs++
    declared[name] = 1
    n = split($3, dirs, " ")
    for (i = 1; i <= n; i++) {
      lib_dir[dirs[i]] = r
      # A rung whose folder sits inside the folder of another rung (screens/field above
      # the field, inside ui/) is a run of its own: the folder it names is
      # the layer, not its top-level parent.
      run = top(dirs[i])
      if (dirs[i] ~ /\// && (run in lib_dir) && lib_dir[run] != r) run = dirs[i]
      folder_ranks[run] = folder_ranks[run] " " r
      t = top(dirs[i])
      if (!(t in top_lo) || r < top_lo[t]) top_lo[t] = r
      if (!(t in top_hi) || r > top_hi[t]) top_hi[t] = r
    }
    n = split($4, deps, " ")
    below = 0
    reach[r, r] = 1
    for (i = 1; i <= n; i++) {
      if (deps[i] !~ /^zov_/) continue
      if (!(deps[i] in rank)) fail(name " links " deps[i] ", which the ladder does not hold")
      else if (rank[deps[i]] >= r) fail(name " links " deps[i] ", which does not sit below it")
      else {
        below = 1
        for (x = 0; x < r; x++) if ((rank[deps[i]], x) in reach) reach[r, x] = 1
      }
    }
    if (r > 0 && !below) fail(name " links no library below it")
    next
  }
  $1 == "group" {
    n = split($3, dirs, " ")
    m = split($4, deps, " ")
    best = -1
    for (i = 1; i <= m; i++) {
      if (deps[i] !~ /^zov_/) continue
      if (deps[i] in support_rank) d = support_rank[deps[i]]
      else if (deps[i] in rank) d = rank[deps[i]]
      else { fail("test group " $2 " links " deps[i] ", which the ladder does not hold"); continue }
      if (d > best) best = d
      for (x = 0; x <= d; x++) if ((d, x) in reach) group_reach[$2, x] = 1
    }
    group_rank[$2] = best
    for (i = 1; i <= n; i++) group_dir[dirs[i]] = $2
    next
  }
  $1 == "file" { exists[$2] = 1; files[++nfiles] = $2; next }
  $1 == "inc" { inc_file[++nincs] = $2; inc_line[nincs] = $3; inc_path[nincs] = $4; next }

  END {
    for (name in rank) if (!(name in declared)) fail("the ladder holds " name ", which src/CMakeLists.txt does not declare")
    # Each top-level folder of src/ is one rung or a contiguous run of rungs.
    for (f in folder_ranks) {
      n = split(folder_ranks[f], rs, " ")
      lo = rungs; hi = -1
      for (i = 1; i <= n; i++) { if (rs[i] + 0 < lo) lo = rs[i] + 0; if (rs[i] + 0 > hi) hi = rs[i] + 0 }
      for (r = lo; r <= hi; r++) {
        found = 0
        for (i = 1; i <= n; i++) if (rs[i] + 0 == r) found = 1
        if (!found) fail("src/" f "/ holds " ladder[lo] " and " ladder[hi] " but not " ladder[r] " between them")
      }
    }
    # The top-level folders stack: no two of them share or interleave their runs
    # of rungs, so the folders of src/, in the order of their lowest rung, read
    # the ladder bottom to top.
    for (a in top_lo) for (b in top_lo) {
      if (a >= b) continue
      if (top_lo[a] <= top_hi[b] && top_lo[b] <= top_hi[a])
        fail("src/" a "/ and src/" b "/ interleave on the ladder: each top-level folder must be a run of its own")
    }
    # Each sub-folder of a top-level folder (src/screens/field/, with all it holds)
    # belongs to one library: a folder then says its layer.
    for (i = 1; i <= nfiles; i++) {
      p = files[i]
      if (p !~ /^src\/[^\/]+\/[^\/]+\/./ || p ~ /^src\/app\//) continue
      r = src_rank(p)
      if (r < 0) continue
      folder = p; folder = substr(folder, 1, index(substr(folder, 5), "/") + 4); rest = substr(p, length(folder) + 1)
      folder = folder substr(rest, 1, index(rest, "/"))
      if (!(folder in sub_rank)) { sub_rank[folder] = r; sub_file[folder] = p }
      else if (sub_rank[folder] != r && !((folder, r) in sub_told)) {
        sub_told[folder, r] = 1
        fail(folder " is split across libraries: " sub_file[folder] " is " ladder[sub_rank[folder]] ", " p " is " ladder[r])
      }
    }
    for (i = 1; i <= nfiles; i++) {
      p = files[i]
      if (p ~ /^src\// && src_rank(p) < 0) fail(p ": belongs to no library of src/CMakeLists.txt")
      if (p ~ /^tests\// && p !~ /^tests\/support\// && test_group(p) == "") fail(p ": belongs to no test group of tests/CMakeLists.txt")
    }
    for (i = 1; i <= nincs; i++) {
      p = inc_file[i]; h = inc_path[i]; where = p ":" inc_line[i] ": includes " h
      if (p ~ /^src\//) {
        own = src_rank(p)
        if (own < 0) continue
        target = exists[dirname(p) "/" h] ? dirname(p) "/" h : "src/" h
        if (!(target in exists)) continue
        r = src_rank(target)
        if (own == rungs) { if (r == rungs) continue; continue }
        if (r == rungs) fail(where " of src/app, above " rank_name(own))
        else if (top_lo[top(substr(target, 5))] > top_lo[top(substr(p, 5))])
          fail(where ": src/" top(substr(p, 5)) "/ includes src/" top(substr(target, 5)) "/, a folder above it")
        else if (!((own, r) in reach)) fail(where " of " rank_name(r) ", which " rank_name(own) " does not link")
      } else if (p ~ /^tests\// && p !~ /^tests\/support\//) {
        g = test_group(p)
        if (g == "") continue
        own = group_rank[g]
        if (exists[dirname(p) "/" h]) target = dirname(p) "/" h
        else if (exists["tests/" h]) target = "tests/" h
        else target = "src/" h
        if (!(target in exists) || target ~ /^tests\/support\//) continue
        if (target ~ /^tests\//) {
          tg = test_group(target)
          if (tg != "" && group_rank[tg] > own) fail(where " of the test group " tg ", above " g)
          continue
        }
        r = src_rank(target)
        if (r < 0) continue
        if (r == rungs || !((g, r) in group_reach)) fail(where " of " rank_name(r) ", which " g " does not link")
      }
    }
    if (failed) exit 1
    print "check-layers: " rungs " rungs, " nfiles " files, " nincs " includes: the ladder holds"
  }'
