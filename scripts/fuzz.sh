#!/usr/bin/env bash
# Builds the libFuzzer targets under AddressSanitizer + UBSan and runs each for
# the same bounded time, as many at once as there are processors, each on a
# scratch copy of its seed corpus so that the repository is left as it is.
# Fails on any crash, sanitizer report or invariant failure; the input that
# caused it is kept in build/fuzz/artifacts/.
#
# FUZZ_SECONDS: time per target (default 60). FUZZ_JOBS: targets run at once
# (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing cmake ninja-build clang libclang-rt-14-dev

# Every target: fuzz/fuzz_NAME.cpp with its seed corpus in fuzz/corpus/NAME.
targets=(
  model
  order
  count
  decode
  decode_stream
  roundtrip
  length_limit
  canonical
  writers
  history
  options
)

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
build=build/fuzz
# Line tables only (-g1): enough for the sanitizers' stack traces, and much
# quicker to build than full debug information.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DHUFF_FUZZ=ON -DHUFF_BUILD_GUI=OFF -DHUFF_BUILD_TESTS=OFF -DHUFF_BUILD_BENCH=OFF \
  -DHUFF_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"
artifacts=$PWD/$build/artifacts

# Every run: each target, and the decoders once more on the plain loops
# (HUFF_NO_BMI2=1), whose stores the sanitizer checks: the BMI2 loop stores
# through inline assembly, which it does not see.
runs=("${targets[@]}" decode-plain decode_stream-plain)

# Runs one run to its end and leaves its exit status in $work/RUN.status.
run() {
  local name=$1 t=${1%-plain} status=0
  local plain=()
  [ "$name" = "$t" ] || plain=(env HUFF_NO_BMI2=1)
  "${plain[@]}" "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$work/$name" >"$work/$name.log" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
}

for name in "${runs[@]}"; do
  mkdir "$work/$name"
  cp fuzz/corpus/"${name%-plain}"/* "$work/$name/"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$name" &
done
wait

failed=0
for name in "${runs[@]}"; do
  if [ "$(cat "$work/$name.status")" = 0 ]; then
    count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "fuzz_$name: ${count:-?} inputs in ${seconds} s, no failure"
  else
    failed=1
    echo "fuzz_$name FAILED; the input is in $build/artifacts/. Its log ends:"
    tail -n 60 "$work/$name.log"
  fi
done
exit "$failed"
