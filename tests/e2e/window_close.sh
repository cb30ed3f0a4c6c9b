#!/usr/bin/env bash
# The game ended from outside, as desktops end it, under a window manager: the window destroyed
# right after a hover or a click (20 times, 0 to 0.3 s after it, in a window and full screen),
# and SIGTERM or SIGINT at the menu, during the new game's opening wait and with a question being
# revealed. Every time the game ends by itself, with status 0, nothing on standard error but the
# sound library's complaints, and no state file left, as a close ends it.
# Usage: window_close.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"
source "$here/game_driver.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

copy_game "$game_dir"
start_xvfb 1280x720
start_window_manager

# Starts the game (with any options) and waits for its menu; sets WINDOW and the place of the
# screen's top left corner (LEFT, TOP) at 0.1 px per twip.
launch() {
  GAME_STDERR="$work/stderr.txt"
  (cd "$work" && exec ./tallerion "$@") 2>"$GAME_STDERR" &
  GAME_PID=$!
  wait_for_window || fail "no game window"
  WINDOW="$(xdotool search --onlyvisible --name '^Tallerion$' | head -1)"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  # Full screen the 4:3 screen has bars beside it; the 960 x 720 window is all screen.
  if [[ "$*" == *--window* ]]; then LEFT=$X TOP=$Y; else LEFT=160 TOP=0; fi
  wait_for_box "$work/menu.png" $((LEFT + 260)) $((TOP + 50)) 440 100 'r + g + b > 120' ||
    fail "no menu"
}
# Waits for the game's own end and checks it was a quiet one. Usage: ended_well WHAT
ended_well() {
  local from=$SECONDS
  # A close that hangs never ends; one that works takes a second or two with the leak check
  # at exit, some more on a loaded machine.
  wait_for_game_end 10 || fail "$1: the game did not end within 10 s"
  SLOWEST=$((SECONDS - from > SLOWEST ? SECONDS - from : SLOWEST))
  [[ $GAME_STATUS -eq 0 ]] || fail "$1: exit status $GAME_STATUS: $(game_errors)"
  [[ -z "$(game_errors)" ]] || fail "$1: the game said: $(game_errors)"
  local f
  for f in tart.ker jovalasz.xxx volt.hlp hoho.hel; do
    [[ ! -e "$work/$f" ]] || fail "$1: $f is left"
  done
}
SLOWEST=0

# "Új játék" at 4807,2527 twips: a hover lights it, a click starts a game and its opening wait.
for run in $(seq 0 19); do
  mode=(--window)
  ((run % 4 < 2)) || mode=()
  launch "${mode[@]}"
  xdotool mousemove $((LEFT + 480)) $((TOP + 252))
  input=hover
  if ((run % 2)); then
    xdotool click 1
    input=click
  fi
  # 0 to 0.3 s, spread over the runs.
  delay="$(printf '0.%03d' $((run * 47 % 301)))"
  sleep "$delay"
  xdotool windowclose "$WINDOW"
  ended_well "window ${mode[*]:-full screen} destroyed $delay s after a $input"
done
closes_slowest=$SLOWEST

# Signals, as a desktop's logout sends them.
SLOWEST=0
launch --window
kill -TERM "$GAME_PID"
ended_well "SIGTERM at the menu"
launch --window
xdotool mousemove $((LEFT + 480)) $((TOP + 252)) click 1
kill -TERM "$GAME_PID"
ended_well "SIGTERM in the new game's opening wait"
launch
xdotool mousemove $((LEFT + 480)) $((TOP + 252)) click 1
next_ready "$work/ready.png" || fail "the next-question button never came up"
click 1207 3307  # Következő
wait_until has_content "$work/jovalasz.xxx" || fail "no question after $(waited) s"
kill -INT "$GAME_PID"
ended_well "SIGINT while a question is revealed"
echo "20 windows destroyed after input, each game ended at once with status 0 (slowest" \
  "${closes_slowest} s); SIGTERM and SIGINT at the menu, in a wait and in a question likewise" \
  "(slowest ${SLOWEST} s)"
