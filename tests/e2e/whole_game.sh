#!/usr/bin/env bash
# The real game under Xvfb, played as a player would: a new game, two questions answered right
# (the letter read from jovalasz.xxx), the third answered wrong. The marks, the continue screen
# and the wrong-answer screen are checked on screenshots.
# Usage: whole_game.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

copy_game "$game_dir"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_game || fail "no game window"
source "$here/game_driver.sh"

wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
click 4807 2527  # Új játék
next_ready "$work/ready.png" || fail "the next-question button never came up"

for round in 1 2; do
  correct="$(ask)"
  answer "$correct" "$correct"
  # The continue screen: the prize in cyan.
  wait_for_colour "$work/continue$round.png" "$(px 1800)" "$(py 4560)" 637 61 cyan 10 0.02 ||
    fail "no continue screen after right answer $round"
  [[ "$(cat "$work/tart.ker")" == " $round "$'\r' ]] || fail "tart.ker holds $(od -c "$work/tart.ker")"
  click 2167 6487  # Tovább
  next_ready "$work/ready$round.png" || fail "the next-question button did not come back"
done

correct="$(ask)"
wrong="$(other "$correct")"
answer "$wrong" "$correct"
# The wrong-answer screen: its verdict in green at the top.
wait_for_colour "$work/wrong.png" "$(px 1440)" 0 721 150 lime 10 0.05 || fail "no wrong-answer screen"
[[ ! -e "$work/jovalasz.xxx" ]] || fail "jovalasz.xxx outlived the answer"
game_running || fail "the game ended by itself"
echo "two right answers, one wrong, marks and screens seen"
