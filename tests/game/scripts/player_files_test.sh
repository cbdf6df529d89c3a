#!/usr/bin/env bash
# The player's files through the launcher: a game saved in the cell lands in the player's own
# directory (never in the build), the data set is linked in fresh at every start, and a second
# start loads the save from the menu.
#   player_files_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
rm -rf "$work"
mkdir -p "$work/xdg/q9"
player=$work/xdg/q9
for v in $(compgen -e); do
  if [[ $v == Q9_* ]]; then unset "$v"; fi
done
fail() { echo "FAIL: $*" >&2; exit 1; }

# What a run of a player who never touched the build leaves behind: nothing in the build.
player_files_in_build() {
  find "$build" "$build/data" "$root" -maxdepth 1 \( -iname 'q9.ini' -o -iname '*.bew' -o -iname 'q9.flm' \) -print
}
[ -z "$(player_files_in_build)" ] || fail "player's files in the build before the test: $(player_files_in_build)"

# Left over in the player's directory: a data file of an older set (a plain copy), links into a
# build that is gone and into another build's data set, and a link of the player's own.
printf 'old' > "$player/q9_19.dat"
ln -s "$work/gone/data/q9_99.dat" "$player/q9_99.dat"
mkdir -p "$work/other/data"
touch "$work/other/data/q9_98.dat"
ln -s "$work/other/data/q9_98.dat" "$player/q9_98.dat"
touch "$work/notes.txt"
ln -s "$work/notes.txt" "$player/notes.txt"

run() {  # run LOG INPUT BUILD_DIR_AS_GIVEN
  printf '%b' "$2" > "$work/input.txt"
  (cd "$work" && env XDG_DATA_HOME="$work/xdg" Q9_BUILD_DIR="$3" \
     Q9_VIDEO=headless Q9_CLOCK=virtual Q9_IDLE=2 Q9_INPUT="$work/input.txt" Q9_LOG="$work/$1" \
     bash "$root/scripts/launch.sh") > "$work/$1.out"
}

# A new game, the trial, and in the cell "BEWAAR" into slot 2 under the name CEL.
run first.log 'key Esc\nwait 1\nkey 1\nwait 0.5\nkey 1\nwait 60\nclick 200 160\nwait 0.05\nclick 60 145\nwait 0.05\ntype CEL\nwait 0.05\nkey Enter\nwait 0.5\n' "$build"
grep -q "^q9: settings and saved games are in $player\$" "$work/first.log.out" || fail "where the saves are was not printed"
[ "$(grep -c 'settings and saved games' "$work/first.log.out")" -eq 1 ] || fail "printed more than once"
grep -q '"ev":"scene","state":0' "$work/first.log" || fail "the game never reached the cell"
grep -q '"ev":"save","index":1' "$work/first.log" || fail "no save in slot 2"
[ -f "$player/1.BEW" ] && [ ! -L "$player/1.BEW" ] || fail "the slot file is not in the player's directory"
[ -f "$player/Q9.INI" ] && [ ! -L "$player/Q9.INI" ] || fail "the settings file is not in the player's directory"
[ "$(head -c 13 "$player/Q9.INI" | tail -c 10)" = "Leeg      " ] || fail "slot 1's name in Q9.INI: $(od -c "$player/Q9.INI" | head -3)"
[ "$(head -c 23 "$player/Q9.INI" | tail -c 10)" = "CEL       " ] || fail "slot 2's name in Q9.INI"
[ -z "$(player_files_in_build)" ] || fail "player's files in the build: $(player_files_in_build)"

# The data set comes from the build, as links, and what was left over gave way.
[ "$(readlink "$player/q9_19.dat")" = "$build/data/q9_19.dat" ] || fail "the old palette bank hides the build's"
[ ! -L "$player/q9_99.dat" ] || fail "the link into a gone build stayed"
[ ! -L "$player/q9_98.dat" ] || fail "the link into another build's data set stayed"
[ "$(readlink "$player/notes.txt")" = "$work/notes.txt" ] || fail "the player's own link was removed"
[ "$(readlink "$player/speelflm.dat")" = "$build/data/speelflm.dat" ] || fail "the film script is not linked"
[ ! -e "$player/gallery" ] || fail "the gallery was linked"

# A second start, with the build given relative to the checkout, loads slot 2 from the menu.
relative=$(realpath --relative-to="$root" "$build")
run second.log 'key Esc\nwait 1\nkey 2\nwait 0.5\nkey 2\n' "$relative"
grep -q '"ev":"menu","box":"load","choice":"2"' "$work/second.log" || fail "the load menu took no slot"
grep -q '"ev":"load","index":1,"ok":true' "$work/second.log" || fail "the save was not loaded"
grep -q '"ev":"scene","state":0' "$work/second.log" || fail "the loaded game is not in the cell"
[ -z "$(player_files_in_build)" ] || fail "player's files in the build: $(player_files_in_build)"
echo "ok"
