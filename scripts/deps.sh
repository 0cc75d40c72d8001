# Installs the Debian packages named in the arguments that are missing.
# Sourced by the run and test scripts; uses apt-get directly as root, through
# sudo otherwise.
install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Cannot install the missing packages ${missing[*]}: not running as root, and sudo is not installed" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the tool needs.
# librsvg2-bin renders the icon sizes from the SVG at build time;
# fonts-dejavu-core draws the picture's Latin text (a Japanese font draws the backslash as a yen sign);
# qt6-translations-l10n puts Qt's own dialogs and buttons into Japanese;
# qt6-tools-dev (Qt's CMake functions for translations) and qt6-l10n-tools
# (lupdate, lrelease) build the windows' English into the program;
# zlib's crc32 gives huffdump's encoded files their CRC-32 (coding/container.cpp).
# qt6-charts-dev draws the 統計 window's charts; its CMake files need Qt6OpenGL's, which
# libqt6opengl6-dev has and qt6-charts-dev does not pull in.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-ipafont-gothic fonts-dejavu-core nlohmann-json3-dev librsvg2-bin qt6-svg-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools zlib1g-dev qt6-charts-dev
  libqt6opengl6-dev)
# What the tests, the sanitizer run, the fuzzers and the analysers need besides.
# The desktop and packaging check: the desktop-entry and metainfo validators,
# man and groff for the manual pages, and dpkg-dev (dpkg-shlibdeps), file and
# lintian for building and checking the Debian package; libzstd-dev for the
# coding benchmark, which links its static library (zstd's Huffman coder);
# poppler-utils (pdftotext, pdfinfo) reads the worksheets back as text;
# libxml2-utils (xmllint) checks the lesson files' MIME type description.
TEST_PACKAGES=(python3 libgtest-dev libgmock-dev libbenchmark-dev libzstd-dev clang libclang-rt-14-dev clang-tidy cppcheck
  desktop-file-utils appstream man-db groff-base dpkg-dev file lintian poppler-utils libxml2-utils)

# What building the web page needs: Debian's emscripten compiles the core to
# WebAssembly; python3 turns the translations into the page's texts.
WEB_PACKAGES=(emscripten python3)
# What the page's tests need besides: a real, headless browser and its driver.
BROWSER_TEST_PACKAGES=(chromium chromium-driver python3-selenium)
