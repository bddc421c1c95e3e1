/*
 * Geometry of the curve plot: it maps axis values to pixels and back, splits the control into
 * bands, plot, caption box and readout boxes, and supplies the texts and positions of the scale
 * labels. MakeCurveAxis builds a TCurveAxis, and ToPixel and FromPixel map through AxisTransform,
 * which works in log10 on logarithmic axes. LayoutCurve derives every rectangle from the inner
 * rectangle and the height. LinearScaleLabels, ZeroLinePixel and LogDecades feed the drawing of
 * scales and grid.
 */
#include "programs/curves/curvelayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "library/foundation/helpers.h"
#include "platform/base/numbers.h"
#include "platform/base/sysutils.h"
#include "programs/common/engineering.h"

namespace {

// On a log axis a value at or below zero maps to LogFloor, a tenth of the axis start, so it lands
// one decade below the start.
double AxisTransform(const TCurveAxis& A, double V) {
  if (!A.Log) return V;
  return Log10Safe(V > 0 ? V : A.LogFloor);
}

// Fixed-point with 3 significant digits and the magnitude's decimals; trailing zeros of two or
// more decimals go, but never the one right after the point.
std::string ScaleLabelText(double V) {
  // A label whose magnitude is under 0.01 prints as 0, so a step sum such as 1e-17 shows as "0"
  // and not as a tiny value.
  if (std::fabs(V) < 0.01) V = 0;
  const int decimals = MagnitudeDecimals(V);
  std::string s = FloatToStrF(V, ffFixed, 3, decimals);
  // Trailing zeros are dropped only for 2 or more decimals: 0.5 has 2 decimals, prints "0.50" and
  // becomes "0.5". The loop stops one character past the separator, so "0.00" keeps "0.0".
  if (decimals > 1 && s.find(DecimalSeparator) != std::string::npos) {
    const size_t point = s.find(DecimalSeparator);
    while (s.size() > point + 2 && s.back() == '0') s.pop_back();
  }
  return s;
}

}  // namespace

int TCurveAxis::ToPixel(double Value) const {
  const double o = AxisTransform(*this, Origin);
  const double f = AxisTransform(*this, Far);
  const double p = (AxisTransform(*this, Value) - o) * Pixels / (f - o);
  // An axis with Origin equal to Far divides by zero here. Such a non-finite result, or one beyond
  // int, becomes INT_MAX for positive values and INT_MIN otherwise.
  if (!std::isfinite(p) || std::fabs(p) > double(INT_MAX)) return Value > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(Round(p));
}

double TCurveAxis::FromPixel(double Pixel) const {
  // An axis without pixels maps every pixel to its origin, so nothing is divided by zero.
  if (Pixels <= 0) return Origin;
  if (!Log) return Origin + (Far - Origin) * Pixel / Pixels;
  const double o = AxisTransform(*this, Origin);
  const double f = AxisTransform(*this, Far);
  // Interpolates between the exponents and raises 10 to the result: on 0.1..1000 (exponents -1..3)
  // over 400 pixels, pixel 100 gives -1 + 0.25 * 4 = 0, which is the value 1.
  return PowerOfTen(o + Pixel / Pixels * (f - o));
}

TCurveAxis MakeCurveAxis(bool Log, double Start, double End, int Pixels, bool Reversed) {
  TCurveAxis a;
  a.Log = Log;
  // Pixel 0 is the origin. Reversed puts End there, for axes whose pixels grow against the values.
  a.Origin = Reversed ? End : Start;
  a.Far = Reversed ? Start : End;
  a.LogFloor = Start * 0.1;
  a.Pixels = Pixels;
  return a;
}

TCurveLayout LayoutCurve(const TRect& I, int Height) {
  TCurveLayout l;
  // Both bands grow with an eighth of the height within their limits: height 200 gives 25 and 30,
  // and height 400 gives 35 and 40.
  l.LeftBand = std::clamp(Height / 8, 25, 35);
  l.BottomBand = std::clamp(Height / 8, 30, 40);
  const int b = l.LeftBand, a = l.BottomBand;
  const int right = I.Right - 3;
  l.YBand = Rect(I.Left, I.Top, I.Left + b + 2, I.Bottom);
  l.XBand = Rect(I.Left + b + 2, I.Bottom - a + 2, right, I.Bottom);
  l.CaptionBand = Rect(I.Left + b + 2, I.Top, right, I.Top + 23);
  l.Plot = Rect(I.Left + b + 2, I.Top + 23, right, I.Bottom - a);
  InflateRect(l.Plot, -2, -2);  // the sunken frame around it
  l.Tick = b / 4;

  const int third = l.CaptionBand.Width() / 3;
  // The caption box is a third of the caption band wide and starts a third to the right of the
  // plot's left edge. Its right edge is set next, from its left edge.
  l.CaptionBox = Rect(l.Plot.Left + third, l.CaptionBand.Top + 1, 0, l.CaptionBand.Bottom - 4);
  l.CaptionBox.Right = l.CaptionBox.Left + third;

  // With a 30-pixel band: FontSize (28 * 26 / 100) is 7, font height -MulDiv(7, 96, 72) is -9, and
  // e is 11 after truncation. The readout row then sits 11 pixels above the bottom.
  l.FontSize = (a - 2) * 26 / 100;  // of the band before its top moves down
  const int font_height = -MulDiv(l.FontSize, 96, 72);
  const int e = std::abs(font_height * 13 / 10);
  l.ReadoutRow = I.Bottom - e;
  // Each readout box is a fifth of the inner width wide; the boxes are placed left to right with
  // one pixel between them.
  const int fifth = (I.Right - I.Left) / 5;
  int left = I.Left;
  for (TRect& box : l.Readouts) {
    box = Rect(left, l.ReadoutRow - 2, left + fifth, l.ReadoutRow - 2 + e + 1);
    left = box.Right + 1;
  }
  return l;
}

TLinearScale LinearScaleLabels(const std::string& UnitName, double Start, double End, int Parts) {
  TLinearScale s;
  const TAxisUnit unit = AxisUnitPrefix(UnitName, Start, End);
  s.UnitText = unit.Text;
  s.Factor = unit.Factor;
  const double span = End - Start;
  for (int i = 0; i <= Parts; ++i) {
    // Parts + 1 labels run evenly from Start to End, times the prefix factor: for 0..200 in 4
    // parts they are 0, 50, 100, 150 and 200 before the factor.
    s.Labels.push_back(ScaleLabelText((Start + i * span / Parts) * s.Factor));
  }
  return s;
}

std::optional<int> ZeroLinePixel(const TCurveAxis& Axis, int Limit) {
  if (Axis.Log) return std::nullopt;
  const int p = Axis.ToPixel(0);
  // The zero line counts only strictly inside the limit, at 1..Limit-1; on the edges it would lie
  // on the frame.
  if (p < 1 || p > Limit - 1) return std::nullopt;
  return p;
}

std::vector<double> LogDecades(double Start, double End) {
  std::vector<double> out;
  // The number of decades is rounded, and at most 21 values are produced: 0.1..1000 gives n = 4
  // and the values 0.1, 1, 10, 100, 1000.
  const int64_t n = Round(Log10Safe(End) - Log10Safe(Start));
  double s = Start;
  for (int64_t k = 0; k <= n && k <= 20; ++k) {
    out.push_back(s);
    s *= 10;
  }
  return out;
}
