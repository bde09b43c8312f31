#!/bin/sh
# Usage: wine-run.sh DEFAULT_PREFIX PROGRAM.exe [ARGUMENTS...]
# Runs a Windows program under Wine without any window or prompt: no
# display, no debug chatter, no offer to install Mono or Gecko. The Wine
# prefix is $WINEPREFIX when set, else DEFAULT_PREFIX (inside the build
# folder), created on first use.
default_prefix=$1
shift
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEPREFIX="${WINEPREFIX:-$default_prefix}"

find_program() {
  for program in "$@"; do
    if [ -n "$program" ] && [ -x "$program" ]; then
      echo "$program"
      return 0
    fi
  done
  return 1
}
if ! wine=$(find_program /usr/lib/wine/wine64 "$(command -v wine64)" "$(command -v wine)"); then
  echo "wine-run.sh: Wine is not installed (Debian package wine64)" >&2
  exit 127
fi

# The first program of a Wine session starts Wine's own services, which keep
# that program's output open for as long as they run: a test runner reading
# it would wait for them. So, when no Wine server runs yet, the session is
# started here with no output (its server stays 10 seconds after the last
# program), while programs started at the same time wait for it.
server=$(find_program /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver \
  "$(command -v wineserver)") || server=
if [ -n "$server" ] && mkdir -p "$WINEPREFIX" && command -v flock >/dev/null; then
  exec 9>"$WINEPREFIX/.session-lock"
  flock 9
  if "$server" -p10 </dev/null >/dev/null 2>&1 9>&-; then
    "$wine" wineboot.exe </dev/null >/dev/null 2>&1 9>&-
  fi
  exec 9>&-
fi
exec "$wine" "$@"
