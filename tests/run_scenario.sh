#!/bin/sh
# run_scenario.sh GAME SCRIPT DATADIR [OPTIONS...]: plays SCRIPT headless in an
# empty DATADIR, with the script's further command-line OPTIONS.
set -e
game=$1 script=$2 dir=$3
shift 3
rm -rf "$dir"
mkdir -p "$dir"
exec "$game" --headless --script "$script" --data-dir "$dir" "$@"
