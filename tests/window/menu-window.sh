#!/usr/bin/env bash
# The menu shell in a real window: xdotool clicks "later" on the welcome question and then each
# navigation item, and a screenshot after each click must show that item's caption lit in gold.
# Usage (inside an X display, e.g. under xvfb-run): menu-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
exe=$1 save=$2 out=$3
rm -rf "$out"
mkdir -p "$out/data"
cp "$save" "$out/data/"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
nav_y=912
nav_x=(67 202 337 472)
later=(159 628)

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 1200 --stats \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

source "$(dirname "$0")/window-common.sh"

# The splash stays at least 2 s; then the welcome question opens over the battle screen. Its
# "later" button is teal, so the question is up once its gold "open" button shows.
opened=0
for _ in $(seq 1 40); do
  shot welcome
  share=$(convert "$out/welcome.png" -crop "160x40+255+608" +repage -fuzz 18% -fill black +opaque "#ffd84a" \
    -fill white -opaque "#ffd84a" -colorspace gray -format "%[fx:mean]" info:)
  awk -v s="$share" 'BEGIN { exit !(s > 0.3) }' && { opened=1; break; }
  sleep 0.25
done
[ "$opened" = 1 ] || { echo "menu-window: the welcome question never opened"; exit 1; }
sleep 0.3  # the question's opening animation
click "${later[@]}"
expect_lit shop 2
for i in 1 3 0; do
  click "${nav_x[$i]}" "$nav_y"
  expect_lit "screen$i" "$i"
done
wait "$pid"
trap - EXIT
cat "$out/stats.txt"
echo "menu-window: every screen reached"
