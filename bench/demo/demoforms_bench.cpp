// What a meter demo form left open costs: one tick of the shared tick service with the form's
// timer swinging its second meter (damping steps, the redraws they cause and the messages that
// carry them). Each form is reported beside one copy of its client area's pixels (x_copy: time
// per tick / one pixel copy), the ticks and the copies timed in alternating batches, so load
// elsewhere on the machine hits both alike; each figure is the median over the rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "demo_start.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "programs/demo/demoindex.h"

namespace {

// One tick batch covers a whole swing of the slowest timer (180 ticks); a copy batch is long
// enough to resolve; each figure is the median over kBatches rounds.
constexpr int kTicks = 180, kCopies = 200, kBatches = 11;

template <class F>
double SecondsOf(F&& Body) {
  const auto start = std::chrono::steady_clock::now();
  Body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

void OpenFormTick(benchmark::State& State, const std::string& Button) {
  StartDemoOnce();
  std::unique_ptr<TForm> form(DemoFactory(Button)(nullptr));
  form->Show();
  Application->ProcessMessages();
  const size_t bytes = size_t(form->ClientWidth()) * form->ClientHeight() * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  const auto tick_batch = [] {
    for (int i = 0; i < kTicks; ++i) {
      TickServiceCallback();
      Application->ProcessMessages();
    }
  };
  const auto copy_batch = [&] {
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
  };
  for (auto _ : State) {
    std::vector<double> ticks, ratios, copies;
    for (int b = 0; b < kBatches; ++b) {
      const double tick = SecondsOf(tick_batch) / kTicks;
      const double copy = SecondsOf(copy_batch) / kCopies;
      ticks.push_back(tick);
      ratios.push_back(tick / copy);
      copies.push_back(copy);
    }
    State.SetIterationTime(Median(ticks));
    State.counters["ms_per_tick"] = Median(ticks) * 1000;
    State.counters["x_copy"] = Median(ratios);
    State.counters["copy_ms"] = Median(copies) * 1000;
  }
  form.reset();
  Application->ProcessMessages();
}

const bool kRegistered = [] {
  for (const char* button :
       {"MeterHBtn", "MeterVBtn", "Meter120Btn", "Meter180Btn", "Meter270Btn", "Meter360Btn"}) {
    benchmark::RegisterBenchmark((std::string("OpenForm/") + button + "/tick").c_str(),
                                 [button](benchmark::State& State) { OpenFormTick(State, button); })
        ->Iterations(1)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
