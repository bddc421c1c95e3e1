#include "xserver.h"

// Qt's headers go before Xlib's, whose macros (Bool, Status) they cannot stand.
// clang-format off
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <xcb/xcb.h>
// clang-format on

#include <cstdio>
#include <cstdlib>

namespace {

// A connection of its own that watches a property of a window of its own: the application's
// connection changes it after its requests, and the server, which carries out one client's
// requests in order, tells the watcher once it has done them all. A round trip on the
// application's connection would end in Qt's reader thread instead, which then wakes the waiting
// one: a second hand-over that adds to the passes' tail what no user waits for, as the server has
// drawn by then. The floor's plain Xlib program has one thread and waits for its answer itself.
struct Watcher {
  Display* Connection = nullptr;
  Window Marked = 0;
  Atom Mark = 0;

  Watcher() {
    Connection = XOpenDisplay(nullptr);
    if (Connection == nullptr) {
      std::fprintf(stderr, "no X display to wait on\n");
      std::exit(1);
    }
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    Marked = XCreateWindow(Connection, DefaultRootWindow(Connection), 0, 0, 1, 1, 0, 0, InputOnly,
                           CopyFromParent, CWEventMask, &attributes);
    Mark = XInternAtom(Connection, "ORVANE_BENCH_DONE", False);
    XSync(Connection, False);
  }
};

}  // namespace

void AwaitServer() {
  static Watcher watcher;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(watcher.Marked),
                      xcb_atom_t(watcher.Mark), XCB_ATOM_CARDINAL, 32, 0, nullptr);
  xcb_flush(c);
  XEvent event;
  do XWindowEvent(watcher.Connection, watcher.Marked, PropertyChangeMask, &event);
  while (event.xproperty.atom != watcher.Mark);
}
