#!/usr/bin/env bash
# Starts the program under a virtual X server and saves a PNG of its window.
# Usage: scripts/screenshot.sh [output.png]   (default docs/main-window.png);
# BAZIS_PROGRAM names another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."

OUTPUT=${1:-docs/main-window.png}
PROGRAM=${BAZIS_PROGRAM:-build/window/bazis}
if [ ! -x "$PROGRAM" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)" --target bazis
fi

DISPLAY_NUMBER=${SCREENSHOT_DISPLAY:-97}
Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp &
XVFB_PID=$!
PROGRAM_PID=
# The example's recovery copy stays out of the user's own state folder.
STATE=$(mktemp -d)
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$STATE"
}
trap cleanup EXIT

export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

LANG=hu_HU.UTF-8 QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$STATE "$PROGRAM" &
PROGRAM_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "^Elemi b" | head -n 1)
sleep 1

# A small example: two basis rows, three vectors, their coordinates typed in.
# Places are those of the form at 96 pixels per inch, in its client area,
# between the menu bar and the status line: it starts where the menu bar
# drops its first menu, opened for that and closed again.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
TOP=$Y
xdotool windowfocus --sync "$WINDOW"
xdotool key alt+f
MENU=
for _ in $(seq 100); do
  MENU=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" | grep -vx "$WINDOW" | head -n 1) || true
  [ -n "$MENU" ] && break
  sleep 0.1
done
CLIENT_TOP=$(($(xdotool getwindowgeometry --shell "$MENU" | sed -n 's/^Y=//p') - TOP))
xdotool key Escape
sleep 0.5
xdotool key Escape
click() { xdotool mousemove --window "$WINDOW" "$1" $((CLIENT_TOP + $2)) click 1; sleep 0.2; }
click 113 22
click 249 22
click 249 22
cell() { click $((1 + 64 * $1 + 32)) $((47 + 24 * $2 + 12)); xdotool type --delay 50 -- "$3"; xdotool key Return; sleep 0.2; }
cell 1 1 2; cell 2 1 1; cell 3 1 "0,5"
cell 1 2 4; cell 2 2 3; cell 3 2 "-1"
sleep 0.5
mkdir -p "$(dirname "$OUTPUT")"
import -window "$WINDOW" "$OUTPUT"
echo "saved $OUTPUT"
