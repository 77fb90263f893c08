#!/usr/bin/env bash
# Practice mode in the real program under a virtual X server, read as a
# screen reader reads it over AT-SPI and used with the keyboard: a step of
# 2 1 / 4 3 at (a, e1) leaves its table to fill; the status line says how
# many cells are left and is told each change, each cell tells whether it is
# right, and the step completes with the figures. Usage: practice.sh
# path/to/bazis.
set -euo pipefail

PROGRAM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
e2e_cleanup() { end_accessibility_bus; }
source "$HERE/harness.sh"
start_display
start_accessibility_bus
start_program

read_practice() { /usr/bin/python3 "$HERE/practice_reader.py" "$@" 2>>"$WORK/query.log"; }
# Waits until the reading answers exactly $1.
expect() { expect_reading read_practice "$@"; }
# Presses the keys and checks the names the status line was told meanwhile.
told() {
  local expected=$1 heard; shift
  heard=$(read_practice told "$@") || fail "the reader could not listen to $*"
  [ "$heard" = "$expected" ] || fail "after $*, the status line was told:
$heard
instead of:
$expected"
}

click 113 22
click 249 22
type_cell 1 1 2; type_cell 2 1 1
type_cell 1 2 4; type_cell 2 2 3
expect "" status

# From (a, e2), pivot mode and "Gyakorlás" by their keys, then the step at
# (a, e1) by the arrow up.
xdotool key --delay 50 Left ctrl+m ctrl+g
told "Gyakorlás: 2 cella van még hátra." Up
no_box || fail "the step showed a box"
expect "1|" cell

told "Gyakorlás: 1 cella van még hátra." Right 1 slash 2 Return
expect "1/2|Jó." cell
# A wrong text leaves the count, which is not told again.
told "" Down 2 Return
expect "2|Nem jó." cell
told "Gyakorlás: kész. 2 cellából 1 elsőre jó, 0 segítség, 0 megmutatva." 1 Return
expect "1|" cell
expect "Gyakorlás: kész. 2 cellából 1 elsőre jó, 0 segítség, 0 megmutatva." status
close_program
echo "PASS"
