#!/usr/bin/env bash
# The performance report: every benchmark on a Release build under a private Xvfb at 1920x1080,
# side by side in one run on this machine, each figure beside its goal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLERION_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
game="$build/game"
bench="$build/bench"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
trap 'kill $xvfb "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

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

echo "== CPU, and peak memory on the busiest screen"
cd "$game"
rm -f tart.ker jovalasz.xxx hoho.hel hoho1.hel hoho2.hel hoho3.hel hohoh.hel volt.hlp kozi.yyy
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
xdotool mousemove 700 73 click 1  # the audience poll
sleep 5
game_peak=$(peak_kib "$pid")
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -f tart.ker jovalasz.xxx hoho.hel hoho1.hel hoho2.hel hoho3.hel hohoh.hel volt.hlp kozi.yyy
bare_peak() {
  "$bench/bench_bare_window" 2>/dev/null &
  local bare=$!
  sleep 3
  peak_kib "$bare"
  kill "$bare"
  wait "$bare" 2>/dev/null || true
}
bare=$(bare_peak)
bare_no_gl=$(SDL_FRAMEBUFFER_ACCELERATION=0 bare_peak)
awk -v g="$game_peak" -v b="$bare" -v n="$bare_no_gl" 'BEGIN {
  printf "peak memory: game %.1f MiB on the poll screen, bare SDL window %.1f MiB: ratio %.2f (goal at most 1.5)\n", g / 1024, b / 1024, g / b
  printf "   against a bare window without GL (%.1f MiB): ratio %.2f\n", n / 1024, g / n }'

"$bench/bench_wait_cpu" 2>/dev/null
"$bench/bench_click_latency" "$game" 2>/dev/null
"$bench/bench_whole_game_cpu"
