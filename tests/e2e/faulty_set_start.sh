#!/usr/bin/env bash
# The real game started with a faulty question set, as a file manager's "Open with" starts it:
# the faults go to standard error, the game opens on the menu with the notice that a drop shows,
# a key closes it, the built-in questions are played. Then the menu's link opens the file
# chooser of a fake desktop portal on a private session bus, in front of the game's window, and
# the set chosen there is named on the menu; the player's own exit ends the program with status
# 0. Usage: faulty_set_start.sh GAME_DIR FAKE_FILE_PORTAL
set -euo pipefail
game_dir="$1"
fake_portal="$2"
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

{
  printf 'szint;kérdés;A;B;C;D;helyes\r\n'
  for level in $(seq 15); do
    printf '%d;Melyik szám a(z) %d. ?;egy;%d;száz;ezer;B\r\n' "$level" "$level" "$level"
  done
} >"$work/sajat.csv"

# A session bus of the test's own, with nothing on it but the fake portal: it answers with
# sajat.csv and prints what it was asked.
cat >"$work/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:dir=$work</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
CONF
coproc BUS { exec dbus-daemon --config-file="$work/bus.conf" --nofork --print-address 2>/dev/null; }
read -r -t 30 -u "${BUS[0]}" DBUS_SESSION_BUS_ADDRESS || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS
bus_pid=$BUS_PID
mkfifo "$work/portal.fifo"
ASAN_OPTIONS=detect_leaks=0 "$fake_portal" "$work/sajat.csv" >"$work/portal.fifo" &
portal_pid=$!
trap 'stop_job "$portal_pid"; stop_job "$bus_pid"; cleanup' EXIT
exec {portal}<"$work/portal.fifo"
read -r -t 30 -u "$portal" said && [[ $said == ready ]] || fail "the fake portal did not start"

start_game "rossz kérdések.csv" || fail "no game window"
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

# The link under the entries, from the keyboard: Up from no highlight reaches it last.
xdotool key Up Return
wait_for_colour "$work/chosen.png" "${line[@]}" white 10 0.03 ||
  fail "the set chosen in the file chooser is not named on the menu"
window="$(xdotool search --onlyvisible --name '^Tallerion$' | head -n 1)"
read -r -t 30 -u "$portal" parent || fail "the portal was not asked"
[[ $parent == "parent=x11:$(printf '%x' "$window")" ]] ||
  fail "the chooser's parent is not the game's window ($window): $parent"
read -r -t 30 -u "$portal" title && read -r -t 30 -u "$portal" options || fail "no request read"
[[ $title == "title=Saját kérdések megnyitása" ]] || fail "the chooser's title: $title"
[[ $options == *"'text/csv'"*"'application/vnd.oasis.opendocument.spreadsheet'"* ]] ||
  fail "no set formats in the chooser's filters: $options"

click 4867 6187  # Kilépés
wait_for_game_end 60 || fail "the game did not end after Kilépés"
[[ $GAME_STATUS -eq 0 ]] || fail "exit status $GAME_STATUS after the player ended the game"
echo "a faulty set at start: its notice, the built-in questions played; a set from the chooser; exit 0"
