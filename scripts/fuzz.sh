#!/usr/bin/env bash
# Builds the libFuzzer targets under AddressSanitizer + UBSan and runs each for
# a bounded time, all at once, each on a scratch copy of its seed corpus so
# that the repository is left as it is. Fails on any crash,
# sanitizer report or invariant failure; the input that caused it is kept in
# build/fuzz/artifacts/.
#
# FUZZ_SECONDS: time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing cmake ninja-build clang libclang-rt-14-dev

seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHUFF_FUZZ=ON -DHUFF_BUILD_GUI=OFF -DHUFF_BUILD_TESTS=OFF -DHUFF_BUILD_BENCH=OFF \
  -DHUFF_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_model fuzz_order fuzz_count fuzz_decode fuzz_roundtrip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

targets=(model order count decode roundtrip)
pids=()
for t in "${targets[@]}"; do
  mkdir "$work/$t"
  cp fuzz/corpus/"$t"/* "$work/$t/"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$work/$t" >"$work/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no failure"
  else
    failed=1
    echo "fuzz_$t FAILED; the input is in $build/artifacts/. Its log ends:"
    tail -n 60 "$work/$t.log"
  fi
done
exit "$failed"
