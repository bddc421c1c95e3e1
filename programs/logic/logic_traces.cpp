// The diagram view: background, trigger band, baselines and the traces. The traces are the
// program's hot path (up to 64000 samples on every redraw), so they are drawn as runs: per
// channel at most one vertical line per pixel column and one horizontal line per level run,
// giving the same pixels as a line pair per sample would. A step of one sample moves the
// picture and draws only the strip of the sample that came in.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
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

TBitmap& TLogic::ShiftPicture(int Width, int Height) {
  if (!FShiftPicture) FShiftPicture = std::make_unique<TBitmap>();
  if (FShiftPicture->Width() != Width || FShiftPicture->Height() != Height)
    FShiftPicture->SetSize(Width, Height);
  return *FShiftPicture;
}

void TLogic::ShiftDiagram(bool Back) {
  // The lines of pointer and marker go before the picture moves; they are drawn anew after.
  if (FPointerDrawn >= 0) DrawMarkLine(FPointerDrawn, FColPointer);
  if (FMarkerDrawn >= 0) DrawMarkLine(FMarkerDrawn, FColMarker);
  FPointerDrawn = FMarkerDrawn = -1;
  const TRect& d = FDrawn.Disp;
  const int dw = FDrawn.DispWidth;
  const double exact = double(dw) / (FDispEndPos - FDispStartPos) + FRemainder;
  const int px = static_cast<int>(std::clamp<int64_t>(Round(exact), 0, d.Width()));
  FRemainder = exact - px;
  TCanvas& c = *Canvas();
  // The rest of the display moves in place; the new strip is drawn in a picture of the
  // display's size.
  const int w = d.Width(), h = d.Height();
  TCanvas& p = *ShiftPicture(w, h).Canvas();
  if (Back)
    c.MoveRect(Rect(d.Left, d.Top, d.Right - px, d.Bottom), px, 0);
  else
    c.MoveRect(Rect(d.Left + px, d.Top, d.Right, d.Bottom), -px, 0);
  if (Back && px < w)  // the first moved column, which the step draws on as well
    p.CopyRect(Rect(px, 0, px + 1, h), &c, Rect(d.Left + px, d.Top, d.Left + px + 1, d.Bottom));
  // The new strip: background, baselines, and the run of the sample that came in.
  const int strip_left = Back ? 0 : dw - px;
  const int strip_right = Back ? px : w;
  p.Brush()->SetColor(FColDisplay);
  p.FillRect(Rect(strip_left, 0, strip_right, h));
  const int n = FChanLast - FChanFirst + 1;
  const double s = double(h) / n;
  const int high = static_cast<int>(Round(0.7 * s)), low = static_cast<int>(Round(0.1 * s));
  const int32_t outer = Back ? FDispStartPos : FDispEndPos - 1;      // the one coming in
  const int32_t inner = Back ? FDispStartPos + 1 : FDispEndPos - 2;  // next to it, on screen
  const uint32_t inner_value = ReadSample(inner), outer_value = ReadSample(outer);
  TPen* pen = p.Pen();
  for (int k = 0; k < n; ++k) {
    const int y = static_cast<int>(Round((k + 1) * s) - Round(0.1 * s));
    pen->SetStyle(psDot);
    pen->SetColor(FColGrid);
    p.MoveTo(strip_right, y);
    p.LineTo(strip_left, y);
    const uint32_t bit = 1u << (FChanFirst + k);
    const int inner_level = y - ((inner_value & bit) ? high : low);
    const int outer_level = y - ((outer_value & bit) ? high : low);
    pen->SetStyle(psSolid);
    pen->SetColor(FColCurve);
    if (Back) {
      p.MoveTo(0, outer_level);
      p.LineTo(px, outer_level);
      p.LineTo(px, inner_level);
    } else {
      p.MoveTo(strip_left, inner_level);
      p.LineTo(strip_left, outer_level);
      p.LineTo(dw, outer_level);
    }
  }
  // What the step drew: the strip and, stepping back, the first moved column.
  const int drawn_right = std::min(Back ? px + 1 : w, w);
  c.CopyRect(Rect(d.Left + strip_left, d.Top, d.Left + drawn_right, d.Bottom), &p,
             Rect(strip_left, 0, drawn_right, h));
}
