// Cost of the instruments' two drawing paths at the sizes and in the configurations the component
// demo shows them (readouts and LEDs as there): one value update of a damped meter, over updates
// that swing its pointer from end to end (a new value or a tick, the damping step, composition,
// and the event-loop pass that hands the changed pixels to the window and lets it show them),
// and a full Paint. Each is reported as a multiple of copying the control's pixels once
// (x_memcpy: time per call / one memcpy of width * height * 4 bytes).
//
// An update is also set against its floor: the bare event-loop pass that hands the same
// rectangle as the update's own changed area to the window, from a control of the same size
// whose pixels there did not change. above_floor_x_memcpy is what the instrument adds to that,
// in pixel copies ((update - floor) / memcpy), for every instrument, however small.
//
// Every measure and its pixel copy are timed in alternating batches (an update, floor and copy
// batch in turn, again and again), so load elsewhere on the machine hits them alike; each figure
// is the median over the rounds of the ratio within one round, an update's over at least half a
// second of rounds. A batch is long enough to resolve even the smallest control's copy; the copy's
// buffers start on cache lines, where it runs fastest.
//
// The 120-degree meter's update is also set against Qwt's dial's at the same size, which runs in
// a program of its own (bench_qwtdial), in batches taking turns with the meter's: against Qwt's
// cheapest needle (x_qwtdial_ray) and its heaviest (x_qwtdial_arrow).
//
// A meter is added with one RegisterMeter call: its class, the demo's size and how to set up a
// damped pointer.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batches.h"
#include "library/foundation/tickservice.h"
#include "library/instruments/panel/panelmeters.h"
#include "library/instruments/round/roundmeters.h"
#include "one_processor.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/surface_access.h"

namespace {

using instrument_bench::kBatches;
using instrument_bench::kRounds;
using instrument_bench::Median;
using instrument_bench::PixelCopy;
using instrument_bench::TimeBatch;

// Rounds of an update's alternating batches: at least kBatches, and more until the rounds of one
// measure have taken kMeasureSeconds, so that small controls, whose update is a few percent of
// its floor, get enough rounds for the median to hold still.
constexpr double kMeasureSeconds = 0.5;

double Since(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// The floor of an update: a control that only hands a rectangle of its unchanged pixels to the
// window, as an update hands over the area it changed.
class TFloorControl : public TCustomControl {
 public:
  explicit TFloorControl(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + csOpaque);
  }
  void HandOver(const TRect& Area) {
    TCanvas& c = *Canvas();
    if (const TPixelsChanged& notice = SurfaceAccess::OnPixelsChanged(c)) notice(&c, Area);
  }

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(clGray);
    Canvas()->FillRect(ClientRect());
  }
};

// A shown form holding one control of class T at Width x Height and, below it, its floor control
// of the same size.
template <class T>
struct Stage {
  Stage(int Width, int Height) {
    Application->Initialize();
    TickServiceStartup();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, Width + 20, 2 * Height + 30);
    control = new T(form);
    control->SetParent(form);
    control->SetBounds(10, 10, Width, Height);
    floor = new TFloorControl(form);
    floor->SetParent(form);
    floor->SetBounds(10, Height + 20, Width, Height);
    form->Show();
    Application->ProcessMessages();
    control->Update();
    floor->Update();
    // Every area the control hands to the window, in its own pixels. The floor's areas go the
    // same way, so that keeping them costs both sides alike.
    Watch(*control->Canvas(), changed);
    Watch(*floor->Canvas(), floor_changed);
  }
  static void Watch(TCanvas& Canvas, TRect& Changed) {
    TPixelsChanged& notice = SurfaceAccess::OnPixelsChanged(Canvas);
    notice = [&Changed, inner = notice](TCanvas* C, const TRect& Area) {
      TRect own = Area;
      const TPoint origin = SurfaceAccess::Origin(*C);
      OffsetRect(own, -origin.X, -origin.Y);
      if (IsRectEmpty(Changed))
        Changed = own;
      else
        UnionRect(Changed, Changed, own);
      if (inner) inner(C, Area);
    };
  }
  ~Stage() {
    delete form;
    Application->ProcessMessages();
    TickServiceShutdown();
  }
  TForm* form = nullptr;
  T* control = nullptr;
  TFloorControl* floor = nullptr;
  TRect changed{};  // the union of the areas handed over since it was last cleared
  TRect floor_changed{};
};

// Updates of a pointer with this damping that take it across 99 % of the way to a new value:
// each one moves it a (Damping + 1)th of what is left.
int UpdatesPerSwing(int Damping) {
  if (Damping <= 0) return 1;
  return int(std::ceil(std::log(100.0) / std::log((Damping + 1.0) / Damping)));
}

// Update: a swing's worth of updates carries the pointer from end to end: the value set to High
// (one damping step), then the ticks that step the pointer on towards it, each moving it as far
// as its damping lets it; then the same towards Low. (Alternating the value every update kept a
// damped pointer near the middle, moving a few degrees.) Damping is what MakeDamped sets. Each
// update runs the event-loop pass that brings its pixels to the window.
template <class T>
void RegisterMeter(const std::string& Name, int Width, int Height,
                   std::function<void(T&)> MakeDamped, int Damping,
                   std::function<void(T&, double)> SetValue, double Low, double High) {
  benchmark::RegisterBenchmark((Name + "/update").c_str(), [=](benchmark::State& state) {
    Stage<T> stage(Width, Height);
    MakeDamped(*stage.control);
    Application->ProcessMessages();
    // Each update's area is kept, and the floor hands the areas of the last batch of updates
    // over in the same order.
    bool high = false;
    const int swing = UpdatesPerSwing(Damping);
    int left = 0;  // updates left in this swing
    // A batch is whole swings there and back, as near kRounds as that allows, so that every
    // batch times the same moves, large and small.
    const int rounds = 2 * swing * std::max(1, int(std::lround(kRounds / (2.0 * swing))));
    std::vector<TRect> areas, handed;
    auto update = [&] {
      stage.changed = TRect{};
      if (left == 0) {
        high = !high;
        left = swing;
        SetValue(*stage.control, high ? High : Low);
      } else {
        TickServiceCallback();
      }
      --left;
      Application->ProcessMessages();
      areas.push_back(stage.changed);
    };
    size_t next = 0;
    auto floor = [&] {
      if (next == handed.size()) next = 0;
      stage.floor_changed = TRect{};
      stage.floor->HandOver(handed[next++]);
      Application->ProcessMessages();
    };
    for (auto _ : state) update();
    handed = areas;
    // Update, floor and copy in alternating batches, the update and the floor in turns first.
    // What the update adds is the median of each round's difference to the floor: for a small
    // control the floor is nearly all of the update, and differences of separately taken medians
    // swing with the load by more than the control's own cost.
    PixelCopy copy(Width, Height);
    std::vector<double> updates, floors, above, copies;
    const auto start = std::chrono::steady_clock::now();
    for (int b = 0; b < kBatches || Since(start) < kMeasureSeconds; ++b) {
      areas.clear();
      double u = 0, f = 0;
      if (b % 2 == 0) {
        u = TimeBatch(rounds, update);
        handed.swap(areas);
        f = TimeBatch(rounds, floor);
      } else {
        f = TimeBatch(rounds, floor);
        u = TimeBatch(rounds, update);
        handed.swap(areas);
      }
      next = 0;
      const double c = copy.BatchSeconds();
      updates.push_back(u / c);
      floors.push_back(f / c);
      above.push_back((u - f) / c);
      copies.push_back(c);
    }
    state.counters["x_memcpy"] = Median(updates);
    state.counters["floor_x_memcpy"] = Median(floors);
    state.counters["above_floor_x_memcpy"] = Median(above);
    // The copy itself, for reading the ratios back as times.
    state.counters["memcpy_ns"] = Median(copies) * 1e9;
  })->UseRealTime();
  benchmark::RegisterBenchmark((Name + "/paint").c_str(), [=](benchmark::State& state) {
    Stage<T> stage(Width, Height);
    MakeDamped(*stage.control);
    auto paint = [&] {
      stage.control->Invalidate();
      stage.control->Update();
    };
    for (auto _ : state) paint();
    PixelCopy copy(Width, Height);
    std::vector<double> paints;
    for (int b = 0; b < kBatches; ++b) {
      const double p = TimeBatch(kRounds, paint);
      paints.push_back(p / copy.BatchSeconds());
    }
    state.counters["x_memcpy"] = Median(paints);
  })->UseRealTime();
}

// The demo shows the 120-degree meter at 250 x 113 facing up, with a damped second meter.
constexpr int kMeter120Width = 250, kMeter120Height = 113, kMeter120Damping = 10;
void DampMeter120(TMeter120& m) {
  m.SetValueStart(-10);
  m.SetValueEnd(10);
  m.SetDamping(kMeter120Damping);
  m.SetDampPeak(50);
  m.SetPeakMode(ppDrag);
}

// Qwt's dial in a process of its own (bench_qwtdial, built on Qt 5, beside this program): each
// batch asked for runs there while this process waits, and comes back as its seconds per update.
// Both programs run on the processor this one is on, so that load elsewhere meets both alike (on
// two processors each met its own); a dial's program that ends early fails its batches instead
// of ending this program by a broken pipe. Needle is the dial's needle, "ray" or "arrow".
class TQwtDial {
 public:
  explicit TQwtDial(const char* Needle) {
    FOldPipe = std::signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_qwtdial";
    int in[2], out[2];
    if (::access(program.c_str(), X_OK) != 0 || ::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {"bench_qwtdial", "--serve", Needle, nullptr};
    if (posix_spawn(&FChild, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv),
                    environ) != 0)
      FChild = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    FAsk = ::fdopen(in[1], "w");
    FAnswer = ::fdopen(out[0], "r");
  }
  ~TQwtDial() {
    if (FAsk != nullptr) std::fclose(FAsk);  // the end of its input ends the dial's program
    if (FAnswer != nullptr) std::fclose(FAnswer);
    if (FChild > 0) ::waitpid(FChild, nullptr, 0);
    std::signal(SIGPIPE, FOldPipe);
  }
  // Seconds of one update over a batch, or 0 when the dial's program does not answer.
  double BatchSeconds() {
    double seconds = 0;
    if (FChild <= 0 || FAsk == nullptr || FAnswer == nullptr || std::fputs("u\n", FAsk) < 0 ||
        std::fflush(FAsk) != 0 || std::fscanf(FAnswer, "%lf", &seconds) != 1)
      return 0;
    return seconds;
  }

 private:
  TOneProcessor FProcessor;  // first: the dial's program starts on it
  pid_t FChild = -1;
  FILE* FAsk = nullptr;
  FILE* FAnswer = nullptr;
  void (*FOldPipe)(int) = SIG_DFL;
};

// The 120-degree meter's update beside Qwt's dial's at the same size, with its cheapest needle
// and its heaviest: batches of each of the three in turn, the order rotated every round, so that
// load elsewhere meets all alike; x_qwtdial_ray (x_qwtdial_arrow) is the median over the rounds
// of one update of the meter over one of the dial. The meter is not damped here: its pointer
// swings from end to end with every update, as the dial's needle does.
void BM_Meter120AgainstQwtDial(benchmark::State& state) {
  TQwtDial ray("ray"), arrow("arrow");
  if (ray.BatchSeconds() <= 0 || arrow.BatchSeconds() <= 0) {
    state.SkipWithError(
        "bench_qwtdial did not answer (it is built beside this program only where Qwt for Qt 5 is "
        "installed)");
    return;
  }
  Stage<TMeter120> stage(kMeter120Width, kMeter120Height);
  DampMeter120(*stage.control);
  stage.control->SetDamping(0);
  Application->ProcessMessages();
  bool high = false;
  auto update = [&] {
    high = !high;
    stage.control->SetValue(high ? 11 : -11);
    Application->ProcessMessages();
  };
  for (auto _ : state) update();
  // Per round: seconds of one update of the meter, of the dial with a ray and with an arrow.
  std::vector<double> seconds[3], over_ray, over_arrow;
  for (int b = 0; b < kBatches; ++b) {
    double round[3] = {};
    for (int i = 0; i < 3; ++i) {
      const int which = (b + i) % 3;
      round[which] = which == 0   ? TimeBatch(kRounds, update)
                     : which == 1 ? ray.BatchSeconds()
                                  : arrow.BatchSeconds();
    }
    if (round[1] <= 0 || round[2] <= 0) {
      state.SkipWithError("bench_qwtdial stopped answering");
      return;
    }
    for (int i = 0; i < 3; ++i) seconds[i].push_back(round[i]);
    over_ray.push_back(round[0] / round[1]);
    over_arrow.push_back(round[0] / round[2]);
  }
  state.counters["x_qwtdial_ray"] = Median(over_ray);
  state.counters["x_qwtdial_arrow"] = Median(over_arrow);
  state.counters["update_us"] = Median(seconds[0]) * 1e6;
  state.counters["qwtdial_ray_us"] = Median(seconds[1]) * 1e6;
  state.counters["qwtdial_arrow_us"] = Median(seconds[2]) * 1e6;
}
BENCHMARK(BM_Meter120AgainstQwtDial)->UseRealTime();

void BM_Memcpy(benchmark::State& state) {
  PixelCopy copy(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) copy();
}
BENCHMARK(BM_Memcpy)->Args({250, 113})->UseRealTime();

const bool kRegistered = [] {
  RegisterMeter<TMeter120>(
      "Meter120", kMeter120Width, kMeter120Height, DampMeter120, kMeter120Damping,
      [](TMeter120& m, double v) { m.SetValue(v); }, -11, 11);
  // The 180 and 270-degree meters as the demo's damped second meters.
  const auto damped_round = [](TRoundMeter& m) {
    m.SetValueStart(-10);
    m.SetValueEnd(10);
    m.SetDamping(10);
    m.SetDampPeak(50);
    m.SetPeakMode(ppDrag);
  };
  RegisterMeter<TMeter180>(
      "Meter180", 250, 144, [=](TMeter180& m) { damped_round(m); }, 10,
      [](TMeter180& m, double v) { m.SetValue(v); }, -11, 11);
  RegisterMeter<TMeter270>(
      "Meter270", 200, 200, [=](TMeter270& m) { damped_round(m); }, 10,
      [](TMeter270& m, double v) { m.SetValue(v); }, -11, 11);
  // The horizontal panel meter as the demo's damped second meter, swung between -10 and 60,
  // with its two LEDs on as the demo's first meter has them.
  RegisterMeter<TMeterPanelH>(
      "MeterPanelH", 250, 73,
      [](TMeterPanelH& m) {
        m.SetDamping(10);
        m.SetDampPeak(200);
        m.SetPeakMode(ppDrag);
      },
      10, [](TMeterPanelH& m, double v) { m.SetValue(v); }, -10, 60);
  // The vertical panel meter as the demo's damped second meter: an LED column over -50..50,
  // swung between -60 and 60, at the default size, with the readout on as the demo's first
  // meter has it.
  RegisterMeter<TMeterPanelV>(
      "MeterPanelV", 80, 360,
      [](TMeterPanelV& m) {
        m.SetValueStart(-50);
        m.SetValueEnd(50);
        m.SetValueMin(-10);
        m.SetValueMid(40);
        m.SetDamping(10);
        m.SetDampPeak(50);
        m.SetPeakMode(ppDrag);
        m.SetDispEnable(true);
      },
      10, [](TMeterPanelV& m, double v) { m.SetValue(v); }, -60, 60);
  // The two-scale meter as the demo's damped second meter: a logarithmic inner scale, both
  // pointers damped, at the default size.
  RegisterMeter<TMeter360>(
      "Meter360", 200, 200,
      [](TMeter360& m) {
        m.SetValueEnd1(100);
        m.SetValueStart2(0.001);
        m.SetValueEnd2(1000);
        m.SetNonLinear2(true);
        m.SetShape(sstRectangle);
        m.SetDamping1(50);
        m.SetDamping2(50);
        m.SetDampPeak(100);
        m.SetPeakMode(ppDrag);
      },
      50,
      [](TMeter360& m, double v) {
        m.SetValue1(v);
        m.SetValue2(v);
      },
      1, 1000);
  // The gauge demo's big gauge: segments of 5 pixels with a gap of 1, at the default size.
  RegisterMeter<TGaugeGp>(
      "GaugeGp", 100, 18,
      [](TGaugeGp& g) {
        g.SetValueMin(-10);
        g.SetValueMax(100);
        g.SetSegmWidth(5);
        g.SetSegmGap(1);
        g.SetDamping(10);
      },
      10, [](TGaugeGp& g, double v) { g.SetValue(v); }, -10, 100);
  // The level indicator at its default size; an update moves the band's end.
  RegisterMeter<TMagicEye>(
      "MagicEye", 150, 30, [](TMagicEye&) {}, 0, [](TMagicEye& e, double v) { e.SetEndPos(v); }, 3,
      7);
  return true;
}();

}  // namespace
