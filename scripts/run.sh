#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display
# it runs under a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" veltrix
build=${VELTRIX_BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$build/veltrix" "$@"
fi
exec "$build/veltrix" "$@"
