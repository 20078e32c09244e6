#!/bin/sh
# The programs' command lines as a newcomer meets them: `--help` and `-h`
# print the usage and what the program and each of its options do on standard
# output, nothing on standard error, and exit 0; every option the usage names
# has a line of its own in the help; an unknown argument still exits 2; the
# client's --dispatch tells a cell beyond the map from a wrongly written one,
# and a gateway that does not answer is named with the connection's error.
#
# Usage: client_help_test.sh ZOV_CLIENT [PROGRAM...]. Given the client alone,
# the other programs are taken from the same build folder (zov-tools beside
# it, zov-devserver and zov-bundle-tool under tools/), where they were built.
client="$1"
shift
if [ "$#" -eq 0 ]; then
  bin=$(dirname "$client")
  build=$(cd "$bin/../.." && pwd)
  for p in "$bin/zov-tools" "$build/tools/devserver/zov-devserver" "$build/tools/bundletool/zov-bundle-tool"; do
    [ -x "$p" ] && set -- "$@" "$p"
  done
fi
err=/tmp/zov_help_err.$$
out=/tmp/zov_help_out.$$
trap 'rm -f "$err" "$out"' EXIT
for program in "$client" "$@"; do
  name=$(basename "$program")
  for flag in --help -h; do
    "$program" "$flag" >"$out" 2>"$err" || { echo "$name $flag exited $?"; exit 1; }
    case "$(head -n 1 "$out")" in
      "usage: $name "*) ;;
      *) echo "$name $flag printed:"; cat "$out"; exit 1 ;;
    esac
    if [ -s "$err" ]; then echo "$name $flag wrote to stderr"; cat "$err"; exit 1; fi
  done
  # The usage is the text up to the first blank line; the help follows it.
  usage=$(sed '/^$/q' "$out")
  help=$(sed '1,/^$/d' "$out")
  [ "$(printf '%s\n' "$help" | grep -c .)" -ge 3 ] || { echo "$name --help says nothing of what it does"; cat "$out"; exit 1; }
  for option in $(printf '%s\n' "$usage" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    printf '%s\n' "$help" | grep -q -- "^ *$option\b\|^ *-[a-z], $option\b\|, $option\b" ||
      { echo "$name --help does not say what $option does"; cat "$out"; exit 1; }
  done
  "$program" --no-such-flag >/dev/null 2>&1
  code=$?
  [ "$code" -eq 2 ] || { echo "$name: an unknown argument exited $code"; exit 1; }
done
# A dispatch cell beyond any map is told to lie outside the map, not to be
# written wrong; a cell of another form is told its form.
"$client" --field --dispatch 12345678:5 >/dev/null 2>"$err"
code=$?
[ "$code" -eq 2 ] && grep -q "^zov-client: --dispatch takes a cell inside the map: 12345678:5 is outside it$" "$err" ||
  { echo "zov-client --dispatch 12345678:5 exited $code and said:"; cat "$err"; exit 1; }
"$client" --field --dispatch 105-100 >/dev/null 2>"$err"
grep -q "^zov-client: --dispatch takes a cell as X:Y$" "$err" || { echo "zov-client --dispatch 105-100 said:"; cat "$err"; exit 1; }
# A gateway that does not answer: the connection's error is printed before
# the box that takes it for a server that cannot be reached, and the run quits.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d "${TMPDIR:-/tmp}/zov_help_data.XXXXXX")
"$client" --gateway http://127.0.0.1:1 --data "$data" --resources "$source_dir/assets/resources" \
  --streaming-assets "$source_dir/assets" --agree-terms --fast --timeout 30 >"$out" 2>/dev/null
code=$?
rm -rf "$data"
cause=$(grep -n "^zov-client: web GatewayServerStatus got no answer: .*127.0.0.1" "$out" | head -n 1 | cut -d: -f1)
box=$(grep -n "^zov-client: box ok: " "$out" | head -n 1 | cut -d: -f1)
[ "$code" -eq 3 ] && [ -n "$cause" ] && [ -n "$box" ] && [ "$cause" -lt "$box" ] ||
  { echo "zov-client against a gateway that does not answer exited $code and printed:"; cat "$out"; exit 1; }
exit 0
