# Sourced by sanitize.sh and fuzz.sh: the sanitizer build (clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets) and the
# options its programs run with.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sanitize_build=${VELTRIX_SANITIZE_BUILD_DIR:-$root/build-sanitize}
# Without optimisation for the tests and replays (quicker to build); the
# fuzzing campaigns set -O1 (scripts/fuzz.sh).
sanitize_opt=${VELTRIX_SANITIZE_OPT:--O0}
# Builds targets ($@, all when none) in the sanitizer build; clang's
# warnings are errors as gcc's are in the normal build.
sanitize_build() {
  "$root/scripts/deps.sh" fuzz
  VELTRIX_BUILD_DIR=$sanitize_build \
  VELTRIX_CMAKE_ARGS="-DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DVELTRIX_SANITIZE=address,undefined -DVELTRIX_FUZZ=ON -DVELTRIX_SANITIZE_OPT=$sanitize_opt" \
    "$root/scripts/build.sh" "$@"
}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
# Reports with function names and lines.
symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
fi
