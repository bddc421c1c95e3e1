#include "platform/forms/wmhints.h"

// Qt's headers go before Xlib's, whose macros (Bool, Status) they cannot stand.
// clang-format off
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XI2.h>
// clang-format on

#include <cstring>

namespace {

Display* XDisplay() {
  auto* x11 =
      qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->display();
}

// The window a WINDOW property of `window` names; 0 when it has none.
Window WindowProperty(Display* Dpy, Window Win, Atom Property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  if (XGetWindowProperty(Dpy, Win, Property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && type == XA_WINDOW && format == 32 && count == 1) {
    found = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return found;
}

// The hints that Motif-aware window managers read: which decorations the frame has and which
// functions the window offers.
enum : unsigned long {
  kMwmFunctions = 1,
  kMwmDecorations = 2,
  kFuncResize = 2,
  kFuncMove = 4,
  kFuncMinimize = 8,
  kFuncMaximize = 16,
  kFuncClose = 32,
  kDecorBorder = 2,
  kDecorResizeH = 4,
  kDecorTitle = 8,
  kDecorMenu = 16,
  kDecorMinimize = 32,
  kDecorMaximize = 64,
};

// True while the window manager keeps the window minimised (ICCCM's iconic state). Asked of the
// server: Qt hears of a new state only after the window manager has moved the focus on.
bool Iconic(Display* Dpy, Window Win) {
  const Atom wm_state = XInternAtom(Dpy, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool iconic = false;
  if (XGetWindowProperty(Dpy, Win, wm_state, 0, 1, False, wm_state, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    iconic = *reinterpret_cast<const long*>(data) == IconicState;
  }
  if (data != nullptr) XFree(data);
  return iconic;
}

// Qt passes the focus that a window blocked by a modal one receives on to the modal window, and
// drops a click on it. A modal window the window manager has minimised (openbox offers that
// whatever the hints say) cannot take the focus while it is unmapped: the program seemed dead,
// and without a task bar the user could not get the window back. Here the click, or the focus
// given to a blocked window, has the window manager restore the modal window, which Qt then
// makes active. Openbox gives the focus to the window beneath as it minimises one, so a modal
// window comes back there at once.
class ModalWindowKeeper : public QAbstractNativeEventFilter {
 public:
  explicit ModalWindowKeeper(int InputOpcode) : FInputOpcode(InputOpcode) {}

  bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
    if (Type != "xcb_generic_event_t") return false;
    const xcb_window_t window = PressedOrFocused(static_cast<const xcb_generic_event_t*>(Message));
    if (window == 0 || QApplication::activeModalWidget() == nullptr) return false;
    // After the event, which Qt is still handling.
    QTimer::singleShot(0, qApp, [window] {
      QWidget* modal = QApplication::activeModalWidget();
      const QWidget* target = QWidget::find(WId(window));
      Display* display = XDisplay();
      if (modal == nullptr || target == nullptr || target->window() == modal ||
          display == nullptr || !Iconic(display, Window(modal->winId()))) {
        return;
      }
      // Mapping an iconic window asks the window manager to restore it.
      XMapWindow(display, Window(modal->winId()));
      XFlush(display);
      modal->raise();
      modal->activateWindow();
    });
    return false;
  }

 private:
  // The window a mouse button was pressed in or the focus went to; 0 for any other event.
  xcb_window_t PressedOrFocused(const xcb_generic_event_t* Event) const {
    switch (Event->response_type & 0x7F) {
      case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t*>(Event)->event;
      case XCB_FOCUS_IN: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(Event);
        // A keyboard grab coming or going moves no focus.
        if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB) return 0;
        return focus->event;
      }
      case XCB_GE_GENERIC: {
        // Qt takes the mouse through XInput 2, whose device events name their window after the
        // device, time, detail and root.
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(Event);
        if (FInputOpcode < 0 || generic->extension != FInputOpcode ||
            generic->event_type != XI_ButtonPress) {
          return 0;
        }
        xcb_window_t window = 0;
        std::memcpy(&window, reinterpret_cast<const char*>(Event) + 24, sizeof window);
        return window;
      }
      default:
        return 0;
    }
  }

  int FInputOpcode;  // -1 without XInput
};

}  // namespace

namespace forms_internal {

void KeepMinimisedModalWindowsReachable() {
  Display* display = XDisplay();
  if (display == nullptr) return;
  int opcode = -1, first_event = 0, first_error = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &first_event, &first_error))
    opcode = -1;
  // Lives as long as the application.
  qApp->installNativeEventFilter(new ModalWindowKeeper(opcode));
}

bool WindowManagerRunning() {
  Display* display = XDisplay();
  if (display == nullptr) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window child = WindowProperty(display, DefaultRootWindow(display), check);
  // A window left over from a manager that is gone does not name itself.
  return child != 0 && WindowProperty(display, child, check) == child;
}

void SetFrameHints(QWidget* Widget, const FrameHints& Hints) {
  Display* display = XDisplay();
  if (display == nullptr || Widget == nullptr) return;
  unsigned long functions = kFuncMove, decorations = 0;
  if (Hints.title) decorations |= kDecorBorder | kDecorTitle;
  if (Hints.resize) {
    functions |= kFuncResize;
    decorations |= kDecorResizeH;
  }
  if (Hints.close) {
    functions |= kFuncClose;
    decorations |= kDecorMenu;
  }
  if (Hints.minimize) {
    functions |= kFuncMinimize;
    decorations |= kDecorMinimize;
  }
  if (Hints.maximize) {
    functions |= kFuncMaximize;
    decorations |= kDecorMaximize;
  }
  const long value[5] = {long(kMwmFunctions | kMwmDecorations), long(functions), long(decorations),
                         0, 0};
  const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, Window(Widget->winId()), atom, atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(value), 5);
  XFlush(display);
}

}  // namespace forms_internal
