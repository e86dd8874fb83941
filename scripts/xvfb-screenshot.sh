#!/usr/bin/env bash
# Builds the shell's and the screens' renders and captures the real screen of
# an X server (Xvfb) while the supervision polls the test controller; the
# pictures are written under the build tree's renders/ folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELTRIX_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" shell_galleries screens_galleries
for program in shell_galleries screens_galleries; do
    xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb \
        "$build/tests/$program" --gtest_filter='*OnTheScreenGallery*'
done
