#!/usr/bin/env bash
# The real game under Xvfb: the menu's "Név megadása" opens the name entry, a name typed with
# the keyboard appears in the box exactly as the game paints that name, and the button stores
# it in name.szl as UTF-8 with CR LF.
# Usage: name_entry.sh GAME_DIR PAINT_SCREEN
set -euo pipefail
game_dir="$1"
paint_screen="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
cp -r "$game_dir"/. "$work"/
rm -f "$work/name.szl"
name='Kővári Űrsula'

# The box as the game paints it with this name and with a near miss, at the window's size.
"$paint_screen" --size 1280x720 --pictures "$work/pictures" --type "$name" Form2 \
  "$work/painted-name.png" >/dev/null
"$paint_screen" --size 1280x720 --pictures "$work/pictures" --type 'Kovari Ursula' Form2 \
  "$work/painted-miss.png" >/dev/null

# 16:9: the 4:3 screens sit at scale 0.1 px per twip between 160 px bars.
start_game || fail "no game window"
xdotool mousemove 5 5
wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"

# "Név megadása": Label4 at 2400,4440 twips, 4755 x 600.
xdotool mousemove 637 474 click 1
# Text1 at 3240,3960 twips, 3135 x 405: on screen 484,396, 313 x 40; purple at its left end.
wait_for_box "$work/form2.png" 490 405 8 20 'r > 90 && g < 50 && b > 90' ||
  fail "the name entry did not come up"
xtype "$name"

# The inside of the box, less its border. The painted box shows its caret, so the shots go on
# until one catches the blinking caret on.
inside() { convert "$1" -crop 305x34+488+399 +repage "$2"; }
inside "$work/painted-name.png" "$work/want-name.png"
inside "$work/painted-miss.png" "$work/want-miss.png"
differing() { compare -metric AE -fuzz 20% "$1" "$2" null: 2>&1 || true; }
shows_name() {
  import -window root "$work/typed.png"
  inside "$work/typed.png" "$work/got.png"
  same=$(differing "$work/got.png" "$work/want-name.png")
  ((same < 30))
}
wait_until shows_name ||
  fail "after $(waited) s the box does not show the typed name ($same pixels differ)"
# Only the accents tell these apart: the check sees them.
other=$(differing "$work/got.png" "$work/want-miss.png")
(( other > 60 )) || fail "the check cannot tell the name from one without accents ($other pixels)"

# "Vissza": Command1 at 3960,5880 twips, 1935 x 495.
xdotool mousemove 652 612 click 1
wait_until has_content "$work/name.szl" || fail "no name.szl after $(waited) s"
printf '%s\r\n' "$name" | cmp -s - "$work/name.szl" ||
  fail "name.szl holds $(od -c "$work/name.szl" | head -3)"
echo "typed name shown in the box ($same pixels off the painted one, $other for a near miss)," \
  "stored as UTF-8 with CR LF"
