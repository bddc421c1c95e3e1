// The demo's main form: from its making to its first painted screen, one update of its memory
// readout, and what it costs while it sits idle on the screen (its memory readout every second,
// the eyes, the tick service); each beside the same for an empty form of the same size, timed in
// the same run: start-up in interleaved pairs (x_emptyform), the readout in batches alternating
// with an empty form's repaint (x_emptyrepaint), idle as CPU seconds per second (x_core).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "demo_start.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "platform/forms/timer.h"
#include "programs/demo/mainform.h"

namespace {

const int kSetPlatform = setenv("QT_QPA_PLATFORM", "offscreen", 0);

// Shows the form and runs its paints, the windowed children's included.
void ShowPainted(TForm* form) {
  form->SetBounds(0, 0, 663, 453);
  form->Show();
  Application->ProcessMessages();
  form->Update();
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

template <class F>
double SecondsOf(F&& Body) {
  const auto start = std::chrono::steady_clock::now();
  Body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A form of class T made, shown and painted, then closed again.
template <class T>
void FirstPaint() {
  auto form = std::make_unique<T>(nullptr);
  ShowPainted(form.get());
}

// Each pair times an empty form and the main form to their first paint, in an order picked at
// random, and keeps the main form's time over the empty one's. A single empty form swings by more
// than the main form costs (the event loop's and the allocator's state it meets), so pairs are
// added in blocks until the median of the ratios stays within 3 % from one block to the next.
// The time reported is the main form's median.
void BM_MainFormToFirstPaint(benchmark::State& state) {
  StartDemoOnce();
  constexpr int kPairsPerBlock = 10, kMostBlocks = 20;
  std::mt19937 rng(3);
  for (auto _ : state) {
    std::vector<double> ratios, mains, empties;
    double last = 0;
    for (int block = 0; block < kMostBlocks; ++block) {
      for (int i = 0; i < kPairsPerBlock; ++i) {
        double empty = 0, main = 0;
        if (rng() & 1) {
          empty = SecondsOf(FirstPaint<TForm>);
          main = SecondsOf(FirstPaint<TMainForm>);
        } else {
          main = SecondsOf(FirstPaint<TMainForm>);
          empty = SecondsOf(FirstPaint<TForm>);
        }
        ratios.push_back(main / empty);
        mains.push_back(main);
        empties.push_back(empty);
      }
      const double now = Median(ratios);
      if (block > 0 && std::abs(now - last) <= 0.03 * last) break;
      last = now;
    }
    state.SetIterationTime(Median(mains));
    state.counters["x_emptyform"] = Median(ratios);
    state.counters["pairs"] = double(ratios.size());
    state.counters["emptyform_ms"] = Median(empties) * 1e3;
  }
}
BENCHMARK(BM_MainFormToFirstPaint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One readout update and one repaint of an empty form of the same size, both shown, in
// alternating batches; the median over the rounds of the update's time over the repaint's.
void BM_MemoryReadoutUpdate(benchmark::State& state) {
  StartDemoOnce();
  auto form = std::make_unique<TMainForm>(nullptr);
  ShowPainted(form.get());
  auto empty = std::make_unique<TForm>(nullptr);
  ShowPainted(empty.get());
  auto update = [&] {
    form->SmartTimerTimerEvent(nullptr, false);
    Application->ProcessMessages();
    form->Update();
  };
  auto repaint = [&] {
    empty->Invalidate();
    Application->ProcessMessages();
    empty->Update();
  };
  for (auto _ : state) update();
  constexpr int kRounds = 20, kBatches = 21;
  // Seconds per call of Body over a batch.
  const auto batch = [](auto& Body) {
    return SecondsOf([&] {
             for (int i = 0; i < kRounds; ++i) Body();
           }) /
           kRounds;
  };
  std::vector<double> ratios, repaints;
  for (int b = 0; b < kBatches; ++b) {
    const double u = batch(update);
    repaints.push_back(batch(repaint));
    ratios.push_back(u / repaints.back());
  }
  state.counters["x_emptyrepaint"] = Median(ratios);
  state.counters["emptyrepaint_us"] = Median(repaints) * 1e6;
}
BENCHMARK(BM_MemoryReadoutUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The share of one core the process takes while the form is shown and the event loop waits for
// what comes, over a fixed span (x_core: CPU seconds per second).
void MeasureIdle(benchmark::State& state, TForm* form) {
  ShowPainted(form);
  bool over = false;
  TTimer end(nullptr);
  end.OnTimer = [&over](TObject*) { over = true; };
  for (auto _ : state) {
    // The first second settles what showing the form started.
    for (const unsigned span : {1000u, 4000u}) {
      over = false;
      const double cpu = ProcessCpuSeconds();
      const auto wall = std::chrono::steady_clock::now();
      end.SetInterval(span);
      end.SetEnabled(true);
      while (!over) Application->HandleMessage();
      end.SetEnabled(false);
      state.counters["x_core"] =
          (ProcessCpuSeconds() - cpu) /
          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
  }
}

void BM_EmptyFormIdle(benchmark::State& state) {
  StartDemoOnce();
  auto form = std::make_unique<TForm>(nullptr);
  MeasureIdle(state, form.get());
}
BENCHMARK(BM_EmptyFormIdle)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MainFormIdle(benchmark::State& state) {
  StartDemoOnce();
  auto form = std::make_unique<TMainForm>(nullptr);
  MeasureIdle(state, form.get());
}
BENCHMARK(BM_MainFormIdle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
