#!/usr/bin/env bash
# The performance report: every benchmark on a Release build under a private Xvfb at 1920x1080
# (the raster cache's figures at 3840x2160 too), side by side in one run on this machine, each
# figure beside its goal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLERION_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
game="$build/game"
bench="$build/bench"

display=:$((90 + RANDOM % 100))
xvfb=""
pids=()
trap 'kill $xvfb "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$display
# A private X server of the given size, in place of the one before.
start_display() {
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
start_display 1920x1080
# The game's raster cache, private to this run (the cold figures below start from nothing).
export XDG_CACHE_HOME="$build/bench-cache"
rm -rf "$XDG_CACHE_HOME"

echo "== workbook reader (sound and hostile workbooks)"
"$bench/bench_workbook_reader"

echo "== class vote: 200 phones on loopback, and the frame time while they vote"
"$bench/bench_class_vote_load" "$game" || true

echo "== paint (the busiest screen is Form6:poll: a question and the audience's chart)"
"$bench/bench_paint_screens" "$game" 2>/dev/null

echo "== start-up to first frame (1920x1080)"
(cd "$game" && "$bench/bench_first_frame" 7 "$game/tallerion" "$bench/bench_bare_window")
echo "   the same against a bare window that shows its frames as the game does (no GL):"
(cd "$game" && SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$bench/bench_first_frame" 7 "$game/tallerion" "$bench/bench_bare_window")

echo "== CPU on the busiest screen"
cd "$game"
state_files=(tart.ker jovalasz.xxx name.szl hoho.hel hoho1.hel hoho2.hel hoho3.hel hohoh.hel volt.hlp
  kozi.yyy xxx.xxx xyx.xxx)
rm -f "${state_files[@]}"
./tallerion 2>/dev/null &
pid=$!
pids+=("$pid")
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)
# CPU of the game over 10 s of real time, in percent of one core.
measure() {
  local before after
  before=$(ticks "$pid")
  sleep 10
  after=$(ticks "$pid")
  awk -v a="$before" -v b="$after" -v hz="$hz" -v what="$1" \
    'BEGIN { printf "CPU %s: %.2f %% of one core over 10 s (goal at most 1 %%)\n", what, 100 * (b - a) / hz / 10 }'
}
measure "in the menu"
# At 1920x1080 the screen is 0.15 px per twip, 240 px in from the left.
xdotool mousemove 961 379 click 1  # Új játék
sleep 8
xdotool mousemove 421 496 click 1  # Következő
sleep 6
[[ -e jovalasz.xxx ]] || echo "(the question did not come up; the next figures are not meaningful)"
measure "with a question open and the question marks moving"
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -f "${state_files[@]}"

# Clicks a point given in the screen's twips, wherever the 4:3 screen sits on this display.
click() {
  read -r w h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
  awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 9600 < h / 7200 ? w / 9600 : h / 7200
    printf "%d %d\n", (w - 9600 * s) / 2 + x * s, (h - 7200 * s) / 2 + y * s }' |
    { read -r px py; xdotool mousemove "$px" "$py" click 1; }
}
# Waits until the game has been all but idle for a second (a cold start draws its pictures
# first; the question marks' animation alone stays well under 5 ticks), at most 60 s.
settle() {
  local before after
  for _ in $(seq 60); do
    kill -0 "$1" 2>/dev/null || return 0
    before=$(ticks "$1")
    sleep 1
    after=$(ticks "$1" 2>/dev/null || echo "$before")
    ((after - before < 5)) && return 0
  done
}
# The game's peak memory on the poll screen, and once the player has been on every screen: the
# name entry, both rules pages, the game screen, the poll, the continue screen, a walk-away's
# result and a wrong answer's.
visit_every_screen() {
  rm -f "${state_files[@]}"
  ./tallerion 2>/dev/null &
  local game=$!
  pids+=("$game")
  sleep 3
  settle "$game"
  click 4777 4740; sleep 4; settle "$game"    # Név megadása
  click 4927 6127; sleep 2; settle "$game"    # Vissza
  click 4807 3607; sleep 4; settle "$game"    # Játékmenetről
  click 8167 6907; sleep 2; settle "$game"    # Következő oldal >>>
  click 8287 6787; sleep 2; settle "$game"    # <<< Előző oldal
  click 1447 6907; sleep 2; settle "$game"    # <<< Vissza a menübe
  click 4807 2527; sleep 8; settle "$game"    # Új játék
  click 1207 3307; sleep 6; settle "$game"    # Következő: a question
  click 3067 487; sleep 5; settle "$game"     # the audience poll
  echo "$(peak_kib "$game")" >"$build/peak-poll"
  local letter x y
  letter=$(head -c 1 jovalasz.xxx 2>/dev/null || echo A)
  case "$letter" in A) x=3007 y=5527 ;; B) x=7267 y=5527 ;; C) x=3007 y=6487 ;; *) x=7267 y=6487 ;; esac
  click "$x" "$y"; sleep 14; settle "$game"   # the right answer, then the continue screen
  click 2167 6487; sleep 6; settle "$game"    # Tovább
  click 1207 3307; sleep 6; settle "$game"    # Következő
  click 3247 3307; sleep 8; settle "$game"    # Megállok: the result
  click 4807 6727; sleep 3; settle "$game"    # Vissza
  click 4807 2527; sleep 8; settle "$game"    # Új játék
  click 1207 3307; sleep 6; settle "$game"    # Következő
  letter=$(head -c 1 jovalasz.xxx 2>/dev/null || echo A)
  case "$letter" in A) x=7267 y=5527 ;; *) x=3007 y=5527 ;; esac
  click "$x" "$y"; sleep 14; settle "$game"   # a wrong answer: the loss screen
  click 5047 6727; sleep 3; settle "$game"    # Vissza
  click 4807 2527; sleep 8; settle "$game"    # the game screen once more, as the last
  kill -0 "$game" 2>/dev/null || echo "   (the game ended during the visit: the next figures are not meaningful)"
  echo "$(peak_kib "$game")" >"$build/peak-all"
  kill "$game"
  wait "$game" 2>/dev/null || true
  rm -f "${state_files[@]}"
}
bare_peak() {
  "$bench/bench_bare_window" 2>/dev/null &
  local bare=$!
  sleep 3
  peak_kib "$bare"
  kill "$bare"
  wait "$bare" 2>/dev/null || true
}

# The raster cache's figures at one screen size, all against the bare window without GL, the
# honest floor for a program that draws its frames in software as the game does.
cache_report() {
  local size="$1"
  start_display "$size"
  echo "== $size: start-up and memory with the raster cache, against a bare window without GL"
  rm -rf "$XDG_CACHE_HOME"
  SDL_FRAMEBUFFER_ACCELERATION=0 "$bench/bench_first_frame" --fresh "$XDG_CACHE_HOME/tallerion" 7 \
    "$game/tallerion" "$bench/bench_bare_window" | tee "$build/cold.txt" | sed 's/^/   cold: /'
  SDL_FRAMEBUFFER_ACCELERATION=0 "$bench/bench_first_frame" 7 "$game/tallerion" \
    "$bench/bench_bare_window" | tee "$build/warm.txt" | sed 's/^/   warm: /'
  awk '/ratio/ {print $2}' "$build/cold.txt" "$build/warm.txt" | paste -sd' ' |
    awk '{ printf "   first frame: cold %.2fx the bare window (goal at most 1.6x), warm %.2fx (goal at most 1.25x)\n", $1, $2 }'
  # The memory run starts cold too: the peak counts drawing every picture once.
  rm -rf "$XDG_CACHE_HOME"
  visit_every_screen
  local cold_poll cold_all
  cold_poll=$(cat "$build/peak-poll")
  cold_all=$(cat "$build/peak-all")
  visit_every_screen
  local bare_no_gl
  bare_no_gl=$(SDL_FRAMEBUFFER_ACCELERATION=0 bare_peak)
  awk -v cp="$cold_poll" -v ca="$cold_all" -v wp="$(cat "$build/peak-poll")" \
    -v wa="$(cat "$build/peak-all")" -v n="$bare_no_gl" 'BEGIN {
    printf "   peak memory, bare window without GL %.1f MiB; goal at most 2x\n", n / 1024
    printf "     on the poll screen:       warm %.1f MiB (%.2fx), cold %.1f MiB (%.2fx)\n", wp / 1024, wp / n, cp / 1024, cp / n
    printf "     after every screen:       warm %.1f MiB (%.2fx), cold %.1f MiB (%.2fx)\n", wa / 1024, wa / n, ca / 1024, ca / n }'
  echo "   cache folder after the run: $(du -sh "$XDG_CACHE_HOME/tallerion" | cut -f1) (kept under 64 MiB)"
}
cache_report 1920x1080
cache_report 3840x2160
echo "== the raster cache in the game's paint"
"$bench/bench_screen_again" "$game" 1920x1080 3840x2160 2>/dev/null
start_display 1920x1080

"$bench/bench_wait_cpu" 2>/dev/null
"$bench/bench_click_latency" "$game" 2>/dev/null
"$bench/bench_whole_game_cpu"
