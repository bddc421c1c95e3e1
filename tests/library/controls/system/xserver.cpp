/*
 * Keeps one process-wide X connection for the tests, opened once and reused until closed; the
 * time-out reads -1 without a connection.
 */
#include "tests/library/controls/system/xserver.h"

#include <X11/Xlib.h>

namespace {
Display* display = nullptr;
}

bool XServerOpen() {
  if (!display) display = XOpenDisplay(nullptr);
  return display != nullptr;
}

void XServerClose() {
  if (display) XCloseDisplay(display);
  display = nullptr;
}

int XServerTimeout() {
  int timeout = -1, interval, blanking, exposures;
  if (display) XGetScreenSaver(display, &timeout, &interval, &blanking, &exposures);
  return timeout;
}

void XServerSetTimeout(int seconds) {
  if (!display) return;
  XSetScreenSaver(display, seconds, 0, DefaultBlanking, DefaultExposures);
  // XSync makes the new setting reach the server before the test queries it.
  XSync(display, False);
}
