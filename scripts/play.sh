#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it in its own folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLERION_TESTS=OFF
cmake --build "$root/build"
cd "$root/build/game"
exec ./tallerion
