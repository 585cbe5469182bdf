#!/bin/sh
# run_helper_scenario.sh GAME SCRIPT DATADIR HELPER MIN: plays SCRIPT headless in an empty DATADIR
# on the platform helper named HELPER. On a computer each of the helper's platform calls answers
# "not available": every kind of call must say so in the log once and only once, and at least
# MIN kinds must have been called.
set -e
rm -rf "$3"
mkdir -p "$3"
"$1" --headless --script "$2" --data-dir "$3" --platform-helper "$4"
lines=$(grep -o "[A-Za-z -]*: '[^']*' is not available on this computer\." "$3/mossvale.log" || true)
kinds=$(printf '%s\n' "$lines" | grep -c . || true)
repeated=$(printf '%s\n' "$lines" | grep . | sort | uniq -d)
printf '%s\n' "$lines"
if [ -n "$repeated" ]; then
  echo "logged more than once: $repeated" >&2
  exit 1
fi
if [ "$kinds" -lt "$5" ]; then
  echo "only $kinds kinds of platform call said they are not available; expected at least $5" >&2
  exit 1
fi
