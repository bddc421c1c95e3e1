// Qwt's dial beside our 120-degree meter: the same size as the demo's Meter120 (250 x 113), a
// scale of -10..10 over 120 degrees with its ticks and labels, drawn without antialiasing as our
// meters are. Its needle comes in two set-ups: Qwt's cheapest, a ray without a knob, which is the
// fair reference, and its heaviest, an arrow with a knob, both stroked with gradient pens on each
// update. One value update is the setter and the event-loop pass that repaints the dial and hands
// its pixels to the window.
//
// Qwt is built on Qt 5, so the dial runs in a program of its own. Started with --serve NEEDLE
// (ray or arrow), it runs a batch of updates for each line it reads and writes back the seconds
// one took: the meter's benchmark (meters_bench.cpp) alternates such batches with its own. On its
// own it reports the update as a multiple of copying the dial's pixels once (x_memcpy), as the
// meters' are.

#include <benchmark/benchmark.h>
#include <qwt_dial.h>
#include <qwt_dial_needle.h>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "batches.h"

namespace {

const int kSetPlatform = setenv("QT_QPA_PLATFORM", "offscreen", 0);

constexpr int kWidth = 250, kHeight = 113;

using instrument_bench::kBatches;
using instrument_bench::kRounds;
using instrument_bench::Median;
using instrument_bench::PixelCopy;
using instrument_bench::TimeBatch;

// Qwt's dial with every part drawn without antialiasing.
class TAliasedDial : public QwtDial {
 protected:
  void drawFrame(QPainter* Painter) override {
    Painter->setRenderHint(QPainter::Antialiasing, false);
    QwtDial::drawFrame(Painter);
  }
  void drawContents(QPainter* Painter) const override {
    Painter->setRenderHint(QPainter::Antialiasing, false);
    QwtDial::drawContents(Painter);
  }
  void drawScale(QPainter* Painter, const QPointF& Center, double Radius) const override {
    Painter->setRenderHint(QPainter::Antialiasing, false);
    QwtDial::drawScale(Painter, Center, Radius);
  }
  void drawNeedle(QPainter* Painter, const QPointF& Center, double Radius, double Direction,
                  QPalette::ColorGroup Group) const override {
    Painter->setRenderHint(QPainter::Antialiasing, false);
    QwtDial::drawNeedle(Painter, Center, Radius, Direction, Group);
  }
};

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_qwtdial";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A shown window holding the dial, as the meter's form holds the meter, with a ray needle
// without a knob (Ray) or an arrow with one (Arrow).
class TDialStage {
 public:
  explicit TDialStage(QwtDialSimpleNeedle::Style Needle) : FApp(App()) {
    FWindow.resize(kWidth + 20, kHeight + 20);
    FDial = new TAliasedDial;
    FDial->setParent(&FWindow);
    FDial->setGeometry(10, 10, kWidth, kHeight);
    FDial->setScale(-10, 10);
    FDial->setScaleArc(0, 120);
    FDial->setOrigin(210);
    // Every second value labelled, as on the meter, in a font small enough that the labels
    // leave the scale its size (Qwt shrinks the scale to make room for them).
    FDial->setScaleMaxMajor(10);
    FDial->setScaleMaxMinor(4);
    QFont font = FDial->font();
    font.setPixelSize(8);
    font.setStyleStrategy(QFont::NoAntialias);  // the painter's hint leaves text alone
    FDial->setFont(font);
    FDial->setNeedle(
        new QwtDialSimpleNeedle(Needle, Needle == QwtDialSimpleNeedle::Arrow, Qt::red));
    FDial->setReadOnly(true);
    FDial->setFrameShadow(QwtDial::Sunken);
    FDial->setLineWidth(4);
    FWindow.show();
    FApp.processEvents();
  }
  // The value swings between the scale's ends, so every update moves the needle.
  void Update() {
    FHigh = !FHigh;
    FDial->setValue(FHigh ? 10 : -10);
    FApp.processEvents();
  }

 private:
  QApplication& FApp;
  QWidget FWindow;
  TAliasedDial* FDial = nullptr;
  bool FHigh = false;
};

// The needle named on the command line, if it is one.
bool NeedleNamed(const char* Name, QwtDialSimpleNeedle::Style& Needle) {
  if (std::strcmp(Name, "ray") == 0)
    Needle = QwtDialSimpleNeedle::Ray;
  else if (std::strcmp(Name, "arrow") == 0)
    Needle = QwtDialSimpleNeedle::Arrow;
  else
    return false;
  return true;
}

// 0 = a ray needle without a knob, 1 = an arrow with one.
void BM_QwtDialUpdate(benchmark::State& state) {
  TDialStage stage(state.range(0) ? QwtDialSimpleNeedle::Arrow : QwtDialSimpleNeedle::Ray);
  auto update = [&] { stage.Update(); };
  PixelCopy copy(kWidth, kHeight);
  for (auto _ : state) update();
  std::vector<double> updates, copies;
  for (int b = 0; b < kBatches; ++b) {
    const double u = TimeBatch(kRounds, update);
    const double c = copy.BatchSeconds();
    updates.push_back(u / c);
    copies.push_back(c);
  }
  state.counters["x_memcpy"] = Median(updates);
  state.counters["memcpy_ns"] = Median(copies) * 1e9;
}
BENCHMARK(BM_QwtDialUpdate)->DenseRange(0, 1)->UseRealTime();

// For each line read, a batch of kRounds updates; writes the seconds of one update. Ends at the
// end of its input.
int Serve(QwtDialSimpleNeedle::Style Needle) {
  TDialStage stage(Needle);
  auto update = [&] { stage.Update(); };
  for (int i = 0; i < kRounds; ++i) update();
  char line[16];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    std::printf("%.9e\n", TimeBatch(kRounds, update));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QwtDialSimpleNeedle::Style needle;
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0 && NeedleNamed(argv[2], needle))
    return Serve(needle);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
