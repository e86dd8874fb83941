#!/usr/bin/env bash
# Fails when a C++ source of the repository is not formatted as .clang-format
# says. With --fix it formats them in place instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-16 || true)
if [ -z "$format" ]; then
  echo "clang-format-16 is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$format" -i
  exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$format" --dry-run -Werror 2>/tmp/veltrix-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/veltrix-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/veltrix-format.$$
  echo "run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/veltrix-format.$$
echo "format: every source as .clang-format says"
