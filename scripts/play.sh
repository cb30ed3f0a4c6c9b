#!/usr/bin/env bash
# Installs the missing packages that building and playing need, builds the game (Release) and
# starts it in its own folder. Run it as yourself: sudo is asked only to install packages.
# Options after the command go to the game, e.g. `bash scripts/play.sh --window`; a first
# --yes installs the packages without asking, as a run with no terminal does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
source "$root/scripts/build-folder.sh"
yes=()
if [[ "${1:-}" == --yes ]]; then
  yes=(--yes)
  shift
fi
bash "$root/scripts/install-deps.sh" "${yes[@]}" play
check_build_folder "$build"
trap 'hand_back_build_folder "$build"' EXIT
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLERION_TESTS=OFF >/dev/null
cmake --build "$build"
cd "$build/game"
# Not exec: root's state files are handed back with the folder when the game ends.
./tallerion "$@"
