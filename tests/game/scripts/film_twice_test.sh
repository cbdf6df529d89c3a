#!/usr/bin/env bash
# Two headless runs of the film on the virtual clock, a second apart on the host's clock, give
# the same event log byte for byte.
#   film_twice_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
for v in $(compgen -e); do
  if [[ $v == Q9_* ]]; then unset "$v"; fi
done
rm -rf "$work"
mkdir -p "$work"
printf 'key Esc\nwait 1\nkey 3\n' > "$work/input.txt"  # past the intro, then the film

film() {  # a new player each time: no settings file from the run before
  env XDG_DATA_HOME="$work/xdg$1" Q9_BUILD_DIR="$build" Q9_VIDEO=headless Q9_CLOCK=virtual Q9_IDLE=5 \
    Q9_INPUT="$work/input.txt" Q9_LOG="$work/film$1.log" bash "$root/scripts/launch.sh" > /dev/null || true
}
film 1
sleep 1.1
film 2
grep -q '"ev":"film"' "$work/film1.log" || { echo "FAIL: the film did not run" >&2; exit 1; }
if ! cmp "$work/film1.log" "$work/film2.log"; then
  diff "$work/film1.log" "$work/film2.log" | head -20 >&2
  echo "FAIL: the two runs differ" >&2
  exit 1
fi
echo "ok: $(wc -l < "$work/film1.log") events alike"
