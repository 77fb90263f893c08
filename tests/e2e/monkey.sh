#!/usr/bin/env bash
# A seeded stream of random user events into the real program under a virtual
# X server: clicks (left, right, double, with Shift, drags) on the grid, the
# panel, the spin arrows, the mode and analysis buttons and the history, keys
# and shortcuts, the wheel, typed number-like and other texts, the menu bar's
# menus. Never the spreadsheet controls, which have tests of their own. Boxes
# are closed as they appear, file dialogs and the help cancelled. Fails on a crash, a hang (at regular checks
# the program must show the analysis box and answer for the clipboard within a
# few seconds), anything on standard error (Qt warnings, sanitizer reports) and
# an exit that is not clean.
# Usage: monkey.sh path/to/bazis [events]. MONKEY_SEED=n replays a run.
set -euo pipefail

PROGRAM=$(realpath "$1")
EVENTS=${2:-2500}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/harness.sh"
seed_random
# Qt warns on standard error when it has no runtime directory of its own.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The context menus' open, save, print and export open dialogs that events
# may answer before they are closed: a file dialog starts in an empty folder
# of the run's own (Delete in its list deletes, after a question, so nothing
# the run needs is in sight) and keeps its state in a configuration folder of
# the run's own, whatever is written goes into a home folder of the run's
# own, and no printer is reachable.
mkdir "$WORK/dialogs"
cd "$WORK/dialogs"
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config CUPS_SERVER=$WORK/no-cups
mkdir "$HOME"
# The dialogs, the question a file dialog asks before it deletes, the
# exercise's dialog, the help window and the linear system's box.
DIALOGS="Megnyitás|Mentés másként|Exportálás|Nyomtatás|Törlés|Új feladat|Súgó|Egyenletrendszer"
start_display
start_program

# Texts a person types: numbers in both separators, and texts that are not.
TEXTS=(1 0 -2 3,5 -0,25 1.5 1e3 1,5e-2 +7 12345678901234567890 1e4933 -1e-4950 0,0
       abc x 1,2,3 - , ő "1 2" NaN inf 99999999999999999999999999999 "$(printf '7%.0s' {1..300})")
# Keys and shortcuts, Ctrl+Z (undo), Ctrl+C, Ctrl+V, Delete, the keypad's
# Delete and the menu key (clipboard and context menu), Ctrl+M (pivot mode)
# and F1 (the help) among them.
KEYS=(Return Escape Tab shift+Tab Up Down Left Right Page_Up Page_Down Home End ctrl+Home ctrl+End
      shift+Up shift+Down shift+Left shift+Right BackSpace Delete KP_Delete F2 space ctrl+a
      ctrl+z ctrl+c ctrl+v ctrl+m Menu shift+F10 F1)
# The grid's inside and the history below it, relative to the window, and
# where the window's own scroll bar is when the history makes it scroll (over
# the history grids' right ends when it does not).
SCROLL_BAR=(716 400)
GRID=(1 47 722 193)
HISTORY=(1 241 722 306)

# Events gather in one xdotool call until a key or a text ends it: key and
# type take every word after them.
ACTIONS=()
at() { ACTIONS+=(mousemove $((WINDOW_X + $1)) $((WINDOW_Y + $2))); }
# A random point of the rectangle left top width height.
at_in() { at $(($1 + RANDOM % $3)) $(($2 + RANDOM % $4)); }

send() { ((${#ACTIONS[@]} == 0)) || xdotool "${ACTIONS[@]}" 2>/dev/null || true; ACTIONS=(); }

# A menu of the menu bar, opened by a click on its titles or with Alt and the
# letter of Szerkesztés, Nézet, Egyenletrendszer, Súgó or Fájl, walked with
# the arrows (Right opens the recent files), and closed with Escape: a
# submenu, the menu, then the bar's keyboard mode. An entry is chosen with Return only in a menu
# opened by its letter and walked up and down, never in Fájl, whose
# "Kilépés" would end the run.
add_menu_event() {
  local walk=() keys=(Down Up Left Right) i letter
  if ((RANDOM % 2)); then
    for ((i = RANDOM % 5; i > 0; --i)); do walk+=("${keys[RANDOM % 4]}"); done
    ACTIONS+=(mousemove $((WINDOW_X + RANDOM % 200)) "$MENU_BAR_Y" click 1 key --delay 5 "${walk[@]}" Escape Escape Escape)
    return
  fi
  letter=${MENU_LETTERS[RANDOM % ${#MENU_LETTERS[@]}]}
  if [ "$letter" != f ] && ((RANDOM % 2)); then
    for ((i = RANDOM % 5; i > 0; --i)); do walk+=("${keys[RANDOM % 2]}"); done
    ACTIONS+=(key --delay 5 "alt+$letter" "${walk[@]}" Return)
  else
    for ((i = RANDOM % 5; i > 0; --i)); do walk+=("${keys[RANDOM % 4]}"); done
    ACTIONS+=(key --delay 5 "alt+$letter" "${walk[@]}" Escape Escape Escape)
  fi
}
MENU_LETTERS=(f z n e s)

# Adds one random event. The bounds of r are its weights.
add_event() {
  local r=$((RANDOM % 100))
  if ((r < 22)); then at_in "${GRID[@]}"; ACTIONS+=(click 1)
  elif ((r < 26)); then at_in "${GRID[@]}"; ACTIONS+=(click --repeat 2 --delay 40 1)
  elif ((r < 30)); then at_in "${GRID[@]}"; ACTIONS+=(click 3)
  elif ((r < 32)); then at_in "${GRID[@]}"; ACTIONS+=(keydown shift click 1 keyup shift)
  elif ((r < 34)); then at_in "${GRID[@]}"; ACTIONS+=(mousedown 1); at_in "${GRID[@]}"; ACTIONS+=(mouseup 1)
  elif ((r < 42)); then at_in "${GRID[@]}"; ACTIONS+=(click $((4 + RANDOM % 2)))
  elif ((r < 44)); then at_in "${HISTORY[@]}"; ACTIONS+=(click $((4 + RANDOM % 2)))
  elif ((r < 47)); then at_in "${HISTORY[@]}"; ACTIONS+=(click $((RANDOM % 2 ? 1 : 3)))
  elif ((r < 55)); then
    # The up and down arrows of the two spin edits.
    at $((RANDOM % 2 ? 113 : 249)) $((RANDOM % 2 ? 22 : 33)); ACTIONS+=(click 1)
  elif ((r < 57)); then at_in 84 18 30 18; ACTIONS+=(click 1)
  elif ((r < 61)); then at 364 28; ACTIONS+=(click 1)
  elif ((r < 63)); then at 528 28; ACTIONS+=(click 1)
  elif ((r < 65)); then at_in 0 0 600 47; ACTIONS+=(click 1)
  elif ((r < 67)); then at_in $((SCROLL_BAR[0] - 6)) 60 12 480; ACTIONS+=(click --repeat $((1 + RANDOM % 5)) $((4 + RANDOM % 2)))
  elif ((r < 82)); then ACTIONS+=(key --delay 5 "${KEYS[RANDOM % ${#KEYS[@]}]}"); send
  elif ((r < 83)); then
    # A paste into a cell editor just opened, by F2 or by typing.
    if ((RANDOM % 2)); then ACTIONS+=(key --delay 5 F2); else ACTIONS+=(type --delay 5 -- 1); fi
    send; ACTIONS+=(key --delay 5 ctrl+v); send
  elif ((r < 86)); then add_menu_event; send
  else ACTIONS+=(type --delay 5 -- "${TEXTS[RANDOM % ${#TEXTS[@]}]}"); send
  fi
}

program_runs() { kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended (seed $SEED)"; }

# Closes every box and menu that is open, with Return or Escape, and the print
# and save dialogs with Escape. Events sent
# while the sanitized program was busy may open one box after another; that
# is no fault as long as each box closes and the stream ends. The program
# opens one box at a time, so a box that stays open although it is sent keys
# for a while is a fault, whether it ignores them or another box blocks it. A
# busy program on a loaded machine may take seconds to answer a key, as it may
# to answer a click.
close_boxes() {
  local box key last="" since=0 pause tries=0 keys=(Return Escape) deadline=$((SECONDS + 60))
  # The topmost box first: a dialog's own question takes the keys before
  # the dialog under it does.
  while box=$(xdotool search --onlyvisible --name "^(Warning|$TITLE|$DIALOGS)\$" 2>/dev/null | tail -n 1) &&
    [ -n "$box" ]; do
    ((++tries))
    # Keys for a box that has not answered yet are sent more slowly, so that
    # few are left over for the window once it closes.
    if [ "$box" != "$last" ]; then last=$box; since=$SECONDS; pause=0.05
    elif ((SECONDS - since > 10)); then fail "a box would not close in 10 seconds (seed $SEED)"
    else pause=0.25; fi
    [ "$SECONDS" -lt "$deadline" ] || fail "boxes kept opening for a minute (seed $SEED)"
    # A dialog, and any box of its own, is only ever cancelled.
    key=${keys[RANDOM % 2]}
    [[ $(xdotool getwindowname "$box" 2>/dev/null) =~ ^($DIALOGS)$ ]] && key=Escape
    xdotool windowfocus --sync "$box" key "$key" 2>/dev/null || true
    sleep "$pause"
  done
  ((tries == 0)) || xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
}

# The program answers: the analysis shows a box, and a copy of it reaches the
# clipboard, which asks the program for it.
check_answers() {
  local box
  close_boxes
  # Escape first closes a context menu that would take the click; the wheel
  # on the window's scroll bar brings the buttons back into sight.
  xdotool key Escape
  xdotool mousemove $((WINDOW_X + SCROLL_BAR[0])) $((WINDOW_Y + SCROLL_BAR[1])) click --repeat 200 --delay 1 4
  xdotool mousemove --sync $((WINDOW_X + 528)) $((WINDOW_Y + 28)) click 1
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^(Warning|$TITLE)\$" | head -n 1) ||
    fail "the program did not answer a click in 10 seconds (seed $SEED)"
  xdotool windowfocus --sync "$box" key ctrl+c
  copied() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q -- '^---'; }
  poll 10 copied || fail "the program did not answer for the clipboard (seed $SEED)"
  close_boxes
}

no_errors() { [ ! -s "$WORK/program.log" ] || fail "the program wrote on standard error (seed $SEED):
$(head -c 4000 "$WORK/program.log")"; }

CHUNK=20
CHECK_EVERY=250
sent=0
while ((sent < EVENTS)); do
  for ((i = 0; i < CHUNK; ++i)); do add_event; done
  send
  sent=$((sent + CHUNK))
  program_runs
  close_boxes
  if ((sent % CHECK_EVERY == 0)); then
    check_answers
    no_errors
  fi
done
check_answers
no_errors

# A normal end, so that the leak check at exit runs. Work the events saved
# (a file dialog takes the names they type) and changed since makes the
# window ask first whether to save it: Return saves it, in the run's own
# folder, and the program ends.
answer_close_question() {
  local box
  while :; do
    box=$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1) || true
    if [ -n "$box" ]; then
      xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
      return
    fi
    sleep 0.1
  done
}
close_boxes
answer_close_question &
ANSWER_PID=$!
close_program
kill "$ANSWER_PID" 2>/dev/null || true
no_errors
echo "PASS: $EVENTS events"
