#!/usr/bin/env bash
# Fuzzing: builds the libFuzzer targets (the "fuzz" preset, clang++) and runs
# each for a bounded time, starting from the seeds of fuzz/corpus. Fails when
# any target finds a crash, a sanitizer report, a broken property, a leak or
# a hang; skips when clang++ cannot build fuzz targets here.
#
#   .ci/fuzz.sh [SECONDS-PER-TARGET] [--parallel]    (default 20 seconds)
#
# --parallel runs the five targets at the same time instead of one by one.
#
# The corpus grown by a run is kept in build/fuzz/corpus/<target> and used
# again by the next run; findings and logs go to build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
parallel=no
for argument in "$@"; do
  case "$argument" in
    --parallel) parallel=yes ;;
    *[!0-9]* | "" | 0) echo "usage: .ci/fuzz.sh [SECONDS-PER-TARGET] [--parallel]" >&2; exit 2 ;;
    *) seconds=$argument ;;
  esac
done

probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
can_fuzz() {
  command -v clang++ >/dev/null 2>&1 || return 1
  printf '%s\n' 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) {' \
    '  return 0;' '}' >"$probe_dir/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe_dir/probe.cpp" -o "$probe_dir/probe" \
    >/dev/null 2>&1
}
if ! can_fuzz; then
  echo "== fuzzing skipped: clang++ cannot link -fsanitize=fuzzer,address,undefined here"
  exit 0
fi

echo "== fuzzing: building the targets"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j 4 >/dev/null

dictionary_of() {
  case "$1" in
    settings | routes | store) echo "fuzz/dict/$1.dict" ;;
    *) echo "fuzz/dict/game.dict" ;;
  esac
}

# Crashes of the sanitizers end the run at once, with a stack.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# The targets write a few small files per input: a memory file system makes
# that cheaper where there is one.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# Runs one target; its outcome goes to build/fuzz/findings/<target>.outcome.
fuzz_target() {
  local target=$1
  local corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  local log=build/fuzz/findings/$target.log outcome=build/fuzz/findings/$target.outcome
  mkdir -p "$corpus" "$findings"
  if build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$(dictionary_of "$target")" -artifact_prefix="$PWD/$findings/" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   $target: no finding in ${seconds}s, ${runs:-?} inputs, corpus of" \
      "$(ls "$corpus" | wc -l) (log: $log)" >"$outcome"
  else
    {
      echo "   $target: FINDING (log: $log)"
      grep -E 'ERROR|SUMMARY|keldran fuzz:|runtime error|Test unit written' "$log" | head -20 |
        sed 's/^/      /'
    } >"$outcome"
    return 1
  fi
}

targets=(settings routes records run_program store)
failed=()
if [ $parallel = yes ]; then
  echo "== fuzzing ${targets[*]} for ${seconds}s, side by side"
  pids=()
  for target in "${targets[@]}"; do
    fuzz_target "$target" &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || failed+=("${targets[$i]}")
    cat "build/fuzz/findings/${targets[$i]}.outcome"
  done
else
  for target in "${targets[@]}"; do
    echo "== fuzzing $target for ${seconds}s"
    fuzz_target "$target" || failed+=("$target")
    cat "build/fuzz/findings/$target.outcome"
  done
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "== fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "== fuzzing: no finding"
