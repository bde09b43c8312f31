# The spreadsheet's benchmark, sourced by bench/run.sh for --csv: games of
# 125, 250 and 500 planets of the player (twice as many records), forecast
# 25, 50 and 100 turns ahead (TURNOSANALISIS=Rn). Each run writes the report
# and the spreadsheet (/TXT /CSV); the time of the spreadsheet is that run
# less the same run without /CSV. Uses run.sh's best_run, $generator and
# $bench_dir.

measure_csv() {
  local folder plain with size rows
  echo "== spreadsheet (/CSV): time of the file by own planets and forecast turns"
  printf '   %-7s %-6s %11s %10s %10s %12s\n' planets turns "CSV MB" "rows" "CSV s" "us per row"
  for planets in 125 250 500; do
    for turns in 25 50 100; do
      folder=$bench_dir/csv-$planets-$turns
      rm -rf "$folder"
      # Each planet of the player listed about once, so the report stays small.
      "$generator" "$folder" $((planets * 2)) "$planets" >/dev/null
      printf 'TURNOSANALISIS=R%s\r\n' "$turns" >>"$folder/KELDRAN1.INI"
      plain=$(best_run "$folder")
      with=$(best_run "$folder" /CSV)
      size=$(stat -c %s "$folder/KELDRAN1.CSV")
      rows=$(($(wc -l <"$folder/KELDRAN1.CSV") - 1))
      awk -v p="$planets" -v t="$turns" -v s="$size" -v r="$rows" -v a="$plain" -v b="$with" \
        'BEGIN { d = (b - a) / 1e9; printf "   %-7s %-6s %11.1f %10d %10.3f %12.2f\n",
                 p, t, s / 1e6, r, d, d * 1e6 / r }'
    done
  done
}
