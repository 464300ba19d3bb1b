#!/usr/bin/env bash
# The album in a real window: xdotool opens the collection, a mouse drag must scroll the grid
# (the grid's pixels change, the captions above it do not) and a click on a card must open the
# viewer (the backdrop dims the user bar). With --measure it first flings through the whole
# album and back twice, and prints the resident memory before and after.
# Usage (inside an X display, e.g. under xvfb-run):
#   collection-window.sh TAVOLIN SAVE_FILE OUT_DIR [--measure] [extra tavolin options]
set -euo pipefail
. "$(dirname "$0")/window-support.sh"
exe=$1 save=$2 out=$3
shift 3
measure=0
if [ "${1:-}" = "--measure" ]; then measure=1; shift; fi
rm -rf "$out"
mkdir -p "$out/data"
cp "$save" "$out/data/"

nav_y=912
collection_x=202
frames=$([ "$measure" = 1 ] && echo $((2700 * ${PASSES:-2} + 1500)) || echo 1500)

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames "$frames" --stats "$@" \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window "$pid" collection-window

# Mean brightness (0 … 1) of a WxH+X+Y region of a shot.
brightness() { convert "$1" -crop "$2" +repage -colorspace gray -format "%[fx:mean]" info:; }
# Share of pixels that differ between two shots in a region.
changed() {
  convert "$1" "$2" -crop "$3" +repage -compose difference -composite -colorspace gray -threshold 8% \
    -format "%[fx:mean]" info:
}
rss() { awk '/VmRSS/ { print $2 " kB" }' "/proc/$pid/status"; }
# A fling: press, a quick sweep of `steps` moves, release while moving.
fling() {  # x from_y to_y
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  local steps=8
  for s in $(seq 1 $steps); do
    xdotool mousemove --window "$wid" "$1" $(($2 + ($3 - $2) * s / steps))
    sleep 0.012
  done
  xdotool mouseup 1
}

# The battle screen comes first, its gold "against the bot" button lit; the album is up once
# its gold sell button shows.
wait_gold menu "200x30+170+690"
click "$collection_x" "$nav_y"
wait_gold album "110x40+400+330"
sleep 0.5
shot album

if [ "$measure" = 1 ]; then
  echo "collection-window: resident before scrolling $(rss)"
  for pass in $(seq 1 "${PASSES:-2}"); do
    for _ in $(seq 1 34); do fling 270 800 420; sleep 0.25; done
    for _ in $(seq 1 34); do fling 270 420 800; sleep 0.25; done
    sleep 1
    echo "collection-window: resident after pass $pass $(rss)"
  done
fi

# A drag up the grid scrolls it; the captions above it stay put.
fling 270 780 430
sleep 1.5
shot scrolled
grid=$(changed "$out/album.png" "$out/scrolled.png" "480x440+30+395")
captions=$(changed "$out/album.png" "$out/scrolled.png" "480x120+30+260")
awk -v g="$grid" -v c="$captions" 'BEGIN { exit !(g > 0.2 && c < 0.02) }' ||
  { echo "collection-window: the drag did not scroll the grid (grid $grid, captions $captions changed)"; exit 1; }

# A click on a card opens the viewer. Rows are 228 px apart with 12 px gaps, so of two points
# 114 px apart one is on a card.
lit=$(brightness "$out/scrolled.png" "540x40+0+5")
opened=0
for y in 560 674; do
  click 106 "$y"
  sleep 0.6
  shot viewer
  now=$(brightness "$out/viewer.png" "540x40+0+5")
  awk -v a="$lit" -v b="$now" 'BEGIN { exit !(b < a * 0.5) }' && { opened=1; break; }
done
[ "$opened" = 1 ] || { echo "collection-window: a click on the album did not open the viewer"; exit 1; }

wait "$pid"
trap - EXIT
cat "$out/stats.txt"
echo "collection-window: the drag scrolled the album and the click opened the viewer"
