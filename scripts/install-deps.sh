#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need (with --fuzz also what
# scripts/fuzz.sh needs). Safe to run again.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config git ccache mold eatmydata
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libsqlcipher-dev libssl-dev libzip-dev libpoppler-qt6-dev libicu-dev mdbtools-dev libxlsxwriter-dev
  libgsf-1-dev python3-xlrd python3-openpyxl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-ipaexfont-mincho fonts-ipaexfont-gothic fonts-noto-cjk
  qt6-webengine-dev qt6-webchannel-dev libjs-leaflet
  xvfb xauth unzip poppler-utils lhasa
  qt6-image-formats-plugins libsane-dev qt6-translations-l10n
  libmecab-dev mecab-ipadic-utf8
  libcups2-dev cups-daemon dbus-daemon libx11-dev
)
# The fuzz targets (scripts/fuzz.sh, not part of CI) need clang with its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  pkgs+=(clang)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
