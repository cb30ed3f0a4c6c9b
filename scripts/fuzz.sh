#!/usr/bin/env bash
# Installs, builds the fuzz targets (clang with libFuzzer) and fuzzes each of them, side by side,
# for the given minutes (10 by default). New inputs are kept in build-test/tests/fuzz/corpus;
# a crash leaves its input in build-test/fuzz-findings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-10}"
build="$root/build-test"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLERION_SANITIZE=ON \
  -DTALLERION_WERROR=ON -DTALLERION_TESTS=ON >/dev/null
cmake --build "$build" --target tallerion_fuzzers
findings="$build/fuzz-findings"
mkdir -p "$findings"
pids=()
for target in state_reader bank_loader result_screen question_set workbook; do
  corpus="$build/tests/fuzz/corpus/$target"
  mkdir -p "$corpus"
  max_len=4096
  # Workbooks that a spreadsheet saved are a few KiB.
  [[ $target == question_set || $target == workbook ]] && max_len=16384
  "$build/fuzz-build/tests/fuzz/targets/${target}_fuzzer" -max_total_time=$((minutes * 60)) \
    -max_len=$max_len -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$corpus" "$root/tests/fuzz/corpus/$target" >"$findings/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for target in state_reader bank_loader result_screen question_set workbook; do
  echo "== $target: $(grep -E 'stat::number_of_executed_units' "$findings/$target.log" || true)"
done
if ((status)); then echo "a fuzz target failed: see $findings" >&2; fi
exit $status
