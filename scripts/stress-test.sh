#!/usr/bin/env bash
# A developer's check that the test suite holds on a busy machine (not part of CI): the README's
# test command twice, first with every core kept busy by stress-ng, then pinned to two cores
# (taskset -c 0,1) with both of them kept busy. The load is bounded in time and stopped by its
# process id whatever happens. Prints each run's tests passed, its time and its slowest tests;
# exits non-zero if either run fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh" play test
logs="$root/build-test/stress"
mkdir -p "$logs"

load_pid=""
stop_load() {
  if [[ -n "$load_pid" ]]; then
    kill "$load_pid" 2>/dev/null || true
    wait "$load_pid" 2>/dev/null || true
    load_pid=""
  fi
}
trap stop_load EXIT

# Usage: loaded_run NAME CPUS LOAD_WORKERS [PIN]: the test command under a load of LOAD_WORKERS
# busy workers on the CPUs listed, itself pinned to PIN when given.
failed=0
loaded_run() {
  local name="$1" cpus="$2" workers="$3" pin="${4:-}" log="$logs/$1.log" start status
  stress-ng --cpu "$workers" --taskset "$cpus" --timeout 100m --quiet &
  load_pid=$!
  start=$SECONDS
  set +e
  if [[ -n "$pin" ]]; then
    taskset -c "$pin" bash "$root/scripts/test.sh" >"$log" 2>&1
  else
    bash "$root/scripts/test.sh" >"$log" 2>&1
  fi
  status=$?
  set -e
  stop_load
  echo "== $name: $((SECONDS - start)) s, exit status $status"
  grep -E '^[0-9]+% tests passed' "$log" || echo "(no test summary; see $log)"
  echo "slowest tests:"
  grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" |
    sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' | sort -rn | head -5 |
    awk '{printf "  %8.1f s  %s\n", $1, $2}'
  grep -E '^\s+[0-9]+ - ' "$log" || true
  ((status == 0)) || failed=1
}

all="0-$(($(nproc --all) - 1))"
loaded_run "every core busy" "$all" "$(nproc --all)"
loaded_run "two busy cores" "0,1" 2 "0,1"
exit "$failed"
