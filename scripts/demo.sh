#!/usr/bin/env bash
# Runs the bundled demo: sets up and builds, copies the sample models, the
# session script, the user's steps in the dialogs (ui.txt), Quorvel.ini, its
# tables and its ZELM team directory from demo/ into demo/run/, and runs
# quorvel there with the built proe2001 first on PATH. Prints the program's
# output and its exit code; the host's record of every request stays in
# demo/run/record.txt.
#
# With --ask the same demo runs without the user's steps: a person works
# the dialogs (at a prompt when run from a terminal).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${QUORVEL_BUILD_DIR:-build}
ask=false
case "${1:-}" in
  "") ;;
  --ask) ask=true ;;
  *) echo "usage: bash scripts/demo.sh [--ask]" >&2; exit 2 ;;
esac
bash scripts/setup.sh "$build_dir"

run=demo/run
rm -rf "$run"
mkdir -p "$run"
cp demo/*.prt demo/*.asm demo/*.drw demo/session.txt "$run"/
# Quorvel.ini, the tables and the ZELM team directory it names.
cp -r demo/Quorvel.ini demo/tables demo/ZELM_Team "$run"/
# The user's steps in the dialogs that the button opens.
if [ -f demo/ui.txt ] && ! $ask; then cp demo/ui.txt "$run"/; fi

cd "$run"
export PATH="$root/$build_dir/platform/host:$PATH"
export PROE_SESSION="$PWD/session.txt"
export PROE_RECORD="$PWD/record.txt"
export QUORVEL_INI="$PWD"
if [ -f ui.txt ]; then export UI_SCRIPT="$PWD/ui.txt"; else unset UI_SCRIPT; fi

echo "== quorvel, session $run/session.txt"
set +e
"$root/$build_dir/app/quorvel"
status=$?
set -e
echo "== quorvel exited with $status"
echo "== the host's record of every request: $run/record.txt"
exit "$status"
