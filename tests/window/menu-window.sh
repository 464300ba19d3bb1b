#!/usr/bin/env bash
# The menu shell in a real window: xdotool clicks "later" on the welcome question and then each
# navigation item, and a screenshot after each click must show that item's caption lit in gold.
# Usage (inside an X display, e.g. under xvfb-run): menu-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
name=menu-window
source "$(dirname "$0")/window-support.sh"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
nav_y=912
nav_x=(67 202 337 472)
later=(159 628)

start_game "$1" "$2" "$3" 1200

# Empty when exactly item `index` is lit, else what was seen.
lit_mismatch() {  # shot index
  for i in 0 1 2 3; do
    share=$(gold "$1" 129 22 $((135 * i + 3)) 931)
    lit=$(awk -v s="$share" 'BEGIN { print (s > 0.04) ? 1 : 0 }')
    want=$([ "$i" -eq "$2" ] && echo 1 || echo 0)
    [ "$lit" = "$want" ] || { echo "item $i lit=$lit (gold share $share), expected $want"; return; }
  done
}
# Takes shots for up to 10 s until exactly item `index` is lit; a busy machine may be slow.
expect_lit() {  # name index
  local seen=""
  for _ in $(seq 1 40); do
    shot "$1"
    seen=$(lit_mismatch "$out/$1.png" "$2")
    [ -z "$seen" ] && return 0
    sleep 0.25
  done
  echo "menu-window: $1: $seen"
  exit 1
}

wait_for_welcome
click "${later[@]}"
expect_lit shop 2
for i in 1 3 0; do
  click "${nav_x[$i]}" "$nav_y"
  expect_lit "screen$i" "$i"
done
finish_game
echo "menu-window: every screen reached"
