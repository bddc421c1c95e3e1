/*
 * Draws a caption turned by a whole angle about the control's centre. Paint measures the text
 * unturned and uses RotatedTextOrigin to find where the turned text must start. It can fill a
 * turned box behind the text, then writes the text in up to three passes: white and black copies
 * for the raised and lowered styles, or one offset copy for rlShadowed, with the caption colour
 * last.
 */
#include "library/controls/decorations/rotlabel.h"

#include <array>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"

namespace {

constexpr double kRadPerDeg = 3.14159265358979324 / 180;

// Truncates toward zero, so 2.7 and -2.7 become 2 and -2.
int T(double v) { return int(Trunc(v)); }

int ReduceAngle(int Value) {
  const int a = Value % 360;
  // % keeps the sign of Value, so -90 gives -90, which is lifted to 270.
  return a < 0 ? a + 360 : a;
}

}  // namespace

TPoint RotatedTextOrigin(int cx, int cy, int w, int h, int Angle) {
  const double c = std::cos(Angle * kRadPerDeg), s = std::sin(Angle * kRadPerDeg);
  // Steps back half the width along the text's direction and half the height across it; Angle 0
  // gives (cx - w/2, cy - h/2), and 90 gives (cx - h/2, cy + w/2).
  return {cx - T(w * 0.5 * c) - T(h * 0.5 * s), cy + T(w * 0.5 * s) - T(h * 0.5 * c)};
}

TRotLabel::TRotLabel(TComponent* AOwner) : TCustomLabel(AOwner) {
  SetTransparent(true);
  SetAutoSize(false);
  SetBounds(Left(), Top(), 115, 115);
  Font()->SetName("Arial");
  Font()->SetStyle({fsBold});
  Font()->SetSize(16);
  Font()->SetColor(0x0000FF);
}

void TRotLabel::StoreAngle(int Value) { FAngle = ReduceAngle(Value); }

void TRotLabel::SetrlAngle(int Value) {
  Value = ReduceAngle(Value);
  if (Value == FAngle) return;
  FAngle = Value;
  Invalidate();
}

void TRotLabel::SetrlStyle3D(T3DEffect Value) {
  if (Value == FStyle3D) return;
  FStyle3D = Value;
  Invalidate();
}

void TRotLabel::SetrlShColor(TColor Value) {
  if (Value == FShColor) return;
  FShColor = Value;
  Invalidate();
}

void TRotLabel::SetrlShOffSetH(int Value) {
  if (Value == FShOffSetH) return;
  FShOffSetH = Value;
  // The offsets are used only by the shadowed style, so the other styles skip the repaint.
  if (FStyle3D == rlShadowed) Invalidate();
}

void TRotLabel::SetrlShOffSetV(int Value) {
  if (Value == FShOffSetV) return;
  FShOffSetV = Value;
  if (FStyle3D == rlShadowed) Invalidate();
}

void TRotLabel::SetrlTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  // An opaque label paints its own Color, so it stops taking the parent's colour.
  if (!Value) SetParentColor(false);
  Invalidate();
}

void TRotLabel::Paint() {
  const double c = std::cos(FAngle * kRadPerDeg), s = std::sin(FAngle * kRadPerDeg);
  // Raised puts the white copy one pixel up-left and the black one down-right; lowered swaps them.
  int d1 = 0, d2 = 0;
  if (FStyle3D == rlRaised) {
    d1 = 1;
    d2 = -1;
  } else if (FStyle3D == rlLowered) {
    d1 = -1;
    d2 = 1;
  }
  TCanvas* canvas = Canvas();
  TCanvasSaver keep(*canvas, cpBrush | cpFont);
  canvas->SetFont(Font());
  // Orientation is zeroed so that TextWidth and TextHeight measure the unturned text.
  canvas->Font()->SetOrientation(0);
  canvas->Brush()->SetStyle(bsClear);
  const std::string& text = Caption();
  const int w = canvas->TextWidth(text), h = canvas->TextHeight(text);
  const int cx = Width() / 2, cy = Height() / 2;
  const TPoint origin = RotatedTextOrigin(cx, cy, w, h, FAngle);
  if (!FTransparent) {
    const double bw = (w + 10) * 0.5, bh = (h + 7) * 0.5;
    // The corners of a box with half-sizes bw and bh, turned about the centre with the same
    // formula as the text origin.
    const std::array<TPoint, 4> box = {{
        {cx - T(bw * c) - T(bh * s), cy + T(bw * s) - T(bh * c)},
        {cx + T(bw * c) - T(bh * s), cy - T(bw * s) - T(bh * c)},
        {cx + T(bw * c) + T(bh * s), cy - T(bw * s) + T(bh * c)},
        {cx - T(bw * c) + T(bh * s), cy + T(bw * s) + T(bh * c)},
    }};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->Polygon(box);
    canvas->Brush()->SetStyle(bsClear);
  }
  // Orientation is in tenths of a degree, so 45 degrees becomes 450.
  canvas->Font()->SetOrientation(FAngle * 10);
  const TColor own = Font()->Color();
  auto pass = [&](TColor color, int dx, int dy) {
    canvas->Font()->SetColor(color);
    canvas->TextOut(origin.X + dx, origin.Y + dy, text);
  };
  if (FStyle3D == rlRaised || FStyle3D == rlLowered) {
    pass(clWhite, d2, d2);
    pass(clBlack, d1, d1);
  } else if (FStyle3D == rlShadowed) {
    pass(FShColor, FShOffSetH, FShOffSetV);
  }
  // The caption colour is drawn last so it covers the effect copies; the saver then restores font
  // and brush.
  pass(own, 0, 0);
}
