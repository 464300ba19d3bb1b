#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game headless to the main menu
# from another folder, with no TAVOLIN_ASSETS: the game has to find share/tavolin/assets from
# where it was installed. Checks that only the game was installed, and its desktop entry and icon.
#
#   installed-game.sh CMAKE BUILD_DIR BOOT_SCRIPT WORKDIR
set -uo pipefail
cmake="$1"
build="$2"
script="$3"
work="$4"
prefix="$work/prefix"

fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work/data" "$work/elsewhere"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install failed"; }

[ -x "$prefix/bin/tavolin" ] || fail "no executable bin/tavolin"
# Only the game: no tools, tests, benchmarks, libraries or headers anywhere in the prefix.
for dir in . bin share; do
  listing=$(ls -A "$prefix/$dir" | tr '\n' ' ')
  case $dir in
    .) want="bin share " ;;
    bin) want="tavolin " ;;
    share) want="applications icons tavolin " ;;
  esac
  [ "$listing" = "$want" ] || fail "the prefix's $dir/ holds \"$listing\", not \"$want\""
done
[ -f "$prefix/share/tavolin/assets/GameConfig.json" ] || fail "no assets in share/tavolin/assets"
[ -d "$prefix/share/tavolin/assets/CardArtData" ] || fail "no card art in share/tavolin/assets"

desktop="$prefix/share/applications/tavolin.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Tavolin' 'Exec=tavolin' 'Icon=tavolin' 'Terminal=false'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line $line"
done

# A PNG of 256 x 256: the signature, then the IHDR chunk's width and height (big-endian).
icon="$prefix/share/icons/hicolor/256x256/apps/tavolin.png"
[ -f "$icon" ] || fail "no icon"
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the icon is not a PNG"
[ "${header:32:16}" = "0000010000000100" ] || fail "the icon is not 256 x 256 (IHDR ${header:32:16})"

cd "$work/elsewhere"
env -u TAVOLIN_ASSETS -u TAVOLIN_DATA_DIR "$prefix/bin/tavolin" --headless --lang en \
  --data-dir "$work/data" --script "$script" --shots "$work/shots" >"$work/game.log" 2>&1
status=$?
if [ $status -ne 0 ]; then
  tail -n 40 "$work/game.log"
  fail "the installed game exited $status"
fi
echo "the installed game reached the main menu"
