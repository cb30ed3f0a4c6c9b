#!/usr/bin/env bash
# Installs what is missing (the play and the test packages), builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer (warnings are errors) and runs the whole suite:
# unit, scenario, fuzz and end-to-end tests. The end-to-end tests start their own Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"
source "$root/scripts/build-folder.sh"
bash "$root/scripts/install-deps.sh" play test
check_build_folder "$build"
trap 'hand_back_build_folder "$build"' EXIT
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLERION_SANITIZE=ON \
  -DTALLERION_WERROR=ON -DTALLERION_TESTS=ON
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
