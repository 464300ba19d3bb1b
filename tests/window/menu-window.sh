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
# Empty when exactly item `index` is lit, else what was seen.
lit_mismatch() {  # shot index
  for i in 0 1 2 3; do
    share=$(gold "$1" "$i")
    lit=$(awk -v s="$share" 'BEGIN { print (s > 0.04) ? 1 : 0 }')
    want=$([ "$i" -eq "$2" ] && echo 1 || echo 0)
    [ "$lit" = "$want" ] || { echo "item $i lit=$lit (gold share $share), expected $want"; return; }
  done
}
shot() {  # name
  import -window "$wid" "$out/$1.png"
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
