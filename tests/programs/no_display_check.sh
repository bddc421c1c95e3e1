#!/bin/sh
# Starts each program given without an X display (DISPLAY unset, and naming a display that does
# not answer): each must say so in one line and end with status 1, not abort.
#   no_display_check.sh PROGRAM...
set -u
# A display nobody serves: no socket of that number, and nothing answers there.
n=4242
while [ -e "/tmp/.X11-unix/X$n" ] || xprop -display ":$n" -root >/dev/null 2>&1; do
  n=$((n + 1))
done
ulimit -c 0
out=$(mktemp)
trap 'rm -f "$out"' EXIT
faults=0
for program in "$@"; do
  for display in unset ":$n"; do
    if [ "$display" = unset ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>&1
    else
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$out" 2>&1
    fi
    status=$?
    lines=$(wc -l <"$out")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "no display could be opened" "$out"; then
      echo "FAIL: $(basename "$program") with DISPLAY $display: status $status, said:" >&2
      cat "$out" >&2
      faults=$((faults + 1))
    fi
  done
done
[ "$faults" -eq 0 ]
