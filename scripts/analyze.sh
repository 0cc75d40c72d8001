#!/usr/bin/env bash
# Static analysis of the project's own code: clang-format must leave every
# source as it is; clang-tidy runs the checks in .clang-tidy on model/,
# tools/, platform/ and ui/, using the compile commands of the dev build; and
# cppcheck reads the same folders and fuzz/.
# Tests are left out: they are mostly test-framework macros. Any finding
# fails; an accepted one carries a NOLINT or cppcheck-suppress comment with
# its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" clang-format clang-tidy cppcheck
jobs=$(nproc)
root=$PWD

dirs=(model coding layout tools platform picture ui)
pattern="^$root/($(IFS='|'; echo "${dirs[*]}"))/"

status=0
echo "-- clang-format on every C++ source"
if git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror; then
  echo "clang-format: no findings"
else
  echo "clang-format: the files above are not formatted (run clang-format -i on them)"
  status=1
fi

# The compile commands must list every source, and the generated headers (Qt's
# moc output) must exist; after the test run this is a no-op.
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" >/dev/null

echo "-- clang-tidy on ${dirs[*]}"
# Drops the per-file command lines and summaries, keeping the findings.
if run-clang-tidy-14 -p build/dev -j "$jobs" -quiet -header-filter="$pattern" "${pattern}[^/]*\.cpp$" 2>&1 |
  sed -e 's/\x1b\[[0-9;]*m//g' -e '/^clang-tidy-14 /d' -e '/^[0-9]* warnings\? generated\.$/d' \
    -e '/^Suppressed [0-9]* warnings/d' -e '/^Use -header-filter=/d'; then
  echo "clang-tidy: no findings"
else
  echo "clang-tidy: findings above"
  status=1
fi

echo "-- cppcheck on ${dirs[*]} fuzz"
if cppcheck --std=c++17 --language=c++ -I . --enable=warning,performance,portability \
  --error-exitcode=1 --inline-suppr -j "$jobs" --quiet "${dirs[@]}" fuzz; then
  echo "cppcheck: no findings"
else
  echo "cppcheck: findings above"
  status=1
fi
exit "$status"
