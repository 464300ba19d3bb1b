#!/usr/bin/env bash
# A battle in a real window: xdotool starts a battle against the bot and drags the first hand card
# onto the first lane with the mouse held down; the lane must then show a card on a screenshot.
# Usage (inside an X display, e.g. under xvfb-run): battle-window.sh TAVOLIN SAVE_FILE OUT_DIR
set -euo pipefail
. "$(dirname "$0")/window-support.sh"
exe=$1 save=$2 out=$3
rm -rf "$out"
mkdir -p "$out/data"
cp "$save" "$out/data/"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
battle_tab=(67 912)
vs_bot=(270 704)
hand_card=(47 904)
lane=(270 269)
lane_crop="300x110+100+210"  # the middle of the first lane, where a played card lies
badge_crop="36x36+36+231"    # the first lane's stat badge

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 6000 --stats --no-vsync \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window "$pid" battle-window

# Standard deviation of the lane's middle: a bare lane is nearly flat, a card is not.
lane_detail() {  # shot
  convert "$1" -crop "$lane_crop" +repage -colorspace gray -format "%[fx:standard_deviation]" info:
}

sleep 3
click "${battle_tab[@]}"
sleep 0.5
click "${vs_bot[@]}"
# The loading panel and the intro come first; on a busy machine they take longer, so wait for
# the table itself: the first lane's strength badge, a red disc, in its place.
table_up() {  # shot
  convert "$1" -crop "$badge_crop" +repage -format "%[fx:mean.r > 0.6 && mean.r > mean.b + 0.2]" info:
}
up=0
for _ in $(seq 1 60); do
  sleep 0.5
  shot before
  up=$(table_up "$out/before.png")
  [ "$up" = 1 ] && break
done
[ "$up" = 1 ] || { echo "battle-window: the table never showed (no strength badge on the first lane)"; exit 1; }
bare=$(lane_detail "$out/before.png")
# A drag before the player's turn slides home; try again until the turn is open.
for attempt in $(seq 1 10); do
  xdotool mousemove --window "$wid" "${hand_card[@]}"
  sleep 0.1
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    x=$(( hand_card[0] + (lane[0] - hand_card[0]) * step / 8 ))
    y=$(( hand_card[1] + (lane[1] - hand_card[1]) * step / 8 ))
    xdotool mousemove --window "$wid" "$x" "$y"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 1.5
  shot after
  played=$(lane_detail "$out/after.png")
  if awk -v a="$played" -v b="$bare" 'BEGIN { exit !(a > b + 0.04) }'; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    trap - EXIT
    cat "$out/stats.txt"
    echo "battle-window: the dragged card lies on the lane (detail $bare -> $played, attempt $attempt)"
    exit 0
  fi
  sleep 1
done
echo "battle-window: no card on the lane after the drags (detail $bare -> $played)"
exit 1
