#!/usr/bin/env python3
"""Starts the demo, the logic display and the curve editor on the X server in DISPLAY (a 1280x800
virtual one with openbox, from tests/x_session.sh --openbox) and looks at what the window manager
made of their windows: the demo's and the logic display's main windows maximised and wholly on
the screen, the about box that each program shows at start a title bar without minimise and
maximise boxes, and each program's main window and about box its program's icon, not the window
manager's own (the demo's is the picture in its icon file). The demo started with its icon file
missing or bad still comes up, with the window manager's icon.

  window_manager_check.py ORVANEDEMO PULSARIC WAVORINE [FOLDER FOR SCREENSHOTS]
Exit code 0 when all held.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 800)
ABOUT_TITLE = "Infos"
# _MOTIF_WM_HINTS: flag bits, then function and decoration bits.
MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
FUNC_ALL, FUNC_MINIMIZE, FUNC_MAXIMIZE = 1, 8, 16
DECOR_ALL, DECOR_MINIMIZE, DECOR_MAXIMIZE = 1, 32, 64


def wait_for(what, test, seconds=60.0, step=0.05):
    """Polls test() until it returns something true, for at most `seconds` (a bound for a hang: a
    window comes in a second or two on a machine loaded with sanitizer runs); raises when it does
    not."""
    end = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError("waited in vain for " + what)
        time.sleep(step)


def run(args, env, timeout=10):
    """Output of a short X client, or None when it failed."""
    try:
        done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 else None


def xprop(env, *args):
    return run(["xprop"] + list(args), env)


def visible_window(env, title):
    """The id of the one mapped window with exactly that title, or None."""
    out = run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$"], env)
    ids = (out or "").split()
    return ids[0] if len(ids) == 1 else None


def atoms(env, window, prop):
    out = xprop(env, "-id", window, prop) or ""
    return set(a.strip() for a in out.partition("=")[2].split(",") if a.strip())


def numbers(env, window, prop):
    out = xprop(env, "-id", window, prop) or ""
    return [int(n, 0) for n in out.partition("=")[2].split(",") if n.strip()]


def icon(env, window):
    """The window's first icon as (width, height, pixels as 0xAARRGGBB row by row), or None."""
    out = xprop(env, "-notype", "-id", window, "32c", "_NET_WM_ICON") or ""
    values = [int(n, 0) for n in out.partition("=")[2].split(",") if n.strip()]
    if len(values) < 2 or len(values) < 2 + values[0] * values[1]:
        return None
    width, height = values[:2]
    return width, height, tuple(values[2:2 + width * height])


def bitmap_file(path):
    """A 24- or 32-bit uncompressed Windows bitmap file as an icon() tuple."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iihH", data, 18)
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    pixels = []
    for y in range(abs(height)):
        row = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        for x in range(width):
            b, g, r = data[row + x * step:row + x * step + 3]
            pixels.append(0xFF000000 | r << 16 | g << 8 | b)
    return width, abs(height), tuple(pixels)


def frame_rect(env, window):
    """The window with its frame on the root: left, top, right, bottom."""
    info = run(["xwininfo", "-id", window], env) or ""
    value = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)",
                                              info)}
    left, right, top, bottom = (numbers(env, window, "_NET_FRAME_EXTENTS") + [0] * 4)[:4]
    x, y = value["Absolute upper-left X"], value["Absolute upper-left Y"]
    return x - left, y - top, x + value["Width"] + right, y + value["Height"] + bottom


def check_main_window(env, window):
    """What is wrong with the main window, empty when nothing."""
    faults = []
    state = atoms(env, window, "_NET_WM_STATE")
    for needed in ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"):
        if needed not in state:
            faults.append("not " + needed + " (state: " + ", ".join(sorted(state)) + ")")
    left, top, right, bottom = frame_rect(env, window)
    if left < 0 or top < 0 or right > SCREEN[0] or bottom > SCREEN[1]:
        faults.append("frame %d,%d-%d,%d leaves the %dx%d screen" % (left, top, right, bottom,
                                                                      *SCREEN))
    if right - left < SCREEN[0] * 9 // 10 or bottom - top < SCREEN[1] * 9 // 10:
        faults.append("frame %d,%d-%d,%d does not fill the screen" % (left, top, right, bottom))
    return faults


def check_about_box(env, window):
    faults = []
    hints = numbers(env, window, "_MOTIF_WM_HINTS")
    if len(hints) < 3:
        return ["no _MOTIF_WM_HINTS"]
    flags, functions, decorations = hints[:3]
    if not flags & MWM_DECORATIONS or decorations & (DECOR_ALL | DECOR_MINIMIZE | DECOR_MAXIMIZE):
        faults.append("decorations do not leave out the boxes: %s" % hints)
    if not flags & MWM_FUNCTIONS or functions & (FUNC_ALL | FUNC_MINIMIZE | FUNC_MAXIMIZE):
        faults.append("functions do not leave out minimise and maximise: %s" % hints)
    allowed = atoms(env, window, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if action in allowed:
            faults.append("the window manager allows " + action)
    return faults


def check_icons(env, windows, wm_icon, expected):
    """What is wrong with the icons of a program's windows: each the same picture, not the window
    manager's own, and the one expected where one is given."""
    faults = []
    icons = {what: icon(env, window) for what, window in windows.items()}
    for what, got in icons.items():
        if got is None:
            faults.append("the %s has no icon" % what)
        elif got == wm_icon:
            faults.append("the %s has the window manager's icon" % what)
        elif expected is not None and got != expected:
            faults.append("the %s's icon (%dx%d) is not the picture in the icon file (%dx%d)"
                          % (what, got[0], got[1], expected[0], expected[1]))
    if len(set(icons.values())) > 1:
        faults.append("the windows have different icons")
    return faults


def check_program(env, program, title, shots, maximised=True, wm_icon=None, expected_icon=None,
                  shot_name=None):
    """Starts the program and checks its windows; wm_icon is the window manager's own icon, or
    None to return the main window's icon (as the second item) instead of checking it."""
    process = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    name = shot_name or os.path.basename(program)
    try:
        # The about box comes at the main window's first paint, so both are up then.
        main = wait_for(title, lambda: visible_window(env, title))
        about = wait_for("the about box of " + name, lambda: visible_window(env, ABOUT_TITLE))
        faults = []
        if maximised:
            try:
                wait_for("the main window of %s maximised" % name,
                         lambda: not check_main_window(env, main))
            except TimeoutError:
                faults += check_main_window(env, main)
        faults += check_about_box(env, about)
        windows = {"main window": main, "about box": about}
        if wm_icon is None:
            # The window manager may put its own icon on after the window is mapped.
            own = wait_for("an icon on the main window of " + name, lambda: icon(env, main))
        else:
            try:
                wait_for("the icons of " + name,
                         lambda: not check_icons(env, windows, wm_icon, expected_icon))
            except TimeoutError:
                faults += check_icons(env, windows, wm_icon, expected_icon)
        if shots:
            run(["import", "-window", "root", os.path.join(shots, name + ".png")], env)
        faults = [name + ": " + f for f in faults]
        return (faults, own) if wm_icon is None else faults
    except TimeoutError as e:
        return ([name + ": " + str(e)], None) if wm_icon is None else [name + ": " + str(e)]
    finally:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


DEMO_TITLE = "Vantreo Computers Orvane Komponenten Demo"
DEMO_ICON_FILE = os.path.join("glyphs", "orvanedemo.bmp")


def demo_without_its_icon(env, demo, shots):
    """Starts a copy of the demo with its icon file missing, then with a bad one: it comes up
    either way. Returns the faults and the window manager's own icon, which its windows carry."""
    faults = []
    wm_icon = None
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(demo))
        shutil.copy2(demo, copy)
        shutil.copytree(os.path.join(os.path.dirname(demo), "glyphs"),
                        os.path.join(folder, "glyphs"))
        icon_file = os.path.join(folder, DEMO_ICON_FILE)
        os.remove(icon_file)
        found, wm_icon = check_program(env, copy, DEMO_TITLE, shots,
                                       shot_name="orvanedemo without an icon file")
        faults += found
        with open(icon_file, "wb") as f:
            f.write(b"BM not a bitmap")
        found, bad_icon = check_program(env, copy, DEMO_TITLE, shots,
                                        shot_name="orvanedemo with a bad icon file")
        faults += found
        if bad_icon != wm_icon:
            faults.append("orvanedemo with a bad icon file: not the window manager's icon")
    return faults, wm_icon


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 1
    demo, pulsaric, wavorine = (os.path.abspath(p) for p in sys.argv[1:4])
    shots = sys.argv[4] if len(sys.argv) > 4 else ""
    if "DISPLAY" not in os.environ:
        print("FAIL: no DISPLAY; run through tests/x_session.sh --openbox 1280x800", file=sys.stderr)
        return 1
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    faults, wm_icon = demo_without_its_icon(env, demo, shots)
    if wm_icon is not None:
        faults += check_program(env, demo, DEMO_TITLE, shots, wm_icon=wm_icon,
                                expected_icon=bitmap_file(os.path.join(os.path.dirname(demo),
                                                                       DEMO_ICON_FILE)))
        faults += check_program(env, pulsaric, "Vantreo Logic Analyzer Demo", shots,
                                wm_icon=wm_icon)
        faults += check_program(env, wavorine, "Vantreo Orvane CurveSynth-Demo  [ ]", shots,
                                maximised=False, wm_icon=wm_icon)
    for f in faults:
        print("FAIL: " + f)
    runs = 5
    failed = len({f.split(":")[0] for f in faults}) if wm_icon is not None else runs
    print("%d passed, %d failed" % (runs - failed, failed))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
