#!/usr/bin/env python3
"""Runs every benchmark program under the given build folder and prints one table of the ratios
they report: each counter named x_<baseline> (or <what>_x_<baseline>) is a measure divided by a
baseline timed in the same run. Counters named p<N>_ms and worst_ms (or <what>_p<N>_ms) are
percentiles of single calls (the median, p50, and the tail) and the worst call, in milliseconds,
for measures whose tail matters as much as their mean. A counter differ_px, beside a ratio of two
drawings, is the number of pixels in which they differ; far_px those of them that no rounding of an
edge explains (the other side has no pixel of that colour within one pixel), and px_x_qt the pixels
ours drew for each one Qt drew.
Programs named bench_*_x measure through a real X server: they run on a virtual one of their own
(tests/x_session.sh), once as it comes and once without its shared-memory extension (as a server
on another machine; their rows say "no-shm"), and are left out, with a note, where Xvfb is not
installed. The demo's idle runs once, with a window manager on a screen of 1600 x 1200, as a user
runs it maximised.
  usage: bench-table.py [BUILD_DIR] [REPORT_DIR]   (REPORT_DIR keeps each program's JSON report)"""

import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

# Goals by counter name, and for a few benchmarks by benchmark and counter; ratios without a
# goal are shown for information.
GOALS = {
    # Our rasteriser against Qt's painter on the same shapes, and the pixels in which their
    # drawings differ (none, or the ratio compares different work). Where the two round the same
    # figure's edges differently (see BENCH_GOALS), every differing pixel must lie within one pixel
    # of the other side's (far_px), and ours must draw as many pixels as Qt's within 2 %.
    "x_qt": 0.8,
    "differ_px": 0,
    "far_px": 0,
    "px_x_qt": (0.98, 1.02),
    "above_floor_x_memcpy": 4.0,
    # The logic display's full redraw and its scroll step offscreen against the time a user may
    # wait.
    "x_5ms": 1.0,
    "x_1ms": 1.0,
    # The same through an X server, median and 99th percentile of single passes, against their
    # floors timed in turns with them: what a plain Xlib program must do for the same pixels.
    "p50_x_floor": 1.2,
    "p99_x_floor": 1.2,
    # An idle form's CPU time per second of waiting: under a hundredth of a core.
    "x_core": 0.01,
    # The 120-degree meter's update at least twice as fast as Qwt's dial's at the same size with
    # its cheapest needle (a ray without a knob); the ratio to its heaviest (an arrow with a knob)
    # is shown beside it.
    "x_qwtdial_ray": 0.5,
}
BENCH_GOALS = {
    # Slanted edges, circles and line caps, which our rasteriser and Qt's round differently:
    # judged by far_px and px_x_qt instead (bench/graphics/graphics_bench.cpp says how they differ).
    ("BM_Polygon", "differ_px"): None,
    ("BM_Ellipse", "differ_px"): None,
    ("BM_Line", "differ_px"): None,
    ("BM_Sweep", "differ_px"): None,
    # A bitmap copy has to write its rows: it is judged against writing them alone.
    ("BM_BitmapCopy", "x_qt"): None,
    ("BM_BitmapCopy", "x_write_rows"): 1.1,
    ("BM_OpenText", "x_wc_l"): 1.5,
    ("BM_OpenText", "mem_x_file"): 1.15,
    ("BM_OpenTextFirst", "x_wc_l"): 1.5,
    ("BM_OpenTextFirst", "mem_x_file"): 1.15,
    # A scroll step's tail: 99 of 100 steps within 2 ms, offscreen and through an X server.
    ("BM_ScrollStep", "p99_ms"): 2.0,
    ("BM_ScrollStepThroughX", "p99_ms"): 2.0,
}
RATIO = re.compile(r"^(\w+_)?x_\w+$")
PERCENTILE = re.compile(r"^(\w+_)?(p\d+|worst)_ms$")
# Counts printed beside the ratios they qualify.
COUNTS = {"differ_px", "far_px"}


def goal_for(name, counter):
    base = name.split("/")[0]
    # The pixel-copy goal is for a value update's cost above its floor (a control that only
    # copies an image to the window); the update's own ratio, the floor's and a full paint's are
    # shown for information.
    if counter == "above_floor_x_memcpy" and "/update" not in name:
        return None
    return BENCH_GOALS.get((base, counter), GOALS.get(counter))


X_SESSION = Path(__file__).resolve().parent.parent / "tests" / "x_session.sh"
# Wide enough for the logic display's form and its floor's window side by side.
X_SCREEN = "2600x1000"
# The servers programs through X run on: a label for their rows and x_session.sh's switches.
X_SERVERS = [("", []), (" no-shm", ["--no-shm"])]
# Programs that run on servers of their own instead: label, x_session.sh's switches and screen.
X_SESSIONS = {"bench_demo_x": [("", ["--openbox"], "1600x1200")]}


def through_x(program):
    return program.name.endswith("_x")


def sessions(program):
    if not through_x(program):
        return [("", [], None)]
    return X_SESSIONS.get(program.name, [(label, server, X_SCREEN) for label, server in X_SERVERS])


def run(program, server=(), screen=X_SCREEN):
    command = [str(program), "--benchmark_format=json"]
    if through_x(program):
        command = [str(X_SESSION), *server, screen] + command
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    else:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(command, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if result.returncode != 0:
        return None
    return json.loads(result.stdout)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    reports = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if reports is not None:
        reports.mkdir(parents=True, exist_ok=True)
    programs = sorted(p for p in build.glob("bench/*/bench_*") if os.access(p, os.X_OK))
    if not programs:
        sys.exit(f"no benchmark programs under {build}/bench; build first")
    rows, failed, skipped, notes = [], [], [], []
    for program in programs:
        if through_x(program) and shutil.which("Xvfb") is None:
            skipped.append(program.name)
            continue
        for label, server, screen in sessions(program):
            name = program.name + label
            report = run(program, server, screen)
            if report is None:
                failed.append(name)
                continue
            if reports is not None:
                (reports / f"{name.replace(' ', '-')}.json").write_text(json.dumps(report, indent=1))
            for bench in report.get("benchmarks", []):
                bench_name = re.sub(r"(/iterations:\d+)?/(real|manual)_time$", "", bench["name"])
                if bench.get("error_occurred"):
                    notes.append(f"{name} {bench_name}: {bench.get('error_message', 'failed')}")
                for counter, value in bench.items():
                    if not isinstance(value, (int, float)):
                        continue
                    if RATIO.match(counter) or PERCENTILE.match(counter) or counter in COUNTS:
                        rows.append((name, bench_name, counter, value, goal_for(bench_name, counter)))
    width = max([len(f"{r[1]} {r[2]}") for r in rows] + [len("measure")])
    program_width = max([len(r[0]) for r in rows] + [16])
    print(f"{'program':<{program_width}} {'measure':<{width}} {'figure':>8}  goal")
    for program, name, counter, value, goal in rows:
        if goal is None:
            mark = ""
        elif isinstance(goal, tuple):
            low, high = goal
            mark = f"{low:g} to {high:g}" + ("" if low <= value <= high else "  MISSED")
        else:
            mark = f"<= {goal:g}" + ("" if value <= goal else "  MISSED")
        print(f"{program:<{program_width}} {name + ' ' + counter:<{width}} {value:>8.3g}  {mark}")
    for name in skipped:
        print(f"{name}: left out, it needs Xvfb", file=sys.stderr)
    for note in notes:
        print(note, file=sys.stderr)
    for name in failed:
        print(f"{name}: failed", file=sys.stderr)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
