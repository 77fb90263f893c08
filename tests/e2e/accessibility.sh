#!/usr/bin/env bash
# The real program under a virtual X server, read as a screen reader reads it
# (over AT-SPI, on a session bus and an accessibility bus of its own) and used
# with the keyboard only: size a table, type its numbers, switch pivot mode
# with its shortcut, pivot with the arrow keys, run the analysis.
# Usage: accessibility.sh path/to/bazis.
set -euo pipefail

PROGRAM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
e2e_cleanup() { end_accessibility_bus; }
source "$HERE/harness.sh"
start_display
start_accessibility_bus
start_program

# The system's Python, which has the AT-SPI bindings.
query() { /usr/bin/python3 "$HERE/accessibility_query.py" "$@" 2>>"$WORK/query.log"; }
# Waits until the query answers exactly $1.
expect() { expect_reading query "$@"; }
key() { xdotool key --delay 50 "$@"; }
# Presses the keys and checks that meanwhile the reader was told each line of
# $1 (see the events query), as a screen reader follows the focus and states,
# and of no focus in a history table, which never has it.
told() {
  local expected=$1 heard line; shift
  heard=$(query events "$@") || fail "the reader could not listen to $*"
  if grep -q '^focus cell|[0-9]*\. lépés előtti tábla|' <<<"$heard"; then
    fail "after $*, the reader was told of a focus in a history table:
$heard"
  fi
  while IFS= read -r line; do
    grep -Fxq -- "$line" <<<"$heard" || fail "after $*, the reader was told:
$heard
and not:
$line"
  done <<<"$expected"
}
# Return closes a box; with no window manager the window then takes the focus
# back by hand.
close_box() {
  key Return
  expect "no alert" alert
  xdotool windowfocus --sync "$WINDOW"
}

MODE="Főelem-választás és transzformáció"
EDIT_MODE="Szerkesztő mód: a cellák írhatók"
PIVOT_MODE="Főelem-választó mód: egy cella választása bázistranszformációt végez"

expect "frame|Elemi bázistranszformáció" frame
expect "spin button|Sorok száma:|1|1|15" spin "Sorok száma"
expect "spin button|Oszlopok száma:|1|1|15" spin "Oszlopok száma"
expect "Sorok száma" label "Sorok száma:"
expect "Oszlopok száma" label "Oszlopok száma:"
expect "Tábla|" tables
expect "unchecked|$EDIT_MODE" button "$MODE"

# The grid has the focus at start; Tab goes round the panel and back to it.
expect "cell|Tábla||||editable" focus

# The grid's context menu from the keyboard: the reader hears each entry, the
# window's commands after the grid's own, every time the menu opens.
ENTRIES=("Másolás" "Teljes tábla másolása" "Beillesztés" "Pontos értékek (törtek)" "Új feladat…" "Megnyitás…"
         "Mentés" "Mentés másként…" "Nyomtatás…" "Exportálás…" "Megoldás másolása" "Egyenletrendszer megoldása"
         "Gyakorlás")
HEARD=$(printf 'focus menu item|%s\n' "${ENTRIES[@]}")
DOWNS=()
for _ in "${ENTRIES[@]}"; do DOWNS+=(Down); done
for opening in first second; do
  echo "the grid's context menu, opened the $opening time"
  told "$HEARD" shift+F10 "${DOWNS[@]}"
  key Escape
  expect "cell|Tábla||||editable" focus
done
key Tab
expect "spin button|Sorok száma" focus
key Up
expect "spin button|Sorok száma:|2|1|15" spin "Sorok száma"
key Tab
expect "spin button|Oszlopok száma" focus
key Up Up
expect "spin button|Oszlopok száma:|3|1|15" spin "Oszlopok száma"
key Tab Tab Tab
expect "push button|Utolsó tábla Excell-be" focus
told "focus cell|Tábla|a|e1||editable" Tab
expect "cell|Tábla|a|e1||editable" focus

# Typing opens the cell's editor, a text field inside the cell.
xdotool type --delay 20 2
expect "text|2|Tábla|a|e1" focus
key Return
expect "cell|Tábla|a|e1|2|editable" focus
key Right; xdotool type --delay 20 1; key Return
key Right; xdotool type --delay 20 4; key Return
key Down; xdotool type --delay 20 3; key Return
key Left; xdotool type --delay 20 1; key Return
key Left; xdotool type --delay 20 1
expect "text|1|Tábla|a|e2" focus

# The shortcut switches pivot mode with the editor open: the typed text stays,
# the focus stays in the grid, and its cells can no longer be typed into.
told "checked $MODE
focus cell|Tábla|a|e2|1|read only" ctrl+m
expect "checked|$PIVOT_MODE" button "$MODE"
expect "cell|Tábla|a|e2|1|read only" focus

# b enters for e2; a zero pivot is refused in an alert; a enters for e1.
told "focus cell|Tábla|b|b|1|read only" Right
expect "cell|Tábla|b|b|1|read only" focus
expect "Tábla|
1. lépés előtti tábla|Főelem: b oszlop, e2 sor" tables
key Up
expect "Warning|Főelem nem lehet nulla!|OK" alert
close_box
expect "cell|Tábla|b|e1|0|read only" focus
told "focus cell|Tábla|a|a|1|read only" Left
expect "cell|Tábla|a|a|1|read only" focus
expect "Tábla|
2. lépés előtti tábla|Főelem: a oszlop, e1 sor
1. lépés előtti tábla|Főelem: b oszlop, e2 sor" tables

told "unchecked $MODE" ctrl+m
expect "unchecked|$EDIT_MODE" button "$MODE"
expect "cell|Tábla|a|a|1|editable" focus

# The analysis, reached with Tab and pressed with Space.
key Tab Tab Tab
expect "push button|Lin. e. rendszer elemzés" focus
key space
# The reader hears the report's lines without their carriage returns.
expect "$TITLE|A bázisba vitt vektor(ok): a b  (Lin. független(ek))"$'\n'"Generátor rendszer"$'\n'"A rendszer rangja: 2|OK" alert
close_box

# The menu bar's menus by name. Alt+F opens Fájl on its first entry, the
# arrows go through its entries, Escape closes it and gives the focus back;
# F1 opens the help beside the window.
expect "Fájl
Szerkesztés
Nézet
Gyakorlás
Egyenletrendszer
Súgó" menus
told "focus menu item|Új feladat…" alt+f
told "focus menu item|Megnyitás…
focus menu item|Legutóbbi fájlok" Down Down
key Escape Escape
expect "push button|Lin. e. rendszer elemzés" focus
key F1
expect "frame|Súgó" window "Súgó"
echo "PASS"
