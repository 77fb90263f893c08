#!/usr/bin/env bash
# The recovery copy, with the real program under a virtual X server, read as
# a screen reader reads it: a table typed in and two steps taken, the program
# killed with SIGKILL by its id; the next start asks before its window shows,
# and "Igen" brings back every table cell by cell, the history tables with
# their pivots included; Ctrl+Z walks the steps back. A second program
# started beside it neither asks nor touches its copy, and a normal end
# removes the copy. Usage: recovery.sh path/to/bazis.
set -euo pipefail

PROGRAM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
BUS_LAUNCHER_PID=
SECOND_PID=
e2e_cleanup() {
  [ -n "$SECOND_PID" ] && kill "$SECOND_PID" 2>/dev/null
  [ -n "$BUS_LAUNCHER_PID" ] && kill "$BUS_LAUNCHER_PID" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
}
source "$HERE/harness.sh"
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_display
unset AT_SPI_BUS_ADDRESS
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$WORK/bus.log" &
BUS_LAUNCHER_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

FOLDER=$XDG_STATE_HOME/bazis
query() { /usr/bin/python3 "$HERE/accessibility_query.py" "$@" 2>>"$WORK/query.log"; }
cells_are() { got=$(query cells) && [ "$got" = "$1" ]; }
expect_cells() {
  got=""
  poll 10 cells_are "$1" || fail "$2:
$got
instead of:
$1"
}
# The copies in the state folder, and the steps the one copy holds.
copies() { compgen -G "$FOLDER/mentetlen-*.bazis" || true; }
copy_steps() {
  python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["steps"]))' "$(copies)" 2>/dev/null
}
copy_holds() { [ "$(copies | wc -l)" = 1 ] && [ "$(copy_steps)" = "$1" ]; }

start_program
[ -z "$(copies)" ] || fail "a copy was there before anything changed"
type_example_table
poll 10 query cells >/dev/null || fail "the reader cannot read the tables"
typed=$(query cells)
click 364 28
click_cell 1 1
poll 5 copy_holds 1 || fail "the copy did not come to hold the first step"
stepped=$(query cells)
click_cell 2 2
poll 5 copy_holds 2 || fail "the copy did not come to hold the second step"
[ "$(stat -c %a "$FOLDER")" = 700 ] || fail "the state folder is not the user's alone: $(stat -c %a "$FOLDER")"
before=$(query cells)
grep -q '^2\. lépés előtti tábla|Főelem: b oszlop, e2 sor$' <<<"$before" ||
  fail "the reader did not read the second step's pivot:
$before"

kill -KILL "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
PROGRAM_PID=

# The question comes before the window; Return is "Igen".
launch_program
poll 20 visible_box "^$TITLE\$" || fail "the new start did not ask"
! visible_box '^Elemi b' || fail "the window showed before the question"
read_box "$TITLE" "---------------------------
$TITLE
---------------------------
A program legutóbb nem zárult be rendesen. Visszaállítja a mentetlen munkát?
---------------------------
Igen   Nem   Később   
---------------------------" closes
find_window
expect_cells "$before" "the restored work read"

xdotool key ctrl+z
expect_cells "$stepped" "after one Ctrl+Z the tables read"
xdotool key ctrl+z
expect_cells "$typed" "after two Ctrl+Z the tables read"
poll 5 copy_holds 0 || fail "the copy did not follow Ctrl+Z"

# A second program beside the first: no question, and the first one's copy
# and lock as they were.
copy=$(copies)
kept=$(md5sum "$copy" "$copy.lock")
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$PROGRAM" 2>"$WORK/second.log" 9>&- &
SECOND_PID=$!
second=$(timeout 20 xdotool search --sync --onlyvisible --pid "$SECOND_PID" | head -n 1) ||
  fail "the second program's window did not appear"
no_box || fail "the second program asked"
python3 "$HERE/close_window.py" "$second"
second_ended() { ! kill -0 "$SECOND_PID" 2>/dev/null; }
poll 30 second_ended || fail "the second program did not end"
wait "$SECOND_PID" || fail "the second program ended with status $?"
SECOND_PID=
[ "$(md5sum "$copy" "$copy.lock")" = "$kept" ] || fail "the second program touched the first one's copy"

# A normal end removes the copy: the work touched no file, so no question.
close_program
[ -z "$(copies)" ] || fail "the copy stayed after a normal end: $(copies)"
for log in "$WORK/program.log" "$WORK/second.log"; do
  [ ! -s "$log" ] || fail "a program wrote on standard error: $(head -c 2000 "$log")"
done
echo "PASS"
