// The logic display's full redraw with the whole buffer shown and its single-sample scroll steps
// forward and back through a real X server, each pass ending only once the server has drawn the
// pixels the event pass handed it (xserver.h). Each is timed
// pass by pass, in turns with its floor: what any program must do for the same pixels, as a plain
// Xlib program does it in a window of its own beside the display's, mapped and shown
// (xlibfloor.h):
// - the step's floor moves the pixels in place, on the server and in its picture, and puts the
//   strip they uncover;
// - the redraw's floor is the same redraw offscreen (as logic_bench.cpp measures it, in a process
//   of its own) and a put of a whole picture of the display's size.
// The display has its own window on the server then, as it has from its first step on.
// Reported: the median, 90th and 99th percentile and the worst of single passes (p50_ms, p90_ms,
// p99_ms, worst_ms), the floor's median and 99th percentile (floor_p50_ms, floor_p99_ms), and the
// passes' median and 99th percentile as multiples of the floor's (p50_x_floor, p99_x_floor). Runs
// on the display DISPLAY names, which must hold the form and the floor's window side by side
// (scripts/bench-table.py starts one with tests/x_session.sh, with and without shared memory).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "logic_stage.h"
#include "one_processor.h"
#include "xbench_main.h"
#include "xlibfloor.h"
#include "xserver.h"

namespace {

using logic_bench::RunAgainstFloor;
using logic_bench::SecondsOf;
using logic_bench::Stage;

constexpr int kWidth = 1280, kHeight = 800;
// The floor's window lies right of the form (kWidth + 20 wide, at the screen's left edge): neither
// covers the other.
constexpr int kFloorLeft = kWidth + 40;

// Lets the form's window come up and take its first picture.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    Application->ProcessMessages();
    AwaitServer();
  }
}

// The same redraw offscreen, as logic_bench.cpp measures it (the display's redraw and the event
// pass that hands its pixels to Qt's offscreen window), in a process of its own on Qt's offscreen
// platform (this program, started with kOffscreenWorker): one pass whenever asked. It runs on the
// processor the display's redraw runs on.
class OffscreenRedraw {
 public:
  explicit OffscreenRedraw(int Size) {
    int to[2], from[2];
    if (pipe(to) != 0) return;
    if (pipe(from) != 0) {
      close(to[0]);
      close(to[1]);
      return;
    }
    // All made before the fork: the child of a program with threads may only call what a signal
    // handler may until it execs.
    std::string size = std::to_string(Size), name = "bench_logic_x", worker = kOffscreenWorker;
    char* args[] = {name.data(), worker.data(), size.data(), nullptr};
    std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen"};
    for (char** v = environ; *v != nullptr; ++v)
      if (std::strncmp(*v, "QT_QPA_PLATFORM=", 16) != 0) variables.emplace_back(*v);
    std::vector<char*> environment;
    for (std::string& v : variables) environment.push_back(v.data());
    environment.push_back(nullptr);
    FPid = fork();
    if (FPid == 0) {
      dup2(to[0], 0);
      dup2(from[1], 1);
      for (int fd : {to[0], to[1], from[0], from[1]}) close(fd);
      execve("/proc/self/exe", args, environment.data());
      _exit(127);
    }
    close(to[0]);
    close(from[1]);
    FTo = to[1];
    FFrom = from[0];
  }
  ~OffscreenRedraw() {
    if (FTo >= 0) close(FTo);  // the worker ends at the end of its input
    if (FFrom >= 0) close(FFrom);
    if (FPid > 0) waitpid(FPid, nullptr, 0);
  }
  OffscreenRedraw(const OffscreenRedraw&) = delete;
  OffscreenRedraw& operator=(const OffscreenRedraw&) = delete;

  // Seconds of one pass as the worker timed it; 0 once it failed.
  double Pass() {
    const char go = 1;
    double seconds = 0;
    if (!FFailed && (write(FTo, &go, 1) != 1 ||
                     read(FFrom, &seconds, sizeof seconds) != ssize_t(sizeof seconds)))
      FFailed = true;
    return FFailed ? 0 : seconds;
  }
  bool Failed() const { return FFailed || FPid <= 0; }

  static constexpr const char* kOffscreenWorker = "--offscreen-redraw";

  // The worker's side: a stage of Size, one timed redraw for each byte read, its seconds written.
  static int Serve(int Size) {
    Stage stage(kWidth, kHeight, static_cast<TLogSize>(Size));
    stage.ShowWholeBuffer();
    Application->ProcessMessages();
    char go = 0;
    while (read(0, &go, 1) == 1) {
      const double seconds = SecondsOf([&] {
        stage.logic->RefreshDisplay();
        Application->ProcessMessages();
      });
      if (write(1, &seconds, sizeof seconds) != ssize_t(sizeof seconds)) break;
    }
    return 0;
  }

 private:
  TOneProcessor FProcessor;  // first: the worker starts on it
  pid_t FPid = -1;
  int FTo = -1, FFrom = -1;
  bool FFailed = false;
};

// The display's first step gives it a window of its own on the server, which it keeps; the
// passes measure that window, as the display has it from then on. (Before, its pixels go through
// Qt's backing store.)
void GiveOwnWindow(Stage& S) {
  S.ShowStepView();
  Settle();
  S.Step();
  Settle();
}

void BM_FullRedrawThroughX(benchmark::State& state) {
  Stage stage(kWidth, kHeight, static_cast<TLogSize>(state.range(0)));
  TLogic& l = *stage.logic;
  GiveOwnWindow(stage);
  stage.ShowWholeBuffer();
  Settle();
  XlibFloor floor(kFloorLeft, 0, l.ClientWidth(), l.ClientHeight());
  if (!floor.Failure().empty()) {
    state.SkipWithError(floor.Failure().c_str());
    return;
  }
  OffscreenRedraw offscreen(int(state.range(0)));
  RunAgainstFloor(
      state,
      [&] {
        return SecondsOf([&] {
          l.RefreshDisplay();
          Application->ProcessMessages();
          AwaitServer();
        });
      },
      [&] { return offscreen.Pass() + SecondsOf([&] { floor.Put(); }); });
  if (offscreen.Failed()) state.SkipWithError("the offscreen redraw's process ended");
  state.SetLabel(std::to_string(l.BufferCount()) + " x " + std::to_string(l.HighestChannel() + 1));
}
// 2000 passes: the 99th percentile rests on the 20 slowest of them. With 1000 it rested on 10, and
// a few passes slowed by the machine moved it by a third from run to run.
BENCHMARK(BM_FullRedrawThroughX)->Arg(0)->Arg(1)->Arg(2)->Iterations(2000)->UseRealTime();

// Steps one way (forward, the picture moving left, or back, moving right), each timed
// step followed by an untimed one the other way, for the display and its floor alike: the view
// stays where it started, so the pointer in its middle never has to follow it, and each
// benchmark's passes are of one kind. (Servers move pixels left and right at different speeds:
// Xvfb takes more than twice as long to move them right. Steps of both kinds timed together made
// two humps of single passes, whose median lay between them.)
void ScrollStepThroughX(benchmark::State& state, bool forward) {
  Stage stage(kWidth, kHeight, TLogSize::Size16);
  TLogic& l = *stage.logic;
  GiveOwnWindow(stage);
  XlibFloor floor(kFloorLeft, 0, l.ClientWidth(), l.ClientHeight());
  if (!floor.Failure().empty()) {
    state.SkipWithError(floor.Failure().c_str());
    return;
  }
  // The floor steps as far as the display does.
  const TRect area = l.GetDisplayRect();
  const int dx = int(std::lround(double(area.Width()) / (l.DispEndPos() - l.DispStartPos())));
  const auto step = [&](bool Forward) {
    stage.Step(Forward);
    Application->ProcessMessages();
    AwaitServer();
  };
  const auto floor_step = [&](bool Forward) {
    floor.Step(area.Left, area.Top, area.Width(), area.Height(), Forward ? -dx : dx);
  };
  RunAgainstFloor(
      state,
      [&] {
        const double seconds = SecondsOf([&] { step(forward); });
        step(!forward);
        return seconds;
      },
      [&] {
        const double seconds = SecondsOf([&] { floor_step(forward); });
        floor_step(!forward);
        return seconds;
      });
}

// Named by their direction, which the table of all benchmarks shows.
[[maybe_unused]] const bool kStepsRegistered = [] {
  for (const bool forward : {true, false}) {
    benchmark::RegisterBenchmark(
        forward ? "BM_ScrollStepThroughX/forward" : "BM_ScrollStepThroughX/back",
        [forward](benchmark::State& state) { ScrollStepThroughX(state, forward); })
        ->Iterations(5000)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], OffscreenRedraw::kOffscreenWorker) == 0)
    return OffscreenRedraw::Serve(std::atoi(argv[2]));
  return RunBenchmarksThroughX(argc, argv);
}
