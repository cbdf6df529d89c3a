#!/usr/bin/env bash
# Starts the game from a build, in the player's own directory: the settings, the saved games and
# the film counter live there and outlive the build; the data set stays in the build and is linked
# in by name at every start, so a rebuilt data set is what the next start plays.
#
#   Q9_BUILD_DIR   the build (default build/); a relative path is taken from the checkout's root
#   XDG_DATA_HOME  the player's directory is $XDG_DATA_HOME/q9 (default ~/.local/share/q9)
#
# Arguments go to the start program after its launch token ("486" for the full intro on a 386).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${Q9_BUILD_DIR:-build}
[[ $build == /* ]] || build=$root/$build
data=$build/data
if [ ! -x "$build/bin/q9_1" ]; then
  echo "The start program is not built yet; the programs built so far are in $build/bin." >&2
  exit 1
fi
if [ ! -f "$data/q9_19.dat" ]; then
  echo "No data set in $data: build the game first (bash scripts/build.sh)." >&2
  exit 1
fi

# An XDG_DATA_HOME that is empty or relative is to be ignored.
data_home=${XDG_DATA_HOME:-}
[[ $data_home == /* ]] || data_home=${HOME:?}/.local/share
player=$data_home/q9
mkdir -p "$player"

# Every link is made afresh: one to a file of an older data set or of another build goes, and a
# data file left in the player's directory gives way to the build's.
find "$player" -maxdepth 1 -type l \( -xtype l -o -lname '*/data/*' \) -delete
files=()
for file in "$data"/*; do
  if [ -f "$file" ]; then files+=("$file"); fi
done
ln -sf -t "$player" "${files[@]}"

echo "q9: settings and saved games are in $player"
cd "$player"
exec "$build/bin/q9_1" "$(printf 'START\xff$')" "$@"
