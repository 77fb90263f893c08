#!/usr/bin/env bash
# Work kept in a file, with the real program under a virtual X server: a step
# is saved with Ctrl+S through the real file dialog, the program is closed,
# started again with the file on its command line, shows the step's history
# grid and its analysis, takes the step back with Ctrl+Z, and on closing asks
# whether to save that change; Return saves it. The saved file is the recent
# file in the user's settings. Usage: work_file.sh path/to/bazis.
set -euo pipefail

PROGRAM=$(realpath "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/harness.sh"
# The file dialog starts in the working folder and keeps its state in the
# configuration folder: both the test's own.
cd "$WORK"
export XDG_CONFIG_HOME=$WORK/config
# Qt warns on standard error when it has no runtime folder of its own.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_display
start_program

# The first history grid's data cell (2, 1), while the history fits.
HISTORY_X=$(cell_x 2)
HISTORY_Y=$((564 - 17 - 120 + 24 + 12))
white() { [ "$(pixel "$HISTORY_X" "$HISTORY_Y")" = "#FFFFFF" ]; }
no_grid() { ! white; }
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
steps_in_file() { python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["steps"]))' "$1"; }

type_example_table
click 364 28
click_cell 1 1
poll 5 white || fail "no history grid after the step"

xdotool key ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Mentés másként$' | head -n 1) ||
  fail "Ctrl+S opened no file dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 -- "$WORK/feladat"
xdotool key Return
poll 10 test -s "$WORK/feladat.bazis" || fail "the dialog saved no feladat.bazis"
[ "$(steps_in_file "$WORK/feladat.bazis")" = 1 ] || fail "the file does not hold the one step"
grep -qxF "recentFiles=$WORK/feladat.bazis" "$XDG_CONFIG_HOME/bazis/bazis.conf" ||
  fail "the settings do not have feladat.bazis as the recent file"

# Saved work closes without a question.
xdotool windowfocus --sync "$WINDOW"
python3 "$HERE/close_window.py" "$WINDOW"
poll 10 ended || fail "the saved work did not close"
no_box || fail "closing saved work asked a question"

start_program "$WORK/feladat.bazis"
poll 5 white || fail "the opened work shows no history grid"
read_analysis "A bázisba vitt vektor(ok): a  (Lin. független(ek))
Nem generátor rendszer
A rendszer rangja: 1"
xdotool key ctrl+z
poll 5 no_grid || fail "Ctrl+Z left the opened step's grid"
no_box || fail "Ctrl+Z on the opened result asked a question"

# The step taken back is a change since the file was opened.
python3 "$HERE/close_window.py" "$WINDOW"
read_box "$TITLE" "---------------------------
$TITLE
---------------------------
Menti a változásokat?
---------------------------
Igen   Nem   Mégse   
---------------------------" closes
poll 10 ended || fail "the program did not end once the work was saved"
[ "$(steps_in_file "$WORK/feladat.bazis")" = 0 ] || fail "Igen did not save the work"
[ ! -s "$WORK/program.log" ] || fail "the program wrote on standard error: $(head -c 2000 "$WORK/program.log")"
echo "PASS"
