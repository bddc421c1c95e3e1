#include "xlibfloor.h"

// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
// clang-format on

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// What a program does to show what it sent (it goes to the server at once), then the server's
// answer that it has done it all, as the benchmarks wait for the display's passes: a request and
// a flush of their own, and one answer read. (A round trip folded into the program's own flush
// would spare the floor a write the display's passes make.) The events the moves sent (none lost)
// are dropped.
void AwaitServer(Display* Connection) {
  XFlush(Connection);
  XSync(Connection, True);
}

}  // namespace

struct XlibFloor::State {
  Display* Connection = nullptr;
  Window Shown = 0;
  GC Gc = nullptr;
  XImage* Picture = nullptr;
  XShmSegmentInfo Segment{};
  bool Shared = false;
  int Width = 0, Height = 0;
  std::string Failure;

  bool MakeSharedPicture(Visual* V, int Depth) {
    Picture = XShmCreateImage(Connection, V, unsigned(Depth), ZPixmap, nullptr, &Segment,
                              unsigned(Width), unsigned(Height));
    if (Picture == nullptr) return false;
    Segment.shmid = shmget(IPC_PRIVATE, size_t(Picture->bytes_per_line) * Height, IPC_CREAT | 0600);
    if (Segment.shmid >= 0) {
      Segment.shmaddr = Picture->data = static_cast<char*>(shmat(Segment.shmid, nullptr, 0));
      shmctl(Segment.shmid, IPC_RMID, nullptr);  // gone with the program however it ends
      Segment.readOnly = True;
      if (Segment.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(Connection, &Segment)) {
        XSync(Connection, False);
        return true;
      }
      if (Segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(Segment.shmaddr);
    }
    Picture->data = nullptr;
    XDestroyImage(Picture);
    Picture = nullptr;
    return false;
  }
};

XlibFloor::XlibFloor(int Left, int Top, int Width, int Height) : FState(std::make_unique<State>()) {
  State& s = *FState;
  s.Width = Width;
  s.Height = Height;
  s.Connection = XOpenDisplay(nullptr);
  if (s.Connection == nullptr) {
    s.Failure = "no X display";
    return;
  }
  Display* d = s.Connection;
  const int screen = DefaultScreen(d);
  if (DisplayWidth(d, screen) < Left + Width || DisplayHeight(d, screen) < Top + Height) {
    s.Failure = "the screen is too small for the floor's window beside the display";
    return;
  }
  // Left where it is by any window manager, and on top: nothing covers it.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = ExposureMask;
  s.Shown = XCreateWindow(d, RootWindow(d, screen), Left, Top, unsigned(Width), unsigned(Height), 0,
                          CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWEventMask, &attributes);
  s.Gc = XCreateGC(d, s.Shown, 0, nullptr);  // graphics exposures on, as the display's own
  XMapRaised(d, s.Shown);
  XEvent event;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!XCheckWindowEvent(d, s.Shown, ExposureMask, &event)) {
    if (std::chrono::steady_clock::now() > until) {
      s.Failure = "the floor's window was never shown";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Visual* visual = DefaultVisual(d, screen);
  const int depth = DefaultDepth(d, screen);
  s.Shared = XShmQueryExtension(d) && s.MakeSharedPicture(visual, depth);
  if (!s.Shared) {
    s.Picture = XCreateImage(d, visual, unsigned(depth), ZPixmap, 0, nullptr, unsigned(Width),
                             unsigned(Height), 32, 0);
    s.Picture->data = static_cast<char*>(std::malloc(size_t(s.Picture->bytes_per_line) * Height));
  }
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) XPutPixel(s.Picture, x, y, (x * 7 + y * 13) & 0xFFFFFF);
  Put();
}

XlibFloor::~XlibFloor() {
  State& s = *FState;
  if (s.Connection == nullptr) return;
  if (s.Picture != nullptr) {
    if (s.Shared) {
      XShmDetach(s.Connection, &s.Segment);
      XSync(s.Connection, False);
      shmdt(s.Segment.shmaddr);
      s.Picture->data = nullptr;
    }
    XDestroyImage(s.Picture);
  }
  if (s.Gc != nullptr) XFreeGC(s.Connection, s.Gc);
  if (s.Shown != 0) XDestroyWindow(s.Connection, s.Shown);
  XCloseDisplay(s.Connection);
}

const std::string& XlibFloor::Failure() const { return FState->Failure; }

void XlibFloor::Put() {
  State& s = *FState;
  if (s.Shared)
    XShmPutImage(s.Connection, s.Shown, s.Gc, s.Picture, 0, 0, 0, 0, unsigned(s.Width),
                 unsigned(s.Height), False);
  else
    // In requests of at most 64 KiB, as the display's own puts without shared memory: the server
    // takes a request once it has all of it, and larger ones stall it.
    for (int top = 0, band = std::max(1, (64 << 10) / s.Picture->bytes_per_line); top < s.Height;
         top += band)
      XPutImage(s.Connection, s.Shown, s.Gc, s.Picture, 0, top, 0, top, unsigned(s.Width),
                unsigned(std::min(band, s.Height - top)));
  AwaitServer(s.Connection);
}

void XlibFloor::Step(int Left, int Top, int Width, int Height, int Dx) {
  State& s = *FState;
  const int moved = Width - std::abs(Dx);
  const int from = Dx > 0 ? Left : Left - Dx, to = from + Dx;
  // The server moves what it shows while the picture moves in place here, as the display's own
  // image does.
  XCopyArea(s.Connection, s.Shown, s.Shown, s.Gc, from, Top, unsigned(moved), unsigned(Height), to,
            Top);
  XFlush(s.Connection);
  const int bytes = s.Picture->bits_per_pixel / 8;
  for (int y = Top; y < Top + Height; ++y) {
    char* row = s.Picture->data + ptrdiff_t(y) * s.Picture->bytes_per_line;
    std::memmove(row + to * bytes, row + from * bytes, size_t(moved) * bytes);
  }
  const int strip = Dx > 0 ? Left : Left + moved;
  XPutImage(s.Connection, s.Shown, s.Gc, s.Picture, strip, Top, strip, Top, unsigned(std::abs(Dx)),
            unsigned(Height));
  AwaitServer(s.Connection);
}
