#pragma once
// The demo program's start-up, once per benchmark run: every benchmark of a program shares it, as
// the program's forms share one start. Its system timer adds a tick every 55 ms of real time.

#include "platform/forms/forms.h"
#include "programs/demo/startup.h"

inline void StartDemoOnce() {
  static const bool kStarted = [] {
    Application->Initialize();
    StartDemoUnits();
    return true;
  }();
  (void)kStarted;
}
