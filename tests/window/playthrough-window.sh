#!/usr/bin/env bash
# The play-through's key steps in a real window on a fresh data folder, by real X input:
# registration typed on the keyboard, "open" on the welcome question, the welcome pack opened by
# a click and the first deck built from it, a pack bought and opened, the deck cleared and filled
# at random, then a battle in which a card is dragged onto a lane with the mouse held down and the
# turn is ended. The battle then plays on (a card a turn onto the lanes in turn) until its result
# panel shows. Each step is checked on a screenshot and in the saved profile.
# Usage (inside an X display, e.g. under xvfb-run): playthrough-window.sh TAVOLIN OUT_DIR
set -euo pipefail
. "$(dirname "$0")/window-support.sh"
exe=$1 out=$2
rm -rf "$out"
mkdir -p "$out/data"
profile="$out/data/player_profile.json"

# 540 × 960 window, so one reference unit is half a pixel. Points are window pixels, y down.
nickname_field=(270 295)
second_avatar=(215 462)
register=(270 748)
register_box="160x40+190+728"
open_now=(381 628)          # the confirm button of the welcome and purchase questions
question_box="160x40+255+608"
pack=(270 429)
done_button=(270 911)
done_box="200x40+170+891"
collection_tab=(202 912)
shop_tab=(337 912)
battle_tab=(67 912)
buy=(273 506)
deck_tab=(393 213)
random_fill=(381 281)
clear_deck=(472 281)
vs_bot=(270 704)
hand_card=(47 904)
lanes_y=(269 417 565 713)
lane_x=270
end_turn=(441 821)
end_turn_box="120x30+381+806"
result_button=(270 607)
result_box="160x36+190+589"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --data-dir "$out/data" --lang en --seed 7 --frames 9000 --stats \
  >"$out/stats.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window "$pid" playthrough-window

note() {
  echo "playthrough-window: $1 at ${SECONDS} s"
}
fail() {
  echo "playthrough-window: $1"
  exit 1
}
# Waits up to 10 s for the saved profile to match an extended regular expression, the file's
# blanks and line breaks taken out first.
wait_saved() {  # pattern what
  for _ in $(seq 1 40); do
    [ -f "$profile" ] && tr -d ' \n' <"$profile" | grep -Eq "$1" && return 0
    sleep 0.25
  done
  fail "$2 was not saved"
}
# A press, a move in eight steps and a release, as a finger drags.
drag() {  # from_x from_y to_x to_y
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$wid" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.05
  done
  xdotool mouseup 1
}
# Clicks the sealed pack, waits for the reveal's gold "done" button.
open_pack() {  # shot
  wait_gold "$1-sealed" "$done_box" 0
  click "${pack[@]}"
  wait_gold "$1" "$done_box"
}

# Registration: the nickname typed, the second avatar, confirm; the welcome question follows.
wait_gold registration "$register_box"
sleep 0.3
xdotool windowfocus --sync "$wid" 2>/dev/null || true
click "${nickname_field[@]}"
sleep 0.2
xdotool type --delay 80 "Skyhand"
sleep 0.3
click "${second_avatar[@]}"
sleep 0.3
shot 01-registration
click "${register[@]}"
wait_saved '"nickname":"Skyhand","avatarId":"storm_rider"' "the typed nickname and the chosen avatar"
wait_gold 02-welcome "$question_box"
sleep 0.3

# Open now: the welcome pack, whose cards are a deck's worth: the first deck is saved with them.
click "${open_now[@]}"
sleep 0.8
open_pack 03-welcome-pack
wait_saved '"welcomeBoostersOpened":1' "the opened welcome pack"
wait_saved '"cardIds":\[("[0-9S]+",){15}"[0-9S]+"\]' "the first deck"
note "welcome pack opened"
click "${done_button[@]}"
sleep 0.8

# A pack of the first series for the welcome crystals, opened at once.
click "${shop_tab[@]}"
sleep 0.6
click "${buy[@]}"
wait_gold 05-buy-question "$question_box"
sleep 0.3
click "${open_now[@]}"
sleep 0.6
wait_gold 06-purchased "$question_box"
wait_saved '"crystals":55,' "the price of the pack"
sleep 0.3
click "${open_now[@]}"
sleep 0.8
open_pack 07-bought-pack
click "${done_button[@]}"
sleep 0.8

# The deck builder: the deck cleared through its question, then a random fill of sixteen cards,
# each saved at once.
click "${collection_tab[@]}"
sleep 0.6
click "${deck_tab[@]}"
sleep 0.5
click "${clear_deck[@]}"
wait_gold 09-clear-question "$question_box"
sleep 0.3
click "${open_now[@]}"
wait_saved '"cardIds":\[\]' "the cleared deck"
sleep 0.5
click "${random_fill[@]}"
wait_saved '"cardIds":\[("[0-9S]+",){15}"[0-9S]+"\]' "a deck of sixteen"
sleep 0.3
shot 10-deck
note "deck filled"

# The battle: when the player's turn opens, a card dragged onto the first lane lights "end turn".
click "${battle_tab[@]}"
sleep 0.5
click "${vs_bot[@]}"
sleep 8
played=""
for _ in $(seq 1 10); do
  drag "${hand_card[@]}" "$lane_x" "${lanes_y[0]}"
  sleep 1.5
  shot 11-card-played
  share=$(gold "$out/11-card-played.png" "$end_turn_box")
  awk -v s="$share" 'BEGIN { exit !(s > 0.3) }' && { played=1; break; }
  sleep 1
done
[ -n "$played" ] || fail "no drag lit the end turn button (gold share $share)"
click "${end_turn[@]}"
wait_gold 12-turn-ended "$end_turn_box" 0

# On to the result: whenever "end turn" is lit it is clicked; otherwise a card is dragged onto
# the next lane (before the player's turn opens it slides home).
note "first turn ended"
lane=1
result=""
for _ in $(seq 1 80); do
  shot 13-battle
  if awk -v s="$(gold "$out/13-battle.png" "$result_box")" 'BEGIN { exit !(s > 0.3) }'; then
    result=1
    break
  fi
  if awk -v s="$(gold "$out/13-battle.png" "$end_turn_box")" 'BEGIN { exit !(s > 0.3) }'; then
    click "${end_turn[@]}"
    lane=$(((lane + 1) % 4))
    sleep 0.5
    continue
  fi
  drag "${hand_card[@]}" "$lane_x" "${lanes_y[$lane]}"
  sleep 0.9
done
[ -n "$result" ] || fail "the battle reached no result panel"
note "result reached"
shot 14-result
click "${result_button[@]}"
wait_saved '"botBattlesPlayed":1,' "the battle played"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT
cat "$out/stats.txt"
echo "playthrough-window: registered, opened, built a deck and played a battle to its result"
