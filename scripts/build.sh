#!/usr/bin/env bash
# Configures and builds into build/ (or $VELTRIX_BUILD_DIR). Extra arguments
# are build targets; $VELTRIX_CMAKE_ARGS adds configuration options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELTRIX_BUILD_DIR:-$root/build}
# Let ccache share objects between checkouts of the tree in other folders.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VELTRIX_BUILD_TYPE:-Release} \
      -DVELTRIX_WERROR=${VELTRIX_WERROR:-ON} ${VELTRIX_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" ${@:+--target "$@"}
