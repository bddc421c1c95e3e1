// TCurveSynth: painting. Frame, bands, scales and readouts go to the control's image; the plot is
// composed in its own bitmap (grid, curves, XOR cross-hairs) and copied to its place.

#include <algorithm>
#include <cmath>

#include "library/foundation/helpers.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/msgbox.h"
#include "platform/graphics/draw_helpers.h"
#include "programs/common/engineering.h"
#include "programs/curves/curvesynth.h"

namespace {

// Posted to the component by a curve that failed while painting; WParam is the channel.
constexpr uint32_t kCurveErrorMessage = WM_USER + 0x43;

// Lines and squares further out than this are left out.
constexpr int kPixelLimit = 31999;

// Number of points that ComputeCurve makes for a spline or a Bezier curve; it stores them as
// ComputedCount.
constexpr int kSplinePoints = 64;
constexpr int kBezierPoints = 40;
// A readout's value text is cut to this many characters before " abs" or " rel" is added.
constexpr int kReadoutLength = 20;

// Also catches the INT_MAX and INT_MIN that ToPixel returns for values it cannot map, so those
// points and segments are left out.
bool Drawable(TPoint P) {
  return P.X >= -kPixelLimit && P.X <= kPixelLimit && P.Y >= -kPixelLimit && P.Y <= kPixelLimit;
}

void Line(TCanvas& C, TPoint A, TPoint B) {
  C.MoveTo(A.X, A.Y);
  C.LineTo(B.X, B.Y);
}

}  // namespace

void TCurveSynth::ForcePaint() { Repaint(); }

// Order matters: the layout and the bitmap size come before the axes, and FPainted is set before
// DrawCaption, DrawScales, RedrawPlot and DrawReadouts, each of which returns at once while it is
// false.
void TCurveSynth::Paint() {
  TRahmen::Paint();
  // Ranges are brought up to date here only before the first paint.
  if (!FPainted) UpdateRanges();
  // The layout is computed again on every paint from the current inner rectangle and height, so a
  // resize takes effect here.
  FLayout = LayoutCurve(InnerRect, Height());
  TCanvas& c = *Canvas();
  c.SetFont(Font());
  c.Brush()->SetColor(clBlack);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmCopy);
  TRect plot_frame = FLayout.Plot;
  InflateRect(plot_frame, 2, 2);
  Frame3D(&c, plot_frame, TColor(0x808080), TColor(0xE6E6E6), 2);

  // A control too small for a plot still gets a one-pixel bitmap: nothing divides by zero.
  FPlotBitmap->SetSize(std::max(FLayout.Plot.Width(), 1), std::max(FLayout.Plot.Height(), 1));
  MakeAxes();
  FPainted = true;

  TRect caption_box = FLayout.CaptionBox;
  Frame3D(&c, caption_box, TColor(0x808080), clWhite, 1);
  DrawCaption();
  // The maker mark is drawn against the right end of the caption band.
  DrawMakerMark(c, FLayout.CaptionBand.Right - MakerMarkWidth(c), FLayout.CaptionBand.Top);
  // The scale labels drawn next are transparent.
  c.Brush()->SetStyle(bsClear);

  DrawScales();
  RedrawPlot();
  DrawReadouts();
}

void TCurveSynth::DrawCaption() {
  // Before the first paint there is no layout to draw into.
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  TRect box = FLayout.CaptionBox;
  InflateRect(box, -1, -1);
  // A control too small for a caption box gets no caption.
  if (IsRectEmpty(box)) return;
  c.Brush()->SetColor(FCaptBackCol);
  c.FillRect(box);
  // The canvas font is set to bold for the caption and its style restored at the end, so the later
  // scale texts keep theirs.
  const TFontStyles style = c.Font()->Style();
  c.Font()->SetStyle({fsBold});
  FitFontToRect(c, box, FCaption.str());
  c.Font()->SetColor(FCaptionCol);
  const TSize extent = c.TextExtent(FCaption.str());
  c.Brush()->SetStyle(bsClear);
  // Centres the caption in the box; TextRect clips whatever does not fit.
  c.TextRect(box, box.Left + (box.Width() - extent.cx) / 2,
             box.Top + (box.Height() - extent.cy) / 2, FCaption.str());
  c.Font()->SetStyle(style);
}

void TCurveSynth::DrawScales() {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  const TRect& plot = FLayout.Plot;
  const int t = FLayout.Tick;
  const int w = FAxisX.Pixels, h = FAxisY.Pixels;
  c.Pen()->SetColor(clBlack);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Brush()->SetColor(ColBgnd());
  c.Font()->SetSize(std::max(FLayout.FontSize, 1));
  // Vertical offset that centres a y label on its tick: half the font height plus 2 pixels.
  const int half_height = std::abs(c.Font()->Height()) / 2 + 2;
  // Unit names are bold and in the axis colour; afterwards the font goes back to plain black for
  // the scale labels.
  auto unit_text = [&](int x, int y, const std::string& text, TColor colour, bool right_align) {
    c.Font()->SetStyle({fsBold});
    c.Font()->SetColor(colour);
    c.TextOut(right_align ? x - c.TextWidth(text) : x, y, text);
    c.Font()->SetStyle({});
    c.Font()->SetColor(clBlack);
  };
  // Width of a typical decade label, used to centre decade labels under their ticks and to set
  // them left of the y axis.
  const int power_width = c.TextWidth("103");

  // x axis
  if (!FNonLinearX) {
    const TLinearScale s =
        LinearScaleLabels(FUnitNameX.str(), FWorkLinStartX, FWorkLinEndX, FScalaPartX);
    unit_text(plot.Right, FLayout.ReadoutRow, s.UnitText, FUnitColX, true);
    for (int i = 0; i <= FScalaPartX; ++i) {
      // With 400 pixels in 4 parts the ticks sit at 0, 100, 200, 300 and 400 from the plot's left
      // edge. The last label is right-aligned to 4 pixels past the plot and not centred, so it
      // stays in the control.
      const int px = w * i / FScalaPartX + plot.Left;
      Line(c, {px, plot.Bottom + t}, {px, plot.Bottom});
      const std::string& text = s.Labels[size_t(i)];
      const int tw = c.TextWidth(text);
      c.TextOut(i == FScalaPartX ? plot.Right + 4 - tw : px - tw / 2, plot.Bottom + t, text);
    }
  } else {
    unit_text(plot.Right, FLayout.ReadoutRow, FUnitNameX.str(), FUnitColX, true);
    const std::vector<double> decades = LogDecades(FLogStartX, FLogEndX);
    for (size_t k = 0; k < decades.size(); ++k) {
      const int px = FAxisX.ToPixel(decades[k]) + plot.Left;
      Line(c, {px, plot.Bottom + t}, {px, plot.Bottom});
      // The last label ends left of its tick with two blank columns between, measured by its
      // own exponent ("10" with a raised "-2" is wider than the "103" the others are placed by).
      const int x = k + 1 == decades.size() ? px - PowerOfTenWidth(c, decades[k]) - 2
                                            : px - power_width / 2 - 1;
      DrawPowerOfTen(x, plot.Bottom + t, c, decades[k]);
    }
  }

  // y axis
  const int unit_y = plot.Top - 3 * t;
  if (!FNonLinearY) {
    const TLinearScale s =
        LinearScaleLabels(FUnitNameY.str(), FWorkLinEndY, FWorkLinStartY, FScalaPartY);
    unit_text(10, unit_y, s.UnitText, FUnitColY, false);
    for (int i = 0; i <= FScalaPartY; ++i) {
      const int py = h * i / FScalaPartY + plot.Top;
      Line(c, {plot.Left - t, py}, {plot.Left, py});
      const std::string& text = s.Labels[size_t(i)];
      c.TextOut(plot.Left - c.TextWidth(text) - t - 2, py - half_height, text);
    }
  } else {
    unit_text(10, unit_y, FUnitNameY.str(), FUnitColY, false);
    for (double s : LogDecades(FLogStartY, FLogEndY)) {
      const int py = FAxisY.ToPixel(s) + plot.Top;
      Line(c, {plot.Left - t, py}, {plot.Left, py});
      DrawPowerOfTen(plot.Left - t - power_width - 1, py - half_height, c, s);
    }
  }

  // The readout frames are drawn on each paint; DrawReadouts only fills in their texts.
  for (TRect box : FLayout.Readouts) Frame3D(&c, box, TColor(0x808080), clWhite, 1);
}

void TCurveSynth::DrawGrid(TCanvas& C) {
  const int w = FAxisX.Pixels, h = FAxisY.Pixels;
  // Grid lines reach one pixel past the axis length, onto the plot bitmap's last row or column.
  auto column = [&](int x) { Line(C, {x, 0}, {x, h + 1}); };
  auto row = [&](int y) { Line(C, {0, y}, {w + 1, y}); };
  auto log_lines = [&](const TCurveAxis& axis, double start, double end, int parts,
                       const std::function<void(int)>& line) {
    const std::vector<double> decades = LogDecades(start, end);
    // Each decade except the last gets its own line plus parts - 1 lines at 10 / parts steps: with
    // 5 parts the decade starting at 1 gets lines at 1, 2, 4, 6 and 8.
    for (size_t k = 0; k + 1 < decades.size(); ++k) {
      const double s = decades[k];
      line(axis.ToPixel(s));
      if (parts >= 2) {
        for (int o = 1; o < parts; ++o) line(axis.ToPixel(10.0 / parts * s * o));
      }
    }
  };
  if (!FNonLinearX) {
    for (int d = 1; d < FScalaPartX; ++d) column(d * w / FScalaPartX);
  } else {
    log_lines(FAxisX, FLogStartX, FLogEndX, FScalaPartX, column);
  }
  if (!FNonLinearY) {
    for (int d = 1; d < FScalaPartY; ++d) row(d * h / FScalaPartY);
  } else {
    log_lines(FAxisY, FLogStartY, FLogEndY, FScalaPartY, row);
  }
  // The zero lines are drawn after the grid in their own colour, so they lie on top of it.
  C.Pen()->SetColor(FColZeroLine);
  if (const auto x = ZeroLinePixel(FAxisX, Width())) column(*x);
  if (const auto y = ZeroLinePixel(FAxisY, Height())) row(*y);
}

void TCurveSynth::RedrawPlot() {
  if (!FPainted) return;
  TCanvas& c = *FPlotBitmap->Canvas();
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetWidth(1);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetColor(FColGrid);
  c.Brush()->SetColor(FColDisplay);
  // Clears the whole bitmap to the display colour before the grid and the curves.
  c.FillRect(Rect(0, 0, FPlotBitmap->Width(), FPlotBitmap->Height()));
  DrawGrid(c);
  for (int ch = 1; ch <= kCurveChannels; ++ch) {
    if (Chan(ch).Vis) DrawChanCurve(c, ch);
  }
  CopyPlotToScreen();
  // The fresh copy holds no cross-hairs. Marking both as absent lets DrawPointer and DrawMarker
  // draw them again instead of returning because their pixels look unchanged.
  FPointerPix = FMarkerPix = TPoint{-1, -1};
  DrawPointer();
  DrawMarker();
  // onRefresh fires after each complete redraw of the plot.
  if (onRefresh) onRefresh(this);
}

bool TCurveSynth::ComputeCurve(int Ch) {
  TCurveChannel& p = FPoints[Ch];
  // The flag is cleared before computing, so later calls return true without work until the flag
  // is set again; an earlier failure has already left ComputedCount at 0.
  if (!p.Recompute) return true;
  p.Recompute = false;
  const int n = std::min(p.Count, kMaxCurvePoints);
  // The input span covers the whole point array; n says how many of its points are in use.
  const std::span<const TCurvePoint> points(p.Points.data(), size_t(kMaxCurvePoints));
  const std::span<TCurvePoint> out(p.Computed);
  if (Chan(Ch).Typ == ipSpline) {
    SplineCurve(points, 1, n, kSplinePoints, out);
    p.ComputedCount = kSplinePoints;
  } else {
    BezierCurve(points, n, kBezierPoints, out);
    p.ComputedCount = kBezierPoints;
  }
  // A failed curve is drawn as none until its points change: the one computed before belongs to
  // other points.
  if (MathError != 0) p.ComputedCount = 0;
  return MathError == 0;
}

// Draws each point in the log range as a 6 x 6 square in the channel colour with a black edge,
// then the curve in the channel colour.
void TCurveSynth::DrawChanCurve(TCanvas& C, int Ch) {
  const TCurveChannel& p = FPoints[Ch];
  const int n = std::min(p.Count, kMaxCurvePoints);
  C.Pen()->SetColor(clBlack);
  C.Pen()->SetWidth(1);
  C.Brush()->SetColor(Chan(Ch).Col);
  for (int i = 0; i < n; ++i) {
    const TCurvePoint& pt = p.Points[size_t(i)];
    if (!PointInLogRange(pt.X, pt.Y)) continue;
    const TPoint px = ValueToPixel(pt.X, pt.Y);
    if (Drawable(px)) C.Rectangle(px.X - 3, px.Y - 3, px.X + 3, px.Y + 3);
  }
  C.Pen()->SetColor(Chan(Ch).Col);

  auto polyline = [&](const TCurvePoint* pts, int count, bool check_range) {
    for (int i = 0; i + 1 < count; ++i) {
      const TCurvePoint &a = pts[i], &b = pts[i + 1];
      // Only linear segments are checked against the log range; a segment with either end outside
      // it is skipped. Computed curves are drawn as they come.
      if (check_range && !(PointInLogRange(a.X, a.Y) && PointInLogRange(b.X, b.Y))) continue;
      const TPoint pa = ValueToPixel(a.X, a.Y), pb = ValueToPixel(b.X, b.Y);
      if (Drawable(pa) && Drawable(pb)) Line(C, pa, pb);
    }
  };
  if (Chan(Ch).Typ == ipLinear) {
    polyline(p.Points.data(), n, true);
    return;
  }
  // A curve that cannot be computed is reported and nothing more of it is drawn.
  if (!ComputeCurve(Ch)) {
    ReportCurveError(Ch);
    return;
  }
  polyline(p.Computed.data(), p.ComputedCount, false);
}

void TCurveSynth::ReportCurveError(int Ch) {
  ReleaseMouse();
  // The channel's own error event, where one is set, takes the place of the message; without
  // either, the failure goes unreported.
  if (TNotifyEvent& event = ChanErrEvent(Ch)) {
    event(this);
  } else if (FShowError) {
    // The message box would paint and wait inside Paint: it comes after the paint instead.
    PostMessage(Handle(), kCurveErrorMessage, Ch, 0);
  }
}

void TCurveSynth::WndProc(TMessage& Message) {
  if (Message.Msg == kCurveErrorMessage) {
    // Shows, for example, "Chan2: illegal point" for channel 2, in the language EnglishTexts
    // selects.
    ShowMessage("Chan" + std::to_string(Message.WParam) +
                (EnglishTexts ? ": illegal point" : ": illegaler Punkt"));
    return;
  }
  // Losing the focus releases the mouse as well.
  if (Message.Msg == WM_KILLFOCUS) ReleaseMouse();
  TRahmen::WndProc(Message);
}

void TCurveSynth::CopyPlotToScreen() {
  const TRect& plot = FLayout.Plot;
  // The bitmap has the plot's size, so this copies pixel for pixel; only a plot under one pixel
  // gets the 1 x 1 bitmap stretched.
  Canvas()->CopyRect(plot, FPlotBitmap->Canvas(),
                     Rect(0, 0, FPlotBitmap->Width(), FPlotBitmap->Height()));
}

// --- Cross-hairs ---

void TCurveSynth::DrawCross(TColor Col, TPoint Old, TPoint New) {
  TCanvas& c = *FPlotBitmap->Canvas();
  // With pmNotXor, drawing the same line twice restores the pixels under it, so a cross moves by
  // drawing it at its old and its new place. Only a changed coordinate is drawn: from (10, 20) to
  // (10, 25) only rows 20 and 25 are drawn. A coordinate of -1 draws nothing.
  c.Pen()->SetMode(pmNotXor);
  c.Pen()->SetWidth(2);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetColor(Col);
  const int w = FAxisX.Pixels, h = FAxisY.Pixels;
  auto column = [&](int x) {
    if (x >= 0) Line(c, {x, 0}, {x, h + 1});
  };
  auto row = [&](int y) {
    if (y >= 0) Line(c, {0, y}, {w + 1, y});
  };
  if (Old.X != New.X) {
    column(Old.X);
    column(New.X);
  }
  if (Old.Y != New.Y) {
    row(Old.Y);
    row(New.Y);
  }
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetWidth(1);
}

namespace {

// A cross-hair pixel on the plot bitmap, or -1 where the value lies off it.
int CrossPixel(const TCurveAxis& Axis, double Value) {
  const int p = Axis.ToPixel(Value);
  // Pixels 0 to Pixels inclusive are on the bitmap; anything else, including the clamped INT_MAX
  // and INT_MIN, becomes -1.
  return p >= 0 && p <= Axis.Pixels ? p : -1;
}

}  // namespace

void TCurveSynth::DrawPointer() {
  if (!FPainted || FMouseFunct != TMouseFunc::mfMeas) return;
  // On a linear axis a pointer value outside the range, or one that is NaN, moves to the middle:
  // 0..200 puts it at 100.
  if (!FNonLinearX && !(FPointerPosX >= FWorkLinStartX && FPointerPosX <= FWorkLinEndX)) {
    FPointerPosX = FWorkLinStartX + (FWorkLinEndX - FWorkLinStartX) / 2;
  }
  if (!FNonLinearY && !(FPointerPosY >= FWorkLinStartY && FPointerPosY <= FWorkLinEndY)) {
    FPointerPosY = FWorkLinStartY + (FWorkLinEndY - FWorkLinStartY) / 2;
  }
  const TPoint at{CrossPixel(FAxisX, FPointerPosX), CrossPixel(FAxisY, FPointerPosY)};
  // An unchanged pixel needs no drawing and no copy.
  if (at == FPointerPix) return;
  DrawCross(FPointerCol, FPointerPix, at);
  FPointerPix = at;
  CopyPlotToScreen();
  if (FPositionShow) DrawReadouts();
}

void TCurveSynth::DrawMarker() {
  if (!FPainted || FMouseFunct != TMouseFunc::mfMeas) return;
  const bool x_out =
      !FNonLinearX && !(FMarkerPosX >= FWorkLinStartX && FMarkerPosX <= FWorkLinEndX);
  const bool y_out =
      !FNonLinearY && !(FMarkerPosY >= FWorkLinStartY && FMarkerPosY <= FWorkLinEndY);
  // With both values out of range the marker stays where it is.
  if (x_out && y_out) return;
  // An axis whose marker value left the range keeps its line where it is.
  const TPoint at{x_out ? FMarkerPix.X : CrossPixel(FAxisX, FMarkerPosX),
                  y_out ? FMarkerPix.Y : CrossPixel(FAxisY, FMarkerPosY)};
  if (at == FMarkerPix) return;
  DrawCross(FMarkerCol, FMarkerPix, at);
  FMarkerPix = at;
  CopyPlotToScreen();
  if (FPositionShow) DrawReadouts();
}

void TCurveSynth::SetMouseFunct(TMouseFunc Value) {
  if (FMouseFunct == Value) return;
  const bool measuring_before = FMouseFunct == TMouseFunc::mfMeas;
  FMouseFunct = Value;
  // Only a switch into or out of measuring changes the picture; between none and move nothing is
  // drawn.
  if (!FPainted || measuring_before == (Value == TMouseFunc::mfMeas)) return;
  if (measuring_before) {
    // Drawn again where they are, the cross-hairs disappear.
    DrawCross(FPointerCol, FPointerPix, {-1, -1});
    DrawCross(FMarkerCol, FMarkerPix, {-1, -1});
    FPointerPix = FMarkerPix = TPoint{-1, -1};
    CopyPlotToScreen();
    DrawReadouts();
  } else {
    // On entering measuring both pixels are -1, set when measuring was left or by the last plot
    // redraw, so both crosses are drawn afresh.
    DrawPointer();
    DrawMarker();
    DrawReadouts();
  }
}

// --- Readouts ---

void TCurveSynth::DrawReadouts() {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  c.Pen()->SetMode(pmCopy);
  c.Font()->SetSize(8);
  c.Font()->SetStyle({});
  c.Brush()->SetColor(clSilver);
  // While measuring, boxes 0 and 2 show x and boxes 1 and 3 show y: first the pointer's values
  // ("abs"), then the pointer minus the marker ("rel"). Otherwise the four boxes show the four
  // channel names.
  const bool measuring = FPositionShow && FMouseFunct == TMouseFunc::mfMeas;
  for (int i = 0; i < 4; ++i) {
    std::string text;
    TColor colour;
    if (measuring) {
      const bool is_x = i % 2 == 0;
      double v = is_x ? FPointerPosX : FPointerPosY;
      if (i >= 2) v -= is_x ? FMarkerPosX : FMarkerPosY;
      // Engineering decimals with trailing zeros dropped: an x difference of 0.00005 with unit
      // "Hz" reads "50.0uHz rel".
      text = FormatEngineering(is_x ? FUnitNameX.str() : FUnitNameY.str(), true, false, v)
                 .substr(0, kReadoutLength) +
             (i < 2 ? " abs" : " rel");
      colour = is_x ? FUnitColX : FUnitColY;
    } else {
      text = Chan(i + 1).Name;
      colour = Chan(i + 1).Col;
    }
    TRect box = FLayout.Readouts[size_t(i)];
    InflateRect(box, -1, -1);
    c.Font()->SetColor(colour);
    // TextRect clips the text to the box.
    c.TextRect(box, box.Left + 1, box.Top - 1, text);
  }
}
