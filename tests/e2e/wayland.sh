#!/usr/bin/env bash
# The real game as a native Wayland client (SDL_VIDEODRIVER=wayland) of Weston, whose x11 back
# end shows its output in the test's own Xvfb: a window that cannot be drawn in ends the game
# with one line; otherwise the menu is drawn full screen, a click starts a game, F11 gives a window
# with a title bar, and its close button ends the game with status 0. A compositor that goes away
# ends the game with one line.
# Usage: wayland.sh GAME_DIR
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"
source "$here/game_driver.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

copy_game "$game_dir"
# A strip below Weston's output, for its pointer to leave by (weston_pointer_to).
start_xvfb 1280x760
start_weston 1280x720
# The Wayland stack under the game (SDL's Wayland driver, libdecor and its plugin, Mesa's GL that
# presents the window) keeps memory to the end, partly in modules already unloaded then, which
# the leak checker cannot name to pass over; the game's own code is leak-checked on X11.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Without SDL's texture the Wayland driver has no surface to draw in: the game says so in one
# line and ends, rather than playing its music with no window.
set +e
(cd "$work" && SDL_VIDEODRIVER=wayland SDL_FRAMEBUFFER_ACCELERATION=0 timeout $((E2E_DEADLINE - SECONDS)) ./tallerion) \
  2>"$work/stderr.txt"
status=$?
set -e
errors="$(grep -v '^ALSA lib' "$work/stderr.txt" || true)"
[[ $status -eq 1 && "$errors" == "tallerion: cannot draw in a window of the wayland video driver."* &&
   $(wc -l <<<"$errors") -eq 1 ]] || fail "a window that cannot be drawn in gave status $status: $errors"

(cd "$work" && SDL_VIDEODRIVER=wayland exec ./tallerion) 2>"$work/stderr.txt" &
GAME_PID=$!

# The menu's golden title, full screen on the compositor's output: black bars left and right
# where Weston's grey wallpaper would be.
wait_for_colour "$work/menu.png" 300 60 680 110 'rgb(240,180,60)' 20 0.1 ||
  { cat "$work/stderr.txt" >&2; fail "no menu on the Wayland output"; }
read -r r g b < <(mean_rgb "$work/menu.png" 20 300 100 100)
(( r + g + b < 20 )) || fail "the menu is not full screen: ($r $g $b) beside it"

# "Új játék" turns light blue under the pointer once the game takes pointer input; then a click
# on it brings the game screen up with its next-question button enabled.
weston_pointer_to "$(px 4807)" "$(py 2527)"
wait_for_box "$work/hover.png" 580 238 120 26 'b - r > 50' || fail "Új játék did not take the hover"
xdotool click 1
next_ready "$work/game.png" || fail "a click on Új játék started no game"

# F11 leaves full screen: Weston's grey wallpaper shows beside a 960 x 720 window, which has the
# title bar of its decorations (libdecor), the close button at its right end.
xdotool key F11
wait_for_box "$work/window.png" 1200 300 60 300 'r > 90 && r < 180 && r - b < 25' ||
  fail "F11 did not leave full screen"
# The title bar is near black, broken only by its short title and buttons; the panel and the
# wallpaper beside it are lighter greys. Its right end is where the first dark run ends.
row=20
title_end=$(convert "$work/window.png" -crop "1280x1+0+$row" +repage txt:- |
  awk -F'[,:() ]+' '/^[0-9]/ && $4 + $5 + $6 < 40 && !done {
    if (last != "" && $1 - last > 40) done = 1; else last = $1
  } END { print last }')
[[ -n "$title_end" ]] || fail "the window has no title bar"
weston_pointer_to $((title_end - 15)) "$row"
xdotool click 1

wait_for_game_end || fail "the close button did not end the game"
status=$GAME_STATUS
[[ $status -eq 0 ]] || { cat "$work/stderr.txt" >&2; fail "exit status $status"; }

# The compositor goes away under the game: one line, status 1, not the quiet end of a close.
(cd "$work" && SDL_VIDEODRIVER=wayland exec ./tallerion) 2>"$work/stderr.txt" &
GAME_PID=$!
wait_for_colour "$work/menu2.png" 300 60 680 110 'rgb(240,180,60)' 20 0.1 || fail "no menu again"
kill -KILL "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
WESTON_PID=""
wait_for_game_end || fail "the game went on without its compositor"
status=$GAME_STATUS
errors="$(grep -v '^ALSA lib' "$work/stderr.txt" || true)"
[[ $status -eq 1 && "$errors" == "tallerion: the connection to the display was lost." ]] ||
  fail "the compositor's end gave status $status: $errors"
echo "menu drawn, game started, window closed with status 0, lost compositor told, on Wayland"
