#!/usr/bin/env bash
# Builds the web page (scripts/web.sh) and runs its tests in a headless
# Chromium (tests/web/page_test.py), which compare the page's listing with
# huffdump's; installs what is missing. HUFFDUMP names the huffdump to compare
# with (scripts/test.sh gives its test build's); without it the dev preset's
# is built. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${WEB_PACKAGES[@]}" "${BROWSER_TEST_PACKAGES[@]}"
bash scripts/web.sh
if [ -z "${HUFFDUMP:-}" ]; then
  install_missing "${BUILD_PACKAGES[@]}"
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target huffdump
  HUFFDUMP=build/dev/tools/huffdump
fi
# Debian's python3, which has python3-selenium (a python3 earlier on PATH may not).
/usr/bin/python3 tests/web/page_test.py -v --page build/web --huffdump "$HUFFDUMP"
