#!/usr/bin/env bash
# Builds the whole suite and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) into build-sanitize/ (or
# $VELTRIX_SANITIZE_BUILD_DIR) and runs it: every test, and every fuzz target
# once over each input of its corpus (no new search). Arguments go to ctest
# (for example -R VWKImageList). "sanitize.sh --replays" builds the fuzz
# targets alone and runs their replays. "sanitize.sh --readers" (the stage
# the test command runs, sized for CI) builds the fuzz targets and the
# readers' test programs alone and runs both: the libraries, the readers'
# tests and the replays under the sanitizers, not the forms and their tests.
set -euo pipefail
source "$(dirname "$0")/sanitize-env.sh"
if [ "${1:-}" = --readers ]; then
  shift
  sanitize_build fuzz_targets core_readers platform_readers widgets_readers
  cd "$sanitize_build"
  ctest --output-on-failure -j "$(nproc)" -L '^(readers|fuzz)$' "$@"
  exit
fi
if [ "${1:-}" = --replays ]; then
  sanitize_build fuzz_targets
  passed=0 failed=0
  for corpus in "$root"/fuzz/corpus/*/; do
    t=$(basename "$corpus")
    log="$sanitize_build/fuzz-replay-$t.log"
    # With the seeds the build makes (the program's form descriptions).
    dirs=("$corpus")
    [ -d "$sanitize_build/fuzz/seeds/$t" ] && dirs+=("$sanitize_build/fuzz/seeds/$t")
    if "$sanitize_build/fuzz/fuzz_$t" -runs=0 -timeout=30 "${dirs[@]}" > "$log" 2>&1; then
      passed=$((passed + 1))
      echo "fuzz replay $t: $(find "${dirs[@]}" -type f | wc -l) inputs, passed"
    else
      failed=$((failed + 1))
      echo "fuzz replay $t: FAILED"
      tail -40 "$log"
    fi
  done
  echo "fuzz replays: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
fi
sanitize_build
cd "$sanitize_build"
ctest --output-on-failure -j "$(nproc)" "$@"
