#!/bin/sh
# Takes one PNG of every screen of the demo, Wavorine and Pulsaric on a virtual X server with
# openbox, for people to look at (not a test):
#   scripts/screens.sh OUTDIR [BUILDDIR]
# BUILDDIR (default: build) holds the built programs. OUTDIR gets the pictures, index.txt (which
# picture shows what, and which screens did not come) and each program's output. The whole run is
# bounded (SCREENS_TIMEOUT seconds, default 900); SCREENS_PROGRAMS=demo,wavorine,pulsaric (the
# default) chooses the programs. scripts/screens.py does the work.
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/screens.sh OUTDIR [BUILDDIR]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
build=${2:-$root/build}
for tool in Xvfb openbox xdotool xprop xwininfo import python3 timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "screens.sh needs $tool (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
done
for program in demo/orvanedemo curves/Wavorine logic/Pulsaric; do
  if [ ! -x "$build/programs/$program" ]; then
    echo "no $build/programs/$program: build first (make build)" >&2
    exit 2
  fi
done
mkdir -p "$out" || exit 2
out=$(cd "$out" && pwd)
build=$(cd "$build" && pwd)
unset QT_QPA_PLATFORM
exec timeout -k 10 "${SCREENS_TIMEOUT:-900}" "$root/tests/x_session.sh" --openbox 1280x1024 \
  python3 "$root/scripts/screens.py" "$out" "$build"
