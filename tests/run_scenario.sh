#!/bin/sh
# run_scenario.sh GAME SCRIPT DATADIR: plays SCRIPT headless in an empty DATADIR.
set -e
rm -rf "$3"
mkdir -p "$3"
exec "$1" --headless --script "$2" --data-dir "$3"
