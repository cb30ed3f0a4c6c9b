#!/usr/bin/env bash
# Installs, builds the sanitizer build and lets the monkey play: random input on every screen in
# virtual time, the game's invariants checked after every input. A failing seed prints the
# shortest script that still breaks the invariant; replay it with
# build-test/tests/monkey/monkey --seed SEED --replay FILE.
# Usage: monkey.sh [FIRST_SEED] [RUNS]   (each run plays some 20 games)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLERION_SANITIZE=ON \
  -DTALLERION_WERROR=ON -DTALLERION_TESTS=ON >/dev/null
cmake --build "$build" --target monkey
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm
exec "$build/tests/monkey/monkey" --seed "${1:-$RANDOM}" --runs "${2:-1000}"
