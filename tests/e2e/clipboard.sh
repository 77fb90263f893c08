#!/usr/bin/env bash
# The clipboard between the real program and another X client, xclip: a block
# put on the clipboard outside is pasted into the main grid with Ctrl+V, the
# counts grow to fit; in an open cell editor Ctrl+V types one cell in without
# its line end, and the editor's menu, opened with the Menu key, pastes a block
# into the table; the whole table, copied with the grid's context menu chosen
# by the keyboard, is read back outside. Usage: clipboard.sh path/to/bazis.
set -euo pipefail

PROGRAM=$1
XCLIP_PID=
e2e_cleanup() { [ -n "$XCLIP_PID" ] && kill "$XCLIP_PID" 2>/dev/null || true; }
source "$(dirname "$0")/harness.sh"
start_display
start_program

# Puts the text on the clipboard as a spreadsheet does; xclip serves it until
# another client, the program or the next xclip, takes the clipboard over.
offer() {
  local text=$1
  printf '%b' "$text" | xclip -quiet -selection clipboard -i 2>/dev/null &
  XCLIP_PID=$!
  # The shell's $(…) drops the line ends at the end.
  offered() { [ "$(clipboard_text)" = "$(printf '%b' "$text")" ]; }
  poll 5 offered || fail "xclip did not offer $text"
}
menu_open() { [ "$(xdotool search --onlyvisible --class "$NAME" | wc -l)" -ge 2 ]; }

# Two rows of three cells.
offer '1\t2,5\t3\n4\t\t-6\n'
click_cell 1 1
xdotool key ctrl+v
# Column c's label cell, white while the table has one vector.
grown() { [ "$(pixel $((1 + 64 * 3 + 4)) $((47 + 4)))" != "#FFFFFF" ]; }
poll 5 grown || fail "the paste did not grow the table to three vectors"

# One cell with its line end, into the editor after the "1" typed there.
offer '5\r\n'
click_cell 2 2
xdotool type --delay 20 1
xdotool key ctrl+v Return
# The next offer must wait until the program has taken this one: a slow
# program (a sanitized build on a loaded machine) read the next block at
# this Ctrl+V. Its copy of the cell, once the editor has closed, reads the
# typed line; the keys go in order, so the paste has been made by then.
cell_copied() { xdotool key ctrl+c; [ "$(clipboard_text)" = 15 ]; }
poll 10 cell_copied || fail "the editor's paste did not leave 15 in its cell"
# Two cells from the editor's menu, on the editor's cell, whose typed "9" goes:
# its "Másolás" is disabled with nothing selected, so the second entry reached
# is "Beillesztés". The table grows to four vectors.
offer '7\t8\n'
click_cell 3 1
xdotool type --delay 20 9
xdotool key Menu
poll 5 menu_open || fail "the Menu key in the editor opened no menu"
xdotool key Down Down Return
grown_again() { [ "$(pixel $((1 + 64 * 4 + 4)) $((47 + 4)))" != "#FFFFFF" ]; }
poll 5 grown_again || fail "the paste from the editor's menu did not grow the table to four vectors"

# The right button opens the menu; its second entry copies the whole table.
click "$(cell_x 2)" "$(cell_y 1)" 3
poll 5 menu_open || fail "the right button opened no menu"
xdotool key Down Down Return

expected=$(printf '\ta\tb\tc\td\ne1\t1\t2,5\t7\t8\ne2\t4\t15\t-6\t')
copied=""
copy_is() { copied=$(clipboard_text); [ "$copied" = "$expected" ]; }
poll 5 copy_is || fail "the copied table read:
$copied
instead of:
$expected"
no_box || fail "the paste showed a box"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
