#!/usr/bin/env bash
# The client in a window, end to end, as a player meets it: on a virtual
# display (Xvfb), `zov-client --window` runs its real start-up against the
# development server to the home base; a mouse click through the window on
# the close button of the daily briefing closes it and a click on the HUD's
# items button opens the inventory (the client's printed lines tell); then a screenshot of the window is compared with the
# picture the client says it showed (the headless drawing of the same frame),
# and closing the window ends the client with exit code 0. On the way a
# click through the window on a module of the home base opens its command
# ring, the HUD's map button opens the galaxy map, where a click on the
# player's own station where the window shows it opens its command menu;
# the home base and the map as the window showed them are kept as
# SHOTS/window_home_base.png and SHOTS/window_galaxy_map.png for a reviewer
# to open. Then a scripted run in the window (tests/app/window_pages.txt)
# opens the commander page, the mail box, the guild entry page, the package
# store and the event centre, kept as SHOTS/window_<page>.png, and ends by
# itself with the script's verdict.
#
# Usage: window_test.sh ZOV_CLIENT ZOV_DEVSERVER [SHOTS]
# Exits 77 (CTest's "skipped") with a message where no display server can
# start or xdotool/xwd are missing.
set -uo pipefail
client=$1
server=$2
shots=${3:-}
cd "$(dirname "$0")/../.."

for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window test skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zov-window.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  [ -n "${ZOV_WINDOW_TEST_KEEP:-}" ] && echo "window test: kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, on a number Xvfb picks: large enough that the
# window (720x1280) is shown unscaled.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1000x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "window test skipped: Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"

"$server" --data assets/devserver >"$work/server.log" 2>&1 &
pids+=($!)
url=""
for _ in $(seq 1 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/server.log" | head -n 1 || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "window test: the development server did not start"; cat "$work/server.log"; exit 1; }

# The display libraries keep process-wide state that they never free (the
# system bus connection, the drivers they load and unload), which a leak
# check at the end of a sanitized build would count against the client.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
"$client" --window --window-shot "$work/shown.png" --gateway "$url" --data "$work/data" \
  --resources assets/resources --streaming-assets assets --agree-terms --timeout 120 \
  --window-find 'UiPopupDailyBriefing(Clone)/buttonClose' \
  --window-find 'UiPopupPromotion(Clone)/buttonClose' \
  --window-find 'UiMainFrameItem(Clone)/buttonItem' --window-find 'UiInventoryMain(Clone)' \
  --window-find 'shipfactory_1(Clone)' --window-find 'UiLobbyModuleCommand(Clone)' \
  --window-find 'UiToFieldShortcut(Clone)/buttonField' --window-find 'UiToLobbyShortcut(Clone)/buttonLobby' \
  --window-find 'UiFieldObjectCommand(Clone)' --window-find 'UiFieldStructureCommand(Clone)' \
  --window-find 'own-station' \
  >"$work/client.out" 2>"$work/client.log" &
client_pid=$!
pids+=($client_pid)

# Waits until the client printed a line matching $1 (at most $2 seconds).
wait_line() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -qE "$1" "$work/client.out" && return 0
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "window test: no line matching '$1'; the client printed:"
  tail -n 30 "$work/client.out"
  grep -v '^\[Log\]' "$work/client.log" | tail -n 20
  return 1
}

wait_line '^zov-client: window 720x1280' 20 || exit 1
wait_line 'LoadEnd' 120 || exit 1
window=$(xdotool search --sync --name '^zov-client$' | head -n 1)
[ -n "$window" ] || { echo "window test: no window named zov-client"; exit 1; }

# Asks the client for the picture it shows and waits until it is written
# (the lines are counted: an earlier picture's line does not answer).
shot() {
  local before
  before=$(grep -c '^zov-client: window picture written' "$work/client.out")
  kill -USR1 "$client_pid"
  for _ in $(seq 1 100); do
    [ "$(grep -c '^zov-client: window picture written' "$work/client.out")" -gt "$before" ] && return 0
    sleep 0.1
  done
  echo "window test: the client wrote no picture"
  return 1
}

# A player's first click at the home base, where the window shows the button
# (the client prints each watched button's window position when it shows and
# when it hides): the daily briefing's close button closes the briefing.
click_shown() {
  local at
  at=$(grep -F "window shows $1 at " "$work/client.out" | tail -n 1 | sed 's/.* at //')
  [ -n "$at" ] || { echo "window test: the window never showed $1"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at click 1
}
# The briefing opens after the home base's start-up calls; a clean sanitized
# build takes half a minute to get there.
wait_line 'window shows UiPopupDailyBriefing\(Clone\)/buttonClose at ' 90 || exit 1
click_shown 'UiPopupDailyBriefing(Clone)/buttonClose' || exit 1
# A loaded machine can take the click while the popup still opens (its
# buttons take no touch then): a player would click again.
if ! wait_line 'window hides UiPopupDailyBriefing\(Clone\)/buttonClose' 15 >/dev/null; then
  click_shown 'UiPopupDailyBriefing(Clone)/buttonClose' || exit 1
  wait_line 'window hides UiPopupDailyBriefing\(Clone\)/buttonClose' 20 || exit 1
fi
# The promotions' popup follows the briefing; it is closed the same way.
wait_line 'window shows UiPopupPromotion\(Clone\)/buttonClose at ' 30 || exit 1
click_shown 'UiPopupPromotion(Clone)/buttonClose' || exit 1
if ! wait_line 'window hides UiPopupPromotion\(Clone\)/buttonClose' 15 >/dev/null; then
  click_shown 'UiPopupPromotion(Clone)/buttonClose' || exit 1
  wait_line 'window hides UiPopupPromotion\(Clone\)/buttonClose' 20 || exit 1
fi

# The home base as the player now sees it: its modules drawn under the HUD
# (the ship factory standing still where the window draws it).
wait_line 'window shows shipfactory_1\(Clone\) at ' 20 || exit 1
shot || exit 1
if [ -n "$shots" ]; then
  mkdir -p "$shots" && cp "$work/shown.png" "$shots/window_home_base.png"
fi

# A click where the window draws a module reaches that module: the ship factory
# (the storage lies under the mission banner once a mission is ready)
# opens its command ring.
click_shown 'shipfactory_1(Clone)' || exit 1
if ! wait_line 'window shows UiLobbyModuleCommand\(Clone\) at ' 10 >/dev/null; then
  click_shown 'shipfactory_1(Clone)' || exit 1
  wait_line 'window shows UiLobbyModuleCommand\(Clone\) at ' 20 || exit 1
fi

# The galaxy map from the HUD's map button, as a player goes there: the map
# opens centred on the player's own station, and a click on the station
# where the window draws it opens its command menu.
wait_line 'window shows UiToFieldShortcut\(Clone\)/buttonField at ' 20 || exit 1
click_shown 'UiToFieldShortcut(Clone)/buttonField' || exit 1
# With the module's ring open the first click outside it may only close the
# ring (as a loaded machine's slow frames make likely): a player would click
# again.
if ! wait_line 'trigger Field' 15 >/dev/null; then
  click_shown 'UiToFieldShortcut(Clone)/buttonField' || exit 1
  wait_line 'trigger Field' 60 || exit 1
fi
wait_line 'window shows UiToLobbyShortcut\(Clone\)/buttonLobby at ' 60 || exit 1
# The station stands still once the map's camera has settled on it: the
# window then says where it shows it.
wait_line 'window shows own-station at ' 60 || exit 1
click_shown 'own-station' || exit 1
# A loaded machine can take the click while a toast or the mission banner's
# fold passes over the station: a player would click again.
if ! wait_line 'window shows UiField(Object|Structure)Command\(Clone\) at ' 15 >/dev/null; then
  click_shown 'own-station' || exit 1
  wait_line 'window shows UiField(Object|Structure)Command\(Clone\) at ' 20 || exit 1
fi
shot || exit 1
if [ -n "$shots" ]; then
  cp "$work/shown.png" "$shots/window_galaxy_map.png"
fi

# Then a HUD button: the items button of the bottom-left menu opens the
# inventory page, which the window then shows.
wait_line 'window shows UiMainFrameItem\(Clone\)/buttonItem at ' 20 || exit 1
click_shown 'UiMainFrameItem(Clone)/buttonItem' || exit 1
if ! wait_line 'window shows UiInventoryMain\(Clone\) at ' 15 >/dev/null; then
  click_shown 'UiMainFrameItem(Clone)/buttonItem' || exit 1
  wait_line 'window shows UiInventoryMain\(Clone\) at ' 20 || exit 1
fi

# The same frame, twice: the client writes what it shows and keeps it on
# screen for two seconds, in which the window's pixels are dumped.
shot || exit 1
xwd -silent -id "$window" >"$work/window.xwd" || { echo "window test: xwd failed"; exit 1; }
python3 tests/app/compare_window_shot.py "$work/window.xwd" "$work/shown.png" 0.001 || exit 1

# Closing the window is the application's normal quit.
python3 tests/app/x_close_window.py "$window" || { echo "window test: the close request could not be sent"; exit 1; }
for _ in $(seq 1 100); do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$client_pid" 2>/dev/null; then
  echo "window test: the client did not end when its window was closed"
  exit 1
fi
wait "$client_pid"
status=$?
[ "$status" -eq 0 ] || { echo "window test: the client ended with $status"; tail -n 20 "$work/client.out"; exit 1; }

# A scripted run in the window ends as a headless one does: when the script
# ends, with its verdict, the window closing by itself. Its script opens the
# commander page, the mail box, the guild entry page, the package store and
# the event centre from the HUD, and says "shot NAME" once each is filled:
# each is kept as SHOTS/window_NAME.png (the same data folder: nothing is
# downloaded again).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
"$client" --window --window-shot "$work/shown.png" --gateway "$url" --data "$work/data" \
  --sdk assets/sdk/store_products_sdk.json \
  --resources assets/resources --streaming-assets assets --agree-terms --timeout 120 \
  --script tests/app/window_pages.txt >"$work/client.out" 2>"$work/client.log" &
client_pid=$!
pids+=($client_pid)
names=(commander mail guild_entry package_store event_centre)
for name in "${names[@]}"; do
  wait_line "script: shot $name\$" 120 || exit 1
  shot || exit 1
  if [ -n "$shots" ]; then
    cp "$work/shown.png" "$shots/window_$name.png"
  fi
done
for _ in $(seq 1 300); do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$client_pid" 2>/dev/null; then
  echo "window test: the scripted window run did not end when its script ended; it printed:"
  tail -n 20 "$work/client.out"
  exit 1
fi
wait "$client_pid"
status=$?
if [ "$status" -ne 0 ] || ! grep -q 'script: the pages were shown' "$work/client.out"; then
  echo "window test: the scripted window run ended with $status; it printed:"
  tail -n 30 "$work/client.out"
  grep -v '^\[Log\]' "$work/client.log" | tail -n 20
  exit 1
fi
echo "window test: passed"
