#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then the readers'
# tests and the fuzz replays under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
python3 "$root/scripts/check-layers.py"
python3 "$root/scripts/check-unity.py"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
build=${VELTRIX_BUILD_DIR:-$root/build}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
# The readers of outside input under AddressSanitizer and
# UndefinedBehaviorSanitizer: their tests and the fuzz corpora replayed
# (docs/fuzzing.md, "What CI runs").
"$root/scripts/sanitize.sh" --readers "$@"
