#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR for SECONDS each: fuzz_<name> starts from the seeds in
# tests/data/fuzz/<name>/ and keeps what it finds in BUILD_DIR/fuzz-corpus/<name>/. A crash, leak,
# hang (10 s per input) or sanitizer report fails the run; the input is kept in
# BUILD_DIR/fuzz-artifacts/. Targets run side by side, as many at once as there are processors, so
# each gets a processor of its own for its time.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?build directory}
seconds=${2:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
mkdir -p "$build/fuzz-artifacts"

fuzz_one() {
  local exe=$1 name corpus seeds
  name=$(basename "$exe")
  name=${name#fuzz_}
  corpus="$build/fuzz-corpus/$name"
  seeds="$root/tests/data/fuzz/$name"
  mkdir -p "$corpus"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" "$corpus" "$seeds" \
    >"$build/fuzz-$name.log" 2>&1
  echo $? >"$build/fuzz-$name.status"
}

names=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [[ -x "$exe" ]] || continue
  # Wait for a free processor before starting the next target.
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  name=$(basename "$exe")
  name=${name#fuzz_}
  echo "== fuzzing $name for ${seconds}s"
  rm -f "$build/fuzz-$name.status"
  fuzz_one "$exe" &
  names+=("$name")
done

wait
passed=0
failed=0
for name in "${names[@]}"; do
  if [[ "$(cat "$build/fuzz-$name.status" 2>/dev/null)" == 0 ]]; then
    passed=$((passed + 1))
    echo "== $name"
    grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz-$name.log" || true
  else
    failed=$((failed + 1))
    echo "== $name FAILED"
    tail -n 60 "$build/fuzz-$name.log"
  fi
done
echo "fuzz targets run clean: $passed, failing: $failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
