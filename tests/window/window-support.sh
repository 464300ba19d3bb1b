# Helpers of the window tests, sourced by them: start the game in a window on a copy of a save,
# click, take screenshots and measure the gold of the primary buttons on them.
# The sourcing script sets `name` (for its messages) before calling start_game.

# start_game TAVOLIN SAVE_FILE OUT_DIR FRAMES [extra options]: a fresh OUT_DIR, the game running
# on a copy of the save with --stats into OUT_DIR/stats.txt; sets `pid`, `out` and `wid`.
start_game() {
  local exe=$1 save=$2 frames=$4
  out=$3
  shift 4
  rm -rf "$out"
  mkdir -p "$out/data"
  cp "$save" "$out/data/"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames "$frames" --stats "$@" \
    >"$out/stats.txt" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "$name: no window appeared"; exit 1; }
}

# Waits for the game to reach its last frame and prints its statistics.
finish_game() {
  wait "$pid"
  trap - EXIT
  cat "$out/stats.txt"
}

click() {  # x y, window pixels
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.05
  xdotool click 1
}

shot() {  # name: OUT_DIR/name.png
  import -window "$wid" "$out/$1.png"
}

# Share of gold pixels (the primary buttons' and the lit captions' colour) in a w×h box at x,y.
gold() {  # png w h x y
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fuzz 18% -fill black +opaque "#ffd84a" \
    -fill white -opaque "#ffd84a" -colorspace gray -format "%[fx:mean]" info:
}

# The splash stays at least 2 s; then the welcome question opens over the battle screen. Its
# "later" button is teal, so the question is up once its gold "open" button shows.
wait_for_welcome() {
  for _ in $(seq 1 40); do
    shot welcome
    awk -v s="$(gold "$out/welcome.png" 160 40 255 608)" 'BEGIN { exit !(s > 0.3) }' && { sleep 0.3; return 0; }
    sleep 0.25
  done
  echo "$name: the welcome question never opened"
  exit 1
}
