#!/usr/bin/env bash
# The booster opening in a real window: xdotool clicks "open" on the welcome question, then the
# sealed pack; the reveal must follow, seen on screenshots as the gold "done" button at the foot
# of the screen, which the pack stage does not have. Then it pages through the five cards, shows
# them all and closes, so the run's --stats cover a whole opening.
# Usage (inside an X display, e.g. under xvfb-run): opening-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
name=opening-window
source "$(dirname "$0")/window-support.sh"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
open_button=(381 628)
pack=(270 429)
next_card=(462 419)
show_all=(429 702)
done_button=(270 911)

start_game "$1" "$2" "$3" 900 --no-vsync

# Takes shots for up to 10 s until the done button's place is gold (want 1) or is not (want 0).
expect_done() {  # name want
  local share=""
  for _ in $(seq 1 40); do
    shot "$1"
    share=$(gold "$out/$1.png" 200 40 170 891)
    awk -v s="$share" -v w="$2" 'BEGIN { exit !((s > 0.3) == w) }' && return 0
    sleep 0.25
  done
  echo "opening-window: $1: gold share $share at the done button, wanted lit=$2"
  exit 1
}

wait_for_welcome
click "${open_button[@]}"
sleep 0.8
# The pack stage: no done button yet, and it stays so while the pack waits.
expect_done pack 0
sleep 1
expect_done pack-waiting 0
click "${pack[@]}"
expect_done reveal 1
for _ in 1 2 3 4; do
  click "${next_card[@]}"
  sleep 0.35
done
shot last-card
click "${show_all[@]}"
sleep 1
shot grid
click "${done_button[@]}"
finish_game
echo "opening-window: the reveal followed the pack"
