# The benchmarks of the outputs beyond the report and of the turn memory,
# sourced by bench/run.sh for --outputs, --history and --workbook. Uses
# run.sh's best_run, now_ns, seconds, $generator, $keldran, $repeat,
# $cp_flags, $baseline, $root and $bench_dir.

# A game of 1000 records, 500 of them the player's, each listed once, with
# the forecast 100 turns ahead and the turn memory as HIS=$2; in folder $1.
outputs_game() {
  rm -rf "$1"
  "$generator" "$1" 1000 480 >/dev/null
  printf 'TURNOSANALISIS=R100\r\nHIS=%s\r\n' "$2" >>"$1/KELDRAN1.INI"
}

# The peak memory of one run in folder $1 with the switches after it, in MB.
peak_mb() {
  local folder=$1
  shift
  if ! /usr/bin/time -v true >/dev/null 2>&1; then
    echo "n/a"
    return
  fi
  (cd "$folder" && /usr/bin/time -v -o time.txt "$keldran" /P1 /R3 /TXT "$@" >/dev/null)
  sed -n 's/.*Maximum resident set size (kbytes): *//p' "$folder/time.txt" |
    awk '{ printf "%.1f", $1 / 1024 }'
}

# The fastest of $repeat copies of file $1, in nanoseconds.
best_copy() {
  local best=
  for _ in $(seq "$repeat"); do
    local start end
    start=$(now_ns)
    cp "${cp_flags[@]}" "$1" "$1.copy"
    end=$(now_ns)
    if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
  done
  rm -f "$1.copy"
  echo "$best"
}

# Each output's time beyond the report, as a multiple of copying its file,
# and each run's peak memory.
measure_outputs() {
  local folder=$bench_dir/outputs plain
  outputs_game "$folder" 0
  echo "== outputs beyond the report: 500 own planets of 1000 records, 100 forecast turns"
  plain=$(best_run "$folder")
  printf '   %-16s %9s %9s %9s %9s %9s\n' switches "file MB" "time s" "cp s" "x cp" "peak MB"
  printf '   %-16s %9s %9s %9s %9s %9s\n' "(report only)" - "$(seconds "$plain")" - - \
    "$(peak_mb "$folder")"
  local switch file with copy
  for switch in CSV:KELDRAN1.CSV XLS:KELDRAN1.XLSX WEB:KELDRAN1.HTM; do
    file=$folder/${switch#*:}
    with=$(best_run "$folder" "/${switch%%:*}")
    copy=$(best_copy "$file")
    awk -v s="/${switch%%:*}" -v b="$(stat -c %s "$file")" -v t=$((with - plain)) -v c="$copy" \
      -v p="$(peak_mb "$folder" "/${switch%%:*}")" \
      'BEGIN { printf "   %-16s %9.2f %9.4f %9.4f %9.1f %9s\n", s, b / 1e6, t / 1e9, c / 1e9, t / c, p }'
  done
  with=$(best_run "$folder" /CSV /XLS /WEB)
  awk -v t=$((with - plain)) -v p="$(peak_mb "$folder" /CSV /XLS /WEB)" \
    'BEGIN { printf "   %-16s %9s %9.4f %9s %9s %9s\n", "/CSV /XLS /WEB", "-", t / 1e9, "-", "-", p }'
}

# A store holding the five turns before the game's own (42), as earlier runs
# would have left it.
fill_store() {
  local store=$1/KELDRAN1.HIS
  rm -rf "$store"
  mkdir -p "$store"
  for turn in 37 38 39 40 41; do
    cp "$1/PDATA3.DAT" "$store/PDATA3.000$turn"
    cp "$1/BDATA3.DAT" "$store/BDATA3.000$turn"
  done
}

# The fastest of $repeat runs with /CSV /WEB, the store filled afresh before
# each; in nanoseconds.
best_history_run() {
  local folder=$1 best=
  for _ in $(seq "$repeat"); do
    fill_store "$folder"
    local start end
    start=$(now_ns)
    (cd "$folder" && "$keldran" /P1 /R3 /TXT /CSV /WEB >/dev/null)
    end=$(now_ns)
    if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
  done
  echo "$best"
}

# What the turn memory costs: the same run with HIS=0, and with HIS=5 and
# five earlier turns kept (read, shown, this turn written, the oldest pruned).
measure_history() {
  local without=$bench_dir/history-0 with=$bench_dir/history-5 plain kept
  outputs_game "$without" 0
  outputs_game "$with" 5
  echo "== turn memory: 500 own planets of 1000 records, 100 forecast turns, /CSV /WEB"
  plain=$(best_run "$without" /CSV /WEB)
  kept=$(best_history_run "$with")
  printf '   HIS=0: %ss, peak %s MB\n' "$(seconds "$plain")" "$(peak_mb "$without" /CSV /WEB)"
  fill_store "$with"
  printf '   HIS=5, five turns kept: %ss (%ss more), peak %s MB; spreadsheet %.1f MB\n' \
    "$(seconds "$kept")" "$(seconds $((kept - plain)))" "$(peak_mb "$with" /CSV /WEB)" \
    "$(awk -v b="$(stat -c %s "$with/KELDRAN1.CSV")" 'BEGIN { print b / 1e6 }')"
}

# The fastest of $repeat runs of the library alone on the spreadsheet file
# $1 (and with --own 3 its own rows again): "CELLS SECONDS".
best_library() {
  local tool=$root/build/release/workbook_cells best= out
  for _ in $(seq "$repeat"); do
    out=$("$tool" "$1" "$bench_dir/library.xlsx" "${@:2}")
    if [ -z "$best" ] || awk -v a="${out#* }" -v b="${best#* }" 'BEGIN { exit !(a < b) }'; then
      best=$out
    fi
  done
  rm -f "$bench_dir/library.xlsx"
  echo "$best"
}

# One run of program $1 in folder $2 with the switches after them:
# "WALL_NS CPU_S" (CPU: user and system time).
timed_run() {
  local program=$1 folder=$2 start end
  shift 2
  start=$(now_ns)
  (cd "$folder" && /usr/bin/time -f "%U %S" -o cpu.txt "$program" /P1 /R3 /TXT "$@" >/dev/null)
  end=$(now_ns)
  echo "$((end - start)) $(awk '{ print $1 + $2 }' "$folder/cpu.txt")"
}

# The workbook's time beyond the report, against the library's own time for
# as many cells; with $baseline, an earlier program's (the workbook without
# a second sheet of own rows), the runs of both interleaved since the machine's load
# moves; and the peak memory of /CSV /XLS /WEB.
measure_workbook() {
  local folder=$bench_dir/workbook rows own
  cmake --build --preset release --target workbook_cells >>"$bench_dir/build.log" 2>&1
  outputs_game "$folder" 0
  echo "== workbook (/XLS): 500 own planets of 1000 records, 100 forecast turns"
  (cd "$folder" && "$keldran" /P1 /R3 /TXT /CSV /XLS >/dev/null)
  rows=$(($(wc -l <"$folder/KELDRAN1.CSV") - 1))
  own=$(awk -F, 'NR > 1 && $4 == 3' "$folder/KELDRAN1.CSV" | wc -l)
  printf '   rows: %s in «Planetas», %s in «Plan»; workbook %.1f MB\n' "$rows" "$own" \
    "$(awk -v b="$(stat -c %s "$folder/KELDRAN1.XLSX")" 'BEGIN { print b / 1e6 }')"
  local programs=("$keldran") names=(keldran) results=()
  if [ -n "$baseline" ]; then
    programs+=("$baseline")
    names+=(baseline)
  fi
  # Per program the best wall and CPU times, without /XLS and with it.
  local -A best
  for _ in $(seq "$repeat"); do
    for i in "${!programs[@]}"; do
      for switch in plain /XLS; do
        local key=$i$switch args=() out
        [ "$switch" = /XLS ] && args=(/XLS)
        out=$(timed_run "${programs[$i]}" "$folder" "${args[@]}")
        best[$key]=$(awk -v o="$out" -v b="${best[$key]:-}" 'BEGIN {
          split(o, n, " "); if (b == "") { print o; exit }
          split(b, m, " "); printf "%s %s\n", n[1] < m[1] ? n[1] : m[1], n[2] < m[2] ? n[2] : m[2] }')
      done
    done
  done
  for i in "${!programs[@]}"; do
    results+=("$(awk -v p="${best[${i}plain]}" -v x="${best[${i}/XLS]}" 'BEGIN {
      split(p, a, " "); split(x, b, " "); printf "%.4f %.2f", (b[1] - a[1]) / 1e9, b[2] - a[2] }')")
    printf '   %-9s /XLS beyond the report: %ss wall, %ss CPU\n' "${names[$i]}" \
      "${results[$i]% *}" "${results[$i]#* }"
  done
  if [ -n "$baseline" ]; then
    awk -v k="${results[0]}" -v b="${results[1]}" 'BEGIN { split(k, x, " "); split(b, y, " ");
      printf "   with «Plan» against without: %.2f x wall, %.2f x CPU (goal: at most 2.2)\n",
             x[1] / y[1], x[2] / y[2] }'
  fi
  local one both
  one=$(best_library "$folder/KELDRAN1.CSV")
  both=$(best_library "$folder/KELDRAN1.CSV" --own 3)
  printf '   the library alone: «Planetas» %s cells in %ss; with its own rows again %s cells in %ss, %.2f x\n' \
    "${one% *}" "${one#* }" "${both% *}" "${both#* }" \
    "$(awk -v a="${both#* }" -v b="${one#* }" 'BEGIN { print a / b }')"
  printf '   peak memory with /CSV /XLS /WEB: %s MB (goal: below 40)\n' \
    "$(peak_mb "$folder" /CSV /XLS /WEB)"
}
