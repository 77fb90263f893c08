# Shared by the end-to-end tests: a virtual X server, the real program on it,
# and the mouse, keys and screen reading a person's use needs. Source it with
# the program's path in PROGRAM; everything started is ended on exit. On a
# failure the screen is saved to the file E2E_SHOT names, if set.

# Plain boxes are captioned with the program file's name up to its first full
# stop, every letter after the first in lower case.
NAME=$(basename "$PROGRAM")
NAME=${NAME%%.*}
REST=${NAME:1}
TITLE=${NAME:0:1}${REST,,}
WORK=$(mktemp -d)
# The recovery copies of every run stay in the run's own state folder, so a
# program a test ends leaves no question for the next start.
export XDG_STATE_HOME=$WORK/state
# What the program keeps in the user's settings (the recent files) stays in
# the test's own folder, unless the test names another.
export XDG_CONFIG_HOME=$WORK/config
XVFB_PID=
PROGRAM_PID=
# A test that starts more (a window manager, a bus) ends it in a function
# e2e_cleanup of its own, run before the program and the X server end.
cleanup() {
  if declare -F e2e_cleanup >/dev/null; then e2e_cleanup || true; fi
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
# Ended from outside (a timeout), the test still ends what it started.
trap 'exit 143' TERM INT

# Seeds bash's RANDOM from MONKEY_SEED, or afresh, and prints the seed, so
# that a run of random events can be replayed.
seed_random() {
  SEED=${MONKEY_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
  echo "seed $SEED (MONKEY_SEED=$SEED replays it)"
  RANDOM=$SEED
}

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

# Starts an X server on the first free display and exports DISPLAY. Without
# -noreset the server resets whenever its last client leaves and drops the
# connections that come meanwhile (a program started again, an office
# started alone).
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" 9>&- &
  XVFB_PID=$!
  poll 20 test -s "$WORK/display" || fail "the X server did not start"
  export DISPLAY=":$(head -n 1 "$WORK/display")"
}

# A session bus, then the accessibility bus the program and a screen reader
# meet on, never those of a desktop the test runs in; the program starts with
# its accessibility on. Ended by end_accessibility_bus.
BUS_LAUNCHER_PID=
start_accessibility_bus() {
  unset AT_SPI_BUS_ADDRESS
  eval "$(dbus-launch --sh-syntax)"
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$WORK/bus.log" &
  BUS_LAUNCHER_PID=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
end_accessibility_bus() {
  [ -n "$BUS_LAUNCHER_PID" ] && kill "$BUS_LAUNCHER_PID" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
}

# Waits until the reading command $1 answers exactly $2 to the arguments
# after them, as a screen reader reads the program.
expect_reading() {
  local read=$1 expected=$2 got=""; shift 2
  reading_is() { got=$("$read" "$@") && [ "$got" = "$expected" ]; }
  poll 10 reading_is "$@" || fail "the reader's $* was:
$got
instead of:
$expected"
}

# Starts the program with the given arguments, waits for its main window and
# gives it the focus; sets WINDOW, WINDOW_X and WINDOW_Y (the top left of its
# client area, where the form resource's places start) and MENU_BAR_Y (the
# middle of its menu bar, on the screen). Sizes are those of the form
# resource at 96 pixels per inch. Its standard error goes to
# $WORK/program.log.
start_program() {
  launch_program "$@"
  find_window
}

# The two halves of start_program: the start, which sets PROGRAM_PID, and
# the wait for the window.
launch_program() {
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$PROGRAM" "$@" 2>"$WORK/program.log" 9>&- &
  PROGRAM_PID=$!
}
find_window() {
  WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Elemi b' | head -n 1) ||
    fail "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  local top=$Y
  WINDOW_X=$X
  xdotool windowfocus --sync "$WINDOW"
  # The client area stands between the menu bar and the status line, whose
  # heights follow the fonts: it starts where the menu bar drops its first
  # menu, which is opened for that and closed again (the second Escape
  # leaves the menu bar, and the focus goes back where it was).
  xdotool key alt+f
  poll 20 dropped_menu || fail "the menu bar's first menu did not open"
  WINDOW_Y=$(xdotool getwindowgeometry --shell "$MENU" | sed -n 's/^Y=//p')
  MENU_BAR_Y=$(((top + WINDOW_Y) / 2))
  poll 20 menu_closed || fail "the menu bar's first menu did not close"
  xdotool key Escape
}
# Sets MENU to a shown window of the program other than its main window.
dropped_menu() {
  MENU=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -vx "$WINDOW" | head -n 1)
  [ -n "$MENU" ]
}
# Escape closes the menu once it has taken the keyboard, which it may not
# have yet when it is first shown.
menu_closed() {
  dropped_menu || return 0
  xdotool key Escape
  sleep 0.2
  ! dropped_menu
}

# Ends the program as a window manager's close button would, so that it ends
# the normal way (and the sanitizers' checks at exit run), and checks that it
# does, with status 0.
close_program() {
  local status=0
  python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$WINDOW"
  ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
  poll 60 ended || fail "the program did not end when its window closed${SEED:+ (seed $SEED)}"
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq 0 ] || fail "the program ended with status $status${SEED:+ (seed $SEED)}"
}

# Window places, relative to the client area's top left (there is no frame).
# A move with --sync waits for the pointer to move, so none when it is there.
# A press of the same button on the same place within Qt's double-click
# interval (400 ms) would be a double click: such a click waits that out.
LAST_CLICK=
LAST_CLICK_MS=0
click() {
  local x=$((WINDOW_X + $1)) y=$((WINDOW_Y + $2)) at now
  at=$(xdotool getmouselocation | cut -d' ' -f1,2)
  if [ "$at" != "x:$x y:$y" ]; then xdotool mousemove --sync "$x" "$y"; fi
  now=$(($(date +%s%N) / 1000000))
  if [ "$LAST_CLICK" = "$x $y ${3:-1}" ] && ((now - LAST_CLICK_MS < 450)); then
    sleep "0.$(printf '%03d' $((450 - (now - LAST_CLICK_MS))))"
  fi
  xdotool click "${3:-1}"
  LAST_CLICK="$x $y ${3:-1}"
  LAST_CLICK_MS=$(($(date +%s%N) / 1000000))
}
cell_x() { echo $((1 + 64 * $1 + 32)); }
cell_y() { echo $((47 + 24 * $1 + 12)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$2")" "${3:-1}"; }
type_cell() { click_cell "$1" "$2"; xdotool type --delay 20 -- "$3"; xdotool key Return; }

# Two basis rows and three vectors, sized with the spin edits' up arrows, with
# rows [2, 1, 4] and [1, 1, 3] typed in.
type_example_table() {
  click 113 22
  click 249 22
  click 249 22
  type_cell 1 1 2; type_cell 2 1 1; type_cell 3 1 4
  type_cell 1 2 1; type_cell 2 2 1; type_cell 3 2 3
}

visible_box() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
no_box() { ! visible_box '^Warning$' && ! visible_box "^$TITLE\$"; }

# The clipboard's text, or nothing when it holds none.
clipboard_text() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }

# Copies the box captioned $1 with Ctrl+C, checks the copy against $2, and
# closes the box with Enter; the window then has the focus again, unless $3
# is "closes": Enter's answer closes the window.
read_box() {
  local caption=$1 expected=$2 box copied=""
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
    fail "no box captioned $caption"
  xdotool windowfocus --sync "$box"
  xdotool key ctrl+c
  copy_is() { copied=$(clipboard_text); [ "$copied" = "$expected" ]; }
  poll 5 copy_is || fail "the $caption box read:
$copied
instead of:
$expected"
  xdotool key Return
  poll 10 no_box || fail "the $caption box did not close"
  [ "${3:-}" = closes ] || xdotool windowfocus --sync "$WINDOW"
}

# Clicks "Lin. e. rendszer elemzés" and checks its box: the report's lines
# as $1.
read_analysis() {
  click 528 28
  read_box "$TITLE" "---------------------------
$TITLE
---------------------------
$1
---------------------------
OK   
---------------------------"
}

# The colour of one pixel of the window's inside.
pixel() { import -window root -crop "1x1+$((WINDOW_X + $1))+$((WINDOW_Y + $2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
