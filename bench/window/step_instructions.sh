#!/bin/bash
# The instructions of a wheel notch on the window's scroll bar with 200
# history grids and, on the last line, of one 15 × 15 pivot step from the
# click to the repainted window with 1 history grid (or 1000), as callgrind
# counts them: the load of a shared machine moves wall times, not these. Each
# is the mean of the benchmark's collected notches or steps (CollectedNotches,
# CollectedSteps in pivot_step.cpp), which come after a warm-up; nothing else
# is collected. With 1000 grids it takes a few minutes.
#
#   bench/window/step_instructions.sh <build-dir> [1|1000]
set -euo pipefail

build=${1:?usage: $0 <build-dir> [1|1000]}
grids=${2:-1}
benchmark=$build/bench/window/window_pivot_step
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one case under callgrind, collecting only the given function; prints
# its instructions per collected call.
Collect() {
    local case=$1 function=$2 calls
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="*$function(*" --callgrind-out-file="$work/$function.out" \
        "$benchmark" --benchmark_filter="^$case/" >"$work/$function.txt" 2>"$work/$function.log"
    calls=$(sed -n 's/^collected [a-z]*: \([0-9]*\)$/\1/p' "$work/$function.txt")
    if [ -z "$calls" ]; then
        cat "$work/$function.txt" "$work/$function.log" >&2
        exit 1
    fi
    awk -v calls="$calls" '$1 == "totals:" { printf "%d\n", $2 / calls }' "$work/$function.out"
}

notch=$(Collect CollectedNotches CollectedNotch)
echo "instructions per wheel notch (200 grids): $notch"
step=$(Collect "CollectedSteps/$grids" CollectedStep)
echo "instructions per step: $step"
