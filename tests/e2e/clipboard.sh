#!/usr/bin/env bash
# The clipboard between the real program and another X client, xclip: a block
# put on the clipboard outside is pasted into the main grid with Ctrl+V, the
# counts grow to fit, and the whole table, copied with the grid's context menu
# chosen by the keyboard, is read back outside. Usage: clipboard.sh path/to/bazis.
set -euo pipefail

PROGRAM=$1
XCLIP_PID=
e2e_cleanup() { [ -n "$XCLIP_PID" ] && kill "$XCLIP_PID" 2>/dev/null || true; }
source "$(dirname "$0")/harness.sh"
start_display
start_program

# As a spreadsheet puts two rows of three cells on the clipboard. xclip serves
# it until the program takes the clipboard over.
printf '1\t2,5\t3\n4\t\t-6\n' | xclip -quiet -selection clipboard -i 2>/dev/null &
XCLIP_PID=$!
offered() { [ "$(clipboard_text)" = "$(printf '1\t2,5\t3\n4\t\t-6')" ]; }
poll 5 offered || fail "xclip did not offer the block"

click_cell 1 1
xdotool key ctrl+v
# Column c's label cell, white while the table has one vector.
grown() { [ "$(pixel $((1 + 64 * 3 + 4)) $((47 + 4)))" != "#FFFFFF" ]; }
poll 5 grown || fail "the paste did not grow the table to three vectors"
# The right button opens the menu; its second entry copies the whole table.
click "$(cell_x 2)" "$(cell_y 1)" 3
menu_open() { [ "$(xdotool search --onlyvisible --class "$NAME" | wc -l)" -ge 2 ]; }
poll 5 menu_open || fail "the right button opened no menu"
xdotool key Down Down Return

expected=$(printf '\ta\tb\tc\ne1\t1\t2,5\t3\ne2\t4\t\t-6')
copied=""
copy_is() { copied=$(clipboard_text); [ "$copied" = "$expected" ]; }
poll 5 copy_is || fail "the copied table read:
$copied
instead of:
$expected"
no_box || fail "the paste showed a box"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
