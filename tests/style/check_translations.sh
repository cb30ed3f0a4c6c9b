#!/usr/bin/env bash
# Every message marked for translation in the source has a finished Hungarian translation.
# Usage: check_translations.sh SOURCE_DIR
set -euo pipefail
cd "$1"
pot="$(mktemp --suffix=.pot)"
trap 'rm -f "$pot"' EXIT
mapfile -t sources < <(find src \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr:1 -o "$pot" "${sources[@]}"
if ! msgcmp po/hu.po "$pot"; then
  echo "po/hu.po lacks the messages named above: run 'cmake --build build --target update-po'" \
    "and translate them" >&2
  exit 1
fi
msgfmt --check -o /dev/null po/hu.po
