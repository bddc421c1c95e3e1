#pragma once
// Holds the calling thread to the processor it runs on for as long as it lives, and with it every
// process the thread starts meanwhile (they inherit it). A benchmark that times a process of its
// own beside its work, in turns, runs both on one processor: the processors of a machine do not
// run alike (a virtual one may share its core with other work), and on two each met its own.

#include <sched.h>

class TOneProcessor {
 public:
  TOneProcessor() {
    FPinned = ::sched_getaffinity(0, sizeof FOldMask, &FOldMask) == 0;
    if (FPinned) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(::sched_getcpu(), &one);
      FPinned = ::sched_setaffinity(0, sizeof one, &one) == 0;
    }
  }
  ~TOneProcessor() {
    if (FPinned) ::sched_setaffinity(0, sizeof FOldMask, &FOldMask);
  }
  TOneProcessor(const TOneProcessor&) = delete;
  TOneProcessor& operator=(const TOneProcessor&) = delete;

 private:
  cpu_set_t FOldMask{};
  bool FPinned = false;
};
