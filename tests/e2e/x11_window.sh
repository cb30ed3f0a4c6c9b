#!/usr/bin/env bash
# The game's window on X11 (a private Xvfb, no window manager): leaving full screen gives the
# window a minimum size of 320 x 240 in WM_NORMAL_HINTS; F11 back to a window returns to the size
# and place the player last gave it; a window destroyed from outside ends the game as a close
# does (status 0, nothing on standard error); a lost display ends it with one line, no crash.
# Usage: x11_window.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints a window's place and size as "x y width height".
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}'
}
# Waits until a window has the given geometry. Usage: wait_geometry ID "x y w h"
has_geometry() { [[ "$(geometry "$1")" == "$2" ]]; }
wait_geometry() {
  wait_until has_geometry "$1" "$2" && return 0
  echo "after $(waited) s the window is at $(geometry "$1"), not $2" >&2
  return 1
}
copy_game "$game_dir"
start_game || fail "no game window"
window="$(xdotool search --onlyvisible --name '^Tallerion$' | head -1)"
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
xdotool mousemove 640 500

# The first F11 leaves full screen for the default window: 4:3 inside the 1280 x 720 screen with
# room for a title bar (40 px), in the middle.
xdotool key F11
wait_geometry "$window" "187 40 906 680" || fail "F11 did not give the default window"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 320 by 240' ||
  fail "no minimum size in WM_NORMAL_HINTS: $(xprop -id "$window" WM_NORMAL_HINTS)"

# The player's own size and place survive a trip to full screen and back.
xdotool windowsize "$window" 500 400 windowmove "$window" 30 40
wait_geometry "$window" "30 40 500 400" || fail "the window could not be resized"
xdotool key F11 key F11
# Events come in order: once "Új játék" lights up under the pointer, both F11s have been handled.
# In a 500 x 400 window the 4:3 screen is 500 x 375 from y 52, at 0.0521 px per twip.
xdotool mousemove 280 184
wait_for_box "$work/hover.png" 265 177 30 10 'b - r > 50' || fail "no hover in the small window"
[[ "$(geometry "$window")" == "30 40 500 400" ]] ||
  fail "back from full screen at $(geometry "$window"), not where the player left it"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 320 by 240' ||
  fail "the minimum size was lost on the way back"

# Destroyed from outside, as a crashed window manager or a tool would: a quiet end, status 0.
xdotool windowclose "$window"
wait_for_game_end || fail "the game went on without its window"
status=$GAME_STATUS
[[ $status -eq 0 ]] || fail "exit status $status after the window was destroyed: $(game_errors)"
[[ -z "$(game_errors)" ]] || fail "the destroyed window left words on standard error: $(game_errors)"
kill "$XVFB_PID"
wait "$XVFB_PID" || true

# The display goes away under the game.
start_game || fail "no game window"
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu the second time"
kill "$XVFB_PID"
wait_for_game_end || fail "the game went on without its display"
status=$GAME_STATUS
errors="$(game_errors)"
(( status != 0 && status < 128 )) || fail "exit status $status when the display was lost: $errors"
[[ "$errors" == "tallerion: the connection to the display was lost." ]] ||
  fail "not one clear line when the display was lost: $errors"
echo "minimum size held, window restored, destroyed window: status 0, lost display: one line"
