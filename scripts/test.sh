#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Then, in CI (or when
# VELTRIX_SANITIZE_STAGE=1), the sanitizer stage: every fuzz target, built
# with AddressSanitizer and UndefinedBehaviorSanitizer, replays its corpus
# (scripts/sanitize.sh --replays). Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
python3 "$root/scripts/check-layers.py"
"$root/scripts/build.sh"
build=${VELTRIX_BUILD_DIR:-$root/build}
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@")
if [ "${VELTRIX_SANITIZE_STAGE:-${CI:+1}}" = 1 ]; then
  "$root/scripts/sanitize.sh" --replays
fi
