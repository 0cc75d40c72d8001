#!/usr/bin/env bash
# Builds the tool (installing what is missing) and starts the window program.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/ui/huffview "$@"
