#include "xserver.h"

// Qt's headers go before Xlib's, whose macros (Bool, Status) they cannot stand.
// clang-format off
#include <QGuiApplication>
#include <X11/Xlib.h>
// clang-format on

void AwaitServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  XSync(x11->display(), False);
}
