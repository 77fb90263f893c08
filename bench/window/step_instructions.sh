#!/bin/bash
# The instructions of a wheel notch on the window's scroll bar with 200
# history grids and, on the last line, of one 15 × 15 pivot step from the
# click to the repainted window, as callgrind counts them: the load of a
# shared machine moves wall times, not these. Each is the mean of the
# benchmark's collected notches or steps (CollectedNotches, CollectedSteps in
# pivot_step.cpp), which come after a warm-up; nothing else is collected.
#
#   bench/window/step_instructions.sh <build-dir>
set -euo pipefail

build=${1:?usage: $0 <build-dir>}
benchmark=$build/bench/window/window_pivot_step
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one case under callgrind, collecting only the given function; prints
# its instructions per collected call.
Collect() {
    local case=$1 function=$2 calls
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="*$function(*" --callgrind-out-file="$work/$case.out" \
        "$benchmark" --benchmark_filter="^$case/" >"$work/$case.txt" 2>"$work/$case.log"
    calls=$(sed -n 's/^collected [a-z]*: \([0-9]*\)$/\1/p' "$work/$case.txt")
    if [ -z "$calls" ]; then
        cat "$work/$case.txt" "$work/$case.log" >&2
        exit 1
    fi
    awk -v calls="$calls" '$1 == "totals:" { printf "%d\n", $2 / calls }' "$work/$case.out"
}

notch=$(Collect CollectedNotches CollectedNotch)
echo "instructions per wheel notch (200 grids): $notch"
step=$(Collect CollectedSteps CollectedStep)
echo "instructions per step: $step"
