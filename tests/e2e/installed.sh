#!/usr/bin/env bash
# The game installed under a DESTDIR as a package would install it, in both layouts: the plain
# one of `cmake --install` (bin/, share/tallerion/) and Debian's for games (games/,
# share/games/tallerion/). The program finds its data from its own place in each, and names
# every folder it tried when there is none; --help, --version and an unknown option answer in
# English or Hungarian without a window; the desktop entry and the metainfo pass their
# validators; a state folder that cannot be made is one clear line and a non-zero exit; and the
# installed game, played from the keyboard under Xvfb, keeps its state files in the player's
# state folder and nowhere else.
# Usage: installed.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake="$1"
build_dir="$2"
source_dir="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

work="$(mktemp -d)"
CLEANUP_DIRS+=("$work")
[[ -n "${KEEP_E2E:-}" ]] && CLEANUP_DIRS=() && echo "kept $work"
fail() { echo "FAIL: $*" >&2; exit 1; }

plain="$work/plain"
DESTDIR="$plain" "$cmake" --install "$build_dir" --prefix /usr >/dev/null
# Debian's layout is the same tree with the program in games/ and its data in share/games/ (as
# debian/rules asks CMake for it); the packages themselves are built by scripts/package.sh.
root="$work/root"
cp -a "$plain" "$root"
mv "$root/usr/bin" "$root/usr/games"
mkdir "$root/usr/share/games"
mv "$root/usr/share/tallerion" "$root/usr/share/games/tallerion"
touch "$work/installed.stamp"
usr="$root/usr"
program="$usr/games/tallerion"
id=hu.tallerion.Tallerion

# The layout.
[[ -x "$plain/usr/bin/tallerion" ]] || fail "no program in bin/"
(( $(ls "$plain/usr/share/tallerion"/*.wav | wc -l) == 14 )) ||
  fail "not the 14 WAV files in share/tallerion"
[[ -f "$plain/usr/share/tallerion/pictures/title-logo.svg" ]] || fail "no pictures in share/tallerion"
[[ -n "$(find "$plain/usr/lib" -path '*/tallerion/class-vote.so')" ]] ||
  fail "no class vote module in lib/tallerion"
for sample in minta-kerdesek.csv minta-kerdesek.xlsx; do
  [[ -f "$plain/usr/share/tallerion/$sample" ]] || fail "no sample question set $sample in share/tallerion"
done
[[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon"
for size in 16 24 32 48; do
  [[ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x$size/apps/$id.png")" == \
    "${size}x$size" ]] || fail "no ${size}x$size icon"
done
[[ -f "$usr/share/locale/hu/LC_MESSAGES/tallerion.mo" ]] || fail "no Hungarian messages"
[[ -f "$usr/share/man/man6/tallerion.6" ]] || fail "no man page"
[[ -f "$usr/share/man/hu/man6/tallerion.6" ]] || fail "no Hungarian man page"
if command -v man >/dev/null; then
  for page in "$usr/share/man/man6/tallerion.6" "$usr/share/man/hu/man6/tallerion.6"; do
    ! LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null | grep . ||
      fail "$page has faults"
  done
fi

# Runs the program without any display: prints its exit status, then what it wrote to standard
# output and to standard error, each behind a marker line.
run() {
  local out err status
  out="$(mktemp -p "$work")" err="$(mktemp -p "$work")"
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$out" 2>"$err"
  status=$?
  set -e
  printf '%s\n--out\n%s\n--err\n%s\n' "$status" "$(cat "$out")" "$(cat "$err")"
}
status_of() { head -1 <<<"$1"; }
out_of() { sed -n '/^--out$/,/^--err$/p' <<<"$1" | sed '1d;$d'; }
err_of() { sed -n '/^--err$/,$p' <<<"$1" | sed '1d'; }

# Found from its own place in both layouts: without a display the program gets as far as the
# window, and says that it needs one.
for layout in "$plain/usr/bin/tallerion" "$program"; do
  answer="$(run env XDG_STATE_HOME="$work/probe" HOME="$work/probe" "$layout")"
  grep -q '^tallerion: .*xvfb-run' <<<"$(err_of "$answer")" ||
    fail "$layout did not get as far as the window: $(err_of "$answer")"
done
# Without its data, one line naming every folder it tried, and exit status 1.
mkdir -p "$work/lonely/usr/games"
cp "$program" "$work/lonely/usr/games/"
answer="$(run "$work/lonely/usr/games/tallerion")"
(( $(status_of "$answer") == 1 )) || fail "exit status $(status_of "$answer") without data"
message="$(err_of "$answer")"
[[ "$(wc -l <<<"$message")" == 1 ]] || fail "not one line without data: $message"
for folder in usr/games usr/share/tallerion usr/share/games/tallerion; do
  grep -qF "$work/lonely/$folder" <<<"$message" || fail "$folder not named: $message"
done

# The command line, in English and in Hungarian, never opening a window.
version="$(sed -n '1s/^tallerion (\(.*\)).*/\1/p' "$source_dir/debian/changelog")"
check_answer() {  # name, expected status, stdout pattern, stderr pattern ("" for empty), command
  local name="$1" want="$2" out_pattern="$3" err_pattern="$4" answer
  shift 4
  answer="$(run "$@")"
  (( $(status_of "$answer") == want )) || fail "$name: exit status $(status_of "$answer")"
  if [[ -z "$out_pattern" ]]; then
    [[ -z "$(out_of "$answer")" ]] || fail "$name: printed $(out_of "$answer")"
  else
    grep -q "$out_pattern" <<<"$(out_of "$answer")" || fail "$name: printed $(out_of "$answer")"
  fi
  if [[ -z "$err_pattern" ]]; then
    [[ -z "$(err_of "$answer")" ]] || fail "$name: said $(err_of "$answer")"
  else
    [[ "$(err_of "$answer" | wc -l)" == 1 ]] || fail "$name: not one line: $(err_of "$answer")"
    grep -q "$err_pattern" <<<"$(err_of "$answer")" || fail "$name: said $(err_of "$answer")"
  fi
}
english=(env LC_ALL=C.UTF-8 LANGUAGE= "$program")
hungarian=(env LC_ALL=C.UTF-8 LANGUAGE=hu "$program")
check_answer "--help" 0 '^Usage: tallerion' "" "${english[@]}" --help
check_answer "--help in Hungarian" 0 '^Használat: tallerion' "" "${hungarian[@]}" --help
check_answer "--version" 0 "^Tallerion $version\$" "" "${english[@]}" --version
check_answer "--version in Hungarian" 0 '^Licenc: GPL-3.0-or-later' "" "${hungarian[@]}" --version
check_answer "unknown option" 2 "" "^tallerion: unknown option '--bogus'" "${english[@]}" --bogus
check_answer "unknown option in Hungarian" 2 "" '^tallerion: ismeretlen kapcsoló: „--bogus”' \
  "${hungarian[@]}" --bogus

# The sample sets as installed pass the game's own check, the workbook as the CSV.
for sample in minta-kerdesek.csv minta-kerdesek.xlsx; do
  check_answer "the check of $sample" 0 'the set can be played' "" "${english[@]}" \
    --check-questions "$usr/share/games/tallerion/$sample"
done

# The validators.
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q '^Name\[hu\]=' "$usr/share/applications/$id.desktop" || fail "no Hungarian name"
grep -q '^Comment\[hu\]=' "$usr/share/applications/$id.desktop" || fail "no Hungarian comment"

# A state folder that cannot be made: one line, exit status 1, before any window.
touch "$work/not-a-folder"
set +e
message="$(env -u DISPLAY XDG_STATE_HOME="$work/not-a-folder/state" HOME="$work/home" \
  "$program" 2>&1 >/dev/null)"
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
GAME_STDERR="$work/stderr.txt"
# With the class vote, whose server is a module the installed program finds in its library
# folder.
(cd "$work/cwd" &&
  exec env XDG_STATE_HOME="$work/state" HOME="$work/home" "$program" --class-vote=127.0.0.1:0) \
  >"$work/stdout.txt" 2>"$GAME_STDERR" &
GAME_PID=$!
wait_for_window || fail "no game window"
class_vote_line() { grep -q '^Class vote: http://127\.0\.0\.1:' "$work/stdout.txt"; }
wait_until class_vote_line ||
  fail "no class vote from the installed module: $(cat "$work/stdout.txt" "$GAME_STDERR")"
[[ -d "$state" ]] || fail "the state folder was not created"
window="$(xdotool search --onlyvisible --name '^Tallerion$' | head -1)"
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
# The icon is set just after the window is made, so it may come after the window is seen.
wait_until has_icon || fail "the window has no icon after $(waited) s; the game said: $(cat "$work/stderr.txt")"

px() { echo $((160 + $1 / 10)); }
py() { echo $(($1 / 10)); }
key() { xdotool key "$@"; }
wait_for_file() { wait_until has_content "$1"; }
next_ready() {
  wait_for_colour "$work/ready.png" "$(px 400)" "$(py 3100)" 160 40 white 8 0.05
}

wait_for_box "$work/menu.png" 420 50 440 100 'r + g + b > 120' || fail "no menu"
# The pointer on the black bar beside the screen: no entry is under it. The game takes the
# motion before the keys, as the X server sends them in order.
xdotool mousemove 20 20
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
game_running || fail "the game ended by itself"

# Nothing but the state folder was written to.
[[ -z "$(ls -A "$work/cwd")" ]] || fail "files in the working directory: $(ls -A "$work/cwd")"
# The sound system's client keeps its own files under HOME; the game writes none there.
in_home="$(find "$work/home" -type f -not -path "$work/home/.config/pulse/*")"
[[ -z "$in_home" ]] || fail "files in HOME: $in_home"
written="$(find "$root" -newer "$work/installed.stamp")"
[[ -z "$written" ]] || fail "written into the install tree: $written"
echo "installed tree valid; played by keys from $state: $(ls "$state" | tr '\n' ' ')"
