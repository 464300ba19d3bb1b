#!/usr/bin/env bash
# A new player's first battle on an empty data folder: the script must reach the battle's intro
# with at most MAX_TAPS taps after the registration's confirm, the taps a player makes from the
# welcome on. The count is read from the script itself, so the script cannot grow past it.
# Usage: first-battle.sh TAVOLIN LANG SCRIPT WORK_DIR
set -euo pipefail
exe=$1 lang=$2 script=$3 work=$4
MAX_TAPS=8
confirm='^tap Canvas//RegistrationPopup//ConfirmButton$'
if ! grep -q "$confirm" "$script"; then
    echo "first-battle: $script never confirms the registration" >&2
    exit 1
fi
taps=$(sed -n "\\#$confirm#,\$p" "$script" | tail -n +2 | grep -c '^tap ' || true)
echo "first-battle: $taps taps from the registration's confirm to the battle"
if [ "$taps" -gt "$MAX_TAPS" ]; then
    echo "first-battle: more than $MAX_TAPS taps" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/data"
"$exe" --headless --lang "$lang" --seed 7 --data-dir "$work/data" --script "$script" --shots "$work/shots"
echo "first-battle: reached the battle's intro"
