#include "platform/forms/pointerwatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <cstdlib>

// Qt's headers go before X's, whose macros they cannot stand.
// clang-format off
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
// clang-format on

namespace forms_internal {

namespace {

using Clock = std::chrono::steady_clock;

// Moves that no device made show within this time.
constexpr auto kAskAgain = std::chrono::seconds(1);

class PointerWatch {
 public:
  // nullptr where the display is no X server or the server has no XInput 2.1 or later, and where
  // Qt scales the screen (its places are not the server's pixels then).
  static PointerWatch* Make() {
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
        qGuiApp->devicePixelRatio() != 1.0)
      return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return nullptr;
    int screen = 0;
    // The server Qt talks to, whatever DISPLAY says now.
    xcb_connection_t* own = xcb_connect(XDisplayString(x11->display()), &screen);
    xcb_window_t root = XCB_NONE;
    uint8_t opcode = 0;
    if (!xcb_connection_has_error(own)) {
      xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(own));
      for (int i = 0; i < screen && it.rem > 0; ++i) xcb_screen_next(&it);
      if (it.rem > 0) root = it.data->root;
      const xcb_query_extension_reply_t* xi = xcb_get_extension_data(own, &xcb_input_id);
      // Raw events reach the root window whatever grabs are on from version 2.1.
      xcb_input_xi_query_version_reply_t* version = nullptr;
      if (xi != nullptr && xi->present) {
        opcode = xi->major_opcode;
        version =
            xcb_input_xi_query_version_reply(own, xcb_input_xi_query_version(own, 2, 2), nullptr);
      }
      const bool usable =
          version != nullptr && (version->major_version > 2 ||
                                 (version->major_version == 2 && version->minor_version >= 1));
      std::free(version);
      if (usable && root != XCB_NONE) return new PointerWatch(own, x11->connection(), root, opcode);
    }
    xcb_disconnect(own);
    return nullptr;
  }

  bool Position(int& X, int& Y) {
    if (FBroken) return false;
    // What came in on the socket was taken in when it became readable; only events read along
    // with a reply may still wait in the queue, and looking there costs no system call.
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(FOwn)) Take(e);
    if (!FKnown || FMoved || Clock::now() - FAsked >= kAskAgain) Ask();
    if (FBroken) return false;
    X = FX;
    Y = FY;
    return true;
  }

  void PutByProgram() {
    FMoved = true;
    FSyncQt = true;
  }

 private:
  PointerWatch(xcb_connection_t* Own, xcb_connection_t* Qt, xcb_window_t Root, uint8_t Opcode)
      : FOwn(Own),
        FQt(Qt),
        FRoot(Root),
        FOpcode(Opcode),
        FNotifier(xcb_get_file_descriptor(Own), QSocketNotifier::Read) {
    QObject::connect(&FNotifier, &QSocketNotifier::activated, [this] { Readable(); });
  }

  // Raw motion of every master device, or none.
  void Select(bool On) {
    struct {
      xcb_input_event_mask_t head;
      uint32_t mask;
    } masks{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
            On ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0};
    xcb_input_xi_select_events(FOwn, FRoot, 1, &masks.head);
    FWatching = On;
  }

  // An event from the server, freed here. A raw motion it made after the last answer means the
  // pointer may have moved since.
  void Take(xcb_generic_event_t* E) {
    if ((E->response_type & 0x7F) == XCB_GE_GENERIC) {
      const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(E);
      if (g->extension == FOpcode && g->event_type == XCB_INPUT_RAW_MOTION &&
          int32_t(g->full_sequence - FAskedSequence) >= 0)
        FMoved = true;
    }
    std::free(E);
  }

  // The socket became readable. One motion is enough to know that the next reading has to ask:
  // the server stops telling until then, so that a pointer moved while nobody reads costs one
  // wake-up, not one a move.
  void Readable() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(FOwn)) Take(e);
    if (xcb_connection_has_error(FOwn)) Break();
    if (FBroken || !FMoved || !FWatching) return;
    Select(false);
    xcb_flush(FOwn);
  }

  void Ask() {
    // What Qt's connection sent before (the program's own pointer moves) goes first.
    if (FSyncQt) std::free(xcb_get_input_focus_reply(FQt, xcb_get_input_focus(FQt), nullptr));
    FSyncQt = false;
    if (!FWatching) Select(true);
    FMoved = false;
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(FOwn, FRoot);
    FAskedSequence = cookie.sequence;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(FOwn, cookie, nullptr);
    if (reply == nullptr) {
      Break();
      return;
    }
    FX = reply->root_x;
    FY = reply->root_y;
    std::free(reply);
    FKnown = true;
    FAsked = Clock::now();
  }

  // The connection failed: readings go to Qt from now on, and its socket is not watched any more
  // (it would stay readable for ever).
  void Break() {
    FBroken = true;
    FNotifier.setEnabled(false);
  }

  xcb_connection_t* FOwn;
  xcb_connection_t* FQt;
  xcb_window_t FRoot;
  uint8_t FOpcode;
  QSocketNotifier FNotifier;
  bool FWatching = false;  // raw motion selected
  bool FMoved = false;     // a device moved the pointer since the last answer
  bool FKnown = false;
  bool FSyncQt = false;
  bool FBroken = false;
  uint32_t FAskedSequence = 0;
  int FX = 0, FY = 0;
  Clock::time_point FAsked{};
};

// Made at the first reading; lives, with its connection, to the end of the process, as Qt's
// application does.
PointerWatch* made = nullptr;
bool tried = false;

}  // namespace

bool WatchedCursorPos(int& X, int& Y) {
  if (!tried) {
    tried = true;
    made = PointerWatch::Make();
  }
  return made != nullptr && made->Position(X, Y);
}

void CursorPutByProgram() {
  if (made != nullptr) made->PutByProgram();
}

}  // namespace forms_internal
