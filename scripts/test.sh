#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs the whole suite: unit, scenario, fuzz and end-to-end tests.
# The end-to-end tests start their own Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLERION_SANITIZE=ON \
  -DTALLERION_WERROR=ON -DTALLERION_TESTS=ON
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
