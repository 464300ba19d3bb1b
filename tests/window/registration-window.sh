#!/usr/bin/env bash
# Registration in a real window on a fresh data folder: xdotool clicks the nickname field, types
# a Cyrillic nickname on a Russian keyboard layout, picks the third avatar and confirms; the saved
# profile must then hold that nickname and avatar, and the welcome question must open.
# Usage (inside an X display, e.g. under xvfb-run): registration-window.sh TAVOLIN OUT_DIR
set -euo pipefail
. "$(dirname "$0")/window-support.sh"
exe=$1 out=$2
rm -rf "$out"
mkdir -p "$out/data"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
field=(270 295)
third_avatar=(325 462)
confirm=(270 748)
nickname="Ветер"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang ru --frames 1500 >"$out/log.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window "$pid" registration-window

# The splash stays at least 2 s; then registration opens with its gold confirm button.
wait_gold registration "160x40+190+728"
sleep 0.3  # the opening animation
xdotool windowfocus --sync "$wid" 2>/dev/null || true
click "${field[@]}"
sleep 0.2
# A Russian keyboard on the virtual display, so the letters arrive as the keys of that layout;
# without it xdotool remaps a spare key for every letter, which a busy machine can outrun.
setxkbmap -layout ru
xdotool type --delay 80 "$nickname"
sleep 0.3
click "${third_avatar[@]}"
sleep 0.3
shot typed
click "${confirm[@]}"

# The welcome question follows, and the profile is saved with what was typed and chosen.
saved=""
for _ in $(seq 1 40); do
  if [ -f "$out/data/player_profile.json" ] && grep -q "\"nickname\": *\"$nickname\"" "$out/data/player_profile.json"; then
    saved=1
    break
  fi
  sleep 0.25
done
[ -n "$saved" ] || { echo "registration-window: the nickname was not saved as typed"; cat "$out/data/player_profile.json" 2>/dev/null; exit 1; }
grep -q '"avatarId": *"gear_tinker"' "$out/data/player_profile.json" ||
  { echo "registration-window: the third avatar was not saved"; exit 1; }
wait_gold welcome "160x40+255+608"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "registration-window: registered as $nickname"
