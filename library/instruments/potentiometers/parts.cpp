/*
 * Shared drawing and value pieces for the potentiometer controls. TRotaryPlane maps dial units
 * onto the control's pixels through LayoutSquareDial, and the knob, scale arc and label helpers
 * place their shapes in those units: 400 and 600 for the knob, 670 for the arc and 760 for the
 * ticks. The arc helpers convert between values and angles on a 270-degree sweep that starts 135
 * degrees before straight up, and feed presses and drags into a TDragModel. Most helpers save and
 * restore the canvas settings they change; FillOutlined leaves its pen and brush set.
 */
#include "library/instruments/potentiometers/parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "library/foundation/helpers.h"
#include "library/foundation/scaledraw.h"
#include "library/foundation/squaredial.h"
#include "library/foundation/store.h"
#include "library/instruments/common/dragmodel.h"
#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

// Turning the point straight up by -135 degrees puts it at the arc's start.
constexpr double kToArcStart = -135;

int FontSizeFor(double Factor, int Pixels) {
  // Clamped in 64 bits before narrowing. For example, a factor of 1.4 over 20 pixels gives 29.
  return static_cast<int>(std::clamp<int64_t>(Round(Factor * Pixels) + 1, 7, 1000));
}

}  // namespace

// ---- Plane ----

bool TRotaryPlane::Setup(TRect Area, int Width, int Height) {
  // The map is cleared before layout and again on failure, so a failed Setup leaves no partial
  // mapping.
  Map = {};
  if (LayoutSquareDial(Map, Area, Width, Height) == 0) {
    Map = {};
    return false;
  }
  Centre = MapPoint(0, 0);
  return true;
}

// Takes the absolute value, so the direction of the y axis does not matter.
int TRotaryPlane::Pixels(int Units) const { return std::abs(MapPoint(0, Units).Y - Centre.Y); }

TRect RotaryPresetRect(const TRect& Inner) {
  // Height is a tenth of the inner rectangle, at least 11; width is a sixth, at least 12. An inner
  // rectangle of 120 by 100 gives a 20-by-11 button.
  return Rect(Inner.Left, Inner.Bottom - std::max(Inner.Height() / 10, 11),
              Inner.Left + std::max(Inner.Width() / 6, 12), Inner.Bottom);
}

// ---- Drawing pieces ----

void FillOutlined(TCanvas& C, const TRect& R, TColor Colour) {
  TPen* pen = C.Pen();
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  pen->SetColor(clBlack);
  C.Brush()->SetStyle(bsSolid);
  C.Brush()->SetColor(Colour);
  C.Rectangle(R);
}

void DrawPresetFace(TCanvas& C, const TRect& R, TColor Colour, bool Down) {
  const TCanvasSaver keep(C, cpPen | cpBrush);
  TRect inner = DrawButtonFace(&C, R, 1, bsNew, false, Down, false);
  // The coloured square sits 2 pixels inside the face that DrawButtonFace returns.
  InflateRect(inner, -2, -2);
  FillOutlined(C, inner, Colour);
}

void DrawCaptionText(TCanvas& C, const TRect& Box, const TFont* Font, const std::string& Caption,
                     TColor Colour) {
  const TCanvasSaver keep(C, cpFont | cpBrush);
  C.SetFont(Font);
  // The font is fitted before measuring, so the centring uses the fitted width.
  FitFontToRect(C, Box, Caption);
  C.Brush()->SetStyle(bsSolid);
  C.Brush()->SetColor(clSilver);
  C.FillRect(Box);
  C.Brush()->SetStyle(bsClear);
  C.Font()->SetColor(Colour);
  C.TextRect(Box, Box.Left + (Box.Width() - C.TextWidth(Caption)) / 2, Box.Top - 2, Caption);
}

void DrawBevelFrame(TCanvas& C, TRect& Box, TPanelBevel Bevel) {
  const TCanvasSaver keep(C, cpPen);
  // Any bevel other than raised or lowered draws nothing and leaves Box unchanged.
  if (Bevel == bvRaised) Frame3D(&C, Box, clWhite, clGray, 1);
  if (Bevel == bvLowered) Frame3D(&C, Box, clGray, clWhite, 1);
}

std::string Cut10(const std::string& S) { return S.substr(0, 10); }

bool StoreValue(double& Value, double V, bool Reading, const TScaleRange& Range) {
  if (DropOrStoreRead(Value, V, Reading)) return false;
  // The value is clamped by Within, which favours Start on an inverted range, and stored only when
  // it changes.
  return StoreChanged(Value, Within(V, Range.Start, Range.End));
}

// ---- The value on the arc ----

namespace {

// A drag may turn the value by at most this much between two points.
constexpr double kArcJumpLimit = 45;

}  // namespace

double ArcPointerAngle(const TScaleRange& Range, double Value) {
  // The negated comparison also returns 0 when either end is NaN. For 0..100, a value of 50 gives
  // 135.
  if (!(Range.End > Range.Start)) return 0;
  return std::clamp(270 * (Value - Range.Start) / (Range.End - Range.Start), 0.0, 270.0);
}

void PressArcValue(TDragModel& Drag, const TScaleRange& Range, double U) {
  Drag.Press(ArcValue(Range.Start, Range.End, U));
}

void DragArcValue(TDragModel& Drag, const TScaleRange& Range, double Value, double LastAngle,
                  double Angle) {
  const bool at_start = Value == Range.Start, at_end = Value == Range.End;
  // ArcMoveTaken decides from the jump limit and whether the value sits at an end; a refused move
  // leaves the value unchanged.
  if (!ArcMoveTaken(LastAngle, at_start, at_end, Angle, kArcJumpLimit)) return;
  Drag.Move(
      Within(ArcValue(Range.Start, Range.End, ArcAngle(Angle, false)), Range.Start, Range.End));
}

int RotaryLabelDecimals(double Start, double End) {
  const double r = End - Start;
  // For example, 0..2 gives 2 decimals, 0..10 gives 1, and 0..50 gives 0.
  if (r < 3) return 2;
  if (r <= 10) return 1;
  return 0;
}

TPoint ArcStartPoint(const TRotaryPlane& P, int Radius) {
  return RotatePoint(P.Centre, P.MapPoint(0, Radius), kToArcStart);
}

TLabelPlace ArcStartLabel(const TRotaryPlane& P, int Radius, double Beyond, int Width, int Height) {
  const TPoint end = P.MapPoint(0, Radius);
  // The label's centre is raised Beyond pixels above the radius point before the whole box is
  // turned.
  const int centre_y = end.Y - static_cast<int>(Round(Beyond));
  TLabelPlace place;
  place.Pivot = {P.Centre.X - Width / 2, P.Centre.Y - Height / 2};
  place.Corner = RotatePoint(place.Pivot, {end.X - Width / 2, centre_y - Height / 2}, kToArcStart);
  return place;
}

void SetRotaryLabelFont(TCanvas& C, const TRotaryPlane& P, bool FontAutom) {
  if (FontAutom) C.Font()->SetSize(FontSizeFor(1.4, P.Pixels(90)));
}

int DrawRotaryScale(TCanvas& C, const TRotaryPlane& P, const TScaleRange& Range, int ScalaPart,
                    TColor ColScala, bool FontAutom) {
  const TCanvasSaver keep(C, cpPen | cpBrush | cpFont);
  C.Brush()->SetStyle(bsClear);
  TPen* pen = C.Pen();
  pen->SetColor(ColScala);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  const TRect box = Box(P.MapPoint(-670, 670), P.MapPoint(670, -670));
  const TPoint from = P.MapPoint(670, -670), to = P.MapPoint(-670, -670);
  C.Arc(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X, to.Y);

  SetRotaryLabelFont(C, P, FontAutom);
  const int width = ScaleTextWidth(C, Range.Start, Range.End) + 1;
  const int height = std::abs(C.Font()->Height());
  // Labels are centred 0.8 of a font height beyond the tick ends at radius 760.
  const TLabelPlace label = ArcStartLabel(P, 760, 0.8 * height, width, height);

  TDialScaleLayout layout;
  layout.Pivot = P.Centre;
  layout.T1 = ArcStartPoint(P, 670);
  layout.T2 = ArcStartPoint(P, 760);
  layout.LogMinor = layout.T2;
  layout.L0 = label.Corner;
  layout.C = label.Pivot;
  layout.LabelWidth = width;
  layout.AngleOffset = 0;
  // The 270-degree sweep matches the 0..270 range of ArcPointerAngle.
  layout.SignedSweep = 270;
  pen->SetWidth(2);
  // A thin tick half a division further: two parts per division.
  DrawLinearDialScale(C, layout, Range, ScalaPart, 2, RotaryLabelDecimals(Range.Start, Range.End),
                      height, nullptr);
  return height;
}

void ShrinkFontUntil(TCanvas& C, const std::function<bool()>& Fits) {
  constexpr int kSmallest = 7;
  while (C.Font()->Size() > kSmallest && !Fits()) C.Font()->SetSize(C.Font()->Size() - 1);
}

// For example, 4 pixels at radius 40 give a size of 15.
int SelectorLabelFontSize(const TRotaryPlane& P) { return FontSizeFor(3.5, P.Pixels(40)); }

void DrawKnob(TCanvas& C, const TRotaryPlane& P, TColor ColButton, TColor ColLight, TColor ColShade,
              TColor Outline) {
  const TCanvasSaver keep(C, cpPen | cpBrush);
  const TRect rim = Box(P.MapPoint(-600, 600), P.MapPoint(600, -600));
  auto pie = [&](TColor Colour, TPoint From, TPoint To) {
    C.Brush()->SetColor(Colour);
    C.Pie(rim.Left, rim.Top, rim.Right, rim.Bottom, From.X, From.Y, To.X, To.Y);
  };
  C.Pen()->SetMode(pmCopy);
  C.Pen()->SetStyle(psClear);
  C.Brush()->SetStyle(bsSolid);
  const TPoint upper_right = P.MapPoint(600, 600), lower_left = P.MapPoint(-600, -600);
  // The light and button halves split along the diagonal. The shade pie, built from points further
  // out, is painted over them. A clear pen keeps the rim unoutlined.
  pie(ColLight, upper_right, lower_left);
  pie(ColButton, lower_left, upper_right);
  pie(ColShade, P.MapPoint(-600, -1100), P.MapPoint(1100, 600));
  C.Pen()->SetStyle(psSolid);
  C.Pen()->SetWidth(1);
  C.Pen()->SetColor(Outline);
  C.Brush()->SetColor(ColButton);
  // The face, radius 400, is drawn last, with an outline, over the centre of the rim.
  C.Ellipse(Box(P.MapPoint(-400, 400), P.MapPoint(400, -400)));
}
