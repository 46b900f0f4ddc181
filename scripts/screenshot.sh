#!/usr/bin/env bash
# Makes docs/main-dialog.png, the README's picture of the main dialog: the
# window driver's test runs the demo's part on a private Xvfb and saves
# the main dialog as it first shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUORVEL_BUILD_DIR:-build}
bash scripts/setup.sh "$build_dir"
QUORVEL_SCREENSHOT="$PWD/docs/main-dialog.png" "$build_dir/tests/x11/x11_tests" \
  --gtest_filter='WindowDriverTest.AMouseAndKeyboardRun*' >/dev/null
echo "docs/main-dialog.png"
