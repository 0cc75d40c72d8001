#!/usr/bin/env bash
# Runs every libFuzzer target on a scratch copy of its seed corpus, so that
# the repository is left as it is: each first replays its whole corpus, then
# fuzzes for the time given. Fails on any crash, sanitizer report or invariant
# failure; the input that caused it is kept in ARTIFACTS (default
# build/fuzz/artifacts/).
#
#   scripts/fuzz.sh [SECONDS]
#
# On its own (the long runs, on demand) it builds the targets optimised, under
# AddressSanitizer + UBSan, in build/fuzz, and fuzzes each for SECONDS
# (default 600). The test command instead passes FUZZ_BUILD=build/check, whose
# targets it has built already, and a few seconds.
#
# FUZZ_BUILD: a build folder whose fuzz targets are built (then nothing is
# built here). FUZZ_WORKERS: processes per target (default 1). FUZZ_JOBS:
# processes at once over all targets (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh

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
  lesson
)

seconds=${1:-600}
workers=${FUZZ_WORKERS:-1}
jobs=${FUZZ_JOBS:-$(nproc)}
if [ -n "${FUZZ_BUILD:-}" ]; then
  build=$FUZZ_BUILD
  for t in "${targets[@]}"; do
    [ -x "$build/fuzz/fuzz_$t" ] || { echo "fuzz: $build/fuzz/fuzz_$t is not built"; exit 1; }
  done
else
  install_missing cmake ninja-build clang libclang-rt-14-dev
  build=build/fuzz
  # Line tables only (-g1): enough for the sanitizers' stack traces, and much
  # quicker to build than full debug information.
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DHUFF_FUZZ=ON -DHUFF_BUILD_GUI=OFF -DHUFF_BUILD_TESTS=OFF -DHUFF_BUILD_BENCH=OFF \
    -DHUFF_SANITIZE=ON >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
fi

build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=${ARTIFACTS:-$PWD/build/fuzz/artifacts}
mkdir -p "$artifacts"

# Every run: each target, and the decoders once more on the plain loops
# (HUFF_NO_BMI2=1), whose stores the sanitizer checks: the BMI2 loop stores
# through inline assembly, which it does not see.
runs=("${targets[@]}" decode-plain decode_stream-plain)

# Runs one run to its end and leaves its exit status in $work/RUN.status.
# With several workers, libFuzzer's own jobs share the corpus folder, and
# each writes its log to fuzz-N.log in the folder it runs in.
run() {
  local name=$1 t=${1%-plain} status=0
  local plain=() parallel=()
  [ "$name" = "$t" ] || plain=(env HUFF_NO_BMI2=1)
  [ "$workers" -le 1 ] || parallel=(-jobs="$workers" -workers="$workers")
  mkdir -p "$work/$name.run"
  touch "$work/$name.start"
  (cd "$work/$name.run" &&
    "${plain[@]}" "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
      "${parallel[@]}" -artifact_prefix="$artifacts/$name-" "$work/$name" >"$work/$name.log" 2>&1) ||
    status=$?
  cat "$work/$name.run"/fuzz-*.log >>"$work/$name.log" 2>/dev/null || true
  # A worker's crash is in its own log; the input it kept says so whatever
  # the parent's status.
  if [ "$status" = 0 ] && [ -n "$(find "$artifacts" -name "$name-*" -newer "$work/$name.start")" ]; then
    status=1
  fi
  echo "$status" >"$work/$name.status"
}

for name in "${runs[@]}"; do
  mkdir "$work/$name"
  cp fuzz/corpus/"${name%-plain}"/* "$work/$name/"
  while [ "$(jobs -rp | wc -l)" -ge $((jobs / workers > 0 ? jobs / workers : 1)) ]; do
    wait -n || true
  done
  run "$name" &
done
wait

failed=0
for name in "${runs[@]}"; do
  seeds=$(find "fuzz/corpus/${name%-plain}" -type f | wc -l)
  if [ "$(cat "$work/$name.status")" = 0 ]; then
    count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" |
      awk '{ s += $1 } END { print s + 0 }')
    echo "fuzz_$name: $seeds seeds replayed, then $count inputs in ${seconds} s × $workers, no failure"
  else
    failed=1
    echo "fuzz_$name FAILED; the input is in $artifacts/. Its log ends:"
    tail -n 60 "$work/$name.log"
  fi
done
exit "$failed"
