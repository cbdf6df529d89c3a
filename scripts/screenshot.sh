#!/usr/bin/env bash
# Remakes the README's screenshot, docs/cell.png: a new game of the first episode played headless
# on the virtual clock through the intro and the trial to the hero's cell, where the script takes
# its shot. The same build gives the same bytes every time. Builds nothing: run it after
# scripts/build.sh (Q9_BUILD_DIR names another build, as for scripts/launch.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${Q9_BUILD_DIR:-build}
[[ $build == /* ]] || build=$root/$build
if [ ! -x "$build/bin/q9_1" ] || [ ! -f "$build/data/q9_19.dat" ]; then
  echo "No game in $build: build it first (bash scripts/build.sh)." >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build"/data/* "$work/"
# Esc skips the intro; 1 and 1 start a new game of the first episode; the trial takes a minute.
cat >"$work/script.txt" <<'SCRIPT'
wait 1
key Esc
wait 2
key 1
wait 0.5
key 1
wait 66
shot cell
SCRIPT
(cd "$work" && Q9_VIDEO=headless Q9_CLOCK=virtual Q9_INPUT=script.txt Q9_IDLE=1 Q9_SHOTS=shots \
  Q9_LOG=log.json "$build/bin/q9_1" "$(printf 'START\xff$')" >/dev/null)
if [ ! -f "$work/shots/cell.png" ]; then
  echo "The run took no screenshot; its log:" >&2
  tail -n 20 "$work/log.json" >&2
  exit 1
fi
cp "$work/shots/cell.png" "$root/docs/cell.png"
echo "docs/cell.png: $(stat -c %s "$root/docs/cell.png") bytes"
