#!/usr/bin/env bash
# The browser check under load: runs CTest's WebPageBrowser RUNS times while
# BUSY processes spin beside it, and prints how many runs passed and the
# slowest run's time. Not part of CI: it shows whether the check's waits
# hold on a machine that is busy with other work.
#
#   tools/browser_load_test.sh [RUNS [BUSY]]     (by default 5 runs, 14 busy)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
busy=${2:-14}

cmake --preset debug >/dev/null
cmake --build --preset debug --target keldran make_sample_game >/dev/null

logs=$(mktemp -d)
spinners=()
stop() {
  if [ ${#spinners[@]} -gt 0 ]; then kill "${spinners[@]}" 2>/dev/null || true; fi
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  spinners+=($!)
done

passed=0
slowest=0
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  ctest --preset debug -R '^WebPageBrowser$' --output-on-failure >"$logs/$run.txt" 2>&1 || true
  ms=$((($(date +%s%N) - start) / 1000000))
  if [ "$ms" -gt "$slowest" ]; then slowest=$ms; fi
  # A skipped check (no browser here) exits 0 too: only "Passed" counts.
  if grep -q 'WebPageBrowser .*Passed' "$logs/$run.txt"; then
    passed=$((passed + 1))
    outcome=passed
  else
    outcome="FAILED (see $logs/$run.txt)"
  fi
  printf 'run %d of %d: %s in %d.%03d s\n' "$run" "$runs" "$outcome" $((ms / 1000)) $((ms % 1000))
done
printf '%d of %d runs passed beside %d busy processes; the slowest took %d.%03d s\n' \
  "$passed" "$runs" "$busy" $((slowest / 1000)) $((slowest % 1000))
if [ "$passed" = "$runs" ]; then rm -rf "$logs"; fi
[ "$passed" = "$runs" ]
