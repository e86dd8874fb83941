#!/usr/bin/env bash
# Builds the whole suite and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) into build-sanitize/ (or
# $VELTRIX_SANITIZE_BUILD_DIR) and runs it: every test, and every fuzz target
# once over each input of its corpus (no new search). Arguments go to ctest
# (for example -L fuzz for the replays alone).
set -euo pipefail
source "$(dirname "$0")/sanitize-env.sh"
sanitize_build
cd "$sanitize_build"
ctest --output-on-failure -j "$(nproc)" "$@"
