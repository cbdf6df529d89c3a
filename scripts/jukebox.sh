#!/usr/bin/env bash
# Installs what is needed, builds, and starts the jukebox in a window with the game's tunes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build=${Q9_BUILD_DIR:-build}
[[ $build == /* ]] || build=$PWD/$build  # relative to the checkout, as for the build
# The tunes are opened by name from the current directory: the data set's.
cd "$build/data"
exec "$build/bin/jukebox" "$(printf 'J\xffB')" "$@"
