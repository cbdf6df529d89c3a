#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build=$PWD/${Q9_BUILD_DIR:-build}
if [ ! -x "$build/bin/q9_1" ]; then
  echo "The start program is not built yet; the programs built so far are in $build/bin."
  exit 0
fi
# The game runs in the directory of its data files; the settings and saves go there too.
cd "$build/data"
exec "$build/bin/q9_1" "$(printf 'START\xff$')" "$@"
