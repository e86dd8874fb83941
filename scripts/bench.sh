#!/usr/bin/env bash
# Builds the benchmarks (in build/, RelWithDebInfo unless VELTRIX_BUILD_TYPE
# says otherwise) and prints the times of reading, showing, painting and
# freeing large forms, then the program's start (five runs, each in a fresh
# folder: time to the painted main window and resident memory). Extra
# arguments are form sizes in controls.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" form_bench startup_bench
build=${VELTRIX_BUILD_DIR:-$root/build}
QT_QPA_PLATFORM=offscreen "$build/bench/form_bench" "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2 3 4 5; do
  mkdir "$work/$run"
  (cd "$work/$run" && QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench")
done
