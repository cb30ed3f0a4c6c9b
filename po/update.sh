#!/usr/bin/env bash
# Gathers the messages marked with Tr() into po/tallerion.pot and merges them into each
# language's catalogue. Usage (from the project root): update.sh XGETTEXT MSGMERGE LANGUAGE...
set -euo pipefail
xgettext="$1" msgmerge="$2"
shift 2
mapfile -t sources < <(find src \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
"$xgettext" --from-code=UTF-8 --language=C++ --keyword=Tr:1 --no-location --sort-output \
  --package-name=tallerion --msgid-bugs-address=developers@tallerion.invalid \
  -o po/tallerion.pot "${sources[@]}"
for language in "$@"; do
  "$msgmerge" --quiet --update --backup=none --no-location --sort-output "po/$language.po" \
    po/tallerion.pot
done
