#!/usr/bin/env bash
# Builds the shell's renders and captures the real screen of an X server
# (Xvfb) while the supervision polls the test controller; the picture is
# written under the build tree's renders/ folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELTRIX_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" shell_galleries
xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb \
    "$build/tests/shell_galleries" --gtest_filter='*OnTheScreenGallery*'
