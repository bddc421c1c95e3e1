/*
 * Reads and changes what the window manager records about the test's windows on the X server.
 * XProperty fetches a 32-bit property as a list of numbers, and XHasAtom, XMaximised and
 * XStackingIndex build on it. XAskToMaximise sends a _NET_WM_STATE client message over the
 * application's own connection, which is taken from Qt's X11 native interface.
 * XWarpPointerElsewhere and XForeignWindow each open a separate connection, so the server sees
 * their actions as coming from another client.
 */
#include "tests/platform/forms/xwindows.h"

// clang-format off
#include <QGuiApplication>
#include <X11/Xlib.h>
// clang-format on

namespace {

Display* XDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

Atom AtomOf(const char* name) { return XInternAtom(XDisplay(), name, False); }

}  // namespace

std::vector<unsigned long> XProperty(unsigned long window, const char* name) {
  Display* display = XDisplay();
  // Window 0 stands for the root window, which holds list properties such as
  // _NET_CLIENT_LIST_STACKING.
  if (window == 0) window = DefaultRootWindow(display);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  // Long enough for a window's icons, the longest property read.
  if (XGetWindowProperty(display, window, AtomOf(name), 0, 1L << 20, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    // For format 32, Xlib returns the items as native longs, so they are read as unsigned long;
    // count is the number of items, not bytes.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    out.assign(values, values + count);
  }
  // Xlib may hand back data even when the format is not 32, so it is freed whenever it is set.
  if (data != nullptr) XFree(data);
  return out;
}

bool XHasAtom(unsigned long window, const char* property, const char* atom) {
  const Atom wanted = AtomOf(atom);
  for (unsigned long a : XProperty(window, property)) {
    if (a == wanted) return true;
  }
  return false;
}

bool XMaximised(unsigned long window) {
  // Both atoms must be present, so a window that is maximised only vertically reads as not
  // maximised.
  return XHasAtom(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT") &&
         XHasAtom(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void XAskToMaximise(unsigned long window, bool on) {
  Display* display = XDisplay();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = AtomOf("_NET_WM_STATE");
  e.xclient.format = 32;
  // In EWMH, 1 asks to add the states and 0 asks to remove them.
  e.xclient.data.l[0] = on ? 1 : 0;
  e.xclient.data.l[1] = long(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT"));
  e.xclient.data.l[2] = long(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ"));
  e.xclient.data.l[3] = 1;  // asked by a normal application
  // EWMH requests go to the root window with these masks, so the window manager that redirects the
  // root's substructure receives them.
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
  // Flushing sends the request at once, before the caller starts waiting for the state to change.
  XFlush(display);
}

int XStackingIndex(unsigned long window) {
  // Index 0 is the bottom of the stack, so a larger index means the window lies higher.
  const std::vector<unsigned long> list = XProperty(0, "_NET_CLIENT_LIST_STACKING");
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == window) return int(i);
  }
  return -1;
}

void XWarpPointerElsewhere(int x, int y) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
  // XSync waits until the server has applied the warp, so closing the connection straight away
  // cannot drop it.
  XSync(display, False);
  XCloseDisplay(display);
}

XForeignWindow::XForeignWindow() : FDisplay(XOpenDisplay(nullptr)) {
  auto* display = static_cast<Display*>(FDisplay);
  // If the connection fails, FWindow stays 0 and nothing is shown.
  if (display == nullptr) return;
  // A 120 x 80 window at the root's origin, with no border and a white background.
  FWindow = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 120, 80, 0, 0,
                                WhitePixel(display, DefaultScreen(display)));
  XMapWindow(display, FWindow);
  XFlush(display);
}

XForeignWindow::~XForeignWindow() {
  // Closing the connection makes the server destroy the window this client created.
  if (FDisplay != nullptr) XCloseDisplay(static_cast<Display*>(FDisplay));
}
