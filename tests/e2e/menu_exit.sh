#!/usr/bin/env bash
# The real game under Xvfb, as a player meets it: the menu comes up full screen, "Kilépés"
# turns red under the mouse, a click on it ends the program after its 3 s sound, and the
# state files are gone.
# Usage: menu_exit.sh GAME_DIR (the folder holding tallerion, its WAV files and pictures/)
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
cp -r "$game_dir"/. "$work"/
for f in tart.ker jovalasz.xxx name.szl volt.hlp hoho.hel hoho1.hel hoho2.hel hoho3.hel \
         hohoh.hel kozi.yyy xxx.xxx xyx.xxx; do
  printf '0\r\n' >"$work/$f"
done

# 16:9, so the 4:3 menu is pillarboxed: scale 0.1 px per twip, 160 px bars left and right.
fail() { echo "FAIL: $*" >&2; exit 1; }

start_game || fail "no game window"
xdotool mousemove 5 5
# The first frame: the title picture above the menu.
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"

read -r r g b < <(mean_rgb "$work/menu.png" 20 300 100 100)
[[ $r -lt 8 && $g -lt 8 && $b -lt 8 ]] || fail "the bar left of the menu is not black ($r $g $b)"
# "Kilépés": Label5 at 2520,5880 twips, 4695 x 615: on screen x 412..881, y 588..649.
read -r r0 g0 b0 < <(mean_rgb "$work/menu.png" 580 590 140 26)
[[ $r0 -gt 40 && $((r0 - g0)) -lt 25 ]] || fail "Kilépés is not white on its bar ($r0 $g0 $b0)"

xdotool mousemove 647 605
wait_for_box "$work/hover.png" 580 590 140 26 'r - g > 30' ||
  fail "Kilépés did not turn red under the mouse"

start=$(date +%s.%N)
xdotool click 1
wait_for_game_end || fail "the game did not end after Kilépés"
status=$GAME_STATUS
elapsed=$(echo "$(date +%s.%N) - $start" | bc)
[[ $status -eq 0 ]] || { cat "$work/stderr.txt" >&2; fail "exit status $status"; }
(( $(echo "$elapsed >= 2.9" | bc) )) || fail "the game ended after $elapsed s, before its 3 s sound"

for f in tart.ker jovalasz.xxx name.szl volt.hlp hoho.hel hoho1.hel hoho2.hel hoho3.hel \
         hohoh.hel kozi.yyy; do
  [[ ! -e "$work/$f" ]] || fail "$f is still there"
done
[[ -e "$work/xxx.xxx" && -e "$work/xyx.xxx" ]] || fail "the scratch files were removed"
echo "menu shown, hover red, exit after ${elapsed} s, state files removed"
