#!/usr/bin/env bash
# Read aloud in the real game, heard through SDL's disk audio driver, which writes to a file
# what the device plays: with the music and effects muted by M, the voice still sounds when the
# keyboard's highlight moves.
# Usage: read_aloud.sh GAME_DIR (the folder holding tallerion, its WAV files and pictures/)
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
cp -r "$game_dir"/. "$work"/
fail() { echo "FAIL: $*" >&2; game_errors >&2; exit 1; }

played="$work/played.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$played"
# The device plays 44100 frames a second, two channels of 16 bits: 176400 bytes a second.
second=176400
# Bytes played so far, counted in whole frames.
played_bytes() { local s; s=$(stat -c %s "$played" 2>/dev/null || echo 0); echo $((s / 4 * 4)); }
# The loudest sample in a stretch of the played bytes: FROM, LENGTH.
peak() {
  od -An -v -t d2 -j "$1" -N "$2" "$played" |
    awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}

start_game --read-aloud || fail "no game window"
played_a_second() { (($(played_bytes) > second)); }
wait_until played_a_second || fail "the device played nothing in $(waited) s"
[[ $(peak 0 "$(played_bytes)") -gt 1000 ]] || fail "the menu's music and the voice are not heard"

xdotool key m
# Muted, and the voice's greeting over: half a second of silence.
silent_half_second() {
  local s
  s=$(played_bytes)
  ((s > second / 2)) && [[ $(peak $((s - second / 2)) $((second / 2))) -eq 0 ]]
}
wait_until silent_half_second || fail "M did not silence the music in $(waited) s"

from=$(played_bytes)
xdotool key Down
voice_heard() {
  local s
  s=$(played_bytes)
  ((s > from)) && [[ $(peak "$from" $((s - from))) -gt 1000 ]]
}
wait_until voice_heard || fail "the highlight moved and nothing was heard in $(waited) s"
echo "muted, and the voice still said the entry the highlight reached"
