# The run on all cores, sourced by bench/run.sh for --threads: on the game of
# --outputs (500 own planets of 1000 records, 100 forecast turns), at one
# thread (KELDRAN_HILOS=1) and at all of them (unset):
#   - /CSV /XLS /WEB, whole runs, against the program given with --baseline
#     (today's, the workbook with «Construcción»), the runs interleaved since
#     the load of a shared machine moves;
#   - the spreadsheet's time beyond the report against a copy of its file;
#   - the peak memory of /CSV /XLS /WEB.
# Uses run.sh's now_ns, seconds, $keldran, $baseline, $repeat, $bench_dir and
# outputs.sh's outputs_game, best_copy and peak_mb.

# One run of program $1 at $2 threads ("" for all) in folder $3 with the
# switches after them, in nanoseconds.
threads_run() {
  local program=$1 threads=$2 folder=$3 start end
  shift 3
  start=$(now_ns)
  (cd "$folder" && KELDRAN_HILOS=$threads "$program" /P1 /R3 /TXT "$@" >/dev/null)
  end=$(now_ns)
  echo $((end - start))
}

# The fastest of $repeat runs of each of the labelled runs "LABEL PROGRAM
# THREADS SWITCHES..." (switches joined by '+'), interleaved; prints
# "LABEL NANOSECONDS" per run.
best_interleaved() {
  local folder=$1
  shift
  local -A best
  for _ in $(seq "$repeat"); do
    for run in "$@"; do
      read -r label program threads switches <<<"$run"
      local args=()
      [ "$switches" != - ] && IFS=+ read -ra args <<<"$switches"
      local t
      t=$(threads_run "$program" "$threads" "$folder" "${args[@]}")
      if [ -z "${best[$label]:-}" ] || [ "$t" -lt "${best[$label]}" ]; then best[$label]=$t; fi
    done
  done
  for run in "$@"; do
    read -r label _ <<<"$run"
    echo "$label ${best[$label]}"
  done
}

# The figure of label $2 in the lines $1.
figure_of() { awk -v l="$2" '$1 == l { print $2 }' <<<"$1"; }

measure_threads() {
  local folder=$bench_dir/threads all
  all=$(nproc)
  outputs_game "$folder" 0
  echo "== all cores: 500 own planets of 1000 records, 100 forecast turns; $all hardware threads"
  local runs=("new-1 $keldran 1 /CSV+/XLS+/WEB" "new-all $keldran 0 /CSV+/XLS+/WEB"
    "plain-1 $keldran 1 -" "plain-all $keldran 0 -" "csv-1 $keldran 1 /CSV" "csv-all $keldran 0 /CSV")
  [ -n "$baseline" ] && runs+=("today $baseline 0 /CSV+/XLS+/WEB")
  local figures
  figures=$(best_interleaved "$folder" "${runs[@]}")
  printf '   /CSV /XLS /WEB, whole run: %ss at 1 thread, %ss at %s' \
    "$(seconds "$(figure_of "$figures" new-1)")" "$(seconds "$(figure_of "$figures" new-all)")" "$all"
  if [ -n "$baseline" ]; then
    awk -v n="$(figure_of "$figures" new-all)" -v t="$(figure_of "$figures" today)" \
      'BEGIN { printf "; today'"'"'s (with «Construcción») %.4fs: %.2f x (goal: at most 1)", t / 1e9, n / t }'
  fi
  echo
  (cd "$folder" && "$keldran" /P1 /R3 /TXT /CSV >/dev/null)
  local copy
  copy=$(best_copy "$folder/KELDRAN1.CSV")
  for threads in 1 all; do
    awk -v w="$(figure_of "$figures" "csv-$threads")" -v p="$(figure_of "$figures" "plain-$threads")" \
      -v c="$copy" -v t="$threads" 'BEGIN { printf "   /CSV beyond the report at %s thread(s): %.4fs, cp %.4fs: %.1f x (goal: at most 2)\n",
        t, (w - p) / 1e9, c / 1e9, (w - p) / c }'
  done
  printf '   peak memory with /CSV /XLS /WEB: %s MB at 1 thread, %s MB at %s (goal: below 60)\n' \
    "$(KELDRAN_HILOS=1 peak_mb "$folder" /CSV /XLS /WEB)" "$(peak_mb "$folder" /CSV /XLS /WEB)" "$all"
}
