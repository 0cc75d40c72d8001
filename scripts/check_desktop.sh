#!/usr/bin/env bash
# Checks what the tool gives the desktop and the system beyond its programs:
# the desktop entry, the AppStream metainfo and both manual pages must pass
# their validators without a remark, and the Debian package built from the
# release configuration must hold every file it is meant to install, with
# Debian's permissions, its dependencies found, and no lintian error or
# warning. Runs headless, as root or not. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" desktop-file-utils libxml2-utils appstream man-db groff-base dpkg-dev file lintian
jobs=$(nproc)

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# Runs a validator that must print nothing and succeed.
silent() {
  local what=$1
  shift
  local out
  if ! out=$("$@" 2>&1) || [ -n "$out" ]; then
    fail "$what"
    printf '%s\n' "$out"
  else
    echo "ok: $what"
  fi
}

version=$(sed -n 's/^project(huffview VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "FAIL: no project version in CMakeLists.txt"; exit 1; }

echo "-- desktop entry and metainfo"
silent "desktop-file-validate desktop/huffview.desktop" desktop-file-validate desktop/huffview.desktop
# The lesson files' type: well-formed shared-mime-info XML.
silent "xmllint desktop/huffview-lesson.xml" xmllint --noout desktop/huffview-lesson.xml
# --no-net: the web and screenshot addresses are not fetched, so the check
# does not depend on the network; --pedantic shows even the smallest remark,
# and any remark fails.
# A clean file gives the one line "✔ Validation was successful." (the mark
# depends on the locale); any remark adds lines and a count.
if out=$(LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic --no-color \
  desktop/io.github.huffview.metainfo.xml 2>&1) &&
  [[ $out =~ ^[^[:space:]]*\ Validation\ was\ successful\.$ ]]; then
  echo "ok: appstreamcli validate desktop/io.github.huffview.metainfo.xml"
else
  fail "appstreamcli validate desktop/io.github.huffview.metainfo.xml"
  printf '%s\n' "$out"
fi
grep -q "<release version=\"$version\"" desktop/io.github.huffview.metainfo.xml ||
  fail "the metainfo has no release $version"

echo "-- manual pages"
for page in man/huffview.1 man/huffdump.1; do
  # The pages name the window's Japanese controls, so they are formatted for
  # a UTF-8 terminal, as man shows them.
  silent "groff -ww $page" groff -man -Tutf8 -K utf8 -z -ww "$page"
  silent "man --warnings $page" sh -c 'LC_ALL=C.UTF-8 MANROFFSEQ="" MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$1" >/dev/null' sh "$page"
  grep -q "^\.TH [A-Z]* 1 [0-9-]* \"huffview $version\"" "$page" ||
    fail "$page does not name version $version in its .TH line"
done

echo "-- Debian package"
# The release configuration, in a tree of its own without the benchmarks:
# the package holds none of them, and the test build has built them already.
# Built by g++ with warnings as errors (the test build is clang's). Its tests
# are built only when named: the ones that measure huffdump's memory run on
# this build, as users run it.
pkg=build/package
cmake --preset release -B "$pkg" -DHUFF_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-Werror \
  -DHUFF_BUILD_TESTS=ON -DHUFF_TESTS_IN_ALL=OFF >/dev/null
cmake --build "$pkg" -j "$jobs" >/dev/null
arch=$(dpkg --print-architecture)
deb=$pkg/huffview_${version}_${arch}.deb
rm -f "$pkg"/huffview_*.deb
if ! (cd "$pkg" && cpack -G DEB >cpack.log 2>&1) || [ ! -f "$deb" ]; then
  cat "$pkg"/cpack.log
  echo "FAIL: cpack made no $deb"
  exit 1
fi
echo "ok: $deb"

listing=$(dpkg-deb -c "$deb")
expected=(
  ./usr/bin/huffview
  ./usr/bin/huffdump
  ./usr/share/applications/huffview.desktop
  ./usr/share/mime/packages/huffview-lesson.xml
  ./usr/share/icons/hicolor/scalable/apps/huffview.svg
  ./usr/share/metainfo/io.github.huffview.metainfo.xml
  ./usr/share/man/man1/huffview.1.gz
  ./usr/share/man/man1/huffdump.1.gz
  ./usr/share/doc/huffview/copyright
  ./usr/share/doc/huffview/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/huffview.png")
done
for path in "${expected[@]}"; do
  grep -qE " ${path//./\\.}\$" <<<"$listing" || fail "the package lacks $path"
done
# Everything belongs to root; directories and programs are 0755, every other
# file 0644, and there is no other kind of entry (no links).
awk '$2 != "root/root" ||
     ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
     ($1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x") ||
     ($1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--") ||
     $1 ~ /^[^-d]/' <<<"$listing" >"$pkg"/bad-modes.txt
if [ -s "$pkg"/bad-modes.txt ]; then
  fail "entries with the wrong owner or mode:"
  cat "$pkg"/bad-modes.txt
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6widgets6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in huffview huffdump; do
  file -b "$unpacked/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
for page in huffview huffdump; do
  cmp -s <(gzip -dc "$unpacked/usr/share/man/man1/$page.1.gz") "man/$page.1" ||
    fail "the installed $page.1.gz is not man/$page.1"
done

echo "-- huffdump's memory, on the release build"
cmake --build "$pkg" -j "$jobs" --target huffdump_memory_tests >/dev/null
if ctest --test-dir "$pkg" -L memory --output-on-failure >"$pkg"/memory-tests.log 2>&1 &&
  grep -q "100% tests passed, 0 tests failed out of [1-9]" "$pkg"/memory-tests.log; then
  echo "ok: $(grep "tests passed" "$pkg"/memory-tests.log)"
else
  fail "the memory tests on the release build"
  cat "$pkg"/memory-tests.log
fi

echo "-- lintian"
# Informational tags are shown but pass; see the README for those kept.
if out=$(lintian --fail-on error,warning --display-info "$deb" 2>&1); then
  echo "ok: lintian $deb"
else
  fail "lintian found errors or warnings in $deb"
fi
grep -v '^running with root privileges is not recommended!$' <<<"$out" || true

[ "$status" -eq 0 ] && echo "Desktop and package checks passed."
exit "$status"
