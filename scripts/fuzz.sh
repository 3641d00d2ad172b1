#!/usr/bin/env bash
# Longer fuzz hunts: builds the harnesses of fuzz/ as libFuzzer programs with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, then
# runs each for N seconds, one after the other.
#   scripts/fuzz.sh [seconds per harness, default 60] [harness...]
# Each run starts from the committed seeds (fuzz/corpus/<harness>) and what
# earlier runs found (build-fuzz/corpus/<harness>); a failing input is kept
# as build-fuzz/crashes/<harness>-*. Replay one with
#   build/bin/replay_<harness> <file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(conversions calculations report document design)

scripts/install-deps.sh --test
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DVANTOREL_FUZZ=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${harnesses[@]/#/fuzz_}"

mkdir -p build-fuzz/crashes
summary=()
status=0
for harness in "${harnesses[@]}"; do
  mkdir -p "build-fuzz/corpus/$harness"
  log="build-fuzz/fuzz_$harness.log"
  echo "== $harness: $seconds s"
  if nice build-fuzz/bin/"fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$harness-" \
       "build-fuzz/corpus/$harness" "fuzz/corpus/$harness" >"$log" 2>&1; then
    result=clean
  else
    result="FAILED (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$(printf '%-14s %12s executions  %s' "$harness" "${runs:-?}" "$result")")
done
printf '%s\n' "${summary[@]}"
exit $status
