// The diagram view: background, trigger band, baselines and the traces. The traces are the
// program's hot path (up to 64000 samples on every redraw), so they are drawn as runs: per
// channel at most one vertical line per pixel column and one horizontal line per level run,
// giving the same pixels as a line pair per sample would.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"
#include "programs/logic/logic.h"

namespace {

template <class T>
void Levels(const uint8_t* P, int32_t From, int32_t To, std::vector<uint32_t>& Out) {
  Out.resize(size_t(To - From));
  for (int32_t i = From; i < To; ++i) {
    T v;
    std::memcpy(&v, P + size_t(i) * sizeof(T), sizeof(T));
    Out[size_t(i - From)] = v;
  }
}

}  // namespace

void TLogic::DrawDiagram() {
  TCanvas& c = *Canvas();
  const TRect& d = FDrawn.Disp;
  c.Brush()->SetColor(FColDisplay);
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(d);
  const int32_t start = FDispStartPos, end = FDispEndPos;
  if (end <= start || FDrawn.DispWidth <= 0) return;
  const int dw = FDrawn.DispWidth;
  if (FTriggerPos > start && FTriggerPos < end) {
    const int xt =
        static_cast<int>(Round(double(FTriggerPos - start) * dw / (end - start))) + d.Left;
    c.Brush()->SetColor(FColTrigger);
    c.FillRect(Rect(std::max(xt - 2, d.Left), d.Top, std::min(xt + 2, d.Right), d.Bottom));
  }
  DrawTraces(c, d, start, end);
}

void TLogic::DrawTraces(TCanvas& C, const TRect& D, int32_t Start, int32_t End) {
  const int n = FChanLast - FChanFirst + 1;
  const double s = RowHeight();
  const int high = static_cast<int>(Round(0.7 * s)), low = static_cast<int>(Round(0.1 * s));
  std::vector<int> base(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k)
    base[size_t(k)] = D.Top + static_cast<int>(Round((k + 1) * s) - Round(0.1 * s));

  TPen* pen = C.Pen();
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetStyle(psDot);
  pen->SetColor(FColGrid);
  for (int k = 0; k < n; ++k) {
    C.MoveTo(D.Right, base[size_t(k)]);
    C.LineTo(D.Left, base[size_t(k)]);
  }

  std::vector<uint32_t>& samples = FTraceSamples;
  const uint8_t* p = FBuffer.data();
  switch (FLogSize) {
    case TLogSize::Size8:
      Levels<uint8_t>(p, Start, End, samples);
      break;
    case TLogSize::Size16:
      Levels<uint16_t>(p, Start, End, samples);
      break;
    case TLogSize::Size32:
      Levels<uint32_t>(p, Start, End, samples);
      break;
  }
  // Column where each sample's run begins; the last entry is where the last run ends.
  const double step = double(FDrawn.DispWidth) / (End - Start);
  std::vector<int>& columns = FTraceColumns;
  columns.resize(size_t(End - Start) + 1);
  for (size_t i = 0; i < columns.size(); ++i)
    columns[i] = static_cast<int>(std::lrint(double(i) * step)) + D.Left;  // halves to even

  // The level changes, gathered per pixel column for all channels at once.
  std::vector<TColumnFlips>& flips = FTraceFlips;
  flips.clear();
  const int32_t count = End - Start;
  uint32_t previous = samples[0];
  for (int32_t i = 1; i < count;) {
    const int x = columns[size_t(i)];
    uint32_t rise = 0, fall = 0;
    for (; i < count && columns[size_t(i)] == x; ++i) {
      const uint32_t v = samples[size_t(i)];
      rise |= ~previous & v;
      fall |= previous & ~v;
      previous = v;
    }
    if ((rise | fall) != 0) flips.push_back({x, previous, rise, fall});
  }

  // Per channel one chain of lines: a run at each level and, where the level changes, the
  // vertical span the changes in that column cover. Rows too low for their levels would reach
  // the frame below the display: the traces keep inside it.
  const TCanvasSaver keep(C, cpClip);
  C.IntersectClipRect(D);
  std::vector<TPoint>& path = FTracePath;
  for (int k = 0; k < n; ++k) {
    const uint32_t bit = 1u << (FChanFirst + k);
    const int hi = base[size_t(k)] - high, lo = base[size_t(k)] - low;
    path.clear();
    path.push_back(Point(D.Left, (samples[0] & bit) ? hi : lo));
    bool level = (samples[0] & bit) != 0;
    for (const TColumnFlips& f : flips) {
      if (((f.Rise | f.Fall) & bit) == 0) continue;
      const int same = level ? hi : lo, other = level ? lo : hi;
      const bool exit = (f.Exit & bit) != 0;
      path.push_back(Point(f.X, same));
      path.push_back(Point(f.X, other));
      if (f.Rise & f.Fall & bit) {
        path.push_back(Point(f.X, same));
        if (exit != level) path.push_back(Point(f.X, other));
      }
      level = exit;
    }
    path.push_back(Point(columns.back(), level ? hi : lo));
    C.AxisPolyline(path, FColCurve);
  }
}
