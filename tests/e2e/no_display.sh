#!/usr/bin/env bash
# Started without any display, the game says in one line what is missing and exits non-zero.
# Usage: no_display.sh GAME_DIR
set -uo pipefail
cd "$1"
output="$(env -u DISPLAY -u WAYLAND_DISPLAY ./tallerion 2>&1 >/dev/null)"
status=$?
if [[ $status -eq 0 ]]; then
  echo "FAIL: exit status 0 without a display" >&2
  exit 1
fi
if ! grep -q '^tallerion: .*xvfb-run' <<<"$output"; then
  echo "FAIL: no clear message; the game said: $output" >&2
  exit 1
fi
echo "exit status $status: $(grep '^tallerion:' <<<"$output")"
