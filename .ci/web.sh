#!/usr/bin/env bash
# The web page in a real browser: the sample game's page (its second turn,
# as the demo plays it, so that the turn memory shows), built and loaded in
# headless Chromium by the test suite's WebPageBrowser (Selenium, driven
# from Debian's /usr/bin/python3: tests/browser/check_page.py), unless
# --after-tests says that the suite has just run; its markup checked with
# tidy. Then the benchmark game's page (500 own planets, 100 turns): at
# most 3.4 MB (with the planner) and 120,000 elements at load, its warnings at most three screens
# tall at 1366 x 768.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium chromium-driver python3-selenium fonts-dejavu tidy)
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
# The sample game's page is built and checked in the browser by the test
# suite (WebPageSample, WebPageBrowser): after the suite's run (.ci/run),
# that page is there already.
if [ "${1:-}" != --after-tests ]; then
  ctest --preset debug -R '^WebPage(Sample|Browser)$'
fi
page=build/debug/web-page/KELDRAN1.HTM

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

big=build/web-check-big
rm -rf "$big"
c++ -std=c++20 -O2 -Isrc -Itools bench/make_big_game.cpp -o build/web-check-make-big-game
build/web-check-make-big-game "$big" 1000 480 >/dev/null
printf 'TURNOSANALISIS=R100\r\n' >>"$big/KELDRAN1.INI"
(cd "$big" && ../debug/keldran /P1 /R3 /TXT /WEB >/dev/null)
status=0
/usr/bin/python3 tests/browser/check_page.py --large "$big/KELDRAN1.HTM" || status=$?
if [ "$status" != 0 ] && [ "$status" != 77 ]; then exit "$status"; fi  # 77: no browser here
