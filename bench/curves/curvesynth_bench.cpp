// The curve component at 800 x 600: a full paint and one drag step (mouse move, point setter,
// plot redraw, copy to the control's image), each beside a plain pixel copy of the plot
// (x_plotcopy: time per call / one copy of the plot bitmap onto the control) and as a share of a
// 16 ms frame (x_16ms). Every measure and its copy end with the event-loop pass that hands the
// changed pixels to the window and lets it show them, and are timed in alternating batches, so
// load elsewhere on the machine hits both alike; each figure is the median over the rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "programs/curves/curvesynth.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kFrameSeconds = 0.016;

struct Stage {
  Stage() {
    Application->Initialize();
    TickServiceStartup();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, kWidth + 20, kHeight + 20);
    curve = new TCurveSynth(form);
    curve->SetParent(form);
    curve->SetBounds(10, 10, kWidth, kHeight);
    for (int c = 1; c <= 4; ++c) curve->SetChanCurvPts(c, 30);
    form->Show();
    Application->ProcessMessages();
    curve->Update();
    curve->GetPlotRect(plot);
  }
  ~Stage() {
    delete form;
    Application->ProcessMessages();
    TickServiceShutdown();
  }
  // One copy of the plot's pixels onto the control, as every redraw ends.
  void CopyPlot() const {
    const TBitmap* b = curve->PlotBitmap();
    curve->Canvas()->CopyRect(plot, b->Canvas(), Rect(0, 0, b->Width(), b->Height()));
  }
  TForm* form = nullptr;
  TCurveSynth* curve = nullptr;
  TRect plot;
};

// Calls in a batch, and rounds of alternating batches each figure is the median over.
constexpr int kRounds = 20, kBatches = 15;

// Seconds per call of Body, timed over kRounds calls.
template <class F>
double TimeBatch(F& Body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) Body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// Runs Body once per benchmark iteration, then in batches alternating with batches of plot copies.
// Body ends with its event-loop pass, as each copy does here.
template <class F>
void Run(benchmark::State& state, const Stage& stage, F&& body) {
  for (auto _ : state) body();
  auto copy = [&] {
    stage.CopyPlot();
    Application->ProcessMessages();
  };
  std::vector<double> ratios, seconds, copies;
  for (int b = 0; b < kBatches; ++b) {
    seconds.push_back(TimeBatch(body));
    copies.push_back(TimeBatch(copy));
    ratios.push_back(seconds.back() / copies.back());
  }
  state.counters["x_plotcopy"] = Median(ratios);
  state.counters["plotcopy_us"] = Median(copies) * 1e6;
  state.counters["x_16ms"] = Median(seconds) / kFrameSeconds;
}

void BM_PlotCopy(benchmark::State& state) {
  Stage stage;
  Run(state, stage, [&] {
    stage.CopyPlot();
    Application->ProcessMessages();
  });
}
BENCHMARK(BM_PlotCopy)->UseRealTime();

void BM_FullPaint(benchmark::State& state) {
  Stage stage;
  Run(state, stage, [&] {
    stage.curve->Invalidate();
    stage.curve->Update();
    Application->ProcessMessages();
  });
}
BENCHMARK(BM_FullPaint)->UseRealTime();

void BM_DragStep(benchmark::State& state) {
  Stage stage;
  TCurveSynth& curve = *stage.curve;
  curve.SetMouseFunct(TMouseFunc::mfDragPts);
  double x, y;
  curve.GetChan3Point(2, x, y);
  const TPoint p = curve.ValueToPixel(x, y);
  const int px = p.X + stage.plot.Left, py = p.Y + stage.plot.Top;
  curve.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(px, py));
  bool away = false;
  Run(state, stage, [&] {
    away = !away;
    curve.Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLong(px + (away ? 5 : 0), py + (away ? 3 : 0)));
    Application->ProcessMessages();
  });
  if (curve.DraggedChannel() != 3) state.SkipWithError("no point was dragged");
  curve.Perform(WM_LBUTTONUP, 0, MakeLong(px, py));
}
BENCHMARK(BM_DragStep)->UseRealTime();

}  // namespace
