#!/usr/bin/env bash
# The game installed under a DESTDIR as a package would install it: the desktop entry and the
# metainfo pass their validators, a state folder that cannot be made is one clear line and a
# non-zero exit, and the installed game, played from the keyboard under Xvfb, keeps its state
# files in the player's state folder and nowhere else.
# Usage: installed.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1"
build_dir="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
[[ -n "${KEEP_E2E:-}" ]] && CLEANUP_DIRS=() && echo "kept $work"
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" "$cmake" --install "$build_dir" --prefix /usr >/dev/null
touch "$work/installed.stamp"
usr="$root/usr"
id=hu.tallerion.Tallerion

# The layout.
[[ -x "$usr/bin/tallerion" ]] || fail "no program in bin/"
(( $(ls "$usr/share/tallerion"/*.wav | wc -l) == 14 )) || fail "not the 14 WAV files in share/tallerion"
[[ -f "$usr/share/tallerion/pictures/title-logo.svg" ]] || fail "no pictures in share/tallerion"
[[ -f "$usr/share/tallerion/minta-kerdesek.csv" ]] || fail "no sample question set in share/tallerion"
[[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon"
[[ -f "$usr/share/man/man6/tallerion.6" ]] || fail "no man page"
if command -v man >/dev/null; then
  ! man -l "$usr/share/man/man6/tallerion.6" 2>&1 >/dev/null | grep . || fail "the man page has faults"
fi

# The validators.
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q '^Name\[hu\]=' "$usr/share/applications/$id.desktop" || fail "no Hungarian name"
grep -q '^Comment\[hu\]=' "$usr/share/applications/$id.desktop" || fail "no Hungarian comment"

# A state folder that cannot be made: one line, exit status 1, before any window.
touch "$work/not-a-folder"
set +e
message="$(env -u DISPLAY XDG_STATE_HOME="$work/not-a-folder/state" HOME="$work/home" \
  "$usr/bin/tallerion" 2>&1 >/dev/null)"
status=$?
set -e
(( status == 1 )) || fail "exit status $status for a state folder that cannot be made"
[[ "$(wc -l <<<"$message")" == 1 ]] || fail "not one line: $message"
grep -q '^tallerion: cannot create the state folder .*not-a-folder/state/tallerion' <<<"$message" ||
  fail "unclear message: $message"
[[ ! -e "$work/home" ]] || fail "the home folder was touched"

# The installed game, started from an unrelated folder, played by keys.
mkdir -p "$work/cwd" "$work/home"
state="$work/state/tallerion"
start_xvfb 1280x720
(cd "$work/cwd" && exec env XDG_STATE_HOME="$work/state" HOME="$work/home" "$usr/bin/tallerion") \
  2>"$work/stderr.txt" &
GAME_PID=$!
wait_for_window
[[ -d "$state" ]] || fail "the state folder was not created"
window="$(xdotool search --onlyvisible --name '^Tallerion$' | head -1)"
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
for _ in $(seq 50); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"

px() { echo $((160 + $1 / 10)); }
py() { echo $(($1 / 10)); }
key() { xdotool key "$@"; }
wait_for_file() {
  for _ in $(seq 150); do [[ -s "$1" ]] && return 0; sleep 0.1; done
  return 1
}
next_ready() {
  wait_for_colour "$work/ready.png" "$(px 400)" "$(py 3100)" 160 40 white 8 0.05
}

wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
# The pointer on the black bar beside the screen: no entry is under it.
xdotool mousemove 20 20
sleep 0.3
key Down Return  # Új játék
wait_for_file "$state/tart.ker" || fail "no state files in the state folder after a new game"
next_ready || fail "the next-question button never came up"
key Return  # Következő
wait_for_file "$state/jovalasz.xxx" || fail "no question after Enter"
# A question of a dozen letters whitens some 0.5 % of its box.
wait_for_colour "$work/question.png" "$(px 1080)" "$(py 4200)" 745 60 white 10 0.004 ||
  fail "no question text on screen"
key "$(head -c 1 "$state/jovalasz.xxx" | tr 'A-D' 'a-d')"
wait_for_colour "$work/continue.png" "$(px 1800)" "$(py 4560)" 637 61 cyan 10 0.02 ||
  fail "no continue screen after the right answer by its letter"
[[ "$(cat "$state/tart.ker")" == " 1 "$'\r' ]] || fail "tart.ker holds $(od -c "$state/tart.ker")"
key Return  # Tovább
next_ready || fail "Enter did not continue"
key Return  # Következő
wait_for_file "$state/jovalasz.xxx" || fail "no second question"
wait_for_colour "$work/question2.png" "$(px 1080)" "$(py 4200)" 745 60 white 10 0.004 ||
  fail "no second question on screen"
key Tab Return  # the highlight on "Megállok", then Enter: stop and take the prize
wait_for_colour "$work/result.png" 160 0 960 73 lime 10 0.05 || fail "no result screen after Megállok"
key Escape  # back to the menu
wait_for_no_colour "$work/menu-again.png" 160 0 960 73 lime 10 0.001 || fail "no menu after Esc"
kill -0 "$GAME_PID" || fail "the game ended by itself"

# Nothing but the state folder was written to.
[[ -z "$(ls -A "$work/cwd")" ]] || fail "files in the working directory: $(ls -A "$work/cwd")"
# The sound system's client keeps its own files under HOME; the game writes none there.
in_home="$(find "$work/home" -type f -not -path "$work/home/.config/pulse/*")"
[[ -z "$in_home" ]] || fail "files in HOME: $in_home"
written="$(find "$root" -newer "$work/installed.stamp")"
[[ -z "$written" ]] || fail "written into the install tree: $written"
echo "installed tree valid; played by keys from $state: $(ls "$state" | tr '\n' ' ')"
