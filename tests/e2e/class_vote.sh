#!/usr/bin/env bash
# The class vote on loopback: the real game with --class-vote=127.0.0.1:0, one phone in Debian's
# headless Chromium voting through the page's buttons and nine more over HTTP. Seven vote B and
# three C; the chart shows 70 and 30, its header "10 szavazat". Bad requests meanwhile leave the
# game running, and once the game ends its port is closed.
# Usage: class_vote.sh GAME_DIR PHONE_BROWSER
set -euo pipefail
game_dir="$1"
phone_browser="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/x_session.sh"

fail() {
  [[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
  echo "FAIL: $*" >&2
  game_errors >&2 || true
  exit 1
}

copy_game "$game_dir"
start_xvfb 1280x720 || fail "no Xvfb"
GAME_STDERR="$work/stderr.txt"
(cd "$work" && exec ./tallerion --class-vote=127.0.0.1:0) >"$work/stdout.txt" 2>"$GAME_STDERR" &
GAME_PID=$!
has_address() { grep -qs '^Class vote: http://127\.0\.0\.1:[0-9]*/[A-HJ-NP-Z]\{6\}/$' "$work/stdout.txt"; }
wait_until has_address || fail "no 'Class vote:' line on standard output"
url="$(sed -n 's/^Class vote: //p' "$work/stdout.txt")"
port="${url#http://127.0.0.1:}"
port="${port%%/*}"
wait_for_window || fail "no game window"

# One phone in Chromium, waiting for the poll; it votes B.
python3 "$phone_browser" "$url" B "$work/phone" $((E2E_DEADLINE - SECONDS)) >"$work/browser.txt" 2>&1 &
BROWSER_PID=$!
trap 'kill "$BROWSER_PID" 2>/dev/null || true; cleanup' EXIT
# Nine more over HTTP, each with its cookie.
for n in 1 2 3 4 5 6 7 8 9; do
  curl -sf -o /dev/null -c "$work/phone$n.txt" "$url" || fail "phone $n could not join"
done
state() { curl -sf "${url}state"; }
joined() { [[ "$(state | python3 -c 'import json,sys; print(json.load(sys.stdin)["joined"])')" == 10 ]]; }
wait_until joined || fail "ten phones never joined: $(state)"
# The menu counts them.
xdotool mousemove 5 5

# Bad requests, each refused, the game running on.
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
[[ "$(status -X POST -d 'poll=1&answer=B' "${url}vote")" == 403 ]] || fail "a vote without a cookie was not refused"
[[ "$(status "http://127.0.0.1:$port/AAAAAA/state")" == 404 ]] || fail "a wrong code was not 404"
[[ "$(status --path-as-is "${url}../../etc/passwd")" == 404 ]] || fail "a path with ../ was not 404"
[[ "$(status -b "$work/phone1.txt" -d 'poll=1&answer=B' "${url}vote")" == 409 ]] ||
  fail "a vote with no poll open was not 409"
raw_request() {
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf '%b' "$1" >&3
  timeout 10 cat <&3 || true
  exec 3<&-
}
raw_request 'NONSENSE\r\n\r\n' >"$work/bad.txt"
grep -q '^HTTP/1.1 400' "$work/bad.txt" || fail "a malformed request line was not answered 400"

# A game, its first question, and the audience.
xdotool mousemove 641 253 click 1
wait_for_box "$work/ready.png" 200 310 160 40 'b > 120' || fail "the next-question button never became usable"
xdotool mousemove 281 331 click 1
wait_for_box "$work/question.png" 760 638 50 20 'r + g + b > 15' || fail "option D never showed"
xdotool mousemove 467 49 click 1
poll_open() { state | grep -q '"poll": [0-9]'; }
wait_until poll_open || fail "the phones never got the poll: $(state)"
poll="$(state | python3 -c 'import json,sys; print(json.load(sys.stdin)["poll"])')"
state | grep -q '"seconds_left": [1-9]' || fail "no seconds left in $(state)"
wait_for_colour "$work/countdown.png" 570 90 210 120 '#FFFFFF' 10 0.01 || fail "no countdown in the chart"
for n in 1 2 3 4 5 6; do
  [[ "$(status -b "$work/phone$n.txt" -d "poll=$poll&answer=B" "${url}vote")" == 204 ]] || fail "phone $n's vote was refused"
done
# Phone 7 votes B first and then changes to C: the last vote counts.
[[ "$(status -b "$work/phone7.txt" -d "poll=$poll&answer=B" "${url}vote")" == 204 ]] || fail "phone 7's vote was refused"
for n in 7 8 9; do
  [[ "$(status -b "$work/phone$n.txt" -d "poll=$poll&answer=C" "${url}vote")" == 204 ]] || fail "phone $n's vote was refused"
done
[[ "$(status -b "$work/phone1.txt" -d "poll=$poll&answer=E" "${url}vote")" == 400 ]] || fail "an unknown letter was not 400"
wait "$BROWSER_PID" || { cat "$work/browser.txt" >&2; fail "the browser phone did not vote"; }

# Every phone has voted: the vote closes at once and the chart comes after the poll's 4 seconds.
# 0.1 px a twip, 160 px bars: B (4680..5060) reaches y 2750 - 23.8 * 70 = 1084, C (5280..5660)
# 2750 - 23.8 * 30 = 2036; A and D have no bar.
wait_for_box "$work/chart.png" 636 112 20 8 'r - g > 100' || fail "no 70 % bar for B"
red() { read -r r g b < <(mean_rgb "$work/chart.png" "$@"); ((r - g > 100)); }
red 636 122 20 80 || fail "B's bar is not whole"
! red 636 96 20 6 || fail "B's bar is taller than 70 %"
red 696 208 20 60 || fail "no 30 % bar for C"
! red 696 192 20 6 || fail "C's bar is taller than 30 %"
! red 576 262 20 8 || fail "A has a bar"
! red 886 262 20 8 || fail "D has a bar"
# The header's count, orange, inside the frame's top.
wait_for_colour "$work/chart.png" 560 40 236 26 '#FF8000' 25 0.02 || fail "no vote count in the header"
[[ "$(status -b "$work/phone8.txt" -d "poll=$poll&answer=B" "${url}vote")" == 409 ]] || fail "a late vote was not refused"
[[ ! -e "$work/xxx.xxx" ]] || fail "a scratch file was left behind"
game_running || fail "the game ended"

# The game ends from outside; its port is closed with it.
kill -TERM "$GAME_PID"
wait_for_game_end 30 || fail "the game did not end on SIGTERM"
((GAME_STATUS == 0)) || fail "the game ended with status $GAME_STATUS on SIGTERM"
port_closed() { ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
port_closed || fail "port $port is still open after the game ended"

# Without the server's module the game says so in one line and plays on with the built-in poll.
rm "$work/class-vote.so"
(cd "$work" && exec ./tallerion --class-vote=127.0.0.1:0) >"$work/stdout.txt" 2>"$GAME_STDERR" &
GAME_PID=$!
wait_for_window || fail "no game window without the module"
said() { [[ -n "$(game_errors)" ]]; }
wait_until said || fail "nothing said without the module"
errors="$(game_errors)"
[[ "$errors" == "tallerion: class vote: its module cannot be loaded ("*"class-vote.so); the audience poll stays the built-in one" &&
   $(wc -l <<<"$errors") -eq 1 ]] || fail "without the module the game said: $errors"
[[ ! -s "$work/stdout.txt" ]] || fail "a class vote without its module: $(cat "$work/stdout.txt")"
stop_job "$GAME_PID" TERM
wait_for_game_end 30 || fail "the game did not end on SIGTERM"

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/
echo "ten phones joined, Chromium voted through its buttons, the chart showed 70 and 30, the port closed; without the module, one line"
