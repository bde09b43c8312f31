#!/usr/bin/env bash
# The benchmark: builds the release preset, writes a large game with
# bench/make_big_game.cpp, and times the whole keldran run against a plain
# copy (cp) of the report that run wrote. See doc/benchmark.md.
#
#   bench/run.sh [--records N] [--entries N] [--repeat N] [--scale] [--entries-series] [--csv]
#                [--web] [--outputs] [--history] [--workbook [--baseline KELDRAN]]
#                [--threads [--baseline KELDRAN]]
#
#   --records N       planet records of the game (default 500)
#   --entries N       route entries of the 99 routes (default: every listed
#                     planet of the player in every route)
#   --repeat N        runs per measurement; the median counts (default 5)
#   --scale           the scale series: 50, 500, 5000 and 32767 records, with
#                     the route entries of the 500-record game throughout
#   --entries-series  500 records with 2376, 23760 and 237600 route entries
#   --csv             the spreadsheet: 125 to 500 planets of the player, 25 to
#                     100 forecast turns (bench/spreadsheet.sh)
#   --web             the web page (/WEB) of 1000 records (500 of the player's)
#                     at TURNOSANALISIS=R100, each listed planet in one route
#                     (--records and --entries change the game)
#   --outputs         the spreadsheet, the workbook and the page of 500 own planets
#                     at R100: each one's time beyond the report as a multiple
#                     of copying its file, and peak memory (bench/outputs.sh)
#   --history         the turn memory's cost: HIS=5 with five turns kept
#                     against HIS=0, same game, /CSV /WEB
#   --workbook        the workbook (/XLS) of the --outputs game beyond the report,
#                     against the library alone writing as many cells
#                     (build/release/workbook_cells); with --baseline, also an
#                     earlier keldran's (one without a second sheet of own rows); peak
#                     memory with /CSV /XLS /WEB (bench/outputs.sh)
#   --threads         the --outputs game at 1 thread and at all (KELDRAN_HILOS):
#                     /CSV /XLS /WEB against --baseline's (a build with
#                     «Construcción»), the spreadsheet against a copy of its
#                     file, peak memory (bench/threads.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

records=500
entries=
repeat=5
mode=single
baseline=
while [ $# -gt 0 ]; do
  case "$1" in
    --records) records=$2; shift 2 ;;
    --entries) entries=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --scale) mode=scale; shift ;;
    --entries-series) mode=entries; shift ;;
    --csv) mode=csv; shift ;;
    --web) mode=web; shift ;;
    --outputs) mode=outputs; shift ;;
    --history) mode=history; shift ;;
    --workbook) mode=workbook; shift ;;
    --threads) mode=threads; shift ;;
    --baseline) baseline=$2; shift 2 ;;
    *) sed -n '2,35p' "$0" >&2; exit 2 ;;
  esac
done

echo "== building the release preset"
bench_dir=$root/build/bench
mkdir -p "$bench_dir"
if ! { cmake --preset release && cmake --build --preset release; } >"$bench_dir/build.log" 2>&1; then
  cat "$bench_dir/build.log" >&2
  exit 1
fi
keldran=$root/build/release/keldran
generator=$bench_dir/make_big_game
if [ ! -x "$generator" ] || [ bench/make_big_game.cpp -nt "$generator" ] ||
  [ tools/game_writer.h -nt "$generator" ]; then
  "${CXX:-c++}" -std=c++20 -O2 -Isrc -Itools bench/make_big_game.cpp -o "$generator"
fi

have_time_v=no
if [ -x /usr/bin/time ] && /usr/bin/time -v true >/dev/null 2>&1; then have_time_v=yes; fi
# A copy that really copies, even on a file system that could share blocks.
cp_flags=()
if cp --reflink=never /dev/null "$bench_dir/.probe" 2>/dev/null; then cp_flags=(--reflink=never); fi
rm -f "$bench_dir/.probe"

now_ns() { date +%s%N; }
# The median of the numbers given (the lower middle one of an even count).
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.4f", ns / 1e9 }'; }
per_second() { awk -v b="$1" -v ns="$2" 'BEGIN { if (ns > 0) printf "%.1f", b / 1e6 / (ns / 1e9); else print "-" }'; }

# Runs keldran in the game folder $1; sets run_ns, run_status, peak_kb.
time_keldran() {
  local folder=$1 times=()
  for _ in $(seq "$repeat"); do
    rm -f "$folder/KELDRAN1.TXT"
    local start end status=0
    start=$(now_ns)
    if [ $have_time_v = yes ]; then
      (cd "$folder" && /usr/bin/time -v -o time.txt "$keldran" /P1 /R3 /TXT >console.txt) ||
        status=$?
    else
      (cd "$folder" && "$keldran" /P1 /R3 /TXT >console.txt) || status=$?
    fi
    end=$(now_ns)
    run_status=$status
    times+=($((end - start)))
  done
  run_ns=$(median "${times[@]}")
  peak_kb=
  if [ $have_time_v = yes ]; then
    peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$folder/time.txt")
  fi
}

# Copies the report of the game folder $1; sets copy_ns.
time_copy() {
  local report=$1/KELDRAN1.TXT times=()
  for _ in $(seq "$repeat"); do
    rm -f "$1/copy.txt"
    local start end
    start=$(now_ns)
    cp "${cp_flags[@]}" "$report" "$1/copy.txt"
    end=$(now_ns)
    times+=($((end - start)))
  done
  rm -f "$1/copy.txt"
  copy_ns=$(median "${times[@]}")
}

# Generates and measures one game: records $1, route entries $2 (empty for
# the default). Prints one line and leaves its figures in last_*.
measure() {
  local folder=$bench_dir/game-$1-${2:-all}
  rm -rf "$folder"
  "$generator" "$folder" "$1" ${2:+"$2"} | sed 's/^/   game: /'
  time_keldran "$folder"
  last_ns=$run_ns
  local size=0
  [ -f "$folder/KELDRAN1.TXT" ] && size=$(stat -c %s "$folder/KELDRAN1.TXT")
  last_size=$size
  local peak="n/a"
  [ -n "$peak_kb" ] && peak=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f MB", k / 1024 }')
  if [ "$size" -eq 0 ]; then
    printf '   keldran %ss (exit %s), no report written; peak memory %s\n' \
      "$(seconds "$run_ns")" "$run_status" "$peak"
    return
  fi
  time_copy "$folder"
  local ratio
  ratio=$(awk -v r="$run_ns" -v c="$copy_ns" 'BEGIN { printf "%.3f", c / r }')
  printf '   report %.1f MB (%s bytes), exit %s\n' "$(awk -v b="$size" 'BEGIN { print b / 1e6 }')" \
    "$size" "$run_status"
  printf '   keldran %ss = %s MB/s; cp %ss = %s MB/s; keldran/cp speed %s\n' \
    "$(seconds "$run_ns")" "$(per_second "$size" "$run_ns")" "$(seconds "$copy_ns")" \
    "$(per_second "$size" "$copy_ns")" "$ratio"
  printf '   keldran time = %s x cp (goal: at most 1.5 for the 500-record game, 5 for 32767)\n' \
    "$(awk -v r="$run_ns" -v c="$copy_ns" 'BEGIN { printf "%.2f", r / c }')"
  printf '   peak memory %s (goal < 10 MB)\n' "$peak"
  # A series keeps only its figures: its reports run to hundreds of MB.
  [ $mode = single ] || rm -f "$folder/KELDRAN1.TXT"
}

# Prints the growth of a series from lines "value nanoseconds bytes".
series() {
  local label=$1
  shift
  printf '   %-8s %9s %10s %8s %10s %8s\n' "$label" "time s" "report MB" "MB/s" "x $label" "x time"
  local previous_n= previous_ns=
  for line in "$@"; do
    set -- $line
    local grow_n="-" grow_t="-"
    if [ -n "$previous_n" ]; then
      grow_n=$(awk -v a="$1" -v b="$previous_n" 'BEGIN { printf "%.1f", a / b }')
      grow_t=$(awk -v a="$2" -v b="$previous_ns" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
    fi
    printf '   %-8s %9s %10s %8s %10s %8s\n' "$1" "$(seconds "$2")" \
      "$(awk -v b="$3" 'BEGIN { printf "%.1f", b / 1e6 }')" "$(per_second "$3" "$2")" \
      "$grow_n" "$grow_t"
    previous_n=$1 previous_ns=$2
  done
}

# The fastest of $repeat runs of keldran in folder $1 with the switches after
# it, in nanoseconds.
best_run() {
  local folder=$1 best=
  shift
  for _ in $(seq "$repeat"); do
    local start end
    start=$(now_ns)
    (cd "$folder" && "$keldran" /P1 /R3 /TXT "$@" >/dev/null)
    end=$(now_ns)
    if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
  done
  echo "$best"
}

# The page's size, the time to write it (the run with /WEB less the run
# without) and headless Chromium's time to load it.
measure_web() {
  local folder=$bench_dir/web-$1-$2
  rm -rf "$folder"
  "$generator" "$folder" "$1" "$2" | sed 's/^/   game: /'
  printf 'TURNOSANALISIS=R100\r\n' >>"$folder/KELDRAN1.INI"
  local plain with_page size
  plain=$(best_run "$folder")
  with_page=$(best_run "$folder" /WEB)
  size=$(stat -c %s "$folder/KELDRAN1.HTM")
  printf '   page %.2f MB (%s bytes; goal: at most 3 MB, 3.4 MB with the planner)\n' "$(awk -v b="$size" 'BEGIN { print b / 1e6 }')" "$size"
  printf '   keldran %ss without /WEB, %ss with it: the page takes %ss\n' "$(seconds "$plain")" \
    "$(seconds "$with_page")" "$(seconds $((with_page - plain)))"
  if command -v chromium >/dev/null && [ -x /usr/bin/python3 ]; then
    printf '   headless Chromium loads it in %s (goal: at most 120000 elements)\n' \
      "$(/usr/bin/python3 bench/page_load.py "$folder/KELDRAN1.HTM")"
    if grep -q 'id="modulo-planificador"' "$folder/KELDRAN1.HTM"; then
      printf '   planner: %s (goals: 20 ms, 3 s; «proponer a todos» 3 s, «proponer» after a change of limits 1 s)\n' \
        "$(/usr/bin/python3 bench/planner_page.py "$folder/KELDRAN1.HTM")"
    fi
  else
    echo "   no chromium: the load time is not measured"
  fi
}

case $mode in
  outputs)
    source "$root/bench/outputs.sh"
    measure_outputs
    ;;
  history)
    source "$root/bench/outputs.sh"
    measure_history
    ;;
  workbook)
    source "$root/bench/outputs.sh"
    measure_workbook
    ;;
  threads)
    source "$root/bench/outputs.sh"
    source "$root/bench/threads.sh"
    measure_threads
    ;;
  csv)
    source "$root/bench/spreadsheet.sh"
    measure_csv
    ;;
  web)
    [ "$records" = 500 ] && records=1000
    echo "== web page: $records planet records, 100 forecast turns"
    measure_web "$records" "${entries:-480}"
    ;;
  single)
    echo "== benchmark: $records planet records"
    measure "$records" "$entries"
    ;;
  scale)
    echo "== scale series: planet records (route entries fixed at those of 500 records)"
    fixed=${entries:-23760}
    results=()
    for n in 50 500 5000 32767; do
      echo "-- $n planet records"
      measure "$n" "$fixed"
      results+=("$n $last_ns $last_size")
    done
    echo "== growth with the planet file"
    series records "${results[@]}"
    ;;
  entries)
    echo "== scale series: route entries ($records planet records)"
    results=()
    for e in 2376 23760 237600; do
      echo "-- $e route entries"
      measure "$records" "$e"
      results+=("$e $last_ns $last_size")
    done
    echo "== growth with the route entries"
    series entries "${results[@]}"
    ;;
esac
