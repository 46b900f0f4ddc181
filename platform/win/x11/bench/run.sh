#!/usr/bin/env bash
# Runs the window driver's redraw benchmark on a private Xvfb (never the
# caller's display): bash platform/win/x11/bench/run.sh [build folder].
set -euo pipefail
cd "$(dirname "$0")/../../../.."
build_dir=${1:-build}
cmake --build "$build_dir" --target x11_redraw_bench -j8 >/dev/null
# Xvfb takes the first free display and writes its number on fd 3.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"; rm -f "$fifo"' EXIT
read -r number <"$fifo"

DISPLAY=":$number" "$build_dir/platform/win/x11/bench/x11_redraw_bench"
