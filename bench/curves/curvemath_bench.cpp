// Recomputing the curves of all four channels with 30 control points each, as after a change
// that marks every channel, as a share of a 16 ms frame (x_16ms).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>

#include "programs/curves/curvemath.h"

namespace {

// Runs Body once per iteration and reports its time as a share of a 16 ms frame.
template <class F>
void RunInFrame(benchmark::State& state, F&& Body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Body();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (state.iterations() > 0) state.counters["x_16ms"] = seconds / state.iterations() / 0.016;
}

using Channel = std::array<TCurvePoint, 100>;

std::array<Channel, 4> MakeChannels() {
  std::array<Channel, 4> ch{};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 30; ++i) {
      ch[c][i].X = i * 200.0 / 29;
      ch[c][i].Y = 40 * std::sin(0.3 * i + c) + 10 * c;
    }
  }
  return ch;
}

void BM_FourChannelSpline(benchmark::State& state) {
  const auto channels = MakeChannels();
  Channel out{};
  RunInFrame(state, [&] {
    for (const auto& points : channels) {
      SplineCurve(points, 1, 30, 64, out);
      benchmark::DoNotOptimize(out);
    }
  });
}
BENCHMARK(BM_FourChannelSpline);

void BM_FourChannelBezier(benchmark::State& state) {
  const auto channels = MakeChannels();
  Channel out{};
  RunInFrame(state, [&] {
    for (const auto& points : channels) {
      BezierCurve(points, 30, 40, out);
      benchmark::DoNotOptimize(out);
    }
  });
}
BENCHMARK(BM_FourChannelBezier);

}  // namespace
