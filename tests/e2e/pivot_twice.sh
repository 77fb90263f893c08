#!/usr/bin/env bash
# The real program under a virtual X server, used as a person would: size a
# table, type its numbers, switch to pivot mode, pivot twice, run the analysis,
# take the second step back with Ctrl+Z, and read what the window and its boxes
# show. Boxes are read by copying them with Ctrl+C. Usage: pivot_twice.sh path/to/bazis.
set -euo pipefail

PROGRAM=$1
source "$(dirname "$0")/harness.sh"
start_display
start_program

# Data cell (2, 1) of the history grid k (1 = oldest) while the history fits:
# the footer is 17 high at the bottom, each grid 120 above the older ones.
history_cell_y() { echo $((564 - 17 - 120 * $1 + 24 + 12)); }
HISTORY_X=$(cell_x 2)
face=$(pixel "$HISTORY_X" "$(history_cell_y 1)")
white_at() { [ "$(pixel "$HISTORY_X" "$(history_cell_y "$1")")" = "#FFFFFF" ]; }
no_grid_at() { ! white_at "$1"; }
[ "$face" != "#FFFFFF" ] || fail "the band under the panel is not empty at start"

type_example_table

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

read_analysis "A bázisba vitt vektor(ok): a b  (Lin. független(ek))
Generátor rendszer
A rendszer rangja: 2"

# Ctrl+Z takes the second step back: its grid goes, and b leaves the basis.
xdotool key ctrl+z
poll 5 no_grid_at 2 || fail "Ctrl+Z left the second history grid"
white_at 1 || fail "Ctrl+Z removed the first history grid too"
no_box || fail "Ctrl+Z on an unchanged table asked a question"
read_analysis "A bázisba vitt vektor(ok): a  (Lin. független(ek))
Nem generátor rendszer
A rendszer rangja: 1"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
