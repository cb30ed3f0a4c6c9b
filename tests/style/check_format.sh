#!/usr/bin/env bash
# Every C++ file of the project follows the checked-in .clang-format.
# Usage: check_format.sh SOURCE_DIR
set -uo pipefail
cd "$1"
find src tests tools bench assets \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 8 clang-format --dry-run -Werror
status=$?
[[ $status -eq 0 ]] || echo "some files are not formatted: run clang-format -i on the files named above"
exit $status
