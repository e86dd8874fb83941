#!/usr/bin/env bash
# Builds the fuzz targets (the sanitizer build, see sanitize.sh) and runs one
# or all of them: scripts/fuzz.sh [target|all] [seconds each, 60] [executions
# each, no limit]. Targets are the files of fuzz/targets/ (bmp, link_replies,
# ...). New inputs gather in build-fuzz/fuzz-work/<target>/ beside the
# seeds of fuzz/corpus/<target>/; a finding is written to
# build-fuzz/fuzz-findings/ and ends the run with an error. Several
# targets run one after the other; FUZZ_JOBS=n runs n at a time. The runs
# are niced to the lowest priority: builds and tests come first, so on a busy
# machine a run can be starved; FUZZ_TIMEOUT (the seconds an input may
# take, 10) can be raised for such runs.
set -euo pipefail
# Campaigns want executions a second: their own sanitizer build at -O1
# (the test command's is at -O0, quicker to build).
export VELTRIX_SANITIZE_BUILD_DIR=${VELTRIX_SANITIZE_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-fuzz}
export VELTRIX_SANITIZE_OPT=${VELTRIX_SANITIZE_OPT:--O1}
source "$(dirname "$0")/sanitize-env.sh"
which=${1:-all}
seconds=${2:-60}
runs=${3:--1}
if [ "$which" = all ]; then
  targets=$(cd "$root/fuzz/targets" && ls *.cpp | sed 's/\.cpp$//')
else
  [ -f "$root/fuzz/targets/$which.cpp" ] || { echo "no fuzz target $which" >&2; exit 2; }
  targets=$which
fi
sanitize_build $(for t in $targets; do echo "fuzz_$t"; done)
mkdir -p "$sanitize_build/fuzz-findings" "$sanitize_build/fuzz-logs"
# A reader is to answer any input fast: a slow one is a finding too.
export ASAN_OPTIONS=$ASAN_OPTIONS:abort_on_error=0
run_one() {
  local t=$1 work="$sanitize_build/fuzz-work/$1" dict=() built=()
  mkdir -p "$work"
  [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
  # Seeds the build makes (the program's form descriptions).
  [ -d "$sanitize_build/fuzz/seeds/$t" ] && built=("$sanitize_build/fuzz/seeds/$t")
  # No -max_len: libFuzzer takes the largest seed's length, so that no seed
  # (a whole configuration file, a form) is cut.
  "$sanitize_build/fuzz/fuzz_$t" "$work" "$root/fuzz/corpus/$t" "${built[@]}" "${dict[@]}" \
    -max_total_time="$seconds" -runs="$runs" -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$sanitize_build/fuzz-findings/$t-" \
    > "$sanitize_build/fuzz-logs/$t.log" 2>&1 \
    && echo "$t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$sanitize_build/fuzz-logs/$t.log" | grep -o '[0-9]*$') executions, no finding" \
    || { echo "$t: FINDING, see $sanitize_build/fuzz-logs/$t.log" >&2; return 1; }
}
export -f run_one
export sanitize_build root seconds runs
printf '%s\n' $targets | xargs -P "${FUZZ_JOBS:-1}" -I{} nice -n 19 bash -c 'run_one {}'
