#!/bin/sh
# zov-client --help and -h: the usage on standard output, nothing on standard
# error, exit 0; an unknown argument still exits 2.
client="$1"
for flag in --help -h; do
  out=$("$client" "$flag" 2>/tmp/zov_client_help_err.$$) || { echo "$flag exited $?"; exit 1; }
  case "$out" in
    "usage: zov-client "*) ;;
    *) echo "$flag printed: $out"; exit 1 ;;
  esac
  if [ -s /tmp/zov_client_help_err.$$ ]; then echo "$flag wrote to stderr"; cat /tmp/zov_client_help_err.$$; exit 1; fi
done
rm -f /tmp/zov_client_help_err.$$
"$client" --no-such-flag >/dev/null 2>&1
code=$?
[ "$code" -eq 2 ] || { echo "unknown argument exited $code"; exit 1; }
