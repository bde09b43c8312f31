#!/usr/bin/env bash
# Regenerates doc/web-page.png: the sample game's web page as headless
# Chromium shows it (the README shows the picture).
#
#   tools/web_screenshot.sh [WIDTH HEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
width=${1:-1280}
height=${2:-1500}

browser=${KELDRAN_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ]; then
  echo "no chromium on PATH (set KELDRAN_CHROMIUM)" >&2
  exit 1
fi

cmake --preset debug >/dev/null
cmake --build --preset debug --target keldran make_sample_game >/dev/null
folder=build/web-screenshot
rm -rf "$folder"
build/debug/make_sample_game "$folder" >/dev/null
# The demo's second turn, so that the turn memory shows.
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /WEB >/dev/null)
build/debug/make_sample_game --next "$folder" >/dev/null
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /WEB >/dev/null)

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --hide-scrollbars "--user-data-dir=$profile"
  "--window-size=$width,$height")
# Chromium will not start as root without it; it turns off the sandbox.
if [ "$(id -u)" = 0 ]; then flags+=(--no-sandbox); fi
"$browser" "${flags[@]}" --screenshot="$PWD/doc/web-page.png" \
  "file://$PWD/$folder/KELDRAN1.HTM" 2>/dev/null
echo "doc/web-page.png: $(stat -c %s doc/web-page.png) bytes"
