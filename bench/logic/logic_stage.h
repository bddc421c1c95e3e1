#pragma once
// What the logic display's benchmarks share: timing against a baseline or a floor, and a shown form
// holding one display with random samples.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "programs/logic/logic.h"

namespace logic_bench {

constexpr int kBufferBytes = 64000;

// A baseline and a measure timed against it: a call of Base, kept as many times in a row as make a
// batch long enough to resolve.
struct Baseline {
  std::function<void()> Base;
  int Calls;
};

// One copy of the pixels of Area, in batches of 20.
inline Baseline PixelCopy(const TRect& Area) {
  struct Buffers {
    std::vector<char> from, to;
  };
  const size_t bytes = size_t(Area.Width()) * Area.Height() * 4;
  auto buffers =
      std::make_shared<Buffers>(Buffers{std::vector<char>(bytes, 1), std::vector<char>(bytes)});
  return {[buffers] {
            std::memcpy(buffers->to.data(), buffers->from.data(), buffers->from.size());
            benchmark::DoNotOptimize(buffers->to.data());
            benchmark::ClobberMemory();
          },
          20};
}

// Body and the baseline in alternating batches of 10 calls of Body and one batch of the
// baseline's, so load elsewhere on the machine hits both alike: the median over the rounds of one
// call of Body over one of the baseline.
inline double AgainstBaseline(const Baseline& Against, const std::function<void()>& Body) {
  const auto batch = [](const std::function<void()>& Call, int Calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Calls; ++i) Call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Calls;
  };
  std::vector<double> ratios;
  for (int b = 0; b < 11; ++b) {
    const double body = batch(Body, 10);
    ratios.push_back(body / batch(Against.Base, Against.Calls));
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 2];
}

// Runs Body once per iteration, then reports it as a multiple of the baseline (Counter).
inline void RunAgainst(benchmark::State& State, const char* Counter, const Baseline& Against,
                       const std::function<void()>& Body) {
  for (auto _ : State) Body();
  State.counters[Counter] = AgainstBaseline(Against, Body);
}

// Seconds one call of Call takes.
inline double SecondsOf(const std::function<void()>& Call) {
  const auto start = std::chrono::steady_clock::now();
  Call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The smallest of the single calls that Share of all do not exceed (nearest rank), in ms.
inline double PercentileMs(std::vector<double> Calls, double Share) {
  if (Calls.empty()) return 0;
  std::sort(Calls.begin(), Calls.end());
  const size_t rank = size_t(std::ceil(Share * double(Calls.size())));
  return Calls[std::clamp<size_t>(rank, 1, Calls.size()) - 1] * 1e3;
}

// The single calls' median, 90th and 99th percentile and worst in milliseconds (p50_ms, p90_ms,
// p99_ms, worst_ms).
inline void ReportCalls(benchmark::State& State, const std::vector<double>& Calls) {
  State.counters["p50_ms"] = PercentileMs(Calls, 0.5);
  State.counters["p90_ms"] = PercentileMs(Calls, 0.9);
  State.counters["p99_ms"] = PercentileMs(Calls, 0.99);
  State.counters["worst_ms"] = PercentileMs(Calls, 1);
}

// Runs Body once per iteration, each call timed on its own, and reports the single calls (as
// ReportCalls) and Body as a multiple of the baseline (Counter); returns the mean seconds per
// call.
inline double RunTimedCalls(benchmark::State& State, const char* Counter, const Baseline& Against,
                            const std::function<void()>& Body) {
  std::vector<double> calls;
  for (auto _ : State) calls.push_back(SecondsOf(Body));
  if (calls.empty()) return 0;
  double total = 0;
  for (const double c : calls) total += c;
  ReportCalls(State, calls);
  State.counters[Counter] = AgainstBaseline(Against, Body);
  return total / double(calls.size());
}

// Runs Body and its floor once per iteration, in turns (which goes first alternates, so that
// neither always finds the other's leftovers), after as many untimed passes of both as warm them
// up; each returns the seconds of its own timed part, as either may do more than it times.
// Reports Body's single calls (as ReportCalls), the floor's median and 99th percentile
// (floor_p50_ms, floor_p99_ms), and Body's median and 99th percentile as multiples of the floor's
// (p50_x_floor, p99_x_floor).
inline void RunAgainstFloor(benchmark::State& State, const std::function<double()>& Body,
                            const std::function<double()>& Floor) {
  constexpr int kWarmUp = 50;
  for (int i = 0; i < kWarmUp; ++i) {
    Body();
    Floor();
  }
  std::vector<double> calls, floors;
  bool body_first = false;
  for (auto _ : State) {
    body_first = !body_first;
    if (body_first) calls.push_back(Body());
    floors.push_back(Floor());
    if (!body_first) calls.push_back(Body());
  }
  if (calls.empty()) return;
  ReportCalls(State, calls);
  const double floor_p50 = PercentileMs(floors, 0.5), floor_p99 = PercentileMs(floors, 0.99);
  State.counters["floor_p50_ms"] = floor_p50;
  State.counters["floor_p99_ms"] = floor_p99;
  State.counters["p50_x_floor"] = PercentileMs(calls, 0.5) / floor_p50;
  State.counters["p99_x_floor"] = PercentileMs(calls, 0.99) / floor_p99;
}

// A shown form holding one logic display of Width x Height with random samples.
struct Stage {
  Stage(int Width, int Height, TLogSize Size) {
    Application->Initialize();
    TickServiceStartup();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, Width + 20, Height + 20);
    logic = new TLogic(form);
    logic->SetParent(form);
    logic->SetBounds(0, 0, Width, Height);
    logic->SetBufferSize(kBufferBytes);
    logic->SetLogSize(Size);
    std::mt19937 rng(7);
    for (int32_t i = 0; i < logic->BufferCount(); ++i) logic->WriteSample(i, rng());
    form->Show();
    Application->ProcessMessages();
    logic->Update();
  }
  ~Stage() {
    delete form;
    Application->ProcessMessages();
    TickServiceShutdown();
  }
  // Every channel of the sample size shown, with the whole buffer.
  void ShowWholeBuffer() {
    logic->SetChanFirst(0);
    logic->SetChanLast(logic->HighestChannel());
    logic->SetDispStartPos(0);
    logic->SetDispEndPos(logic->BufferCount() - 1);
  }
  // A 200-sample view of 16 channels, to step through, with the pointer in its middle.
  void ShowStepView() {
    logic->SetChanFirst(0);
    logic->SetChanLast(15);
    logic->SetDispEndPos(1200);
    logic->SetDispStartPos(1000);
    logic->SetPointerPos(1100);
  }
  // One single-sample step, alternating back and forth.
  void Step() {
    forward = !forward;
    Step(forward);
  }
  // One single-sample step forward or back.
  void Step(bool Forward) {
    if (Forward)
      logic->StepForward();
    else
      logic->StepBack();
  }
  TForm* form = nullptr;
  TLogic* logic = nullptr;
  bool forward = false;
};

}  // namespace logic_bench
