# Shared by the window tests (sourced, not run): finding the game's window, clicking into it,
# taking shots and measuring how much of a box shows the primary buttons' gold.

# Sets `wid` to the visible window of process $1, waiting up to 10 s; fails the test without one.
find_window() {  # pid name
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  echo "$2: no window appeared"
  exit 1
}

click() {  # x y, window pixels
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.05
  xdotool click 1
}

shot() {  # name: writes $out/name.png
  import -window "$wid" "$out/$1.png"
}

# Share (0..1) of the pixels in a crop of a shot that are the gold of the primary buttons and
# of the lit navigation caption.
gold() {  # image geometry
  convert "$1" -crop "$2" +repage -fuzz 18% -fill black +opaque "#ffd84a" \
    -fill white -opaque "#ffd84a" -colorspace gray -format "%[fx:mean]" info:
}

# Takes shots for up to 10 s until the crop of the shot is gold (want 1, the default) or is not
# (want 0); a busy machine may be slow. Fails the test, saying what it saw, otherwise.
wait_gold() {  # name geometry [want]
  local want=${3:-1} share=""
  for _ in $(seq 1 40); do
    shot "$1"
    share=$(gold "$out/$1.png" "$2")
    awk -v s="$share" -v w="$want" 'BEGIN { exit !((s > 0.3) == w) }' && return 0
    sleep 0.25
  done
  echo "$(basename "$0" .sh): $1: gold share $share in $2, wanted lit=$want"
  exit 1
}
