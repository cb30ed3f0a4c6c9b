#!/usr/bin/env bash
# The real game started with a faulty question set, as a file manager's "Open with" starts it:
# the faults go to standard error, the game opens on the menu with the notice that a drop shows,
# a key closes it, the built-in questions are played, and the player's own exit ends the program
# with status 0. Usage: faulty_set_start.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

copy_game "$game_dir"
# A hundred rows with a wrong letter: more faults than the notice can list.
{
  printf 'szint;kérdés;A;B;C;D;helyes\r\n'
  for row in $(seq 0 99); do
    printf '%d;Mi a(z) %d. ?;a;b;c;d;E\r\n' $((row % 15 + 1)) "$row"
  done
} >"$work/rossz kérdések.csv"

start_xvfb 1280x720
(cd "$work" && exec ./tallerion "rossz kérdések.csv") 2>"$work/stderr.txt" &
GAME_PID=$!
wait_for_window
xdotool mousemove 5 5
source "$here/game_driver.sh"

# The notice's dark panel over the middle of the menu, and the set line empty: the built-in
# questions are in use.
panel=("$(px 2000)" "$(py 2200)" 560 360)
line=(400 690 480 26)
wait_for_colour "$work/notice.png" "${panel[@]}" 'rgb(12,16,64)' 3 0.6 ||
  fail "no notice of the faulty set on the menu"
grep -q 'rossz kérdések.csv: .*helyes' "$work/stderr.txt" ||
  fail "the faults are not on standard error: $(cat "$work/stderr.txt")"
[[ $(colour_share "$work/notice.png" "${line[@]}" white 10) == 0 ]] ||
  fail "the faulty set is named as the one in use"

xdotool key Return
wait_for_no_colour "$work/closed.png" "${panel[@]}" 'rgb(12,16,64)' 3 0.2 ||
  fail "a key does not close the notice"

# A game on the built-in questions: one asked and answered wrong, then back to the menu.
click 4807 2527  # Új játék
next_ready "$work/ready.png" || fail "the next-question button never came up"
correct="$(ask)"
answer "$(other "$correct")" "$correct"
wait_for_colour "$work/wrong.png" "$(px 1440)" 0 721 150 lime 10 0.05 || fail "no wrong-answer screen"
xdotool key Escape
wait_for_no_colour "$work/menu.png" "$(px 1440)" 0 721 150 lime 10 0.001 ||
  fail "the wrong-answer screen did not lead back to the menu"

click 4867 6187  # Kilépés
wait_for_game_end 60 || fail "the game did not end after Kilépés"
[[ $GAME_STATUS -eq 0 ]] || fail "exit status $GAME_STATUS after the player ended the game"
echo "a faulty set at start: its notice on the menu, the built-in questions played, exit 0"
