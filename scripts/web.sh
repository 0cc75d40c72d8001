#!/usr/bin/env bash
# Builds the web page (installing what is missing) into build/web/ and says
# how to open it: index.html opens from the file system, or from any static
# host, and loads nothing from elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${WEB_PACKAGES[@]}"
# Debian's emscripten runs its JavaScript tools with the system's node and
# finds their modules (acorn) in Debian's folder, where a node from
# elsewhere does not look.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-O2 -DNDEBUG" \
  -DHUFF_BUILD_GUI=OFF -DHUFF_BUILD_TESTS=OFF -DHUFF_BUILD_BENCH=OFF \
  -DHUFF_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-cmake
echo "The page: $PWD/build/web/index.html"
echo "Open it in a browser (double-click, or file://$PWD/build/web/index.html)."
