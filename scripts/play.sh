#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game in a window (scripts/launch.sh says where
# the player's files go).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec bash scripts/launch.sh "$@"
