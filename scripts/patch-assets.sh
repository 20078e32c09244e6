# Sourced by the scripts that serve a padded copy of the sample assets to a
# client's real patch (scripts/bench-patch.sh, tests/app/patch_kill_test.sh).
#
# zov_copy_patch_assets REPO DEST
#   The assets as the development server reads them in DEST: the data folder
#   and, beside it, the bundle list and the bundles' folders, every bundle
#   folder a copy of links to REPO's sample files. Sets `folders` to the
#   bundle folders the patch downloads, in the list's order.
zov_copy_patch_assets() {
  local repo=$1 dest=$2 d
  mkdir -p "$dest"
  cp -r "$repo/assets/devserver" "$dest/devserver"
  cp "$repo/assets/bundles.json" "$dest/bundles.json"
  for d in resources bundles tables; do cp -rs "$repo/assets/$d" "$dest/$d"; done
  mapfile -t folders < <(python3 -c 'import json,sys; print("\n".join(b["folder"] for b in json.load(open(sys.argv[1])) if b.get("auto_download", True)))' "$repo/assets/bundles.json")
}

# zov_start_patch_server SERVER ASSETS PATCH_DIR LOG
#   Starts the development server on ASSETS' data folder in the background and
#   waits up to a minute for its address. Sets `server_pid` and `url` (empty
#   when it did not start).
zov_start_patch_server() {
  "$1" --data "$2/devserver" --patch-dir "$3" >"$4" 2>&1 &
  server_pid=$!
  url=""
  local _
  for _ in $(seq 1 600); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$4" | head -n 1 || true)
    [ -n "$url" ] && break
    sleep 0.1
  done
}
