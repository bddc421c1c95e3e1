// Qwt's dial beside our 120-degree meter: the same size as the demo's Meter120 (250 x 113), a
// scale of -10..10 over 120 degrees with its ticks and labels and an arrow needle, drawn without
// antialiasing as our meters are. One value update is the setter and the event-loop pass that
// repaints the dial and hands its pixels to the window.
//
// Qwt is built on Qt 5, so the dial runs in a program of its own. Started with --serve, it runs
// a batch of updates for each line it reads and writes back the seconds one took: the meter's
// benchmark (meters_bench.cpp) alternates such batches with its own. On its own it reports the
// update as a multiple of copying the dial's pixels once (x_memcpy), as the meters' are.

#include <benchmark/benchmark.h>
#include <qwt_dial.h>
#include <qwt_dial_needle.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kSetPlatform = setenv("QT_QPA_PLATFORM", "offscreen", 0);

constexpr int kWidth = 250, kHeight = 113;
// Calls of the update in a batch, of the pixel copy in its batch, and rounds of batches, as in
// meters_bench.cpp.
constexpr int kRounds = 100, kCopyRounds = 1000, kBatches = 21;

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

template <class F>
double TimeBatch(int Rounds, F& Body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Rounds; ++i) Body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Rounds;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// A shown window holding the dial, as the meter's form holds the meter.
class TDialStage {
 public:
  TDialStage() : FApp(App()) {
    FWindow.resize(kWidth + 20, kHeight + 20);
    FDial = new TAliasedDial;
    FDial->setParent(&FWindow);
    FDial->setGeometry(10, 10, kWidth, kHeight);
    FDial->setScale(-10, 10);
    FDial->setScaleArc(0, 120);
    FDial->setOrigin(210);
    FDial->setScaleMaxMajor(5);
    FDial->setScaleMaxMinor(4);
    FDial->setNeedle(new QwtDialSimpleNeedle(QwtDialSimpleNeedle::Arrow, true, Qt::red));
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

void BM_QwtDialUpdate(benchmark::State& state) {
  TDialStage stage;
  auto update = [&] { stage.Update(); };
  // Both buffers on a cache line, as meters_bench.cpp's.
  const size_t bytes = size_t(kWidth) * kHeight * 4;
  char* const from = static_cast<char*>(std::aligned_alloc(64, bytes));
  char* const to = static_cast<char*>(std::aligned_alloc(64, bytes));
  std::memset(from, 1, bytes);
  std::memset(to, 0, bytes);
  auto copy = [&] {
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  };
  for (auto _ : state) update();
  std::vector<double> updates, copies;
  for (int b = 0; b < kBatches; ++b) {
    const double u = TimeBatch(kRounds, update);
    const double c = TimeBatch(kCopyRounds, copy);
    updates.push_back(u / c);
    copies.push_back(c);
  }
  state.counters["x_memcpy"] = Median(updates);
  state.counters["memcpy_ns"] = Median(copies) * 1e9;
  std::free(from);
  std::free(to);
}
BENCHMARK(BM_QwtDialUpdate)->UseRealTime();

// For each line read, a batch of kRounds updates; writes the seconds of one update. Ends at the
// end of its input.
int Serve() {
  TDialStage stage;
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
  if (argc == 2 && std::strcmp(argv[1], "--serve") == 0) return Serve();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
