// Our canvas beside Qt's painter on a QImage, for the primitives the instruments use most. Each
// benchmark draws one primitive both ways in short batches whose order is chosen at random, with
// the same font on both sides, and reports ours / Qt as the counter x_qt. A primitive that drew
// fewer pixels would look fast: each also reports how many pixels the two sides' drawings differ
// in (differ_px, drawn once each on white).

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QStaticText>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_engine.h"

namespace {

constexpr int kW = 300, kH = 200;

// The font of the text benchmarks, an instrument's usual one.
TFont TextFont() {
  TFont f;
  f.SetName("Arial");
  f.SetHeight(-11);
  return f;
}

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

struct Ours {
  Ours() {
    bmp.SetSize(kW, kH);
    c = bmp.Canvas();
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
    c->Font()->Assign(TextFont());
  }
  TBitmap bmp;
  TCanvas* c;
};

struct Painter {
  Painter() : image(kW, kH, QImage::Format_RGB32), p(&image) {
    image.fill(Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(255, 0, 0));
    // The face as our font engine realises it: the same file, under the family the engine
    // registered it as, without kerning and fully hinted, so that both sides draw the same glyphs
    // on the same pixels.
    const RealizedFont& realized = RealizeFont(TextFont());
    QFont f(QString::fromStdString(realized.Family()));
    f.setPixelSize(realized.EmPixels());
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    p.setFont(f);
  }
  QImage image;
  QPainter p;
};

// Times ours and Qt's drawing in batches, the order of the two picked at random for each batch;
// `ratio` names the counter of ours / Qt. Where a floor is given (what ours cannot do with less,
// named by floorRatio), it takes its turns in the same batches, and ours / floor is reported too.
void Interleaved(benchmark::State& state, const std::function<void()>& ours,
                 const std::function<void()>& qt, const char* ratio = "x_qt",
                 const std::function<void()>& floor = {}, const char* floorRatio = nullptr) {
  constexpr int kBatch = 20;
  std::mt19937 rng(7);
  std::vector<const std::function<void()>*> sides = {&ours, &qt};
  if (floor) sides.push_back(&floor);
  std::vector<std::chrono::duration<double>> times(sides.size());
  std::vector<size_t> order(sides.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (auto _ : state) {
    std::shuffle(order.begin(), order.end(), rng);
    for (const size_t side : order) {
      const auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < kBatch; ++i) {
        (*sides[side])();
        benchmark::ClobberMemory();
      }
      times[side] += std::chrono::steady_clock::now() - t0;
    }
  }
  const double calls = double(state.iterations() * kBatch);
  state.counters[ratio] = times[0].count() / times[1].count();
  state.counters["ours_ns"] = times[0].count() * 1e9 / calls;
  state.counters["qt_ns"] = times[1].count() * 1e9 / calls;
  if (floor) {
    state.counters[floorRatio] = times[0].count() / times[2].count();
    state.counters["floor_ns"] = times[2].count() * 1e9 / calls;
  }
}

// How the two sides' drawings of one figure compare, each drawn once on a white surface.
struct PixelComparison {
  // Pixels in which they differ.
  int differ = 0;
  // Differing pixels where either side's colour is nowhere on the other side within one pixel
  // (the eight around it and itself): those no rounding of an edge explains.
  int far = 0;
  // Pixels each side drew (not white).
  int ours = 0, qt = 0;
};

PixelComparison ComparePixels(Ours& o, Painter& q, const std::function<void()>& ours,
                              const std::function<void()>& qt) {
  for (int y = 0; y < kH; ++y) std::fill_n(o.bmp.ScanLine(y), kW, 0xFFFFFFFFu);
  q.image.fill(Qt::white);
  ours();
  qt();
  const auto mine = [&](int x, int y) { return o.bmp.ScanLine(y)[x]; };
  const auto theirs = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(q.image.constScanLine(y))[x];
  };
  // True when `side` has `colour` at (x, y) or at a pixel next to it.
  const auto near = [](const auto& side, int x, int y, uint32_t colour) {
    for (int v = std::max(0, y - 1); v <= std::min(kH - 1, y + 1); ++v) {
      for (int u = std::max(0, x - 1); u <= std::min(kW - 1, x + 1); ++u) {
        if (side(u, v) == colour) return true;
      }
    }
    return false;
  };
  PixelComparison c;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const uint32_t a = mine(x, y), b = theirs(x, y);
      c.ours += a != 0xFFFFFFFFu;
      c.qt += b != 0xFFFFFFFFu;
      if (a == b) continue;
      ++c.differ;
      c.far += !near(theirs, x, y, a) || !near(mine, x, y, b);
    }
  }
  return c;
}

// Ours against Qt as Interleaved does, with how their pixels compare: differ_px and far_px as in
// PixelComparison, and px_x_qt the pixels ours drew for each one Qt drew.
void Compared(benchmark::State& state, Ours& o, Painter& q, const std::function<void()>& ours,
              const std::function<void()>& qt, const std::function<void()>& floor = {},
              const char* floorRatio = nullptr) {
  const PixelComparison c = ComparePixels(o, q, ours, qt);
  state.counters["differ_px"] = c.differ;
  state.counters["far_px"] = c.far;
  state.counters["px_x_qt"] = c.qt > 0 ? double(c.ours) / c.qt : 1;
  Interleaved(state, ours, qt, "x_qt", floor, floorRatio);
}

// Both sides are given the same figure. Our canvas names pixels and draws by the Windows rules
// its callers assume; Qt names the corners between pixels, pixel (x, y) being the square from
// (x, y) to (x + 1, y + 1) with its centre at (x + 0.5, y + 0.5). So Qt draws, in its terms:
// - a pen of odd width, and the thin pen of width 1, along the centres of the pixels named
//   (+0.5); one of even width along their upper left corners, as given;
// - an ellipse's outline through the centres of the edge pixels of its box [L, R) x [T, B), i.e.
//   the rectangle from (L + 0.5, T + 0.5), R - L - 1 wide and B - T - 1 high;
// - a sweep's ends at the angles of our rays, from the box's centre to the centres of the
//   pixels given, as Qt takes angles (whole sixteenths of a degree);
// - without a pen, a shape one pixel smaller at the right and the bottom.
// What still differs is how the two rasterisers round the same figure, as each benchmark says;
// far_px checks by the pictures that every such pixel lies within one pixel of the other side's.
constexpr double kCentre = 0.5;

// The pointer of a meter: a slim triangle with an outline, which with its interior runs through the
// centres of the corner pixels on both sides. Along the left edge Qt's thin line moves to the next
// pixel one row later than ours, which takes the pixel nearest to the line in each row (in those
// rows the line passes 0.46 of a pixel from ours and 0.54 from Qt's); the right edges agree. Qt
// also leaves out the apex.
void BM_Polygon(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  const TPoint pointer[] = {{150, 20}, {160, 150}, {140, 150}};
  const QPolygonF poly = QPolygonF({QPointF(150, 20), QPointF(160, 150), QPointF(140, 150)})
                             .translated(kCentre, kCentre);
  Compared(
      state, o, q, [&] { o.c->Polygon(pointer); }, [&] { q.p.drawPolygon(poly); });
}

// The LED's circle, in Qt's terms for the same pixels: a whole rectangle whose outline it draws
// to the right of and below its edges, which takes Qt's fast way for circles (the same circle
// given at the pixel centres, as a QRectF, costs Qt several times as much and would flatter ours).
// Ours fills the ring between two ellipses a pixel apart, which takes two pixels in a row where
// the outline runs diagonally; Qt's thin curve takes one there, and runs on a pixel further along
// its flat stretches at the top, the bottom and the sides.
void BM_Ellipse(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  Compared(
      state, o, q, [&] { o.c->Ellipse(100, 50, 160, 110); },
      [&] { q.p.drawEllipse(100, 50, 59, 59); });
}

// A line at several pen widths. Width 1: ours leaves out the end pixel; Qt's flat cap leaves out
// the pixel at one end too, but that of the upper left end, and where the line passes exactly
// between two pixels (every twelfth column here) ours takes the lower one and Qt the upper.
// Wider pens: round caps; Qt's caps are polygons, which miss a pixel of ours at each end for some
// widths.
void BM_Line(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  const int width = static_cast<int>(state.range(0));
  o.c->Pen()->SetWidth(width);
  q.p.setPen(QPen(QColor(0, 0, 0), width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap));
  const double shift = width % 2 != 0 ? kCentre : 0;
  const QLineF line = QLineF(10, 10, 250, 150).translated(shift, shift);
  Compared(
      state, o, q,
      [&] {
        o.c->MoveTo(10, 10);
        o.c->LineTo(250, 150);
      },
      [&] { q.p.drawLine(line); });
}

void BM_Text(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  o.c->Brush()->SetStyle(bsClear);
  const QString text = QStringLiteral("Panel Meter 123.45");
  const auto ours = [&] { o.c->TextOut(10, 10, "Panel Meter 123.45"); };
  const auto qt = [&] { q.p.drawText(10, 20, text); };
  Compared(state, o, q, ours, qt);
}

// The same text against Qt's fastest way to draw it again and again: laid out once, its glyphs
// kept (QStaticText), where drawText lays it out on every call.
void BM_StaticText(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  o.c->Brush()->SetStyle(bsClear);
  QStaticText text(QStringLiteral("Panel Meter 123.45"));
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), q.p.font());
  const auto ours = [&] { o.c->TextOut(10, 10, "Panel Meter 123.45"); };
  const auto qt = [&] { q.p.drawStaticText(10, 10, text); };
  Compared(state, o, q, ours, qt);
}

// A bitmap of 200 x 100 pixels, with the same pixels in a QImage: a pattern, so that a copy of
// the wrong rows or pixels shows.
struct Picture {
  Picture() : image(200, 100, QImage::Format_RGB32) {
    bmp.SetSize(200, 100);
    for (int y = 0; y < 100; ++y) {
      uint32_t* const row = bmp.ScanLine(y);
      for (int x = 0; x < 200; ++x)
        row[x] = 0xFF000000u | uint32_t(x * 1237 + y * 7919) * 2654435761u >> 8;
      std::memcpy(image.scanLine(y), row, 200 * sizeof(uint32_t));
    }
  }
  TBitmap bmp;
  QImage image;
};

// The copy's floor is writing its rows alone (x_write_rows), with the pixels a copy of white
// leaves: a copy moves each row's pixels in as well, so it cannot take less.
void BM_BitmapCopy(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  Picture src;
  const size_t row_bytes = 200 * sizeof(uint32_t);
  Compared(
      state, o, q, [&] { o.c->Draw(20, 30, &src.bmp); }, [&] { q.p.drawImage(20, 30, src.image); },
      [&] {
        for (int y = 0; y < 100; ++y) std::memset(o.bmp.ScanLine(30 + y) + 20, 0xFF, row_bytes);
      },
      "x_write_rows");
}

// Measures beside BM_BitmapCopy, timed against the same drawImage, on the same 100 rows of 800
// bytes of the same bitmap and the same place on our surface: 0 = each row copied with the C
// library's memcpy, as Qt's painter copies them (memcpy_x_qt); 1 = each source row only read
// (read_x_qt); 2 = each destination row only written, with the white the copy leaves there
// (write_x_qt). A copy costs more than either of the last two: it moves both.
enum class FloorKind { Memcpy, Read, Write };

// Reads n pixels (a multiple of 8) and folds them into one value: four independent chains, so
// that the loads and not the ORs set the pace, of the widest vector registers the processor has,
// as the copy uses.
__attribute__((target_clones("avx2", "default"))) uint32_t ReadPixels(const uint32_t* From, int N) {
  using Block = uint32_t __attribute__((vector_size(32)));
  Block a{}, b{}, c{}, d{};
  int x = 0;
  for (; x + 32 <= N; x += 32) {
    Block u, v, w, z;
    std::memcpy(&u, From + x, sizeof u);
    std::memcpy(&v, From + x + 8, sizeof v);
    std::memcpy(&w, From + x + 16, sizeof w);
    std::memcpy(&z, From + x + 24, sizeof z);
    a |= u;
    b |= v;
    c |= w;
    d |= z;
  }
  for (; x < N; x += 8) {
    Block u;
    std::memcpy(&u, From + x, sizeof u);
    a |= u;
  }
  const Block all = a | b | c | d;
  uint32_t seen = 0;
  for (int i = 0; i < 8; ++i) seen |= all[i];
  return seen;
}

void BM_BitmapCopyFloor(benchmark::State& state) {
  const auto kind = static_cast<FloorKind>(state.range(0));
  App();
  Ours o;
  Painter q;
  TBitmap src;
  src.SetSize(200, 100);
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int width = src.Width();
  const size_t row_bytes = static_cast<size_t>(width) * sizeof(uint32_t);
  const char* const ratio[] = {"memcpy_x_qt", "read_x_qt", "write_x_qt"};
  Interleaved(
      state,
      [&] {
        uint32_t seen = 0;
        for (int y = 0; y < src.Height(); ++y) {
          uint32_t* const to = o.bmp.ScanLine(30 + y) + 20;
          const uint32_t* const from = src.ScanLine(y);
          switch (kind) {
            case FloorKind::Memcpy:
              std::memcpy(to, from, row_bytes);
              break;
            case FloorKind::Read:
              seen |= ReadPixels(from, width);
              break;
            case FloorKind::Write:
              std::memset(to, 0xFF, row_bytes);
              break;
          }
        }
        benchmark::DoNotOptimize(seen);
      },
      [&] { q.p.drawImage(20, 30, image); }, ratio[state.range(0)]);
}

// A plain rectangle with pen and brush, as the gauges and panels draw their segments.
void BM_Rectangle(benchmark::State& state) {
  App();
  Ours o;
  Painter q;
  Compared(
      state, o, q, [&] { o.c->Rectangle(20, 30, 120, 48); }, [&] { q.p.drawRect(20, 30, 99, 17); });
}

// Sweeps as the round meters draw their dial bands: a box as wide as the canvas and taller than
// the rest of it, so the part drawn is the upper rim. Angles counter-clockwise from 3 o'clock.
const QRect kDial(0, 30, 300, 300);

TPoint OnDial(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  const double cx = kDial.left() + kDial.width() / 2.0, cy = kDial.top() + kDial.height() / 2.0;
  return {static_cast<int>(std::lround(cx + 200 * std::cos(a))),
          static_cast<int>(std::lround(cy - 200 * std::sin(a)))};
}

// The angle of our ray from the dial's centre to the centre of pixel p, in sixteenths of a degree.
int RayAngle16(TPoint P) {
  const QPointF centre = QRectF(kDial).center();
  const double degrees = std::atan2(centre.y() - (P.Y + kCentre), (P.X + kCentre) - centre.x()) *
                         180 / std::numbers::pi;
  return static_cast<int>(std::lround(degrees * 16));
}

enum class SweepKind { Pie, Chord, Arc };

// 60 to 120 degrees. Pies as the meters draw them: no pen; arcs with a pen of 2, whose ends are
// cut along the rays (Qt's flat caps). The rim of so large a circle is nearly level at the top,
// where the slightest difference in its curve moves the ends of a row by a pixel: Qt follows the
// curve as line segments inside it, and the rows at the top of its pie end a pixel short of ours
// on either side; near the rays the two round the edges' pixels differently.
void BM_Sweep(benchmark::State& state) {
  const auto kind = static_cast<SweepKind>(state.range(0));
  App();
  Ours o;
  Painter q;
  if (kind == SweepKind::Pie) {
    o.c->Pen()->SetStyle(psClear);
    q.p.setPen(Qt::NoPen);
  }
  if (kind == SweepKind::Arc) {
    o.c->Pen()->SetWidth(2);
    q.p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::FlatCap));
  }
  const TPoint a = OnDial(60), b = OnDial(120);
  const int l = kDial.left(), t = kDial.top(), r = kDial.right() + 1, btm = kDial.bottom() + 1;
  const int from = RayAngle16(a), span = RayAngle16(b) - from;
  // With a pen, the curve through the centres of the box's edge pixels; without one, the box one
  // pixel smaller at the right and the bottom.
  const QRectF outline = QRectF(kDial).adjusted(kCentre, kCentre, -kCentre, -kCentre);
  const QRectF filled = QRectF(kDial).adjusted(0, 0, -1, -1);
  Compared(
      state, o, q,
      [&] {
        switch (kind) {
          case SweepKind::Pie:
            o.c->Pie(l, t, r, btm, a.X, a.Y, b.X, b.Y);
            break;
          case SweepKind::Chord:
            o.c->Chord(l, t, r, btm, a.X, a.Y, b.X, b.Y);
            break;
          case SweepKind::Arc:
            o.c->Arc(l, t, r, btm, a.X, a.Y, b.X, b.Y);
            break;
        }
      },
      [&] {
        switch (kind) {
          case SweepKind::Pie:
            q.p.drawPie(filled, from, span);
            break;
          case SweepKind::Chord:
            q.p.drawChord(outline, from, span);
            break;
          case SweepKind::Arc:
            q.p.drawArc(outline, from, span);
            break;
        }
      });
}

}  // namespace

BENCHMARK(BM_Polygon);
BENCHMARK(BM_Ellipse);
// Pen widths in pixels.
BENCHMARK(BM_Line)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(8)->Arg(13);
BENCHMARK(BM_Text);
BENCHMARK(BM_StaticText);
BENCHMARK(BM_BitmapCopy);
// 0 = memcpy of the rows, 1 = reading them only, 2 = writing them only
BENCHMARK(BM_BitmapCopyFloor)->DenseRange(0, 2);
BENCHMARK(BM_Rectangle);
// 0 = Pie, 1 = Chord, 2 = Arc
BENCHMARK(BM_Sweep)->DenseRange(0, 2);
