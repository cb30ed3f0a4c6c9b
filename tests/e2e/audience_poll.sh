#!/usr/bin/env bash
# The real game under Xvfb: a new game, the first question, then the audience poll. The chart
# takes the title logo's place with the audience's red bars standing on its base line.
# Usage: audience_poll.sh GAME_DIR (the folder holding tallerion, its WAV files and pictures/)
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

fail() {
  [[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
  echo "FAIL: $*" >&2
  exit 1
}

copy_game "$game_dir"
# 0.1 px per twip, 160 px bars left and right.
start_game || fail "no game window"
xdotool mousemove 5 5
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"

# "Új játék" (Label1 at 2520,2280, 4575 x 495 twips).
xdotool mousemove 641 253 click 1
# The next-question button (Command1 at 240,3000, 1935 x 615) loses its dimming once the game
# is ready: its blue face comes through.
wait_for_box "$work/ready.png" 200 310 160 40 'b > 120' ||
  fail "the next-question button never became usable"
xdotool mousemove 281 331 click 1
# Option D's text (Label10 at 6000,6360, 2535 x 255) comes last, with the unlocking: the black
# where its first letters go turns partly white.
wait_for_box "$work/question.png" 760 638 50 20 'r + g + b > 15' || fail "option D never showed"

# Chart area, just above the base line: where the bars stand (x 4080..6240, y 2650..2740).
read -r r g b < <(mean_rgb "$work/question.png" 568 265 216 9)
(( r - g < 60 )) || fail "the poll area is red before the poll ($r $g $b)"

# The audience icon (Label26 at 2520,120, 1095 x 735).
xdotool mousemove 467 49 click 1
wait_for_box "$work/poll.png" 568 265 216 9 'r - g > 60 && r - b > 40' ||
  fail "no red bars in the chart"
# The frame and grid are there, and the percentages above the chart are written in white.
read -r r g b < <(mean_rgb "$work/poll.png" 556 36 241 241)
(( b > r )) || fail "no blue frame and grid around the bars ($r $g $b)"
read -r r g b < <(mean_rgb "$work/poll.png" 580 12 220 13)
(( r + g + b > 60 )) || fail "no percentages above the chart ($r $g $b)"
[[ ! -e "$work/xxx.xxx" && ! -e "$work/xyx.xxx" ]] || fail "a scratch file was left behind"
game_running || { cat "$work/stderr.txt" >&2; fail "the game ended"; }
[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/
echo "poll chart with red bars, frame, grid and percentages shown"
