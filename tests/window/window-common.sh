#!/usr/bin/env bash
# What the window tests share, sourced after the game was started in the background as $pid
# with its screenshots going to $out: finding the window, clicks, shots, and reading which
# navigation item is lit. The window is 540 × 960, so one reference unit is half a pixel;
# points are window pixels, y down.

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "$(basename "$0" .sh): no window appeared"; exit 1; }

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
  echo "$(basename "$0" .sh): $1: $seen"
  exit 1
}

