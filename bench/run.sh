#!/usr/bin/env bash
# Runs the benchmarks on a Release build under a private Xvfb and prints the figures.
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
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo "== paint"
"$bench/bench_paint_screens" "$game" 2>/dev/null

echo "== start-up to first frame (1920x1080)"
(cd "$game" && "$bench/bench_first_frame" 7 "$game/tallerion" "$bench/bench_bare_window")

echo "== CPU while idle"
cd "$game"
rm -f tart.ker jovalasz.xxx
./tallerion 2>/dev/null &
pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
# CPU of the game over 10 s of real time, in percent of one core.
measure() {
  local before after
  before=$(ticks)
  sleep 10
  after=$(ticks)
  awk -v a="$before" -v b="$after" -v hz="$hz" -v what="$1" \
    'BEGIN { printf "CPU %s: %.2f %% of one core over 10 s (goal at most 1 %%)\n", what, 100 * (b - a) / hz / 10 }'
}
measure "in the menu"
# At 1920x1080 the screen is 0.15 px per twip, 240 px in from the left.
xdotool mousemove 961 379 click 1  # Új játék
sleep 8
xdotool mousemove 421 496 click 1  # Következő
sleep 6
[[ -e jovalasz.xxx ]] || echo "(the question did not come up; the next figure is not meaningful)"
measure "with a question open and the question marks moving"
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -f tart.ker jovalasz.xxx hoho.hel hoho1.hel hoho2.hel hoho3.hel hohoh.hel volt.hlp kozi.yyy
"$bench/bench_wait_cpu" 2>/dev/null
