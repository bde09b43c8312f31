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
for wine in /usr/lib/wine/wine64 "$(command -v wine64)" "$(command -v wine)"; do
  if [ -n "$wine" ] && [ -x "$wine" ]; then exec "$wine" "$@"; fi
done
echo "wine-run.sh: Wine is not installed (Debian package wine64)" >&2
exit 127
