#!/usr/bin/env bash
# The packages: builds the Debian package from the release tree and the
# Windows zip from the MinGW tree, checks the .deb with lintian, installs it,
# runs the installed keldran on the sample game with the installed sample
# settings file and removes it again; then unpacks the zip and runs its
# keldran.exe on the same game under Wine. Both must write the report that
# the release tree's keldran writes with the same settings.
#
# Installs what it needs when run as root; without root it skips what needs a
# missing package or installing the .deb, and says so, as it does when the
# MinGW compiler or Wine is missing. Each step prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

work=$(mktemp -d "${TMPDIR:-/tmp}/keldran-package.XXXXXX")
installed=
wineserver=
finish() {
  if [ -n "$installed" ]; then dpkg -r keldran >/dev/null 2>&1 || true; fi
  if [ -n "$wineserver" ]; then WINEPREFIX=$work/wine "$wineserver" -k 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

is_root() { [ "$(id -u)" = 0 ]; }

# PACKAGE...: installs the missing ones as root; fails when any stays missing.
have_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  is_root || return 1
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=300 "${missing[@]}" >/dev/null
}

# NAME FUNCTION: runs the step and prints its time.
step() {
  local start=$EPOCHREALTIME
  echo "== package: $1"
  "$2"
  awk -v name="$1" -v start="$start" -v end="$EPOCHREALTIME" \
    'BEGIN { printf "   %s: %.1f s\n", name, end - start }'
}

# COMMAND...: quiet unless it fails.
quietly() {
  if ! "$@" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "failed: $*" >&2
    return 1
  fi
}

fail() {
  echo "package: $*" >&2
  exit 1
}

# DIR SETTINGS_FILE: the sample game in DIR, with SETTINGS_FILE as its only
# settings file (the generator's own KELDRAN1.INI would be read first).
sample_game() {
  mkdir -p "$1"
  quietly build/release/make_sample_game "$1"
  rm "$1/KELDRAN1.INI"
  [ "$2" -ef "$1/KELDRAN.INI" ] || cp "$2" "$1/KELDRAN.INI"
}

# DIR KELDRAN...: runs KELDRAN (a command) on the sample game in DIR, its
# console output into DIR/console.
run_keldran() {
  local dir=$1
  shift
  (cd "$dir" && LC_ALL=C NO_COLOR=1 "$@" /P1 /R3 /DJPARTIDA) >"$dir/console" ||
    fail "$* ended with status $?: $(cat "$dir/console")"
}

# DIR: the run left the settings read and the turn's report, as the release
# tree's keldran wrote it.
expect_report() {
  grep -qF "Leyendo KELDRAN1.INI o KELDRAN.INI Hecho" "$1/console" ||
    fail "$1: the settings file was not read: $(cat "$1/console")"
  cmp "$1/KELDRAN1.045" "$work/reference/KELDRAN1.045" ||
    fail "$1/KELDRAN1.045 differs from the release tree's report"
}

deb_package() {
  quietly have_packages dpkg-dev file clang-14 lld-14 ||
    fail "cannot install dpkg-dev, file, clang-14 and lld-14"
  quietly cmake --workflow --preset package
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
  deb=build/release/keldran_${version}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || fail "$deb was not built"
  local contents
  contents=$(dpkg-deb --contents "$deb")
  # Every file and folder root's, folders and the program rwxr-xr-x, the rest rw-r--r--.
  awk <<<"$contents" '
    $2 != "root/root" { print "not root'"'"'s: " $0; bad = 1 }
    ($1 ~ /^d/ || $6 == "./usr/bin/keldran") && $1 != "drwxr-xr-x" && $1 != "-rwxr-xr-x" ||
    $1 ~ /^-/ && $6 != "./usr/bin/keldran" && $1 != "-rw-r--r--" { print "mode: " $0; bad = 1 }
    END { exit bad }' || fail "$deb: owners or modes"
  for file in usr/bin/keldran usr/share/man/man1/keldran.1.gz usr/share/doc/keldran/copyright \
    usr/share/doc/keldran/changelog.gz usr/share/doc/keldran/README.md \
    usr/share/doc/keldran/examples/KELDRAN.INI; do
    grep -q " \./$file\$" <<<"$contents" || fail "$deb holds no /$file"
  done
  # The reference report: the release tree's keldran, the sample settings file.
  sample_game "$work/reference" dist/KELDRAN.INI
  run_keldran "$work/reference" "$repo/build/release/keldran"
  expect_report "$work/reference"
  echo "built $deb"
}

deb_lintian() {
  if ! have_packages lintian >/dev/null 2>&1; then
    echo "skipped: lintian is missing and could not be installed (root only)"
    return
  fi
  # No error and no warning; the informational tags it shows are listed too.
  lintian --fail-on error,warning --display-info "$deb" || fail "lintian: $deb"
  echo "lintian: no error, no warning"
}

deb_install() {
  if ! is_root; then
    echo "skipped: installing $deb needs root"
    return
  fi
  quietly have_packages man-db || fail "cannot install man-db"
  quietly dpkg -i "$deb"
  installed=yes
  local line
  line=$(/usr/bin/keldran --version | tail -n 1 | tr -d '\r')
  [ "$line" = "keldran $version" ] || fail "keldran --version says \"$line\", not $version"
  local page
  page=$(man -w keldran) || fail "man -w keldran finds no page"
  [ "$page" = /usr/share/man/man1/keldran.1.gz ] || fail "man -w keldran: $page"
  local game=$work/installed
  sample_game "$game" /usr/share/doc/keldran/examples/KELDRAN.INI
  run_keldran "$game" /usr/bin/keldran
  expect_report "$game"
  quietly dpkg -r keldran
  installed=
  [ ! -e /usr/bin/keldran ] || fail "dpkg -r left /usr/bin/keldran"
  echo "installed; $line; man page $page; report as expected; removed"
}

zip_package() {
  zip=
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "skipped: the MinGW-w64 compiler is not installed (see .ci/windows.sh)"
    return
  fi
  quietly cmake --workflow --preset package-windows
  zip=build/windows/keldran_${version}_win64.zip
  [ -f "$zip" ] || fail "$zip was not built"
  cmp build/release/planner-module/keldran_planner.wasm \
    build/windows/planner-module/keldran_planner.wasm ||
    fail "the zip's planner module differs from the .deb's"
  mkdir "$work/zip"
  (cd "$work/zip" && cmake -E tar xf "$repo/$zip")
  local names
  names=$(cd "$work/zip" && find . -mindepth 1 -printf '%P %m\n' | LC_ALL=C sort | tr '\n' ' ')
  [ "$names" = "KELDRAN.INI 644 LEEME.txt 644 LICENCIAS-TERCEROS.txt 644 LICENSE.txt 644 keldran.exe 755 " ] ||
    fail "$zip holds: $names"
  cmp "$work/zip/KELDRAN.INI" dist/KELDRAN.INI || fail "$zip: another KELDRAN.INI"
  # Notepad shows the accents of a UTF-8 file with a byte-order mark.
  [ "$(head -c 3 "$work/zip/LEEME.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "LEEME.txt starts without a UTF-8 byte-order mark"
  grep -qF "Libxlsxwriter is released under" "$work/zip/LICENCIAS-TERCEROS.txt" &&
    grep -qF "Upstream-Name: zlib" "$work/zip/LICENCIAS-TERCEROS.txt" ||
    fail "LICENCIAS-TERCEROS.txt lacks the notice of libxlsxwriter or of zlib"
  for file in LEEME.txt LICENCIAS-TERCEROS.txt LICENSE.txt; do
    [ "$(grep -c $'\r$' "$work/zip/$file")" = "$(wc -l <"$work/zip/$file")" ] ||
      fail "$file has a line not ended by CR LF"
  done
  echo "built $zip: $names"
}

zip_wine() {
  if [ -z "$zip" ]; then
    echo "skipped: no zip"
    return
  fi
  for server in /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver "$(command -v wineserver)"; do
    if [ -n "$server" ] && [ -x "$server" ]; then
      wineserver=$server
      break
    fi
  done
  if [ -z "$wineserver" ]; then
    echo "skipped: Wine is not installed (see .ci/windows.sh)"
    return
  fi
  local game=$work/zip
  sample_game "$game" "$game/KELDRAN.INI"
  run_keldran "$game" "$repo/cmake/wine-run.sh" "$work/wine" keldran.exe
  expect_report "$game"
  echo "the zip's keldran.exe under Wine: report as expected"
}

start=$EPOCHREALTIME
step "Debian package" deb_package
step "lintian" deb_lintian
step "install, run, remove" deb_install
step "Windows zip" zip_package
step "zip under Wine" zip_wine
awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "== package: all in %.1f s\n", end - start }'
