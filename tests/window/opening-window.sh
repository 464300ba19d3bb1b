#!/usr/bin/env bash
# The booster opening in a real window: xdotool clicks "open" on the welcome question, then the
# sealed pack; the reveal must follow, seen on screenshots as the gold "done" button at the foot
# of the screen, which the pack stage does not have. Then it pages through the five cards, shows
# them all and closes, so the run's --stats cover a whole opening.
# Usage (inside an X display, e.g. under xvfb-run): opening-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
. "$(dirname "$0")/window-support.sh"
exe=$1 save=$2 out=$3
rm -rf "$out"
mkdir -p "$out/data"
cp "$save" "$out/data/"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
open_button=(381 628)
pack=(270 429)
next_card=(462 419)
show_all=(429 702)
done_button=(270 911)
done_box="200x40+170+891"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 900 --stats --no-vsync \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window "$pid" opening-window

# The splash stays at least 2 s; then the welcome question opens with its gold "open" button.
wait_gold welcome "160x40+255+608"
sleep 0.3  # the question's opening animation
click "${open_button[@]}"
sleep 0.8
# The pack stage: no done button yet, and it stays so while the pack waits.
wait_gold pack "$done_box" 0
sleep 1
wait_gold pack-waiting "$done_box" 0
click "${pack[@]}"
wait_gold reveal "$done_box"
for _ in 1 2 3 4; do
  click "${next_card[@]}"
  sleep 0.35
done
shot last-card
click "${show_all[@]}"
sleep 1
shot grid
click "${done_button[@]}"
wait "$pid"
trap - EXIT
cat "$out/stats.txt"
echo "opening-window: the reveal followed the pack"
