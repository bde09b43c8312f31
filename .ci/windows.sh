#!/usr/bin/env bash
# The Windows build: cross-compiles keldran.exe and the tests with MinGW-w64,
# runs the whole test suite under Wine, and checks that keldran.exe writes the
# sample game's report, workbook and page byte for byte as the Linux build
# does, with the same planner module in both.
#
# Installs what it needs when run as root; without root and with a package
# missing, it says so and skips. Wine runs quietly in a fresh prefix in a
# temporary folder, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# The preloader keeps Wine's fixed addresses free; without it one start in a
# few thousand fails ("failed to map the shared user data"). The workbook
# library is built from Debian's source, which the configure fetches with
# apt and unpacks with dpkg-source, against the static zlib of
# libz-mingw-w64-dev. The planner's module is built with the host's clang
# and lld in both builds.
packages=(g++-mingw-w64-x86-64-posix wine64 wine64-preloader googletest libz-mingw-w64-dev dpkg-dev
  clang-14 lld-14)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "== windows: skipped, not root and missing: ${missing[*]}"
    exit 0
  fi
  if ! { apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=300 "${missing[@]}" >/dev/null; }; then
    echo "== windows: skipped, could not install: ${missing[*]}"
    exit 0
  fi
fi

wine_run=$PWD/cmake/wine-run.sh
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/keldran-wine.XXXXXX")
export WINEPREFIX
wineserver=
for server in /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver "$(command -v wineserver)"; do
  if [ -n "$server" ] && [ -x "$server" ]; then
    wineserver=$server
    break
  fi
done
finish() {
  if [ -n "$wineserver" ]; then "$wineserver" -k 2>/dev/null || true; fi
  rm -rf "$WINEPREFIX"
}
trap finish EXIT

echo "== windows: build and tests under Wine"
cmake --workflow --preset windows

# One self-contained file: the programs import Windows' own DLLs only.
echo "== windows: imported DLLs"
for program in build/windows/keldran.exe build/windows/keldran_tests.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | sort -u)
  if grep -viqE '^(KERNEL32|msvcrt)\.dll$' <<<"$imports"; then
    echo "$program imports other DLLs than Windows' own: $(tr '\n' ' ' <<<"$imports")" >&2
    exit 1
  fi
  echo "$program: $(tr '\n' ' ' <<<"$imports")"
done

echo "== windows: sample game, keldran.exe against keldran"
cmake --preset debug >/dev/null
cmake --build --preset debug --target keldran make_sample_game keldran_planner_module >/dev/null

# Both programs embed the same planner module.
module=planner-module/keldran_planner.wasm
if ! cmp build/windows/$module build/debug/$module; then
  echo "the MinGW build's planner module differs from the Linux build's" >&2
  exit 1
fi
echo "planner module: identical, $(stat -c %s build/windows/$module) bytes"

compare=$PWD/build/windows/compare
rm -rf "$compare"
mkdir -p "$compare/game" "$compare/game-windows"
build/debug/make_sample_game "$compare/game"
(cd "$compare/game-windows" && "$wine_run" "$WINEPREFIX" ../../make_sample_game.exe .)
if ! diff -r "$compare/game" "$compare/game-windows"; then
  echo "make_sample_game.exe writes another sample game than make_sample_game" >&2
  exit 1
fi

# The same game, the same commands, each in its own copy: two turns as the
# demo plays them, so that the workbook, the page and the turn memory are
# compared too.
cp -r "$compare/game" "$compare/linux"
cp -r "$compare/game" "$compare/windows"
arguments=(/P1 /R3 /DJPARTIDA /CSV /XLS /WEB)
for turn in 45 46; do
  if [ $turn = 46 ]; then
    build/debug/make_sample_game --next "$compare/linux" >/dev/null
    build/debug/make_sample_game --next "$compare/windows" >/dev/null
  fi
  linux_status=0
  (cd "$compare/linux" && LC_ALL=C NO_COLOR=1 ../../../debug/keldran "${arguments[@]}") \
    >"$compare/linux.console" || linux_status=$?
  windows_status=0
  (cd "$compare/windows" && NO_COLOR=1 "$wine_run" "$WINEPREFIX" ../../keldran.exe "${arguments[@]}") \
    >"$compare/windows.console" || windows_status=$?
  if [ "$linux_status" != "$windows_status" ]; then
    echo "turn $turn, exit status: keldran $linux_status, keldran.exe $windows_status" >&2
    exit 1
  fi
  if ! cmp "$compare/linux.console" "$compare/windows.console"; then
    echo "turn $turn: the console output of keldran.exe differs from that of keldran" >&2
    exit 1
  fi
  if ! diff -r "$compare/linux" "$compare/windows"; then
    echo "turn $turn: the files keldran.exe leaves differ from those of keldran" >&2
    exit 1
  fi
done
reports=$(cd "$compare/windows" && find . -maxdepth 1 -name 'KELDRAN*' ! -name '*.INI' ! -name '*.RUT' | sort | tr '\n' ' ')
echo "identical: exit status $windows_status, console output, files (reports: ${reports:-none})"

# On a console Wine shows what a player sees, as a terminal's escape codes.
# Code page 1252 would show the code-page-850 "Nº" as "N§": keldran must
# switch to 850 for the run and back; a UTF-8 console gets UTF-8.
echo "== windows: keldran.exe on a console"
if ! command -v script >/dev/null; then
  echo "skipped: script(1) is not installed"
  exit 0
fi
windows_path() { # PATH: the path as Wine names it, on drive Z:
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}
on_console() { # CODE_PAGE [VARIABLE=VALUE...]: the screen, colours as escape codes
  local code_page=$1 batch
  shift
  batch=$compare/console-$code_page.bat
  printf '@chcp %s >NUL\r\n@"%s" HELLO\r\n@chcp\r\n' "$code_page" \
    "$(windows_path build/windows/keldran.exe)" >"$batch"
  env -u NO_COLOR "$@" LC_ALL=C.UTF-8 \
    script -qec "$(printf '%q ' "$wine_run" "$WINEPREFIX" cmd.exe /c "$(windows_path "$batch")")" \
    /dev/null </dev/null | sed 's/\x1b\[?25[lh]//g; s/\x1b\[K\x1b\[1C/ /g' | tr -d '\r'
}
expect() { # SCREEN TEXT: the screen shows TEXT
  if ! grep -qF -- "$2" <<<"$1"; then
    echo "keldran.exe on a console: \"$2\" is not on the screen:" >&2
    cat -A <<<"$1" >&2
    exit 1
  fi
}
red=$'\x1b[41m'
for code_page in 1252 65001; do
  screen=$(on_console $code_page)
  expect "$screen" "${red}Error Nº"
  expect "$screen" "Llamada errónea"
  expect "$screen" "Active code page: $code_page"
done
screen=$(on_console 437 NO_COLOR=1)
expect "$screen" "Error Nº"
if grep -qF "$red" <<<"$screen"; then
  echo "keldran.exe on a console: colours despite NO_COLOR" >&2
  exit 1
fi
echo "colours, code page 850 and UTF-8 consoles, NO_COLOR: as expected"
