#!/usr/bin/env bash
# The whole game played through on one fresh data folder, in two launches: the first follows
# the play-through script in one language with a fixed seed, the second starts again on what
# the first saved, without --lang, and follows the check script.
# Usage: playthrough.sh TAVOLIN LANG PLAY_SCRIPT CHECK_SCRIPT WORK_DIR
set -euo pipefail
exe=$1 lang=$2 play=$3 check=$4 work=$5
rm -rf "$work"
mkdir -p "$work/data"
echo "playthrough: first launch ($lang)"
"$exe" --headless --lang "$lang" --seed 7 --data-dir "$work/data" --script "$play" --shots "$work/shots"
echo "playthrough: second launch"
"$exe" --headless --data-dir "$work/data" --script "$check" --shots "$work/shots"
echo "playthrough: kept after the relaunch"
