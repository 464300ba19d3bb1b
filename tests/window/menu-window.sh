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

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 1500 --stats \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "menu-window: no window appeared"; exit 1; }

click() {  # x y
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.05
  xdotool click 1
}
# Share of gold pixels in nav caption i of the screenshot; the lit caption is gold, the rest grey.
gold() {  # shot index
  local x=$((135 * $2 + 3))
  convert "$1" -crop "129x22+$x+931" +repage -fuzz 18% -fill black +opaque "#ffd84a" \
    -fill white -opaque "#ffd84a" -colorspace gray -format "%[fx:mean]" info:
}
expect_lit() {  # shot index
  for i in 0 1 2 3; do
    share=$(gold "$1" "$i")
    lit=$(awk -v s="$share" 'BEGIN { print (s > 0.04) ? 1 : 0 }')
    want=$([ "$i" -eq "$2" ] && echo 1 || echo 0)
    if [ "$lit" != "$want" ]; then
      echo "menu-window: $1: item $i lit=$lit (gold share $share), expected $want"
      exit 1
    fi
  done
}
shot() {  # name
  import -window "$wid" "$out/$1.png"
}

sleep 4  # the splash stays at least 2 s, then the welcome question opens
shot welcome
click "${later[@]}"
sleep 0.8
shot shop
expect_lit "$out/shop.png" 2
for i in 1 3 0; do
  click "${nav_x[$i]}" "$nav_y"
  sleep 0.6
  shot "screen$i"
  expect_lit "$out/screen$i.png" "$i"
done
wait "$pid"
trap - EXIT
cat "$out/stats.txt"
echo "menu-window: every screen reached"
