#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every check. Exits
# non-zero on any failure; at its end it prints how long each part took.
#
#  1. The test build (build/check): clang with AddressSanitizer + UBSan and
#     warnings as errors, holding the tests, the benchmarks (built, not run)
#     and the fuzz targets. The whole test suite runs on it.
#  2. The web page built by emscripten (scripts/web.sh) and its tests in a
#     headless Chromium against that build's huffdump (scripts/test_web.sh).
#  3. The fuzz targets of that build: each replays its seed corpus, then
#     fuzzes for FUZZ_SECONDS (default 10). Longer runs: scripts/fuzz.sh.
#  4. The tests that use threads, built by g++ with ThreadSanitizer and
#     warnings as errors.
#  5. The static analysers (scripts/analyze.sh), which start as soon as the
#     test build is there and run beside 2 to 4; their report comes after.
#  6. The desktop and packaging checks (scripts/check_desktop.sh): the
#     release build by g++ with warnings as errors, the Debian package, and
#     the tests that measure huffdump's memory on that build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

# How long each part took, printed at the end, whether the run passed or not.
times=()
part=""
part_start=$SECONDS
begin() {
  end_part
  part=$1
  part_start=$SECONDS
  echo "== $part"
}
end_part() {
  if [ -n "$part" ]; then
    local s=$((SECONDS - part_start))
    times+=("$(printf '%-60s %3d:%02d' "$part" $((s / 60)) $((s % 60)))")
  fi
  part=""
}
analysis_pid=""
analysis_log=""
report() {
  local status=$?
  [ -z "$analysis_pid" ] || kill -- "$analysis_pid" 2>/dev/null || true
  [ -z "$analysis_log" ] || rm -f "$analysis_log" "$analysis_log.time"
  [ "$status" -eq 0 ] || [ -z "$part" ] || part="$part (FAILED)"
  end_part
  echo "== Time per part"
  printf '%s\n' "${times[@]}"
  printf '%-60s %3d:%02d\n' "all" $((SECONDS / 60)) $((SECONDS % 60))
}
trap report EXIT

begin "Build (clang, AddressSanitizer + UBSan: tests, benchmarks, fuzz targets)"
cmake --preset check >/dev/null
cmake --build --preset check -j "$jobs"

# The analysers need only the test build; they run while the tests below do,
# many of which wait on timers, pipes and other processes.
analysis_log=$(mktemp)
(
  start=$SECONDS
  status=0
  # Behind the tests: some of them time what they wait for.
  HUFF_CHECK_BUILT=1 nice -n 10 bash scripts/analyze.sh >"$analysis_log" 2>&1 || status=$?
  echo "$((SECONDS - start)) $status" >"$analysis_log.time"
) &
analysis_pid=$!

begin "Tests under AddressSanitizer + UBSan"
ctest --preset check -j "$jobs"

begin "Web page: build and browser tests"
HUFFDUMP=build/check/tools/huffdump bash scripts/test_web.sh

begin "Fuzz targets: corpora replayed, then ${FUZZ_SECONDS:-10} s each"
FUZZ_BUILD=build/check bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"

# The census's helper thread, the Open command's read and its cancel, the
# coder's pool of threads, and the window tests that read files; only their
# test programs are built.
begin "Build (g++, ThreadSanitizer: the tests that use threads)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
begin "Tests that use threads, under ThreadSanitizer"
ctest --preset tsan -j "$jobs"

begin "Static analysis (scripts/analyze.sh), waited for after them"
wait "$analysis_pid" || true
analysis_pid=""
cat "$analysis_log"
read -r analysis_seconds analysis_status <"$analysis_log.time"
end_part
times+=("$(printf '%-60s %3d:%02d' "  its whole time, beside the parts above" \
  $((analysis_seconds / 60)) $((analysis_seconds % 60)))")
[ "$analysis_status" -eq 0 ]

begin "scripts/check_desktop.sh (release build, package, memory tests)"
bash scripts/check_desktop.sh
end_part
echo "All checks passed."
