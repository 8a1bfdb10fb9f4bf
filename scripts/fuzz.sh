#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder and runs each for FUZZ_SECONDS, two
# targets at a time, one fuzzing process each (libFuzzer's fork mode, which goes on after a
# finding). Every target starts from the inputs of its folder under
# tests/corpus and from what its earlier runs kept (build-fuzz/fuzz/corpus/<target>).
# An input that breaks a target is written to build-fuzz/fuzz/findings/<target>/; the run
# goes on and fails at the end. Findings of earlier runs are cleared at the start.
#
#   FUZZ_SECONDS   time per target (default 60)
#   FUZZ_TARGETS   which targets (default all five)
#   FUZZ_PARALLEL  targets run side by side (default 2)
#   FUZZ_BUILD_DIR build folder (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-"frame_table json_asset markup settings database"}
parallel=${FUZZ_PARALLEL:-2}

./scripts/fuzz-setup.sh

# clang 14 cannot emit the function sanitizer's prologue data for split coroutines ("Cannot
# represent a difference across sections"); the rest of UndefinedBehaviorSanitizer stays on.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables: much quicker to compile than -O2 -g, and stacks still name the lines.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DCORVELLA_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j 2 --target fuzz_all

out=$build/fuzz
pristine=$out/fixture_assets/assets/knots.db
for t in $targets; do
  rm -rf "$out/seeds/$t"
  "$build/fuzz_seeds" "tests/corpus/$t" "$out/seeds/$t" "$pristine"
  rm -rf "$out/findings/$t"
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
done

# The largest input each target is given: room for what its inputs are, not more, so that the
# mutations stay where the parsers make their decisions. The database is 100 KB.
max_len() {
  case $1 in
    database) echo 131072 ;;
    markup) echo 16384 ;;
    settings) echo 1024 ;;
    *) echo 8192 ;;
  esac
}

run_target() {
  local t=$1
  echo "fuzz: $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_LOGGING_RULES='*=false' QT_QPA_PLATFORM=offscreen \
    "$build/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len="$(max_len "$t")" \
      -artifact_prefix="$out/findings/$t/" "$out/corpus/$t" "$out/seeds/$t" \
      >"$out/$t.log" 2>&1 || true
  local found runs
  found=$(find "$out/findings/$t" -type f | wc -l)
  runs=$(grep -o 'exec/s' "$out/$t.log" >/dev/null && grep -E '^#[0-9]+' "$out/$t.log" | tail -1 | grep -o '^#[0-9]*' | tr -d '#')
  echo "fuzz: $t: ${runs:-?} runs, $found finding(s) in $out/findings/$t (log: $out/$t.log)"
  [ "$found" -eq 0 ]
}
export -f run_target max_len
export build seconds out

failed=0
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_target {}' || failed=1
if [ $failed -ne 0 ]; then
  echo "fuzz: inputs that broke a target are in $out/findings/" >&2
  exit 1
fi
