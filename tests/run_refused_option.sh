#!/bin/sh
# run_refused_option.sh GAME MESSAGE ARGS...: the game refuses the command
# line ARGS with exit code 2 and MESSAGE on its error output, before running.
game=$1 message=$2
shift 2
errors=$("$game" "$@" 2>&1 >/dev/null)
code=$?
if [ "$code" -ne 2 ]; then
    echo "expected exit code 2, got $code: $errors"
    exit 1
fi
case "$errors" in
    *"$message"*) exit 0 ;;
esac
echo "expected '$message' in: $errors"
exit 1
