# Sourced by the app tests that run the client against the development
# server. start_devserver SERVER WORK NAME [SERVER_ARG...] starts it on free
# ports with the sample data (from the checkout's root), its log in
# WORK/server.log, and sets `server_pid` and `url`; when it does not start,
# it prints the log under NAME and exits 1.
start_devserver() {
  local server=$1 work=$2 name=$3
  shift 3
  "$server" --data assets/devserver "$@" >"$work/server.log" 2>&1 &
  server_pid=$!
  url=""
  for _ in $(seq 1 100); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/server.log" | head -n 1 || true)
    [ -n "$url" ] && return 0
    sleep 0.1
  done
  echo "$name: the development server did not start"
  cat "$work/server.log"
  exit 1
}

# server_test NAME PREFIX SERVER: the whole set-up of a test that runs the
# client against its own development server: a work folder `work` (named
# after PREFIX), removed with the server at exit, and the server started.
server_test() {
  local name=$1 prefix=$2 server=$3
  work=$(mktemp -d "${TMPDIR:-/tmp}/$prefix.XXXXXX")
  server_pid=""
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
  start_devserver "$server" "$work" "$name"
}
