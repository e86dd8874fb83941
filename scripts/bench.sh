#!/usr/bin/env bash
# Builds the benchmarks (in build/, Release unless VELTRIX_BUILD_TYPE
# says otherwise) and prints the times of reading, showing, painting and
# freeing large forms; every page of both tab sets and the supervision form
# from a click on its tab (made, filled and painted), first opened in a fresh
# process and then opened again; the program's start (five runs, each in a
# fresh folder: time to the painted main window and resident memory, seen
# from inside; then seven starts watched from outside on Xvfb); then the
# link's transfers (acquisition and
# transmission of the image over TCP loopback and over a pty paced to 19200
# baud); then the program's share of a core with the supervision engaged, a
# live photo screen shown and left, and the link lost (offscreen and on
# Xvfb). Extra arguments are form sizes in controls.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" form_bench startup_bench startup_watch page_bench live_bench shell_tests veltrix
build=${VELTRIX_BUILD_DIR:-$root/build}
QT_QPA_PLATFORM=offscreen "$build/bench/form_bench" "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The main window makes its settings file in the folder it starts in.
mkdir "$work/pages"
(cd "$work/pages" && QT_QPA_PLATFORM=offscreen "$build/bench/page_bench")
# The same on an X server, as the program runs on a desktop.
(cd "$work/pages" && xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb "$build/bench/page_bench")
for run in 1 2 3 4 5; do
  mkdir "$work/$run"
  (cd "$work/$run" && QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" 2>/dev/null)
done
# The start as a user sees it: launched to painted main window, watched from
# outside on an X server of its own.
(cd "$work" && xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb "$build/bench/startup_watch" \
  "$build/veltrix" 7 2>/dev/null)
(cd "$work" && QT_QPA_PLATFORM=offscreen "$build/tests/shell_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='LinkBenchmark.*' | grep -v '^\[')
# The program's share of a core while it supervises, offscreen and on an X
# server: the photo-screen store and the settings are made in the folder it
# starts in.
mkdir "$work/live" "$work/live-xvfb"
(cd "$work/live" && QT_QPA_PLATFORM=offscreen "$build/bench/live_bench" 2>/dev/null)
(cd "$work/live-xvfb" && xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb \
  "$build/bench/live_bench" 2>/dev/null)
