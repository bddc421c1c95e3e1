/*
 * Draws a vertical panel meter: a digit readout at the top, a scale strip with a triangular
 * pointer and an optional peak pointer, and, by style, a coloured zone bar or an LED column, with
 * name and unit bands at the strip's ends. LayOut computes every rectangle from the control's
 * size, font and scale. Paint stores that layout in FDrawn and draws the fixed face. The
 * moving-part methods then read FDrawn together with FPointerPos and FPeakPos, so Paint must run
 * before any of them. MovedArea bounds what a pointer or peak move changes. The LED column is
 * copied row by row from two cached bitmaps, one lit and one dimmed, which LedImagesReady rebuilds
 * whenever their inputs change.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "library/foundation/digits.h"
#include "library/foundation/helpers.h"
#include "library/foundation/squaredial.h"
#include "library/foundation/store.h"
#include "library/instruments/common/readout.h"
#include "library/instruments/panel/panelmeters.h"
#include "platform/base/numbers.h"
#include "platform/base/sysutils.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas_state.h"

namespace {

// Picks five readout cells instead of four. For example, 0..999 keeps four cells, while 0..1000 or
// -1000..0 gets five.
bool RangeReaches1000(double Start, double End) { return End >= 1000 || Start <= -1000; }

// Either separator counts as the point, whichever one FloatToStrF writes.
bool IsPoint(char C) { return C == '.' || C == ','; }

// Whether the digits before the point of Text fit Cells cells, the point sharing the cell of
// the character before it. A text in exponent form never fits: its first cells would read as a
// plain number.
bool IntegerPartFits(const std::string& Text, int Cells) {
  // Exponent texts fail at once, before any counting.
  if (Text.find_first_of("Ee") != std::string::npos) return false;
  int used = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    // A point at index 0 has no character before it to share, so it is counted as a cell of its
    // own. For example, " 12.34" uses 3 cells before its point and fits 4, while "12345.6" uses 5
    // and does not.
    if (IsPoint(Text[i]) && i > 0) return used <= Cells;
    ++used;
  }
  return used <= Cells;
}

}  // namespace

// Owns its digit readout through FReadout. Its default size is 80 by 360 pixels.
TMeterPanelV::TMeterPanelV(TComponent* AOwner)
    : TPanelMeter(AOwner, kPanelMeterVRules, true), FReadout(std::make_unique<TDigDisplay>()) {
  FLimitsBeforePeak = true;
  Font()->SetColor(0x00FFFF);
  SetColBack(0x800000);
  SetWidth(80);
  SetHeight(360);
}

TMeterPanelV::~TMeterPanelV() = default;

// ---- Setters ----

void TMeterPanelV::RangeStartChanged() {
  // Any change of a scale end resets both zone limits to their defaults, so limits set before the
  // range are lost.
  TPanelMeter::RangeStartChanged();
  FValueMin = LowerDefault();
  FValueMid = UpperDefault();
}

void TMeterPanelV::RangeEndChanged() {
  TPanelMeter::RangeEndChanged();
  FValueMin = LowerDefault();
  FValueMid = UpperDefault();
}

void TMeterPanelV::SetValueMin(double Value) {
  // A value dropped, or stored raw while the form is read, skips the ordering below. Form data can
  // therefore leave Min above Mid; LayOut clamps the zone rows for that case.
  if (DropOrStoreRead(FValueMin, Value, Reading())) return;
  // Keeps Start <= Min <= Mid. For example, with Mid at 80, setting 90 stores 80.
  if (Value > FValueMid) {
    Value = FValueMid;
  } else if (Value < FScale.Start) {
    Value = FScale.Start;
  }
  if (StoreChanged(FValueMin, Value)) RepaintNow();
}

void TMeterPanelV::SetValueMid(double Value) {
  if (DropOrStoreRead(FValueMid, Value, Reading())) return;
  // Keeps Min <= Mid <= End, the mirror of SetValueMin.
  if (Value < FValueMin) {
    Value = FValueMin;
  } else if (Value > FScale.End) {
    Value = FScale.End;
  }
  if (StoreChanged(FValueMid, Value)) RepaintNow();
}

void TMeterPanelV::SetMeterStyle(TMeterStyle Value) {
  if (StoreChanged(FMeterStyle, Value)) RepaintNow();
}

void TMeterPanelV::SetLedZahl(int Value) {
  // The LED count is ignored unless the style is LedBar.
  if (FMeterStyle != TMeterStyle::LedBar) return;
  // Clamps to at least 2 and at most one LED per 10 pixels of height, but never below 1. For a
  // height of 360, 50 becomes 36 and 1 becomes 2. For a height of 15, any value becomes 1.
  Value = std::max(1, std::min(std::max(Value, 2), Height() / 10));
  if (StoreChanged(FLedZahl, Value)) RepaintNow();
}

void TMeterPanelV::SetColMin(TColor Value) {
  // The zone colours and the AND mask only affect the moving parts, so UpdatePointer is enough
  // here. LedImagesReady compares these same colours and rebuilds its images when they change.
  if (StoreChanged(FColMin, Value)) UpdatePointer(true);
}
void TMeterPanelV::SetColMid(TColor Value) {
  if (StoreChanged(FColMid, Value)) UpdatePointer(true);
}
void TMeterPanelV::SetColMax(TColor Value) {
  if (StoreChanged(FColMax, Value)) UpdatePointer(true);
}
void TMeterPanelV::SetColAnd(TColor Value) {
  if (StoreChanged(FColAnd, Value)) UpdatePointer(true);
}

void TMeterPanelV::SetDispEnable(bool Value) {
  if (StoreChanged(FDispEnable, Value)) RepaintNow();
}
void TMeterPanelV::SetColDBack(TColor Value) {
  if (StoreChanged(FColDback, Value)) RepaintNow();
}
void TMeterPanelV::SetColDRand(TColor Value) {
  if (StoreChanged(FColDrand, Value)) RepaintNow();
}
void TMeterPanelV::SetColDisplay(TColor Value) {
  if (StoreChanged(FColDisplay, Value)) RepaintNow();
}
void TMeterPanelV::SetCaption(const std::string& Value) {
  if (StoreChanged(FCaption, Value)) RepaintNow();
}
void TMeterPanelV::SetTextName(const std::string& Value) {
  if (StoreChanged(FTextName, Value)) RepaintNow();
}

void TMeterPanelV::SetDispFixPnt(bool Value) {
  FDispFixPnt = Value;
  RepaintNow();
}

void TMeterPanelV::SetDispItalic(bool Value) {
  FDispItalic = Value;
  // The readout draws its cells slanted from its own flag, so the value is forwarded to it.
  FReadout->Italic = Value;
  RepaintNow();
}

void TMeterPanelV::ResetPeak() {
  // Does nothing when the peak is already at or below the scale start. Otherwise the peak drops to
  // the start and the pointers are redrawn.
  if (FPointer.PeakValue <= FScale.Start) return;
  FPointer.PeakValue = FScale.Start;
  UpdatePointer(true);
}

// ---- Readout ----

std::string TMeterPanelV::ReadoutText(double Shown, double ValueStart, double ValueEnd,
                                      bool DispFixPnt) {
  const double m = std::fabs(Shown);
  // Decimals fall as the magnitude grows, so the text keeps the same cell count. For a range of
  // 0..100 without DispFixPnt, 5.5 gets 3 decimals and 123.4 gets 1. With DispFixPnt and an end
  // below 10, every value gets 3 decimals.
  const bool five = RangeReaches1000(ValueStart, ValueEnd);
  int decimals;
  if (five) {
    if (DispFixPnt) {
      decimals = m < 1000 ? 2 : m < 10000 ? 1 : 0;
    } else {
      decimals = m < 100 ? 3 : m < 1000 ? 2 : m < 10000 ? 1 : 0;
    }
  } else if (DispFixPnt) {
    decimals = ValueEnd < 10 ? 3 : m < 100 ? 2 : m < 1000 ? 1 : 0;
  } else {
    decimals = m < 10 ? 3 : m < 100 ? 2 : m < 1000 ? 1 : 0;
  }
  // Matches the cell count Paint gives FReadout->Layout, so the text and the laid-out cells agree.
  const int cells = five ? 5 : 4;
  std::string text = FloatToStrF(Shown, ffFixed, cells, decimals);
  // With a point the text is one character longer than the cells it fills.
  const size_t width = cells + 1;
  // Left-pads a pointed text to cells+1 characters. For example, a four-character "1.50" in five
  // cells becomes " 1.50". Texts without decimals are not padded.
  if (decimals > 0 && text.size() < width) text.insert(0, width - text.size(), ' ');
  // A value whose integer part needs more cells than exist, or an exponent text, is shown as a row
  // of dashes, such as "----".
  if (!IntegerPartFits(text, cells)) return std::string(cells, '-');
  return text;
}

std::string TMeterPanelV::ReadoutShows() const { return FReadout->GetText(); }
int TMeterPanelV::ReadoutCells() const { return FReadout->Count(); }

TRect TMeterPanelV::FollowShownValue(bool Force) {
  // A disabled readout returns an empty rectangle, meaning nothing needs to be recomposed.
  if (!FDispEnable) return TRect{};
  const std::string text = ReadoutText(FPointer.ShownValue, FScale.Start, FScale.End, FDispFixPnt);
  return UpdateReadout(*FReadout, text, *FrameBitmap->Canvas(), FColDisplay, Force);
}

// ---- Paint ----

TMeterPanelV::TLayout TMeterPanelV::Layout() const { return LayOut(*MeasuringCanvas()); }

// For a height of 360: a=4, b=20, led_row=20 and d=25. The readout is then 60 pixels wide with
// four cells or 75 with five, capped by the inner right edge less a.
TMeterPanelV::TLayout TMeterPanelV::LayOut(TCanvas& c) const {
  const int w = Width(), h = Height();
  const int fh = Font()->Height();
  const int a = h / 86, b = std::min(h / 16, 20), led_row = std::min(2 * b, 20);
  const int d = std::clamp(h / 14, 22, 35);
  const bool five = RangeReaches1000(FScale.Start, FScale.End);
  TLayout l;
  TRect inner = FrameInnerRect();
  TRect& r = l.Readout;
  r.Left = inner.Left + a;
  r.Top = inner.Top + a;
  r.Right = std::min(r.Left + (five ? 3 * d : (24 * d) / 10), inner.Right - a);
  r.Bottom = inner.Top + d;
  // For d=25 and a=4, the readout is 21 pixels high. That gives e = (168/10)/8 = 2, so the cells
  // sit 3 pixels inside the readout frame.
  const int e = ((8 * (r.Bottom - r.Top)) / 10) / 8;
  l.ReadoutCells = r;
  InflateRect(l.ReadoutCells, -(e + 1), -(e + 1));

  // The readout's room at the top and the LED row's room at the bottom are reserved in the face
  // only when each is enabled.
  const int readout_room = FDispEnable ? d : 0;
  const int led_room = FLedEnable ? led_row : 0;
  l.Face = FaceAround(inner, a, b, {0, readout_room, 0, led_room});
  // The two LEDs sit at 70% and 30% of the width, two thirds of a row below the inner rectangle.
  // With a row of 20 that is 13 pixels down, with a radius of 6.
  const int led_y = inner.Bottom + (2 * led_row) / 3;
  l.LedCentre[0] = {(7 * w) / 10, led_y};
  l.LedCentre[1] = {(3 * w) / 10, led_y};
  l.LedRadius = led_row / 3;

  l.NameBand = inner;
  InflateRect(l.NameBand, -3, -3);
  l.UnitBand = l.NameBand;
  // From here, inner becomes the scale strip. It is 7 pixels in from each side, and its ends are
  // moved by twice the font height to leave room for the name and unit bands.
  inner.Left += 7;
  inner.Right -= 7;
  inner.Top -= 2 * fh;
  inner.Bottom += 2 * fh;

  const int decimals = ScaleLabelDecimals(FScale.End - FScale.Start, 2, 4);
  int label_width;
  if (FScale.NonLinear) {
    // Non-linear scales measure the fixed sample "103" instead of the end labels.
    label_width = c.TextWidth("103");
  } else {
    label_width = std::max(c.TextWidth(FloatToStrF(FScale.End, ffFixed, 4, decimals)),
                           c.TextWidth(FloatToStrF(FScale.Start, ffFixed, 4, decimals)));
  }
  ++label_width;
  // The strip is h/30 wide, clamped to 10..15; a height of 360 gives 12.
  inner.Right = inner.Left + std::clamp(h / 30, 10, 15);
  l.NameBand.Bottom = inner.Top + (6 * fh) / 10;
  l.UnitBand.Top = inner.Bottom - fh / 2;
  l.Bar = inner;
  if (FMeterStyle != TMeterStyle::simpleMeter) {
    // The bar is w/3-10 wide, at least 10, and the strip starts 5 pixels to its right. For a width
    // of 80 the bar is 16 wide and the strip 10. With simpleMeter the bar stays equal to the
    // strip.
    l.Bar.Right = l.Bar.Left + std::max(w / 3 - 10, 10);
    inner.Left = l.Bar.Right + 5;
    inner.Right = inner.Left + std::clamp(w / 8, 4, 15);
    // Inside the frame's right and bottom lines, so neither style paints over them.
    --l.Bar.Right;
    --l.Bar.Bottom;
  }
  l.Strip = inner;
  l.Geometry = {inner.Bottom, inner.Left, inner.Right,
                label_width,  inner.Top,  inner.Bottom - inner.Top};
  l.Scale = LayOutScale(c, l.Geometry);
  // Zone rows inside the bar, the middle one never below the lower one, whatever a form held.
  const auto row = [&](double Value) {
    return FScale.Pixel(Value, true, l.Geometry.Start, l.Geometry.Length);
  };
  // std::max keeps clamp's upper bound at or above its lower bound, as clamp requires, even when
  // the control is too short for a bar.
  l.YMin = std::clamp(row(FValueMin), l.Bar.Top, std::max(l.Bar.Top, l.Bar.Bottom));
  l.YMid = std::clamp(row(FValueMid), l.Bar.Top, l.YMin);
  return l;
}

void TMeterPanelV::Paint() {
  // The layout is stored in FDrawn before anything is drawn, because the moving-part methods
  // called during composition read it.
  TOrvaneBase::Paint();
  BeginPaint();
  TCanvas& c = *FrameBitmap->Canvas();
  const TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  c.SetFont(Font());
  const int w = Width(), h = Height();
  // Lowers a stored LED count that a smaller height no longer fits. For example, a height of 200
  // allows at most 20.
  if (FMeterStyle == TMeterStyle::LedBar && FLedZahl > h / 10) FLedZahl = std::max(1, h / 10);

  FDrawn = LayOut(c);
  const TLayout& l = FDrawn;
  TakeLayout(l);
  // A width of 80 gives a corner of 13, and a readout corner radius of 26/4 = 6.
  const int corner = std::min(w / 6, 18);
  DrawFace(c, l.Face, corner);
  if (FDispEnable) {
    SetFacePen(c, FColDrand, FColDback);
    const TRect& r = l.Readout;
    if (FShape == smtRectangle) {
      c.Rectangle(r);
    } else {
      c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, (2 * corner) / 4, (2 * corner) / 4);
    }
    FReadout->Layout(l.ReadoutCells, RangeReaches1000(FScale.Start, FScale.End) ? 5 : 4, FColDback);
  }
  DrawScale(c, l.Geometry, l.Scale);

  c.SetFont(FontCapt());
  DrawTextBand(c, l.UnitBand, FCaption);
  DrawTextBand(c, l.NameBand, FTextName);

  // Half the pointer triangle's height, taken from the strip width. A strip 10 wide gives
  // (20*4)/10 = 8.
  FHalfHeight = ((l.Strip.Right - l.Strip.Left + 10) * 4) / 10;
  c.Pen()->SetColor(FColScala);
  c.Pen()->SetWidth(1);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmCopy);
  c.Brush()->SetStyle(bsSolid);
  if (FMeterStyle != TMeterStyle::simpleMeter) {
    c.Brush()->SetColor(ColBack());
    // The bar's background is framed one pixel beyond the bar on each side, in the scale colour.
    c.Rectangle(l.Bar.Left - 1, l.Bar.Top - 1, l.Bar.Right + 1, l.Bar.Bottom + 1);
  }

  if (FLedEnable) {
    // Finds the midpoint between the two LEDs. For a width of 80, the LEDs at 56 and 24 give 40.
    const int centre = (FLedCentre[0].X - FLedCentre[1].X) / 2 + FLedCentre[1].X;
    DrawCentredMakerMark(c, centre, FLedCentre[0].Y - 2);
  }
  EndPaint(l.Strip.Bottom + 1);
}

void TMeterPanelV::DrawTextBand(TCanvas& c, const TRect& Band, const std::string& Text) {
  const TCanvasSaver keep(c, cpBrush);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(ColBack());
  // The band is filled even when the text is empty, so a cleared caption erases the old one.
  c.FillRect(Band);
  if (Text.empty()) return;
  c.Brush()->SetStyle(bsClear);
  const int height = Band.Bottom - Band.Top;
  c.TextRect(Band, Band.Left + (Band.Right - Band.Left - c.TextWidth(Text)) / 2,
             Band.Top + (c.Font()->Height() + height) / 3, Text);
}

// ---- Moving parts ----

TColor TMeterPanelV::Dimmed(TColor Colour) const {
  // A bitwise AND per colour bit. For example, a mask of 0x7F7F7F turns each 0xFF channel into
  // 0x7F.
  return static_cast<TColor>(static_cast<uint32_t>(Colour) & static_cast<uint32_t>(FColAnd));
}

// In BarGraph style the filled bar itself shows the value, so no pointer triangle is drawn.
bool TMeterPanelV::PointerShown() const { return FMeterStyle != TMeterStyle::BarGraph; }

// The LED column shows the peak by an LED instead.
bool TMeterPanelV::PeakPointerShown() const {
  return FPointer.PeakMode != ppNone && FMeterStyle != TMeterStyle::LedBar;
}

void TMeterPanelV::PointerAt(int Y, TPoint (&Corners)[3]) const {
  const int hp = FHalfHeight;
  const int x = FDrawn.Strip.Left - 2;
  // The tip lies 8 pixels right of the strip, and the base 2 pixels left of it spans twice
  // FHalfHeight.
  Corners[0] = {FDrawn.Strip.Right + 8, Y};
  Corners[1] = {x, Y - hp};
  Corners[2] = {x, Y + hp};
}

void TMeterPanelV::PeakAt(int Y, TPoint (&Corners)[3]) const {
  const int hp = FHalfHeight;
  const int x = FDrawn.Face.Right - 2;
  // The tip points left into the face, and the base stands 2 pixels inside the face's right edge.
  Corners[0] = {x - hp, Y};
  Corners[1] = {x, Y - hp};
  Corners[2] = {x, Y + hp};
}

void TMeterPanelV::DrawMovingParts(TCanvas& Work) {
  const TCanvasSaver keep(Work, cpBrush);
  // A readout's cells are often recomposed on their own, away from every moving part.
  const TRect clip = Work.ClipRect();
  TRect overlap;
  TPoint corners[3];
  // The peak is drawn first, so the pointer covers it where they overlap. Each triangle is drawn
  // only if its box meets the clip.
  if (PeakPointerShown()) {
    PeakAt(FPeakPos, corners);
    if (IntersectRect(overlap, PolygonBox(corners), clip)) {
      Work.Brush()->SetColor(FColPeakPtr);
      Work.Polygon(corners);
    }
  }
  if (PointerShown()) {
    PointerAt(FPointerPos, corners);
    if (IntersectRect(overlap, PolygonBox(corners), clip)) {
      Work.Brush()->SetColor(FColPointer);
      Work.Polygon(corners);
    }
  }
  if (FMeterStyle == TMeterStyle::LedBar) DrawLedColumn(Work);
  if (FMeterStyle == TMeterStyle::BarGraph) DrawZoneBar(Work);
}

TRect TMeterPanelV::BarRows(int Top, int Bottom) const {
  // Works for either order of rows. It adds the bar's one-pixel frame at the sides, one row above
  // and two rows below.
  return TRect{FDrawn.Bar.Left - 1, std::min(Top, Bottom) - 1, FDrawn.Bar.Right + 1,
               std::max(Top, Bottom) + 2};
}

// The column's LEDs change where the pointer's row passed their lower edge and where the peak
// left or entered one; the bar's zones change between the pointer's old and new rows.
TRect TMeterPanelV::MovedArea(int OldPointer, int OldPeak) const {
  TRect area = TrianglesMoved(OldPointer, OldPeak, PointerShown(), PeakPointerShown());
  if (FMeterStyle == TMeterStyle::BarGraph && OldPointer != FPointerPos) {
    UnionRect(area, area, BarRows(OldPointer, FPointerPos));
  }
  if (FMeterStyle == TMeterStyle::LedBar) {
    // One LED's height and a row to spare.
    const int led = (FDrawn.Bar.Bottom - FDrawn.Bar.Top) / std::max(FLedZahl, 1) + 2;
    if (OldPointer != FPointerPos) {
      UnionRect(
          area, area,
          BarRows(std::min(OldPointer, FPointerPos) - led, std::max(OldPointer, FPointerPos)));
    }
    if (FPointer.PeakMode != ppNone && OldPeak != FPeakPos) {
      // Both the LED the peak left and the one it entered are redrawn, one LED's height each way.
      UnionRect(area, area, BarRows(OldPeak - led, OldPeak + led));
      UnionRect(area, area, BarRows(FPeakPos - led, FPeakPos + led));
    }
  }
  return area;
}

// LEDs are counted up from the bar's bottom. Their tops are rounded from hb/count*j, so the
// remainder is spread: for hb=100 and count=3, the tops are 33, 67 and 100 above the bottom.
template <class F>
void TMeterPanelV::ForEachLed(const TRect& Clip, F&& Led) const {
  const int hb = FDrawn.Bar.Bottom - FDrawn.Bar.Top;
  const int count = std::max(FLedZahl, 1);
  const bool peak = FPointer.PeakMode != ppNone;
  int lower = FDrawn.Bar.Bottom;
  for (int j = 1; j <= count; ++j) {
    // Once the next LED lies wholly above the clip, so do all the rest.
    if (hb >= 0 && lower <= Clip.Top) break;
    const int top = FDrawn.Bar.Bottom - static_cast<int>(Round(double(hb) / count * j));
    if (std::max(top, lower) <= Clip.Top || std::min(top, lower) >= Clip.Bottom) {
      lower = top;
      continue;
    }
    // The colour follows the LED's lower edge. At or above YMid it is Max, at or above YMin it is
    // Mid, and otherwise Min; smaller rows are higher.
    const TColor colour = lower <= FDrawn.YMid ? FColMax : lower <= FDrawn.YMin ? FColMid : FColMin;
    // An LED is lit when the pointer row is at or above its lower edge, or when the peak row falls
    // inside it.
    const bool lit = FPointerPos <= lower || (peak && top <= FPeakPos && FPeakPos < lower);
    Led(top, lower, colour, lit);
    lower = top;
  }
}

void TMeterPanelV::DrawLeds(TCanvas& Canvas, int Dx, int Dy, int Lit) const {
  const TCanvasSaver keep(Canvas, cpPen | cpBrush);
  Canvas.Pen()->SetStyle(psSolid);
  Canvas.Pen()->SetWidth(1);
  Canvas.Pen()->SetColor(0x808080);
  TRect clip = Canvas.ClipRect();
  // Dx and Dy shift the drawing into another canvas. The clip is shifted back into control
  // coordinates so ForEachLed tests the same rows.
  OffsetRect(clip, -Dx, -Dy);
  ForEachLed(clip, [&](int top, int lower, TColor colour, bool lit) {
    // A Lit of -1 keeps each LED's real state, 1 forces every LED lit, and 0 forces every LED
    // dimmed.
    if (Lit >= 0) lit = Lit == 1;
    Canvas.Brush()->SetColor(lit ? colour : Dimmed(colour));
    Canvas.Rectangle(FDrawn.Bar.Left + Dx, top + Dy, FDrawn.Bar.Right + Dx, lower + Dy);
  });
}

bool TMeterPanelV::LedImagesReady() {
  const TRect& bar = FDrawn.Bar;
  const int w = bar.Right - bar.Left, h = bar.Bottom - bar.Top;
  // An empty bar returns false, so DrawLedColumn draws the LEDs directly instead.
  if (w <= 0 || h <= 0) return false;
  TLedImages& k = FLedImages;
  if (k.Lit && k.Bar == bar && k.Count == FLedZahl && k.YMid == FDrawn.YMid &&
      k.YMin == FDrawn.YMin && k.Min == FColMin && k.Mid == FColMid && k.Max == FColMax &&
      k.And == FColAnd)
    return true;
  // Two bar-sized images are made, one all lit and one all dimmed, drawn from the bar's corner as
  // the origin.
  k = TLedImages{bar,
                 FLedZahl,
                 FDrawn.YMid,
                 FDrawn.YMin,
                 FColMin,
                 FColMid,
                 FColMax,
                 FColAnd,
                 std::make_unique<TBitmap>(),
                 std::make_unique<TBitmap>()};
  for (TBitmap* image : {k.Lit.get(), k.Dim.get()}) {
    image->SetSize(w, h);
    // As a composition draws them (BeginCompose).
    image->Canvas()->Pen()->SetMode(pmCopy);
    image->Canvas()->Brush()->SetStyle(bsSolid);
    DrawLeds(*image->Canvas(), -bar.Left, -bar.Top, image == k.Lit.get() ? 1 : 0);
  }
  return true;
}

void TMeterPanelV::DrawLedColumn(TCanvas& Work) {
  const int hb = FDrawn.Bar.Bottom - FDrawn.Bar.Top;
  // Only the LEDs in the area being recomposed: none when it lies above or below the column,
  // else from the bottom up to the first one above it.
  const TRect clip = Work.ClipRect();
  if (hb >= 0 && (clip.Bottom <= FDrawn.Bar.Top || clip.Top >= FDrawn.Bar.Bottom)) return;
  // Scanline copying needs WorkBitmap, so any other canvas gets the LEDs drawn directly.
  if (&Work != WorkBitmap->Canvas() || !LedImagesReady()) {
    DrawLeds(Work, 0, 0, -1);
    return;
  }
  TBitmap& work = *WorkBitmap;
  const TRect& bar = FDrawn.Bar;
  // Columns are clipped to the bar, the clip and the bitmap, so the copies below stay inside both
  // bitmaps.
  const int left = std::max({bar.Left, clip.Left, 0});
  const int right = std::min({bar.Right, clip.Right, work.Width()});
  if (left >= right) return;
  ForEachLed(clip, [&](int top, int lower, TColor, bool lit) {
    const TBitmap& from = lit ? *FLedImages.Lit : *FLedImages.Dim;
    const int first = std::max({top, clip.Top, 0}),
              last = std::min({lower, clip.Bottom, work.Height()});
    // The images start at the bar's corner, so their rows and columns are offset by bar.Top and
    // bar.Left.
    for (int y = first; y < last; ++y)
      std::copy_n(from.ScanLine(y - bar.Top) + (left - bar.Left), right - left,
                  work.ScanLine(y) + left);
  });
}

void TMeterPanelV::DrawZoneBar(TCanvas& Work) const {
  const struct {
    int top, bottom;
    TColor colour;
  } zones[3] = {{FDrawn.YMin, FDrawn.Bar.Bottom, FColMin},
                {FDrawn.YMid, FDrawn.YMin, FColMid},
                {FDrawn.Bar.Top, FDrawn.YMid, FColMax}};
  const TCanvasSaver keep(Work, cpBrush);
  for (const auto& z : zones) {
    if (z.bottom <= z.top) continue;
    // Within each zone, rows below the pointer are lit and rows above it are dimmed. For a zone
    // spanning rows 200..300, a pointer at 250 dims 200..250 and lights 250..300. A pointer at 100
    // lights the whole zone.
    const int lit_top = std::clamp(FPointerPos, z.top, z.bottom);
    Work.Brush()->SetColor(Dimmed(z.colour));
    Work.FillRect(Rect(FDrawn.Bar.Left, z.top, FDrawn.Bar.Right, lit_top));
    Work.Brush()->SetColor(z.colour);
    Work.FillRect(Rect(FDrawn.Bar.Left, lit_top, FDrawn.Bar.Right, z.bottom));
  }
}
