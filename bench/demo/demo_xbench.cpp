// The demo as a user leaves it on a desktop: its main form maximised by the window manager, the
// two demo forms the program makes in advance made as well, the pointer left alone. What the whole
// process costs while it waits (the 55 ms tick, the eyes' pointer poll every 100 ms, the memory
// readout every second) is the share of one core over windows of 20 seconds (x_core: CPU seconds
// per second, the median of three windows; worst_x_core the highest), beside the wake-ups that
// cost it (wakeups_per_s: the process's context switches per second; us_per_wakeup: its CPU time
// per wake-up) and the CPU time of a tick's own work (tick_us). An empty form maximised the same
// way is the reference. Runs on the display DISPLAY names (scripts/bench-table.py starts one with
// tests/x_session.sh, with a window manager, at 1600 x 1200).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo_start.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "platform/forms/timer.h"
#include "programs/demo/forms/startupforms.h"
#include "programs/demo/mainform.h"
#include "xbench_main.h"

namespace {

constexpr unsigned kSettleMs = 3000, kWindowMs = 20000;
constexpr int kWindows = 3;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Context switches of every thread of the process so far: each wait the process ends, and each
// time it is put aside while it runs.
double ContextSwitches() {
  double total = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("voluntary_ctxt_switches:") ||
          line.starts_with("nonvoluntary_ctxt_switches:"))
        total += std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    }
  }
  return total;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// Runs the message loop for Ms milliseconds as the program's own loop does.
void RunLoopFor(unsigned Ms) {
  bool over = false;
  TTimer end(nullptr);
  end.OnTimer = [&over](TObject*) { over = true; };
  end.SetInterval(Ms);
  while (!over) Application->HandleMessage();
}

// Shows the form maximised, lets it settle, and measures it idle.
void MeasureIdle(benchmark::State& state, TForm* form) {
  form->SetWindowState(wsMaximized);
  form->Show();
  RunLoopFor(kSettleMs);
  std::vector<double> shares, wakeups, costs;
  for (auto _ : state) {
    for (int w = 0; w < kWindows; ++w) {
      const double cpu = ProcessCpuSeconds(), switches = ContextSwitches();
      const auto wall = std::chrono::steady_clock::now();
      RunLoopFor(kWindowMs);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
      const double used = ProcessCpuSeconds() - cpu, woken = ContextSwitches() - switches;
      shares.push_back(used / seconds);
      wakeups.push_back(woken / seconds);
      costs.push_back(woken > 0 ? used / woken * 1e6 : 0);
    }
  }
  state.counters["x_core"] = Median(shares);
  state.counters["worst_x_core"] = *std::max_element(shares.begin(), shares.end());
  state.counters["wakeups_per_s"] = Median(wakeups);
  state.counters["us_per_wakeup"] = Median(costs);
  state.SetLabel(std::to_string(form->Width()) + " x " + std::to_string(form->Height()));
}

void BM_EmptyFormIdleThroughX(benchmark::State& state) {
  StartDemoOnce();
  TForm form(nullptr);
  form.SetBounds(0, 0, 663, 453);
  MeasureIdle(state, &form);
}
BENCHMARK(BM_EmptyFormIdleThroughX)->Iterations(1)->Unit(benchmark::kSecond);

// The main form as the program makes it, with the demo forms it makes in advance (never shown,
// but their components hold tick records).
void BM_MainFormIdleThroughX(benchmark::State& state) {
  StartDemoOnce();
  Application->CreateForm(MainForm);
  CreateStartupDemoForms();
  MeasureIdle(state, MainForm);
  // The ticks' own work without the wake-ups around them: ticks back to back, a readout among
  // every 18 of them.
  constexpr int kTicks = 1800;
  const double cpu = ProcessCpuSeconds();
  for (int i = 0; i < kTicks; ++i) {
    TickServiceCallback();
    Application->ProcessMessages();
  }
  state.counters["tick_us"] = (ProcessCpuSeconds() - cpu) / kTicks * 1e6;
  FreeStartupDemoForms();
  delete MainForm;
}
BENCHMARK(BM_MainFormIdleThroughX)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksThroughX(argc, argv); }
