#!/usr/bin/env bash
# Every C++ file of the project follows the checked-in .clang-format.
# Usage: check_format.sh SOURCE_DIR
set -uo pipefail
cd "$1"
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (run clang-format -i $file)"
    status=1
  fi
done < <(find src tests tools bench assets -name '*.cpp' -print0 -o -name '*.h' -print0)
exit $status
