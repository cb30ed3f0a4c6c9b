#!/usr/bin/env bash
# Started without any display, the game says in one line what is missing and which Debian
# package gives xvfb-run, and exits non-zero. No library adds a line of its own: not Wayland's
# client without XDG_RUNTIME_DIR, not ALSA without a sound card.
# Usage: no_display.sh GAME_DIR
set -uo pipefail
cd "$1"
for runtime_dir in unset /nonexistent/tallerion-runtime; do
  if [[ $runtime_dir == unset ]]; then
    output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ./tallerion 2>&1 >/dev/null)"
  else
    output="$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime_dir" ./tallerion 2>&1 \
      >/dev/null)"
  fi
  status=$?
  if [[ $status -eq 0 ]]; then
    echo "FAIL: exit status 0 without a display (XDG_RUNTIME_DIR $runtime_dir)" >&2
    exit 1
  fi
  if ! grep -q '^tallerion: .*xvfb-run (Debian package xvfb)' <<<"$output" ||
    [[ "$(wc -l <<<"$output")" != 1 ]]; then
    echo "FAIL: not one clear line (XDG_RUNTIME_DIR $runtime_dir); the game said: $output" >&2
    exit 1
  fi
done
echo "exit status $status: $output"
