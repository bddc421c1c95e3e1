// The diagram view: background, trigger band, baselines and the traces. The traces are the
// program's hot path (up to 64000 samples on every redraw), so they are drawn as runs: per
// channel at most one vertical line per pixel column and one horizontal line per level run,
// giving the same pixels as a line pair per sample would. A step of one sample moves the
// picture by whole pixels and draws anew, as a full redraw draws them, only the columns whose
// pixels the move cannot give: those of the sample that came in and the edges.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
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

// The dotted pen's pattern repeats within this many pixels.
constexpr int kDotCycle = 24;

// Columns beside a step's strip and at the display's other edge that the step draws anew: a
// level change that moved onto the first or last column, which a full redraw leaves out there.
constexpr int kEdgeColumns = 1;
// Columns either side of the trigger band's middle that a step draws anew where the band came
// into the view or left it: its half width and a margin.
constexpr int kBandColumns = 5;

}  // namespace

int64_t TLogic::TRunColumns::Offset(int32_t Pos) const {
  return std::llrint(double(Pos - Anchor) * Step);  // halves to even
}

int TLogic::TRunColumns::Column(int32_t Pos) const {
  if (Pos >= End) return Left + Width;
  return Left + static_cast<int>(std::clamp<int64_t>(Offset(Pos) - Base, 0, Width));
}

TLogic::TRunColumns TLogic::RunColumns() const {
  TRunColumns r;
  r.Left = FDrawn.Disp.Left;
  r.Width = std::max(FDrawn.DispWidth, 0);
  r.Anchor = FRunAnchor;
  r.End = FDispEndPos;
  if (FDispEndPos > FDispStartPos) r.Step = double(r.Width) / (FDispEndPos - FDispStartPos);
  r.Base = r.Offset(FDispStartPos);
  return r;
}

void TLogic::DrawDiagram(const TRect& Area) {
  TCanvas& c = *Canvas();
  const TRect& d = FDrawn.Disp;
  TRect area;
  if (!IntersectRect(area, Area, d)) return;
  const TCanvasSaver keep(c, cpClip);
  c.IntersectClipRect(area);
  c.Brush()->SetColor(FColDisplay);
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(area);
  const int32_t start = FDispStartPos, end = FDispEndPos;
  if (end <= start || FDrawn.DispWidth <= 0) return;
  if (FTriggerPos > start && FTriggerPos < end) {
    const int xt = RunColumn(FTriggerPos);
    c.Brush()->SetColor(FColTrigger);
    c.FillRect(Rect(std::max(xt - 2, d.Left), d.Top, std::min(xt + 2, d.Right), d.Bottom));
  }
  DrawTraces(c, area);
}

// Within Area, which the canvas is clipped to.
void TLogic::DrawTraces(TCanvas& C, const TRect& Area) {
  const TRect& d = FDrawn.Disp;
  const int n = FChanLast - FChanFirst + 1;
  const double s = RowHeight();
  const int high = static_cast<int>(Round(0.7 * s)), low = static_cast<int>(Round(0.1 * s));
  std::vector<int> base(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) base[size_t(k)] = RowBaseline(k);

  // The baselines, dotted from the right edge to the left one; their dots where the steps since
  // have moved them.
  TPen* pen = C.Pen();
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetStyle(psDot);
  pen->SetColor(FColGrid);
  const int first_dot = d.Right - FGridShift;
  const int right = Area.Right - 1;
  const int from = right + ((first_dot - right) % kDotCycle + kDotCycle) % kDotCycle;
  const int to = std::max(Area.Left - 1, d.Left);  // the left edge itself is left out
  for (int k = 0; k < n; ++k) {
    C.MoveTo(from, base[size_t(k)]);
    C.LineTo(to, base[size_t(k)]);
  }

  // The samples whose runs reach into the area: from the one whose run crosses its left edge to
  // the first whose run begins right of it (where the last one ends).
  const TRunColumns runs = RunColumns();
  const int32_t start = FDispStartPos, end = FDispEndPos;
  const auto first_at = [&](int32_t Lo, int X) {
    int32_t a = Lo, b = end;
    while (a < b) {
      const int32_t mid = a + (b - a) / 2;
      if (runs.Column(mid) >= X)
        b = mid;
      else
        a = mid + 1;
    }
    return a;
  };
  const int32_t first = std::max(first_at(start + 1, Area.Left) - 1, start);
  const int32_t last = first_at(first + 1, Area.Right);
  std::vector<uint32_t>& samples = FTraceSamples;
  const uint8_t* p = FBuffer.data();
  switch (FLogSize) {
    case TLogSize::Size8:
      Levels<uint8_t>(p, first, last, samples);
      break;
    case TLogSize::Size16:
      Levels<uint16_t>(p, first, last, samples);
      break;
    case TLogSize::Size32:
      Levels<uint32_t>(p, first, last, samples);
      break;
  }
  // Column where each sample's run begins; the last entry is where the last run ends.
  std::vector<int>& columns = FTraceColumns;
  columns.resize(size_t(last - first) + 1);
  for (size_t i = 0; i < columns.size(); ++i)
    columns[i] = runs.Column(first + static_cast<int32_t>(i));

  // The level changes, gathered per pixel column for all channels at once.
  std::vector<TColumnFlips>& flips = FTraceFlips;
  flips.clear();
  const int32_t count = last - first;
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
  // the frame below the display: the clip keeps the traces inside it.
  std::vector<TPoint>& path = FTracePath;
  for (int k = 0; k < n; ++k) {
    const uint32_t bit = 1u << (FChanFirst + k);
    const int hi = base[size_t(k)] - high, lo = base[size_t(k)] - low;
    path.clear();
    path.push_back(Point(Area.Left, (samples[0] & bit) ? hi : lo));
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

void TLogic::ShiftDiagram(bool Back) {
  const TRect& d = FDrawn.Disp;
  const TRunColumns runs = RunColumns();
  const int32_t old_start = FDispStartPos + (Back ? 1 : -1);
  const int64_t moved = runs.Base - runs.Offset(old_start);  // to the left
  const int w = d.Width();
  const bool whole = std::abs(moved) >= w || FDispEndPos <= FDispStartPos;
  const int px = whole ? 0 : static_cast<int>(std::abs(moved));
  // What the step draws anew: the sample that came in, with the column where it meets the rest,
  // the other edge, and the trigger band where it came into the view or left it.
  TRect fresh_areas[3];
  size_t fresh_count = 0;
  const auto draw_anew = [&](const TRect& R) { fresh_areas[fresh_count++] = R; };
  if (whole) {
    draw_anew(d);
  } else {
    if (Back) {
      draw_anew(Rect(d.Left, d.Top, d.Left + px + kEdgeColumns, d.Bottom));
      draw_anew(Rect(d.Right - kEdgeColumns, d.Top, d.Right, d.Bottom));
    } else {
      draw_anew(Rect(d.Right - px - kEdgeColumns, d.Top, d.Right, d.Bottom));
      draw_anew(Rect(d.Left, d.Top, d.Left + kEdgeColumns, d.Bottom));
    }
    const auto inside = [this](int32_t Start, int32_t End) {
      return FTriggerPos > Start && FTriggerPos < End;
    };
    const int32_t old_end = FDispEndPos + (Back ? 1 : -1);
    if (inside(old_start, old_end) != inside(FDispStartPos, FDispEndPos)) {
      const int64_t xt = d.Left + runs.Offset(FTriggerPos) - runs.Base;
      if (xt > d.Left - w && xt < d.Right + w) {
        const int x = static_cast<int>(xt);
        draw_anew(Rect(x - kBandColumns, d.Top, x + kBandColumns, d.Bottom));
      }
    }
  }
  const std::span<const TRect> fresh(fresh_areas, fresh_count);
  // The line of a pointer or marker whose sample moves with the picture lands with it where it
  // belongs, and stays, unless it lands where the step draws anew. The others go before the
  // picture moves and are drawn anew after.
  const TRect kept_area = Back ? Rect(d.Left + px, d.Top, d.Right, d.Bottom)
                               : Rect(d.Left, d.Top, d.Right - px, d.Bottom);
  const auto keep = [&](int& Drawn, bool InView, int32_t Pos, TColor Color) {
    if (Drawn < 0) return;
    const int at = MarkColumn(Pos);
    if (!whole && InView && Drawn - moved == at) {
      // The pen's columns round the line's, with room to spare.
      const TRect line = Rect(at - 3, d.Top, at + 4, d.Bottom);
      bool stays = line.Left >= kept_area.Left && line.Right <= kept_area.Right;
      for (const TRect& f : fresh) stays = stays && (line.Right <= f.Left || line.Left >= f.Right);
      if (stays) {
        Drawn = at;
        return;
      }
    }
    DrawMarkLine(Drawn, Color);
    Drawn = -1;
  };
  keep(FPointerDrawn, true, FPointerPos, FColPointer);
  keep(FMarkerDrawn, FMarkerPos >= FDispStartPos && FMarkerPos <= FDispEndPos, FMarkerPos,
       FColMarker);
  if (whole) {
    DrawDiagram(d);
    return;
  }
  TCanvas& c = *Canvas();
  if (px > 0) {
    if (Back)
      c.MoveRect(Rect(d.Left, d.Top, d.Right - px, d.Bottom), px, 0);
    else
      c.MoveRect(Rect(d.Left + px, d.Top, d.Right, d.Bottom), -px, 0);
  }
  FGridShift = static_cast<int>(((FGridShift + moved) % kDotCycle + kDotCycle) % kDotCycle);
  for (const TRect& f : fresh) DrawDiagram(f);
}
