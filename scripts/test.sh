#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every check: the
# test suite, the same suite under AddressSanitizer + UBSan, the tests that
# use threads under ThreadSanitizer, the fuzzers for a
# bounded time, the static analysers, and the desktop and packaging checks
# (desktop entry, metainfo, manual pages, the Debian package). Exits non-zero
# on any failure. At its end it prints how long each part took.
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
    times+=("$(printf '%-52s %3d:%02d' "$part" $((s / 60)) $((s % 60)))")
  fi
  part=""
}
report() {
  local status=$?
  [ "$status" -eq 0 ] || [ -z "$part" ] || part="$part (FAILED)"
  end_part
  echo "== Time per part"
  printf '%s\n' "${times[@]}"
  printf '%-52s %3d:%02d\n' "all" $((SECONDS / 60)) $((SECONDS % 60))
}
trap report EXIT

begin "Build (dev)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
begin "Tests"
ctest --preset dev -j "$jobs"

begin "Build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
begin "Tests under AddressSanitizer + UndefinedBehaviorSanitizer"
ctest --preset asan -j "$jobs"

# The census's helper thread, the Open command's read and its cancel, the
# coder's pool of threads, and the window tests that read files; only their
# test programs are built.
begin "Build (ThreadSanitizer, the tests that use threads)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
begin "Tests that use threads, under ThreadSanitizer"
ctest --preset tsan -j "$jobs"

for step in scripts/fuzz.sh scripts/analyze.sh scripts/check_desktop.sh; do
  begin "$step"
  bash "$step"
done
end_part
echo "All checks passed."
