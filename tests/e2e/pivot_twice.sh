#!/usr/bin/env bash
# The real program under a virtual X server, used as a person would: size a
# table, type its numbers, switch to pivot mode, pivot twice, run the analysis,
# and read what the window and its boxes show. Boxes are read by copying them
# with Ctrl+C. Usage: pivot_twice.sh path/to/bazis; on a failure the screen is
# saved to the file E2E_SHOT names, if set.
set -euo pipefail

PROGRAM=$1
# Plain boxes are captioned with the program file's name up to its first full
# stop, every letter after the first in lower case.
NAME=$(basename "$PROGRAM")
NAME=${NAME%%.*}
REST=${NAME:1}
TITLE=${NAME:0:1}${REST,,}
WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT"; exit 1; }

# Polls a command until it succeeds, for at most the given seconds.
poll() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
poll 20 test -s "$WORK/display" || fail "the X server did not start"
export DISPLAY=":$(head -n 1 "$WORK/display")"

# Sizes are those of the form resource at 96 pixels per inch.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$PROGRAM" 2>"$WORK/program.log" &
PROGRAM_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Elemi b' | head -n 1) ||
  fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
WINDOW_X=$X
WINDOW_Y=$Y
xdotool windowfocus --sync "$WINDOW"

# Window places, relative to the window's inside (there is no frame).
# A move with --sync waits for the pointer to move, so none when it is there.
click() {
  local x=$((WINDOW_X + $1)) y=$((WINDOW_Y + $2)) at
  at=$(xdotool getmouselocation | cut -d' ' -f1,2)
  if [ "$at" != "x:$x y:$y" ]; then xdotool mousemove --sync "$x" "$y"; fi
  xdotool click 1
}
cell_x() { echo $((1 + 64 * $1 + 32)); }
cell_y() { echo $((47 + 24 * $1 + 12)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$2")"; }
type_cell() { click_cell "$1" "$2"; xdotool type --delay 20 -- "$3"; xdotool key Return; }

visible_box() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
no_box() { ! visible_box '^Warning$' && ! visible_box "^$TITLE\$"; }

# Copies the box captioned $1 with Ctrl+C, checks the copy against $2, and
# closes the box with Enter.
read_box() {
  local caption=$1 expected=$2 box copied=""
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
    fail "no box captioned $caption"
  xdotool windowfocus --sync "$box"
  xdotool key ctrl+c
  copy_is() { copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true); [ "$copied" = "$expected" ]; }
  poll 5 copy_is || fail "the $caption box read:
$copied
instead of:
$expected"
  xdotool key Return
  poll 10 no_box || fail "the $caption box did not close"
  xdotool windowfocus --sync "$WINDOW"
}

# The colour of one pixel of the window's inside.
pixel() { import -window root -crop "1x1+$((WINDOW_X + $1))+$((WINDOW_Y + $2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }

# Data cell (2, 1) of the history grid k (1 = oldest) while the history fits:
# the footer is 17 high at the bottom, each grid 120 above the older ones.
history_cell_y() { echo $((564 - 17 - 120 * $1 + 24 + 12)); }
HISTORY_X=$(cell_x 2)
face=$(pixel "$HISTORY_X" "$(history_cell_y 1)")
white_at() { [ "$(pixel "$HISTORY_X" "$(history_cell_y "$1")")" = "#FFFFFF" ]; }
[ "$face" != "#FFFFFF" ] || fail "the band under the panel is not empty at start"

# Two basis rows, three vectors: the spin edits' up arrows.
click 113 22
click 249 22
click 249 22
type_cell 1 1 2; type_cell 2 1 1; type_cell 3 1 4
type_cell 1 2 1; type_cell 2 2 1; type_cell 3 2 3

# Pivot mode, then a as e1's successor and b as e2's: each step adds a grid.
click 364 28
click_cell 1 1
poll 5 white_at 1 || fail "no history grid after the first step"
click_cell 2 2
poll 5 white_at 2 || fail "no history grid after the second step"
no_box || fail "a step showed a box"

# The second row now carries b, so another cell of it is refused.
click_cell 3 2
read_box Warning "---------------------------
Warning
---------------------------
A választott vektor már bázisban van!
---------------------------
OK   
---------------------------"
# A third grid would make the window scroll and stand right under the panel.
[ "$(pixel "$HISTORY_X" $((241 + 24 + 12)))" = "$face" ] || fail "the refusal added a history grid"

click 528 28
read_box "$TITLE" "---------------------------
$TITLE
---------------------------
A bázisba vitt vektor(ok): a b  (Lin. független(ek))
Generátor rendszer
A rendszer rangja: 2
---------------------------
OK   
---------------------------"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
