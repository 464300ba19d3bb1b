#!/usr/bin/env bash
# One bad-file case against the real game: a save (or preferences) file of a given shape in a
# fresh data folder, then `tavolin --headless --frames 90 --data-dir DIR`. Passes when the game
# neither crashes nor hangs and the player's data is kept: the file as it was, or a byte-identical
# copy beside it. Exits 77 (skipped) where the machine cannot give the case its conditions.
#
#   bad-files.sh CASE TAVOLIN WORKDIR
set -uo pipefail
case_name="$1"
game="$2"
work="$3/$case_name"

rm -rf "$work" 2>/dev/null || { umount "$work/data" 2>/dev/null; rm -rf "$work"; }
mkdir -p "$work/data"
chmod 755 "$3" "$work" "$work/data"
save="$work/data/player_profile.json"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; echo "--- game output:"; tail -n 40 "$work/out.log"; exit 1; }

# A registered version-1 record: the game migrates it and writes at once, so the cases below
# that need a write attempt get one without any input.
version1='{"saveVersion": 1, "playerId": "0123456789abcdef0123456789abcdef", "registered": true,
  "nickname": "Hardy", "crystals": 321, "cards": [{"id": "1", "count": 2}],
  "unopenedBoosters": [{"boosterId": "welcome", "count": 1}], "welcomeBonusGranted": true,
  "decks": [{"name": "Deck 1", "cardIds": ["1"]}]}'

run_as=()
case "$case_name" in
  truncated)
    printf '%s' "$version1" | head -c 90 > "$save" ;;
  random)
    head -c 4096 /dev/urandom > "$save" ;;
  huge)
    # Well-formed, but beyond the 16 MB any real save stays under: kept aside, never parsed.
    { printf '{"crystals": 5, "pad": "'; head -c $((20 * 1024 * 1024)) /dev/zero | tr '\0' x; printf '"}'; } > "$save" ;;
  nested)
    { printf '{"cards": '; printf '%.0s[' $(seq 50000); printf '%.0s]' $(seq 50000); printf '}'; } > "$save"
    { printf '{"musicVolume": '; printf '%.0s[' $(seq 15000); printf '%.0s]' $(seq 15000); printf '}'; } \
      > "$work/data/prefs.json" ;;
  wrong-typed)
    printf '%s' '{"saveVersion": "2", "registered": 1, "nickname": 7, "crystals": "many", "cards": {"1": 2},
      "decks": "none", "activeDeckIndex": [], "unopenedBoosters": [1, "x", null]}' > "$save" ;;
  version1)
    printf '%s' "$version1" > "$save" ;;
  read-only)
    printf '%s' "$version1" > "$save"
    chmod 644 "$save"
    if [ "$(id -u)" -eq 0 ]; then
      command -v setpriv >/dev/null || skip "running as root without setpriv to become an unprivileged user"
      id nobody >/dev/null 2>&1 || skip "running as root and there is no user nobody"
      run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
      "${run_as[@]}" test -x "$game" || skip "the unprivileged user cannot run $game"
    fi
    chmod 555 "$work/data" ;;
  full-disk)
    [ "$(id -u)" -eq 0 ] || skip "mounting a small tmpfs needs root"
    mount -t tmpfs -o size=64k,mode=755 tmpfs "$work/data" 2>/dev/null || skip "this machine does not allow mounting a tmpfs"
    trap 'umount "$work/data" 2>/dev/null' EXIT
    printf '%s' "$version1" > "$save"
    # Fill what is left, so that the copy kept before the migration cannot be written.
    head -c $((1024 * 1024)) /dev/zero > "$work/data/filler" 2>/dev/null || true ;;
  *)
    echo "unknown case $case_name" >&2; exit 2 ;;
esac

before=$(sha256sum "$save" | cut -d' ' -f1)
prefs_before=$( [ -f "$work/data/prefs.json" ] && sha256sum "$work/data/prefs.json" | cut -d' ' -f1 )

timeout 120 "${run_as[@]}" "$game" --headless --frames 90 --data-dir "$work/data" > "$work/out.log" 2>&1
code=$?
[ "$code" -eq 124 ] && fail "the game hung (killed after 120 s)"
[ "$code" -eq 0 ] || fail "the game exited with $code"

# The player's data: the save as it was, or a byte-identical copy kept beside it.
kept=no
for f in "$work"/data/player_profile.json*; do
  [ -f "$f" ] && [ "$(sha256sum "$f" | cut -d' ' -f1)" = "$before" ] && kept=yes
done
[ "$kept" = yes ] || fail "the original save is gone (no file holds its bytes any more)"
if [ -n "$prefs_before" ] && [ ! -f "$work/data/prefs.json" ]; then fail "prefs.json is gone"; fi

case "$case_name" in
  version1)
    ls "$work"/data/player_profile.json.v1-* >/dev/null 2>&1 || fail "no copy of the version-1 save was kept"
    grep -q '"saveVersion": 2' "$save" || fail "the save was not migrated" ;;
  read-only|full-disk)
    grep -q '\[Toast\]' "$work/out.log" || fail "the failed save was not told to the player"
    [ "$(sha256sum "$save" | cut -d' ' -f1)" = "$before" ] || fail "the save changed although it could not be written"
    if ls "$work"/data/*.tmp "$work"/data/player_profile.json.v1-* >/dev/null 2>&1; then
      fail "a failed write left a partial file behind"
    fi ;;
esac
echo "PASSED: $case_name"
