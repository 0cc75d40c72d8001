#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every check: the
# test suite, the same suite under AddressSanitizer + UBSan, the tests that
# use threads under ThreadSanitizer, the fuzzers for a
# bounded time, the static analysers, and the desktop and packaging checks
# (desktop entry, metainfo, manual pages, the Debian package). Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

echo "== Tests"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== Tests under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The census's helper thread, the Open command's read and its cancel, and the
# window tests that read files; only their test programs are built.
echo "== Tests that use threads, under ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

for step in scripts/fuzz.sh scripts/analyze.sh scripts/check_desktop.sh; do
  echo "== $step"
  bash "$step"
done
echo "All checks passed."
