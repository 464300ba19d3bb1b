#!/usr/bin/env bash
# The booster opening in a real window: xdotool clicks "open" on the welcome question, then the
# sealed pack; the reveal must follow, seen on screenshots as the gold "done" button at the foot
# of the screen, which the pack stage does not have. Then it pages through the five cards, shows
# them all and closes, so the run's --stats cover a whole opening.
# Usage (inside an X display, e.g. under xvfb-run): opening-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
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

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 900 --stats --no-vsync \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "opening-window: no window appeared"; exit 1; }

click() {  # x y
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.05
  xdotool click 1
}
shot() {  # name
  import -window "$wid" "$out/$1.png"
}
# Share of gold pixels (the primary buttons' colour) in a w×h box at x,y of a screenshot.
gold() {  # shot w h x y
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fuzz 18% -fill black +opaque "#ffd84a" \
    -fill white -opaque "#ffd84a" -colorspace gray -format "%[fx:mean]" info:
}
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

# The welcome question comes after the splash; its "open" button is gold.
opened=0
for _ in $(seq 1 40); do
  shot welcome
  share=$(gold "$out/welcome.png" 160 40 301 608)
  awk -v s="$share" 'BEGIN { exit !(s > 0.3) }' && { opened=1; break; }
  sleep 0.25
done
[ "$opened" = 1 ] || { echo "opening-window: the welcome question never opened"; exit 1; }
sleep 0.3  # the question's opening animation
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
wait "$pid"
trap - EXIT
cat "$out/stats.txt"
echo "opening-window: the reveal followed the pack"
