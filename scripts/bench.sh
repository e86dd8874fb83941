#!/usr/bin/env bash
# Builds the benchmark (in build/, RelWithDebInfo unless VELTRIX_BUILD_TYPE
# says otherwise) and prints the times of reading, showing, painting and
# freeing large forms. Extra arguments are form sizes in controls.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" form_bench
build=${VELTRIX_BUILD_DIR:-$root/build}
QT_QPA_PLATFORM=offscreen "$build/bench/form_bench" "$@"
