#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Does nothing when they are all present already.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make pkg-config
  # the engine's exact values (GMP's C++ interface)
  libgmp-dev
  # engine tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the instructions of a step, which the load does not move (callgrind)
  valgrind
  # optional fuzzer build (clang with libFuzzer and its sanitizers)
  clang libclang-rt-14-dev
  # window (Qt 6 Widgets) and a font covering Hungarian
  qt6-base-dev libgl-dev fonts-liberation2 fonts-dejavu-core
  # Qt's own dialogs in Hungarian
  qt6-translations-l10n
  # the tests read the worked solution's PDF back (pdftotext, pdfinfo)
  poppler-utils
  # headless window tests, end-to-end test and screenshots
  xvfb xauth xdotool xclip x11-utils imagemagick
  # the end-to-end test that reads the program as a screen reader does
  at-spi2-core dbus-x11 python3-pyatspi
  # the UI monkey closes the window as a window manager would (Python ctypes)
  python3
  # a window manager for the end-to-end test of the export
  openbox
  # the busy cursor pushed to the X server at once
  libxcb1-dev
  # decimal separator from the Hungarian locale
  locales
  # spreadsheet export: LibreOffice Calc driven over UNO, and its SDK
  libreoffice-calc libreoffice-dev
  # install: the 48 px icon drawn from the SVG, the Debian package and its checks
  librsvg2-bin dpkg-dev desktop-file-utils appstream
  # the work files' MIME type checked against the MIME database's DTD and read by it
  libxml2-utils shared-mime-info
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Tests and the C library read the Hungarian decimal comma from this locale.
if ! locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$'; then
  $SUDO sed -i 's/^# *\(hu_HU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^hu_HU.UTF-8 UTF-8' /etc/locale.gen || echo 'hu_HU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
