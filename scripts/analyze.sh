#!/usr/bin/env bash
# Static analysis of the project's own code: clang-format must leave every
# source as it is; clang-tidy runs the checks in .clang-tidy on the product's
# folders, using the compile commands of the test build (build/check), and
# skips the sources whose clean result is cached for exactly what it would
# see (scripts/clang_tidy_cached.py); and cppcheck reads the same folders and
# fuzz/.
# Tests are left out of clang-tidy and cppcheck: they are mostly
# test-framework macros. Any finding fails; an accepted one carries a NOLINT
# or cppcheck-suppress comment with its reason.
# A step that cannot run (a tool missing, a command failing) says so and fails
# the analysis; only a tool's own findings are reported as findings.
# Needs neither git nor a .git folder, so it runs from a source archive too.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" clang clang-format clang-tidy cppcheck python3
jobs=$(nproc)
root=$PWD

dirs=(model coding layout lesson tools platform picture charts ui web)
pattern="^$root/($(IFS='|'; echo "${dirs[*]}"))/"

status=0
# Reports that a step could not run, so that nothing is said about the code.
cannot_run() {
  echo "$1: COULD NOT RUN: $2"
  status=1
}
for tool in clang-format clang-tidy-14 cppcheck python3; do
  command -v "$tool" >/dev/null || cannot_run "$tool" "the command is not installed"
done

echo "-- clang-format on every C++ source"
# Every C++ source of the tree, found by find: build folders (build/, or any
# folder holding a CMakeCache.txt), .git and .cache are left out.
sources=()
if list=$(find . \( -type d \( -path ./build -o -name .git -o -name .cache \
  -o -exec test -e '{}/CMakeCache.txt' ';' \) -prune \) -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort); then
  mapfile -t sources <<<"$list"
  [ -n "${sources[0]:-}" ] || sources=()
  if [ ${#sources[@]} -eq 0 ]; then
    cannot_run clang-format "no C++ source was found under $root"
  elif ! command -v clang-format >/dev/null; then
    : # said above
  else
    # Without -Werror a formatting finding is a warning and the exit status
    # is left for the tool itself failing (a file that cannot be read, a bad
    # .clang-format), which is then not reported as a finding.
    out=$(clang-format --dry-run "${sources[@]}" 2>&1) && format_status=0 || format_status=$?
    [ -z "$out" ] || printf '%s\n' "$out"
    if [ "$format_status" -ne 0 ]; then
      cannot_run clang-format "it failed (exit status $format_status); see its messages above"
    elif grep -q -- '\[-Wclang-format-violations\]$' <<<"$out"; then
      echo "clang-format: the files above are not formatted (run clang-format -i on them)"
      status=1
    else
      echo "clang-format: no findings in ${#sources[@]} files"
    fi
  fi
else
  cannot_run clang-format "the sources could not be listed (find failed)"
fi

# The compile commands must list every source, the generated headers (Qt's
# moc output) must exist, and ninja's records of what each source includes
# make the cache's keys; after the test run this is a no-op.
# HUFF_CHECK_BUILT=1 says the caller has just built it and leaves it alone,
# as the test command does while its tests run on it.
echo "-- the test build, for clang-tidy's compile commands"
if [ "${HUFF_CHECK_BUILT:-}" != 1 ] &&
  { ! cmake --preset check >/dev/null || ! cmake --build --preset check -j "$jobs" >/dev/null; }; then
  echo "analysis: COULD NOT RUN clang-tidy: the test build failed (its messages are above)"
  exit 1
fi

echo "-- clang-tidy on ${dirs[*]}"
if command -v clang-tidy-14 >/dev/null && command -v python3 >/dev/null; then
  tidy_sources=()
  for dir in "${dirs[@]}"; do
    for file in "$dir"/*.cpp; do
      # Compiled only by emscripten for the web page, so not in the test
      # build's compile commands.
      [ "$file" != web/bridge.cpp ] || continue
      tidy_sources+=("$file")
    done
  done
  out=$(python3 scripts/clang_tidy_cached.py build/check "$pattern" "$jobs" "${tidy_sources[@]}" 2>&1 |
    sed -e 's/\x1b\[[0-9;]*m//g') && tidy_status=0 || tidy_status=$?
  [ -z "$out" ] || printf '%s\n' "$out"
  # A finding is a diagnostic line "FILE:LINE:COLUMN: warning|error: ...".
  if [ "$tidy_status" -eq 0 ]; then
    echo "clang-tidy: no findings"
  elif grep -qE '^[^ :]+:[0-9]+:[0-9]+: (warning|error):' <<<"$out"; then
    echo "clang-tidy: findings above"
    status=1
  else
    cannot_run clang-tidy "it failed (exit status $tidy_status) without a finding; see its messages above"
  fi
fi

echo "-- cppcheck on ${dirs[*]} fuzz"
if command -v cppcheck >/dev/null; then
  out=$(cppcheck --std=c++17 --language=c++ -I . --enable=warning,performance,portability \
    --error-exitcode=1 --inline-suppr -j "$jobs" --quiet "${dirs[@]}" fuzz 2>&1) && check_status=0 || check_status=$?
  [ -z "$out" ] || printf '%s\n' "$out"
  # A finding is a line "FILE:LINE:COLUMN: SEVERITY: ... [ID]".
  if [ "$check_status" -eq 0 ]; then
    echo "cppcheck: no findings"
  elif grep -qE '^[^ :]+:[0-9]+:[0-9]+: [a-z]+: .*\[[A-Za-z0-9_]+\]$' <<<"$out"; then
    echo "cppcheck: findings above"
    status=1
  else
    cannot_run cppcheck "it failed (exit status $check_status) without a finding; see its messages above"
  fi
fi
exit "$status"
