#!/usr/bin/env python3
"""Takes one picture of every screen of the three programs, for people to look at.

  screens.py OUTDIR BUILDDIR

Runs on the X server in DISPLAY, with a window manager that keeps _NET_CLIENT_LIST_STACKING
(openbox; scripts/screens.sh gives it a virtual one). The demo: its splash, main form, every demo
form that a main-form button opens (and again after two presses of Tab, to show where the
keyboard focus went; and the serial-port form's help form), the about box with its
help text, the shaded background and the about box at exit. Wavorine and Pulsaric: the splash, the
main window and each dialog that their buttons open (the desktop's print and file dialogs
included; Pulsaric's own again after two presses of Tab), and the about box at exit.

Where the buttons lie is read from the programs' sources (the demo's button list and layout, the
demo-form index, the curve panel's button rectangles); Pulsaric's buttons are reached by their
keyboard accelerators. Every wait is bounded: a window that does not come is written down in
OUTDIR/index.txt, and the run goes on. Each program's own output goes to OUTDIR/<program>.log.
Exit code 0 when every screen was taken.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ABOUT = "Infos"
SETTLE = 1.2  # seconds a new screen gets to paint itself (timers included) before its picture
# Forms that move for a while after they open: their picture waits for the end.
SETTLE_LONGER = {"RotLabelBtn": 8.0}


class Failed(Exception):
    pass


def run(args, timeout=10):
    """Output of a short X client, or None when it failed or took too long."""
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 else None


def source(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def find(pattern, text, what):
    m = re.search(pattern, text)
    if not m:
        raise Failed("cannot read " + what + " from the source any more; mend " + __file__)
    return m


# --- What the sources say ---------------------------------------------------------------------


def demo_layout():
    """The demo's speed buttons in their order, each with its centre in the main form's client
    area, and the demo-form captions by button."""
    index_source = source("programs/demo/demoindex.cpp")
    buttons = re.findall(r'\{"(\w+Btn)",', index_source)
    main = source("programs/demo/mainform.cpp")
    def constant(name):
        return int(find(name + r" = (\d+);", main, "the constant " + name).group(1))

    per_row, size = constant("kButtonsPerRow"), constant("kButtonSize")
    left, top, step = constant("kButtonsLeft"), constant("kFirstRowTop"), constant("kRowStep")
    centres = []
    for i, name in enumerate(buttons):
        column, row = i % per_row, i // per_row
        centres.append((name, left + column * size + size // 2, top + row * step + size // 2))
    index = " ".join(index_source.split())
    captions = dict(re.findall(r'\{"(\w+Btn)",.*?NewDemoForm<\w+>, "T\w+", "\w+", "([^"]*)"', index))
    return centres, captions


def control_centre(path, name):
    """The centre of a control placed by `name->SetBounds(left, top, width, height)`."""
    m = find(name + r"->SetBounds\((\d+), (\d+), (\d+), (\d+)\)", source(path), name)
    left, top, width, height = map(int, m.groups())
    return left + width // 2, top + height // 2


def curve_panel():
    """The curve editor's panel width and the centres of its buttons in the panel."""
    text = source("programs/curves/curvmain.cpp")
    width = int(find(r"kPanelWidth = (\d+);", text, "the panel width").group(1))
    centres = {}
    for name, l, t, r, b in re.findall(r'"(\w+)", Panel1, Rect\((\d+), (\d+), (\d+), (\d+)\)',
                                       text):
        centres[name] = ((int(l) + int(r)) // 2, (int(t) + int(b)) // 2)
    m = find(r"b->SetBounds\(left, (\d+), (\d+), (\d+)\);", text, "the axis buttons")
    top, w, h = map(int, m.groups())
    for name, left in re.findall(r'axis_button\("(\w+)", (\d+),', text):
        centres[name] = (int(left) + w // 2, top + h // 2)
    centres["CloseBtn"] = control_centre("programs/curves/curvmain.cpp", "CloseBtn")
    return width, centres


def data_dialog_button(name):
    """The centre of a button of Pulsaric's data dialog, which stacks them from the top."""
    text = source("programs/logic/scan.cpp")
    order = re.findall(r'\{&(\w+), "\w+", "[^"]*"\}', text)
    if name not in order:
        raise Failed("cannot find " + name + " in programs/logic/scan.cpp; mend " + __file__)
    first = int(find(r"int top = (\d+);", text, "the first button's top").group(1))
    step = int(find(r"top \+= (\d+);", text, "the button spacing").group(1))
    m = find(r"SetBounds\((\d+), top, (\d+), (\d+)\)", text, "the button bounds")
    left, width, height = map(int, m.groups())
    return left + width // 2, first + order.index(name) * step + height // 2


# --- The X server -----------------------------------------------------------------------------


def clients():
    """The managed top-level windows, bottom to top."""
    out = run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]) or ""
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out.partition("#")[2])]


def name_of(window):
    out = run(["xdotool", "getwindowname", str(window)])
    return out.rstrip("\n") if out is not None else None


def viewable(window):
    out = run(["xwininfo", "-id", str(window)]) or ""
    return "IsViewable" in out


def geometry(window):
    """The window's client area on the screen: x, y, width, height."""
    out = run(["xwininfo", "-id", str(window)]) or ""
    values = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        m = re.search(r"^\s*" + key + r":\s*(-?\d+)", out, re.M)
        if not m:
            raise Failed("no geometry for window %#x" % window)
        values[key] = int(m.group(1))
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"])


def frame(window):
    """The window with its title bar and border on the screen: x, y, width, height."""
    x, y, w, h = geometry(window)
    out = run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]) or ""
    ext = [int(v) for v in re.findall(r"\d+", out.partition("=")[2])]
    if len(ext) == 4:
        left, right, top, bottom = ext
        x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
    return x, y, w, h


def wait(what, test, seconds=15.0):
    """Polls test() until it gives something true, for at most `seconds`; None when it never
    did."""
    end = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            print("  waited in vain for " + what, file=sys.stderr)
            return None
        time.sleep(0.1)


def wait_window(what, before, title=None, seconds=15.0):
    """A window that was not among `before` and is shown now (with that title, if one is given,
    a str for the title as it stands or a compiled pattern)."""

    def test():
        for w in reversed(clients()):
            if w in before or not viewable(w):
                continue
            name = name_of(w)
            if title is None or name == title or (
                    hasattr(title, "match") and name is not None and title.match(name)):
                return w
        return None

    return wait(what, test, seconds)


def wait_gone(window, seconds=10.0):
    return wait("window %#x to close" % window,
                lambda: window not in clients() or not viewable(window), seconds) is not None


def pointer_away():
    """The pointer to the lower right corner, where it points at nothing that reacts."""
    run(["xdotool", "mousemove", "1279", "1023"])


def click(x, y):
    run(["xdotool", "mousemove", str(x), str(y)])
    time.sleep(0.15)
    run(["xdotool", "click", "1"])
    time.sleep(0.1)
    pointer_away()


def click_in(window, x, y):
    """A click at a point of the window's client area."""
    wx, wy, _, _ = geometry(window)
    click(wx + x, wy + y)


def keys(window, *names):
    """Keys to a window, after giving it the focus."""
    if window is not None:
        run(["xdotool", "windowactivate", "--sync", str(window)], timeout=5)
        time.sleep(0.1)
    for k in names:
        run(["xdotool", "key", "--clearmodifiers", k])
        time.sleep(0.1)


class Shots:
    """The pictures and the index of what was seen."""

    def __init__(self, folder):
        self.folder = folder
        self.lines = []
        self.missing = 0

    def take(self, name, window=None, note=""):
        """A picture of the window with its frame, or of the whole screen without a window."""
        path = os.path.join(self.folder, name + ".png")
        args = ["import", "-window", "root"]
        title = "(screen)"
        if window is not None:
            x, y, w, h = frame(window)
            x, y = max(x, 0), max(y, 0)
            args += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
            title = name_of(window) or "?"
        args.append(path)
        if run(args, timeout=30) is None:
            self.miss(name, "the picture could not be taken")
            return
        self.lines.append("%-34s %s%s" % (name + ".png", title, "  " + note if note else ""))
        print("  " + name + ".png", file=sys.stderr)

    def miss(self, name, why):
        self.missing += 1
        self.lines.append("%-34s MISSING: %s" % (name + ".png", why))
        print("  MISSING " + name + ": " + why, file=sys.stderr)

    def write_index(self):
        with open(os.path.join(self.folder, "index.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")


class Program:
    """One program started by this script, ended by its process id when the run is over."""

    def __init__(self, exe, folder, log_name):
        self.log = open(os.path.join(folder, log_name + ".log"), "w")
        self.work = tempfile.mkdtemp(prefix="screens-")
        self.proc = subprocess.Popen([exe], cwd=self.work, stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL)

    def running(self):
        return self.proc.poll() is None

    def end(self, seconds=10.0):
        """Waits for the program to end by itself; ends it when it does not."""
        try:
            self.proc.wait(timeout=seconds)
            ended = True
        except subprocess.TimeoutExpired:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
            ended = False
        self.log.close()
        return ended


def about_box(shots, name, before, with_help=True):
    """The about box that has just been asked for: its picture, with its help text if wanted,
    then closed with its OK button."""
    box = wait_window("the about box", before, ABOUT)
    if box is None:
        shots.miss(name, "no about box came")
        return False
    time.sleep(SETTLE)
    shots.take(name, box)
    if with_help:
        keys(box, "alt+i")
        time.sleep(0.5)
        shots.take(name + "-help", box)
    keys(box, "Return")
    if not wait_gone(box):
        keys(box, "alt+F4")
        return wait_gone(box)
    return True


def focus_shot(shots, name, window, whole_screen=False):
    """Where the keyboard focus shows: the window after two presses of Tab."""
    keys(window, "Tab", "Tab")
    time.sleep(0.4)
    shots.take(name, None if whole_screen else window, "after Tab, Tab")


def start(shots, exe, prefix, main_title):
    """Starts a program, takes its splash and closes it; its main window, or None."""
    program = Program(exe, shots.folder, prefix)
    if not about_box(shots, prefix + "-00-splash", set(clients()), with_help=False):
        return program, None
    main = wait_window("the main window", set(), main_title, seconds=10)
    if main is None:
        shots.miss(prefix + "-01-main", "no main window")
    return program, main


def close_window(window):
    """Closes a form through the window manager's close (its close box)."""
    keys(window, "alt+F4")
    if wait_gone(window):
        return True
    keys(window, "Escape")
    return wait_gone(window)


def desktop_dialog(shots, name, before, answer="Escape"):
    """A dialog of the desktop (print, file): its picture, then closed with `answer`."""
    dialog = wait_window(name, before)
    if dialog is None:
        shots.miss(name, "no dialog came")
        return
    time.sleep(SETTLE)
    shots.take(name, dialog)
    keys(dialog, answer)
    if not wait_gone(dialog):
        close_window(dialog)


# --- The programs -------------------------------------------------------------------------------


def demo(shots, build):
    centres, captions = demo_layout()
    program, main = start(shots, os.path.join(build, "programs/demo/orvanedemo"), "demo",
                          "Vantreo Computers Orvane Komponenten Demo")
    if main is None:
        program.end(0)
        return
    pointer_away()
    time.sleep(SETTLE)
    shots.take("demo-01-main")
    help_at = control_centre("programs/demo/forms/fcomport.cpp", "HelpBtn")
    for number, (button, x, y) in enumerate(centres, start=2):
        name = "demo-%02d-%s" % (number, button)
        if not program.running():
            shots.miss(name, "the demo is no longer running")
            continue
        before = set(clients())
        click_in(main, x, y)
        if button == "AboutBtn":
            about_box(shots, name, before)
        elif button == "ShadeBtn":
            time.sleep(SETTLE)
            shots.take(name, note="the background after one shading step")
        elif button == "ExitBtn":
            about_box(shots, name, before, with_help=False)
        elif button in captions:
            form = wait_window(captions[button], before, captions[button])
            if form is None:
                shots.miss(name, "no window \"%s\"" % captions[button])
                continue
            time.sleep(SETTLE_LONGER.get(button, SETTLE))
            shots.take(name, form)
            focus_shot(shots, name + "-tab", form)
            if button == "ComPortBtn":
                inner = set(clients())
                click_in(form, *help_at)
                helper = wait_window("ComPort Info", inner, "ComPort Info")
                if helper is None:
                    shots.miss(name + "-help", "no window \"ComPort Info\"")
                else:
                    time.sleep(SETTLE)
                    shots.take(name + "-help", helper)
                    close_window(helper)
            if not close_window(form):
                shots.miss(name + "-closed", "the form did not close; the demo is ended")
                break
        else:
            shots.miss(name, "the button opens nothing known to this script")
    if not program.end():
        shots.lines.append("(the demo had to be ended)")


def wavorine(shots, build):
    panel_width, centres = curve_panel()
    program, main = start(shots, os.path.join(build, "programs/curves/Wavorine"), "wavorine",
                          re.compile(r"Vantreo Orvane CurveSynth-Demo "))
    if main is None:
        program.end(0)
        return
    pointer_away()
    time.sleep(SETTLE)
    shots.take("wavorine-01-main", main)
    focus_shot(shots, "wavorine-01-main-tab", main)

    def press(button):
        _, _, width, _ = geometry(main)
        x, y = centres[button]
        click_in(main, width - panel_width + x, y)

    for button, name in (("Print11Btn", "wavorine-02-print-1to1"),
                         ("PrintFullBtn", "wavorine-03-print-full"),
                         ("LoadBtn", "wavorine-04-load"), ("SaveBtn", "wavorine-05-save")):
        before = set(clients())
        press(button)
        desktop_dialog(shots, name, before)
    press("xBtn")
    press("yBtn")
    time.sleep(SETTLE)
    shots.take("wavorine-06-log-axes", main, "x-Log and y-Log pressed")
    press("xBtn")
    press("yBtn")
    before = set(clients())
    press("HelpBtn")
    about_box(shots, "wavorine-07-help", before)
    before = set(clients())
    press("CloseBtn")
    about_box(shots, "wavorine-08-exit", before, with_help=False)
    if not program.end():
        shots.lines.append("(Wavorine had to be ended)")


def pulsaric(shots, build):
    title = re.compile(r"Vantreo Logic Analyzer Demo")
    program, main = start(shots, os.path.join(build, "programs/logic/Pulsaric"), "pulsaric",
                          title)
    if main is None:
        program.end(0)
        return
    pointer_away()
    time.sleep(SETTLE)
    shots.take("pulsaric-01-main")
    focus_shot(shots, "pulsaric-01-main-tab", main, whole_screen=True)

    def dialog(accelerator, name, title, close_keys):
        before = set(clients())
        keys(main, accelerator)
        window = wait_window(title, before, title)
        if window is None:
            shots.miss(name, "no window \"%s\"" % title)
            return None
        time.sleep(SETTLE)
        shots.take(name, window)
        focus_shot(shots, name + "-tab", window)
        if close_keys:
            keys(window, *close_keys)
            if not wait_gone(window):
                close_window(window)
        return window

    setup = dialog("alt+u", "pulsaric-02-setup", "Vantreo Demo-Logic-Analyzer Setup", None)
    if setup is not None:
        close_window(setup)
    scan = dialog("alt+s", "pulsaric-03-scan", "Data simulate", None)
    if scan is not None:
        click_in(scan, *data_dialog_button("RandomBtn"))
        if wait_gone(scan):
            time.sleep(SETTLE)
            shots.take("pulsaric-04-random", note="after \"fill random\"")
        else:
            shots.miss("pulsaric-04-random", "\"fill random\" did not close the dialog")
            close_window(scan)
    keys(main, "alt+g")
    time.sleep(SETTLE)
    shots.take("pulsaric-05-text", note="the text view")
    keys(main, "alt+g")
    before = set(clients())
    keys(main, "alt+h")
    about_box(shots, "pulsaric-06-help", before)
    before = set(clients())
    keys(main, "alt+e")
    about_box(shots, "pulsaric-07-exit", before, with_help=False)
    if not program.end():
        shots.lines.append("(Pulsaric had to be ended)")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, build = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    shots = Shots(folder)
    try:
        wanted = os.environ.get("SCREENS_PROGRAMS", "demo,wavorine,pulsaric").split(",")
        for part in (demo, wavorine, pulsaric):
            if part.__name__ not in wanted:
                continue
            print(part.__name__ + ":", file=sys.stderr)
            part(shots, build)
    except Failed as e:
        shots.miss("(run)", str(e))
    finally:
        shots.write_index()
    print("%d pictures in %s (index.txt lists them)%s" %
          (len(shots.lines) - shots.missing, folder,
           "; %d screens missing" % shots.missing if shots.missing else ""), file=sys.stderr)
    return 0 if shots.missing == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
