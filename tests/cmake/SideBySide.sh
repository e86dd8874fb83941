#!/bin/sh
# Runs a test program as n processes side by side, each with its share of
# the tests (gtest's shards), and prints their outputs one after the other:
#   SideBySide.sh n program [arguments...]
# For the suites that run on the real clock: they wait on paced lines and
# timers, not on the processor, so n of them take the time of the longest.
# Ends with the first failing code; with the skip code
# (VELTRIX_TEST_SKIP_CODE) when every process skipped all of its tests.
n=$1
shift
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
i=0
while [ "$i" -lt "$n" ]; do
  GTEST_TOTAL_SHARDS=$n GTEST_SHARD_INDEX=$i "$@" >"$dir/$i.out" 2>&1 &
  echo $! >"$dir/$i.pid"
  i=$((i + 1))
done
status=0
skipped=0
i=0
while [ "$i" -lt "$n" ]; do
  wait "$(cat "$dir/$i.pid")"
  code=$?
  cat "$dir/$i.out"
  if [ -n "$VELTRIX_TEST_SKIP_CODE" ] && [ "$code" -eq "$VELTRIX_TEST_SKIP_CODE" ]; then
    skipped=$((skipped + 1))
  elif [ "$code" -ne 0 ] && [ "$status" -eq 0 ]; then
    status=$code
  fi
  i=$((i + 1))
done
if [ "$status" -eq 0 ] && [ "$skipped" -eq "$n" ]; then
  status=$VELTRIX_TEST_SKIP_CODE
fi
exit "$status"
