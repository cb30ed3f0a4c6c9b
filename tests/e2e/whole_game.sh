#!/usr/bin/env bash
# The real game under Xvfb, played as a player would: a new game, two questions answered right
# (the letter read from jovalasz.xxx), the third answered wrong. The marks, the continue screen
# and the wrong-answer screen are checked on screenshots.
# Usage: whole_game.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
[[ -n "${KEEP_E2E:-}" ]] && CLEANUP_DIRS=()
cp -r "$game_dir"/. "$work"/
rm -f "$work"/*.ker "$work"/*.xxx "$work"/*.hel "$work"/*.hlp "$work"/*.yyy "$work"/*.szl

fail() { echo "FAIL: $*" >&2; exit 1; }

# 16:9, so the 4:3 screens are pillarboxed: 0.1 px per twip, 160 px bars left and right.
start_xvfb 1280x720
(cd "$work" && exec ./tallerion) 2>"$work/stderr.txt" &
GAME_PID=$!
wait_for_window
# Twips of the game's screens to screen pixels.
px() { echo $((160 + $1 / 10)); }
py() { echo $(($1 / 10)); }
click() { xdotool mousemove "$(px "$1")" "$(py "$2")" click 1; }

wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
click 4807 2527  # Új játék
# The game screen: the word on the "Következő" face turns from dimmed to white once the button
# is enabled.
next_ready() {
  wait_for_colour "$1" "$(px 400)" "$(py 3100)" 160 40 white 8 0.05
}
next_ready "$work/ready.png" || fail "the next-question button never came up"

# The option labels by letter: a point inside each text label, and a box of the letter label.
declare -A text_x=([A]=3007 [B]=7267 [C]=3007 [D]=7267)
declare -A text_y=([A]=5527 [B]=5527 [C]=6487 [D]=6487)
declare -A box_x=([A]=1000 [B]=5320 [C]=1000 [D]=5320)
declare -A box_y=([A]=5470 [B]=5470 [C]=6430 [D]=6430)
other() { case "$1" in A) echo B ;; *) echo A ;; esac; }

ask() {
  click 1207 3307  # Következő
  for _ in $(seq 100); do [[ -s "$work/jovalasz.xxx" ]] && break; sleep 0.1; done
  [[ -s "$work/jovalasz.xxx" ]] || fail "no correct letter after the question was shown"
  # The question, white, in its pointed frame.
  wait_for_colour "$work/question.png" "$(px 1080)" "$(py 4200)" 745 60 white 10 0.02 ||
    fail "no question text on screen"
  head -c 1 "$work/jovalasz.xxx"
}

answer() {
  local letter="$1" correct="$2"
  click "${text_x[$letter]}" "${text_y[$letter]}"
  wait_for_colour "$work/chosen.png" "$(px "${box_x[$letter]}")" "$(py "${box_y[$letter]}")" 50 10 \
    'rgb(228,136,45)' 8 0.5 || fail "the chosen option $letter is not marked"
  wait_for_colour "$work/correct.png" "$(px "${box_x[$correct]}")" "$(py "${box_y[$correct]}")" 50 10 \
    'rgb(10,250,10)' 8 0.5 || fail "the correct option $correct is not revealed in green"
}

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
kill -0 "$GAME_PID" || fail "the game ended by itself"
echo "two right answers, one wrong, marks and screens seen"
