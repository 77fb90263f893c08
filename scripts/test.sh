#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything and runs every
# test: the normal build, then the whole program once more under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

# The whole program once more under ASan and UBSan, its window and end-to-end
# tests and the seeded UI monkey (seed printed in its output) included. Leaks
# are reported when a program ends normally.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBAZIS_BENCH=OFF -DBAZIS_SANITIZE=ON
cmake --build build-sanitize -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
