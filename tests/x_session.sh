#!/bin/sh
# Runs a command on a virtual X server of its own, with a window manager if asked (openbox, or
# IceWM with its task bar), without the server's shared-memory extension if asked (as a server on
# another machine has none), and at another colour depth than 24 bits if asked (remote and virtual
# desktops often run at 16):
#   x_session.sh [--openbox | --icewm] [--no-shm] [--depth 16|24|30] WIDTHxHEIGHT command [args]
# Xvfb picks a free display itself (-displayfd), so checks started at the same moment never
# share one, as they can with xvfb-run -a. The script waits until the server answers and, with a
# window manager, until it has taken the screen and worked out its free area; then it runs the
# command with DISPLAY set and ends the server again. The exit code is the command's, 1 when the
# server or the window manager did not come up: either ended, or it still was not there after a
# minute (a bound for a hang only: a machine loaded with sanitizer runs can take seconds).
# The server never resets: by default it starts afresh whenever its last client leaves, and drops
# a client that is still connecting then, so a window manager that connected while the readiness
# probe (xprop) was leaving failed with "Failed to open the display".
set -u
usage="usage: x_session.sh [--openbox | --icewm] [--no-shm] [--depth 16|24|30] WIDTHxHEIGHT command [arguments]"
wm_wanted=
extensions=
depth=24
while :; do
  case "${1:-}" in
    --openbox | --icewm) wm_wanted=${1#--} ;;
    --no-shm) extensions="-extension MIT-SHM" ;;
    --depth)
      case "${2:-}" in
        16 | 24 | 30) depth=$2 ;;
        *)
          echo "x_session.sh: no screen depth ${2:-}" >&2
          echo "$usage" >&2
          exit 1
          ;;
      esac
      shift
      ;;
    *) break ;;
  esac
  shift
done
if [ $# -lt 2 ]; then
  echo "$usage" >&2
  exit 1
fi
size=$1
shift
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
# shellcheck disable=SC2086 # the extension switch is two words or none
Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset $extensions 3>"$work/display" \
  2>"$work/server.log" &
server=$!
# Waits until the command given succeeds; says what failed when the server or the window manager
# ended first, or after a minute.
await() {
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$server" 2>/dev/null ||
      { [ -n "${wm:-}" ] && ! kill -0 "$wm" 2>/dev/null; }; then
      echo "$what" >&2
      cat "$work"/*.log >&2
      exit 1
    fi
    sleep 0.1
  done
}
await "Xvfb did not start" grep -qs . "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY
if [ -n "$wm_wanted" ]; then
  if [ "$wm_wanted" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  else
    # Its default settings, none of the user's: the task bar along the bottom.
    mkdir "$work/icewm"
    ICEWM_PRIVCFG=$work/icewm icewm >"$work/icewm.log" 2>&1 &
  fi
  wm=$!
  wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q =
  }
  await "$wm_wanted did not take the screen of $DISPLAY" wm_ready
fi
"$@"
exit $?
