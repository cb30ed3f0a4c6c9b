#!/usr/bin/env bash
# The sanitizer build of the real game under Xvfb, a whole session as a player has it: a name,
# the rules pages, a game won to the top prize (the letters read from jovalasz.xxx), a walk-away,
# a wrong answer, and the exit through the menu. The program must end by itself with status 0
# and the sanitizers must have nothing to report.
# Usage: full_session.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

copy_game "$game_dir"

fail() {
  echo "FAIL: $*" >&2
  grep -E 'ERROR: AddressSanitizer|runtime error' "$work/stderr.txt" >&2 || true
  exit 1
}

start_game || fail "no game window"
source "$here/game_driver.sh"
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"

# The name: "Név megadása", typed, "Vissza".
click 4777 4740
wait_for_box "$work/form2.png" 490 405 8 20 'r > 90 && g < 50 && b > 90' || fail "no name entry"
xtype 'Teszt Ődön'
click 4927 6127
wait_until has_content "$work/name.szl" || fail "no name.szl after $(waited) s"
[[ "$(cat "$work/name.szl")" == 'Teszt Ődön'$'\r' ]] || fail "name.szl holds $(od -c "$work/name.szl")"

# The rules: first page, next page, previous page, back to the menu. The pages share a sky; the
# second has a red line across it at y 3960 twips.
click 4807 3607
wait_for_box "$work/rules1.png" 460 670 350 40 'b > 170 && r > 100' || fail "no rules page"
click 8167 6907  # Következő oldal >>>
wait_for_colour "$work/rules2.png" 160 395 960 2 red 30 0.5 || fail "no second rules page"
click 8287 6787  # <<< Előző oldal
wait_for_box "$work/rules1b.png" 460 395 350 2 'b > 150' || fail "no way back to the first page"
click 1447 6907  # <<< Vissza a menübe
wait_for_box "$work/menu2.png" 460 670 350 40 'b < 150' || fail "no way back to the menu"

# A whole game, won.
click 4807 2527  # Új játék
next_ready "$work/ready.png" || fail "the next-question button never came up"
for question in $(seq 15); do
  correct="$(ask)"
  answer "$correct" "$correct"
  if (( question < 15 )); then go_on; fi
done
# The win screen: its two green lines, the name in white, the top prize.
wait_for_colour "$work/win.png" 160 56 641 60 lime 10 0.05 || fail "no praise line after the win"
wait_for_colour "$work/win-name.png" "$(px 480)" "$(py 2400)" 879 121 white 10 0.03 ||
  fail "no name on the win screen"
[[ "$(cat "$work/tart.ker")" == ' 15 '$'\r' ]] || fail "tart.ker holds $(od -c "$work/tart.ker")"
# Back to the menu: the result's green lines go.
back_from_result() {
  click "$1" 6727  # Vissza
  wait_for_no_colour "$work/menu-again.png" 160 0 960 60 lime 10 0.001 || fail "$2"
}
back_from_result 4807 "no menu after the win"

# A walk-away at the first question.
click 4807 2527
next_ready "$work/ready2.png" || fail "no second game"
ask >/dev/null
click 3247 3307  # Megállok
wait_for_colour "$work/walked.png" 160 0 641 49 lime 10 0.03 || fail "no result after the walk-away"
back_from_result 4807 "no menu after the walk-away"

# A wrong answer.
click 4807 2527
next_ready "$work/ready3.png" || fail "no third game"
correct="$(ask)"
answer "$(other "$correct")" "$correct"
wait_for_colour "$work/wrong.png" "$(px 1440)" 0 721 150 lime 10 0.05 || fail "no wrong-answer screen"
back_from_result 5047 "no menu after the loss"

# The exit: its sound, then the program ends by itself, cleanly.
click 4867 6187
wait_for_game_end || fail "the game did not end after Kilépés"
status=$GAME_STATUS
[[ $status -eq 0 ]] || fail "exit status $status"
if grep -qE 'ERROR: AddressSanitizer|runtime error|LeakSanitizer' "$work/stderr.txt"; then
  fail "the sanitizers reported a fault"
fi
for f in tart.ker jovalasz.xxx name.szl volt.hlp hoho.hel hoho1.hel hoho2.hel hoho3.hel hohoh.hel \
  kozi.yyy xxx.xxx xyx.xxx; do
  [[ ! -e "$work/$f" ]] || fail "$f outlived the exit"
done
echo "name, rules, a win, a walk-away, a loss and the exit: no sanitizer report"
