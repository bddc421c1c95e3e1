// TArcMeter: the layout and dial of the meters whose arc lies beside a pivot near one edge.

#include <algorithm>
#include <cstdlib>

#include "library/foundation/helpers.h"
#include "library/foundation/store.h"
#include "library/instruments/round/roundmeters.h"
#include "platform/base/numbers.h"

namespace {

// The plane's edge above the pivot while the arc lies above it.
constexpr int kTop = 1050;

// Left and right orientations take the dial's Standing* numbers and top and bottom its Lying*
// numbers, both in Layout and in DrawDialFace.
bool Vertical(TOrientType o) { return o == orLeft || o == orRight; }

// Twice a side plus K twentieths of it: the other side beyond which the plane is fitted to it.
int Across(int Side, int K) { return 2 * Side + (Side * K) / 20; }

}  // namespace

// The sweep angle comes from the same TArcDial table, so each subclass sets both its sweep and its
// dial numbers through the one argument.
TArcMeter::TArcMeter(TComponent* AOwner, const TArcDial& Dial)
    : TRoundMeter(AOwner, Dial.Sweep, 8), FDial(Dial) {}

void TArcMeter::SetShape(TmShapeType Value) {
  // The face is repainted only when StoreChanged reports that the shape really changed.
  if (StoreChanged(FShape, Value)) RepaintNow();
}

// Sets the virtual origin and extent of the map, turning plane units into pixels, and picks the
// angle offset and direction for the orientation. Returns false on an empty pixel extent, or
// whatever Map.Valid() says about the result.
bool TArcMeter::LayOutPlane(TDialLayout& L) const {
  const TArcDial& d = FDial;
  const TOrientType orientation = Orientation();
  const int w = Width(), h = Height();
  const double pw = L.Map.PixExtent.cx, ph = L.Map.PixExtent.cy;
  // This check comes before every division by pw or ph below. When it fails, the offset and
  // direction are left untouched.
  if (pw <= 0 || ph <= 0) return false;
  TPoint& vo = L.Map.VirtOrigin;
  TSize& ve = L.Map.VirtExtent;
  if (!Vertical(orientation)) {
    // The control is narrow for its height here, so the plane is fitted to the width: 2 ×
    // HalfWidth units across, with the height taken from the pixel aspect. For a 250×112
    // TMeter120, 257 > 250 takes this branch.
    if (Across(h, d.LyingTall) > w) {
      vo.X = -d.HalfWidth;
      // Example: HalfWidth 960 with ph/pw = 0.5 gives |round(-480)| = 480, then 2 × 480 + Back 250
      // = 1210, and ve.cy = -(1210 - 250) = -960.
      vo.Y = ToInt(2 * std::llabs(Round(-d.HalfWidth * ph / pw)) + d.Back);
      ve.cx = 2 * d.HalfWidth;
      ve.cy = -(vo.Y - d.Back);
    } else {
      // Example: WideSpan 1050 with pw/ph = 1.8 gives span -1890. With WideShare 0.575, vo.X =
      // round(-1086.75) = -1087 and ve.cx = 2174.
      double span = -(d.WideSpan * pw) / ph;
      if (d.RoundWideSpan) span = double(Round(span));
      vo.X = ToInt(Round(span * d.WideShare));
      vo.Y = kTop;
      ve.cx = std::abs(2 * vo.X);
      ve.cy = -(kTop - d.Back);
    }
    if (orientation == orTop) {
      L.AngleOffset = d.LyingTurn;
      L.Direction = 1;
    } else {
      // For the bottom orientation the origin moves to Back and the y extent is negated, mirroring
      // the plane vertically. The turn and the direction are flipped to match.
      vo.Y = d.Back;
      ve.cy = -ve.cy;
      L.AngleOffset = -d.LyingTurn;
      L.Direction = -1;
    }
  } else {
    vo.X = d.Back;
    if (Across(w, d.StandingTall) < h) {
      // The pivot sits on the middle row. For example, Depth 850 with ph/pw = 2 gives 1700 / 2 =
      // 850, so ve.cy = -1700.
      vo.Y = ToInt(std::llabs(Round(d.Depth * ph / pw)) / 2);
      ve.cx = d.Depth;
      ve.cy = -2 * vo.Y;
    } else {
      vo.Y = d.HalfHeight;
      ve.cx = ToInt(Round(d.HalfHeight * 2.0 * pw / ph) + d.DepthExtra);
      ve.cy = -(2 * d.HalfHeight);
    }
    if (orientation == orLeft) {
      L.AngleOffset = d.StandingTurn;
      L.Direction = -1;
    } else {
      // For the right orientation the origin moves to the far edge and the x extent is negated,
      // mirroring the plane horizontally.
      vo.X += ve.cx;
      ve.cx = -ve.cx;
      L.AngleOffset = -d.StandingTurn;
      L.Direction = 1;
    }
  }
  return L.Map.Valid();
}

TRoundMeter::TDialLayout TArcMeter::Layout() const {
  const TArcDial& d = FDial;
  const TOrientType orientation = Orientation();
  const bool vertical = Vertical(orientation);
  TDialLayout l;
  LayOutBorderedFace(l);
  l.ClipToFace = d.ClipToFace;
  if (d.ClipToFace) {
    l.FaceClip = l.Face;
    InflateRect(l.FaceClip, -1, -1);
  }
  // This default survives only when LayOutPlane returns at its empty-extent check, because every
  // later path there sets its own offset.
  l.AngleOffset = d.LyingTurn;
  // Returns the layout without setting Valid, so DrawDialFace stops after drawing the face.
  if (!LayOutPlane(l)) return l;
  l.Valid = true;
  const auto at = [&l](TPoint P) { return l.Map.MapPoint(P.X, P.Y); };
  l.Pivot = at({0, 0});
  l.R0 = at({-750, 0});
  // Standing dials turn the 750-unit reference ray half a turn about the pivot.
  if (vertical) l.R0 = RotatePoint(l.Pivot, l.R0, 180);
  const TPoint(&readout)[2] = vertical ? d.StandingReadout : d.LyingReadout;
  l.DispRect = Box(at(readout[0]), at(readout[1]));

  // The pointer runs from radius 75 (the hub's rim) to 825, the peak pointer just beyond its
  // tip; both are built on the scale's middle and turned to its start.
  const TPoint p75 = at({75, 75});
  // dx and dy are the pixel offsets of the plane point (75, 75) from the pivot. dx becomes the hub
  // radius and dy shifts the pointer's base and tip.
  const int dx = p75.X - l.Pivot.X, dy = p75.Y - l.Pivot.Y;
  l.HubRadius = dx;
  // Example, 250×112 with PointerHalf 20 and PeakHalf 20: g = 112/40 = 2, hw = 40/10 = 4, and h2 =
  // 80/10 = 8.
  const int g = std::min(Width(), Height()) / 40;
  const int hw = (d.PointerHalf * g) / 10, h2 = (d.PeakHalf * hw) / 10;
  const TPoint tip{l.Pivot.X, at({0, 750}).Y + dy};
  // The peak triangle's base lies h2 pixels from the tip, on the side that the bottom
  // orientation's flipped y axis calls for.
  const int back = orientation == orBottom ? h2 : -h2;
  // Both triangles are built pointing along the pixel y axis. The last argument is the turn that
  // places them at the scale's middle before drawing.
  SetPointerShapes(l, {tip, {l.Pivot.X - hw, l.Pivot.Y + dy}, {l.Pivot.X + hw, l.Pivot.Y + dy}},
                   {tip, {l.Pivot.X - h2, tip.Y + back}, {l.Pivot.X + h2, tip.Y + back}},
                   l.Direction * -90.0 + l.AngleOffset);

  // LedShare is a fraction of dx: with {2, 3} and dx = 12, the size passed to LedRadiusIn is 24 /
  // 3 = 8.
  l.LedRadius = LedRadiusIn((d.LedShare[0] * dx) / d.LedShare[1]);
  if (vertical) {
    l.LedCentre[0] = at(d.StandingLed);
    // The second LED mirrors the first across the plane's x axis on standing dials, and across its
    // y axis on lying ones.
    l.LedCentre[1] = at({d.StandingLed.X, -d.StandingLed.Y});
  } else {
    l.LedCentre[0] = at(d.LyingLed);
    l.LedCentre[1] = at({-d.LyingLed.X, d.LyingLed.Y});
  }
  return l;
}

bool TArcMeter::DrawDialFace(TCanvas& c) {
  const TDialLayout& l = FDrawn;
  DrawBorderedFace(c, FShape == smtRoundrect);
  // The face and its clip are set even when the layout is invalid, so a control too small for a
  // dial still shows its face.
  if (l.ClipToFace) c.SelectClipRect(l.FaceClip);
  if (!l.Valid) return false;
  const TArcDial& d = FDial;
  const TOrientType orientation = Orientation();
  const bool vertical = Vertical(orientation);
  const auto at = [&l](TPoint P) { return l.Map.MapPoint(P.X, P.Y); };
  DrawBandRing(c, Box(at({-750, 750}), at({750, -750})), Box(at({-680, 680}), at({680, -680})),
               false);

  TScaleGeometry scale;
  scale.T1 = at({0, 760});
  scale.T2 = at({0, 840});
  scale.LogMinor = at({0, d.LogMinorRadius});
  // Example, TMeter120 on the left: -1 × (-120 + 90) + 60 = 90. Lying on top, the same dial gives
  // 1 × -120 + 30 = -90.
  scale.BaseTurn = l.Direction * (d.ScaleTurn + (vertical ? 90.0 : 0.0)) + l.AngleOffset;
  scale.LabelsBelow = orientation == orBottom;
  scale.WidthOnControl = d.LabelWidthOnControl;
  DrawScale(c, scale);

  DrawReadoutFrame(c);
  SetCaptionFont(c, scale);
  c.Brush()->SetStyle(bsClear);
  const int tw = c.TextWidth(FCaption);
  const int fh = c.Font()->Height();
  int x, y;
  if (vertical) {
    const TPoint centre = at(d.StandingCaption);
    x = centre.X - tw / 2;
    // The absolute value keeps the caption centred when the font reports a negative height.
    y = centre.Y - std::abs(fh / 2);
  } else {
    const TRect& r = l.DispRect;
    x = r.Left + (r.Width() - tw) / 2;
    // On top the caption goes 2 pixels under the readout; on the bottom it goes 2 pixels plus one
    // font height above it.
    y = orientation == orTop ? r.Bottom + 2 : r.Top - 2 - std::abs(fh);
  }
  c.TextOut(x, y, FCaption);

  if (d.Hub) DrawHub(c);
  DrawLedSockets(c);
  // The mark goes left of the first LED on left-oriented dials and right of it on all others.
  if (orientation == orLeft) {
    DrawMark(c, l.LedCentre[0].X - l.LedRadius - 4, l.LedCentre[0].Y - 8, true);
  } else {
    DrawMark(c, l.LedCentre[0].X + l.LedRadius + 4, l.LedCentre[0].Y - 8, false);
  }
  return true;
}
