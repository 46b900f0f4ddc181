#!/usr/bin/env bash
# Builds the project, optimised as its default build is, into the folder
# given by QUORVEL_BUILD_DIR (default: build-bench) and runs the benchmarks;
# further arguments go to the benchmark, e.g. --benchmark_filter=Attach.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUORVEL_BUILD_DIR:-build-bench}
bash scripts/setup.sh "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$build_dir/bench/merge_bench" "$@"
