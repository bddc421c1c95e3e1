/*
 * Lays out and paints a wide panel meter: a face, a scale counted from the left, a caption under
 * its baseline, an optional LED column at the right, and triangular pointer and peak marks. LayOut
 * derives every position from the size and a canvas's font. Paint lays out in the frame bitmap's
 * font, keeps the result in FDrawn, passes it to TakeLayout and finishes with EndPaint. PointerAt
 * and PeakAt build triangles from FDrawn, FHalfWidth and FPeakTop, which Paint sets, and
 * DrawMovingParts and MovedArea build on them.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include "library/foundation/helpers.h"
#include "library/foundation/squaredial.h"
#include "library/instruments/panel/panelmeters.h"
#include "platform/base/numbers.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas_state.h"

TMeterPanelH::TMeterPanelH(TComponent* AOwner) : TPanelMeter(AOwner, kPanelMeterRules, false) {
  Font()->SetColor(0x00FF00);
  SetColBack(clBlack);
  SetWidth(250);
  SetHeight(73);
}

void TMeterPanelH::SetCaption(const std::string& Value) {
  FCaption = Value;
  RepaintNow();
}

namespace {

// A canvas in its first font: the labels' reach past the scale ends is measured in it, not in the
// meter's font.
TCanvas& PlainCanvas() {
  // Created on first use and kept for the program's lifetime.
  static TCanvas* const canvas = new TCanvas;
  return *canvas;
}

// The room of the LED column and the face's gap and overhang, from the width.
struct TRoom {
  int Gap, Overhang, LedColumn;
};
// Width 250 gives b=15, so Gap=2, Overhang=15, LedColumn=20.
TRoom RoomFor(int Width) {
  const int b = std::min(Width / 16, 20);
  return {Width / 86, b, std::min(2 * b, 20)};
}

}  // namespace

TMeterPanelH::TLayout TMeterPanelH::Layout() const { return LayOut(*MeasuringCanvas()); }

TMeterPanelH::TLayout TMeterPanelH::LayOut(TCanvas& c) const {
  const int h = Height();
  const TRoom room = RoomFor(Width());
  TLayout l;
  TRect inner = FrameInnerRect();
  // Room for the LED column is reserved only when LEDs are enabled.
  l.Face = FaceAround(inner, room.Gap, room.Overhang, {0, 0, FLedEnable ? room.LedColumn : 0, 0});
  // With LedColumn 20, the radius is 6 and the centres sit 13 pixels right of inner.Right, at 70%
  // and 30% of the height.
  l.LedRadius = room.LedColumn / 3;
  l.LedCentre[0] = {inner.Right + (2 * room.LedColumn) / 3, (7 * h) / 10};
  l.LedCentre[1] = {inner.Right + (2 * room.LedColumn) / 3, (3 * h) / 10};

  // Labels reach past the scale ends by about half their width.
  const int inset = FScale.NonLinear
                        ? (c.TextWidth("103") * 8) / 10
                        : (ScaleTextWidth(PlainCanvas(), FScale.Start, FScale.End) * 7) / 10;
  // The scale loses the label inset on each side and a twentieth of the height top and bottom;
  // height 73 takes 3 pixels off each.
  TRect s = inner;
  s.Left += inset;
  s.Right -= inset;
  s.Top += h / 20;
  s.Bottom -= h / 20;
  l.ScaleRect = s;
  const int sh = s.Bottom - s.Top;
  // The baseline lies 13/20 down the scale rectangle; sh=50 puts it 32 pixels below s.Top.
  l.Baseline = (13 * sh) / 20 + s.Top;
  l.Geometry = {s.Left, l.Baseline, (9 * sh) / 20 + s.Top, 0, s.Left, s.Right - s.Left};
  l.Scale = LayOutScale(c, l.Geometry);
  return l;
}

void TMeterPanelH::Paint() {
  TOrvaneBase::Paint();
  TCanvas& c = *FrameBitmap->Canvas();
  const TCanvasSaver keep(c, cpBrush | cpFont);
  c.SetFont(Font());
  BeginPaint();
  // Kept so PointerAt and PeakAt can use this layout between paints.
  FDrawn = LayOut(c);
  const TLayout& l = FDrawn;
  TakeLayout(l);
  DrawFace(c, l.Face, RoomFor(Width()).Overhang);
  const TRect& s = l.ScaleRect;
  DrawScale(c, l.Geometry, l.Scale);

  // The caption in the band below the baseline.
  c.SetFont(FontCapt());
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(ColBack());
  const TRect band{s.Left, l.Baseline + 1, s.Right, s.Bottom};
  // The band is cleared first because the caption below is drawn with a clear brush.
  c.FillRect(band);
  c.Brush()->SetStyle(bsClear);
  // Centred over the scale length: length 200 with text 60 pixels wide starts at s.Left+70.
  c.TextRect(band, s.Left + (FScaleLength - c.TextWidth(FCaption)) / 2, band.Top, FCaption);

  if (FLedEnable) DrawCentredMakerMark(c, FLedCentre[0].X - 2, s.Bottom - 6);
  // A third of the caption band's height; a 15-pixel band gives 5.
  FHalfWidth = (s.Bottom - (l.Baseline + 1)) / 3;
  FPeakTop = LimitMarks().EndLabelRect.Top;
  // Pointer and peak start one pixel before the scale start, then EndPaint forces an update.
  EndPaint(FScaleP0 - 1);
}

void TMeterPanelH::PointerAt(int X, TPoint (&Corners)[3]) const {
  const int p = FHalfWidth;
  const int bottom = FDrawn.ScaleRect.Bottom;
  // The tip stands 3p above the band top, and the base spans 2p along the scale bottom.
  Corners[0] = {X, FDrawn.Baseline + 1 - 3 * p};
  Corners[1] = {X - p, bottom};
  Corners[2] = {X + p, bottom};
}

void TMeterPanelH::PeakAt(int X, TPoint (&Corners)[3]) const {
  const int p = FHalfWidth;
  // The apex sits at FPeakTop with the base 1.5p above it; p=5 gives 7 pixels.
  const int base = FPeakTop - (15 * p) / 10;
  Corners[0] = {X, FPeakTop};
  Corners[1] = {X - p, base};
  Corners[2] = {X + p, base};
}

void TMeterPanelH::DrawMovingParts(TCanvas& Work) {
  const TCanvasSaver keep(Work, cpBrush);
  TPoint corners[3];
  PointerAt(FPointerPos, corners);
  Work.Brush()->SetColor(FColPointer);
  Work.Polygon(corners);
  if (FPointer.PeakMode == ppNone) return;
  PeakAt(FPeakPos, corners);
  Work.Brush()->SetColor(FColPeakPtr);
  Work.Polygon(corners);
}

TRect TMeterPanelH::MovedArea(int OldPointer, int OldPeak) const {
  // Bounds the old and new pointer, and the peak too unless peak mode is ppNone.
  return TrianglesMoved(OldPointer, OldPeak, true, FPointer.PeakMode != ppNone);
}
