#!/usr/bin/env bash
# Question-set files dropped on the real window through the window system's drag and drop: a
# faulty file shows its faults on the menu until a key, a good one puts its name on the menu's
# bottom line. Usage: drop_file.sh GAME_DIR XDND_DROP
set -euo pipefail
game_dir="$1"
drop_tool="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

copy_game "$game_dir"
{
  printf 'szint;kérdés;A;B;C;D;helyes\r\n'
  for level in $(seq 15); do
    printf '%d;Melyik szám a(z) %d. ?;egy;%d;száz;ezer;B\r\n' "$level" "$level" "$level"
  done
} >"$work/own.csv"
printf 'szint;kérdés;A;B;C;D;helyes\r\n1;Mi ?;a;b;c;d;E\r\n' >"$work/bad.csv"

# 16:9, so the 4:3 menu is pillarboxed: 0.1 px per twip, 160 px bars left and right.
start_game || fail "no game window"
xdotool mousemove 5 5
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
window="$(xdotool search --onlyvisible --name '^Tallerion$' | head -n 1)"

# Drops a file (or with --text, a piece of text) in the middle of the window.
drop() {
  ASAN_OPTIONS=detect_leaks=0 "$drop_tool" "${@:1:$#-1}" "$window" 640 360 "${@: -1}" \
    $((E2E_DEADLINE - SECONDS)) >/dev/null
}

# The notice's panel right of its list of faults (short lines, as many as the notice holds), and
# the bottom line where an own set is named.
panel=(620 320 360 140)
line=(400 680 480 26)
[[ $(colour_share "$work/menu.png" "${line[@]}" white 10) == 0 ]] ||
  fail "the built-in bank names a set on the menu"

drop "$work/bad.csv" || fail "the window took no drop"
wait_for_colour "$work/notice.png" "${panel[@]}" 'rgb(12,16,64)' 3 0.95 ||
  fail "a faulty file shows no notice"
xdotool key Return
wait_for_share "$work/closed.png" "${panel[@]}" 'rgb(12,16,64)' 3 '<= 0.6' ||
  fail "a key does not close the notice"
[[ $(colour_share "$work/closed.png" "${line[@]}" white 10) == 0 ]] ||
  fail "a faulty file was taken"

drop "$work/own.csv" || fail "the window took no drop"
wait_for_colour "$work/own.png" "${line[@]}" white 10 0.03 ||
  fail "a good file is not named on the menu"
# Text dragged from an editor is no set: nothing changes, and the text is not kept.
drop --text "szint;kérdés" || fail "the window took no text drop"
wait_for_colour "$work/after-text.png" "${line[@]}" white 10 0.03 || fail "a text drop dropped the set"
(($(echo "$(colour_share "$work/after-text.png" "${panel[@]}" 'rgb(12,16,64)' 3) < 0.6" | bc -l))) ||
  fail "a text drop shows a notice"
# A desktop's logout: the game ends as a close ends it, and the leak checker has its say.
kill -TERM "$GAME_PID"
wait_for_game_end || fail "the game did not end on SIGTERM"
[[ $GAME_STATUS -eq 0 ]] || fail "exit status $GAME_STATUS after SIGTERM"
! grep -q 'LeakSanitizer' "$work/stderr.txt" || fail "leaks: $(cat "$work/stderr.txt")"
echo "drops: a faulty file shows its faults until a key; a good one is named on the menu;" \
  "text is passed over and not kept"
