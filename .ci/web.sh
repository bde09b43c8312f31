#!/usr/bin/env bash
# The web page in a real browser: builds the sample game's page (its second
# turn, as the demo plays it, so that the turn memory shows), checks its
# markup with tidy, then loads it in headless Chromium (Selenium, driven from
# Debian's /usr/bin/python3): no console error, the sort cycle, one chart
# point per forecast turn, the tables built when a planet opens, no sideways
# scroll 390 px wide, at most 20 printed pages, what shows with scripting
# off. Then the benchmark game's page (500 own planets, 100 turns): at most
# 3 MB and 120,000 elements at load, its warnings at most three screens tall
# at 1366 x 768.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium chromium-driver python3-selenium tidy)
if [ "$(id -u)" = 0 ]; then
  missing=()
  for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
fi

cmake --preset debug >/dev/null
cmake --build --preset debug --target keldran make_sample_game >/dev/null
folder=build/web-check
rm -rf "$folder"
build/debug/make_sample_game "$folder" >/dev/null
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /CSV /WEB >/dev/null)
build/debug/make_sample_game --next "$folder" >/dev/null
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /CSV /WEB >/dev/null)
page=$folder/KELDRAN1.HTM

# tidy: exit status 1 for warnings, 2 for errors. Errors fail the check.
if command -v tidy >/dev/null; then
  status=0
  tidy -q -e -utf8 "$page" || status=$?
  if [ "$status" -ge 2 ]; then
    echo "tidy found errors in $page" >&2
    exit 1
  fi
  echo "tidy: no errors"
else
  echo "tidy checks skipped: tidy is not installed"
fi

/usr/bin/python3 tests/browser/check_page.py "$page"

big=build/web-check-big
rm -rf "$big"
c++ -std=c++20 -O2 -Isrc -Itools bench/make_big_game.cpp -o build/web-check-make-big-game
build/web-check-make-big-game "$big" 1000 480 >/dev/null
printf 'TURNOSANALISIS=R100\r\n' >>"$big/KELDRAN1.INI"
(cd "$big" && ../debug/keldran /P1 /R3 /TXT /WEB >/dev/null)
/usr/bin/python3 tests/browser/check_page.py --large "$big/KELDRAN1.HTM"
