#!/usr/bin/env bash
# Builds the project, optimised as its default build is, into the folder
# given by QUORVEL_BUILD_DIR (default: build-bench) and runs the benchmarks;
# further arguments go to each benchmark, e.g. --benchmark_min_time=0.1.
# The redraw benchmark runs on an Xvfb of its own, never the caller's display.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUORVEL_BUILD_DIR:-build-bench}
bash scripts/setup.sh "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$build_dir/bench/merge_bench" "$@"

# Xvfb takes the first free display and writes its number on fd 3.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$fifo"' EXIT
read -r number <"$fifo"
DISPLAY=":$number" "$build_dir/bench/redraw_bench" "$@"
