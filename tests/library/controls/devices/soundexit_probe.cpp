// A program that plays one wave file to its end and quits, as a program that beeps on its way out
// does. With --burst N BURST first, it starts the file BURST N times about 2 ms apart without
// waiting, as a program that beeps at every key of a fast typist does, and a second later plays
// the file. Exit code 0 when the sound played, 1 when it did not, 2 for a bad command line. It
// writes when the last play returned, as nanoseconds of the steady clock ("returned <ns>").

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/devices/sound.h"
#include "platform/forms/application.h"

namespace {

// Runs the event loop for Ms milliseconds.
void Wait(int Ms) {
  const QDeadlineTimer end(Ms);
  while (!end.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool burst = argc == 5 && std::string(argv[1]) == "--burst";
  if (argc != 2 && !burst) return 2;
  Application->Initialize();
  if (burst) {
    for (int i = std::atoi(argv[2]); i > 0; --i) {
      SndPlaySound(argv[3], SND_ASYNC);
      Wait(2);
    }
    Wait(1000);
  }
  const bool played = SndPlaySound(argv[argc - 1], SND_SYNC);
  const auto returned = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("returned %lld\n",
              static_cast<long long>(std::chrono::nanoseconds(returned).count()));
  std::fflush(stdout);
  return played ? 0 : 1;
}
