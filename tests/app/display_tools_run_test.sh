#!/bin/sh
# zov-tools object-viewer and particle-editor over a copy of the sample tools
# project: the viewer picks an animation and starts an effect by taps on its
# screen, the editor loads, applies, plays, bakes and saves a definition;
# each prints its lines, writes nothing on standard error and exits 0.
tools="$1"
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
cp -r assets/tools_project/. "$project/"
fail() { echo "$1"; echo "--- stdout"; cat "$project/out"; echo "--- stderr"; cat "$project/err"; exit 1; }
"$tools" object-viewer --project "$project" >"$project/out" 2>"$project/err" || fail "object-viewer exited $?"
[ -s "$project/err" ] && fail "object-viewer wrote to stderr"
for line in "model demo_radar (lobbymodule)" "playing scan 3.00 s" "marker x 0 E | 1.50sec,Event_OnEffectStart,ps_demo_glow" \
            "effect ps_demo_glow started: key 1"; do
  grep -qxF "$line" "$project/out" || fail "object-viewer did not print: $line"
done
"$tools" particle-editor --project "$project" --scale 2 >"$project/out" 2>"$project/err" || fail "particle-editor exited $?"
[ -s "$project/err" ] && fail "particle-editor wrote to stderr"
saved="$project/AssetData/ResourcesBundle/BundleData/Effects/Json/ps_demo_glow.txt"
for line in "definition ps_demo_glow template fx_lobby_module_upgrade_e01 attach fx_pivot" "played: key 1" \
            "baked fx_lobby_module_upgrade_e01 at scale 2.00" "saved $saved"; do
  grep -qxF "$line" "$project/out" || fail "particle-editor did not print: $line"
done
cmp -s "$saved" assets/tools_project/AssetData/ResourcesBundle/BundleData/Effects/Json/ps_demo_glow.txt ||
  fail "the saved definition differs from the one loaded"
"$tools" object-viewer --project "$project" --folder no_such_folder >/dev/null 2>&1 && fail "an unknown folder was accepted"
exit 0
