#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then the sanitizer
# stage (scripts/sanitize.sh): the suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzz target replayed over its corpus.
# VELTRIX_SANITIZE_STAGE=0 leaves that stage out. Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
python3 "$root/scripts/check-layers.py"
"$root/scripts/build.sh"
build=${VELTRIX_BUILD_DIR:-$root/build}
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@")
if [ "${VELTRIX_SANITIZE_STAGE:-1}" != 0 ]; then
  "$root/scripts/sanitize.sh" "$@"
fi
