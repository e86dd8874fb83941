#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# only those that are missing. "deps.sh fuzz" adds clang with libFuzzer, for
# the sanitizer build and the fuzz targets.
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config python3
      qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libjpeg62-turbo-dev libasound2-dev
      fonts-liberation fonts-dejavu-core xvfb xauth clang-format-16 mold)
if [ "${1:-}" = fuzz ]; then
  # The sanitizers' run-time libraries are only recommended by clang, and a
  # machine set to leave recommendations out would lack them; llvm-16 holds
  # the symbolizer that puts names and lines in a report.
  pkgs+=(clang-16 libfuzzer-16-dev libclang-rt-16-dev llvm-16)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
