/*
 * Drives the eyes control. Paint draws the two eye ellipses. A 100 ms TTimer calls TimerTick,
 * which reads the screen cursor; only when the cursor has moved since the last drawing does
 * UpdateEyes erase the old pupils and draw new ones at the positions PupilPos gives. Invalidate
 * and Paint reset the remembered positions so the next tick redraws the pupils. Invalidate also
 * recomputes the pupil radius and margin from the size.
 */
#include "library/controls/decorations/spy.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "platform/forms/timer.h"
#include "platform/graphics/canvas_state.h"

double ArcTanQuadrant(double y, double x) {
  const double t = std::atan(y / x);
  // atan alone covers only right-hand directions; adding pi for x < 0 gives the full direction, so
  // (y, x) = (1, -1) gives 3*pi/4 rather than -pi/4.
  return x < 0 ? t + 3.14159265358979324 : t;
}

double Hypotenuse(double x, double y) { return std::sqrt(x * x + y * y); }

double SignOf(double v) { return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0); }

TCustomSpy::TCustomSpy(TComponent* AOwner) : TGraphicControl(AOwner), FTimer(new TTimer(this)) {
  FTimer->SetInterval(100);
  FTimer->OnTimer = [this](TObject* Sender) { TimerTick(Sender); };
  FTimer->SetEnabled(true);
  SetBounds(Left(), Top(), 100, 100);
  Invalidate();
}

TCustomSpy::~TCustomSpy() = default;

void TCustomSpy::Invalidate() {
  // Resetting FLastUpdate forces the next tick to redraw; FOldLeft at -1 tells UpdateEyes there
  // are no old pupils to erase, since the repaint clears them.
  FLastUpdate = {-1, -1};
  FOldLeft = {-1, -1};
  FOldRight = {-1, -1};
  // A 100 x 100 control gets radius 200/15 = 13 and margin round(15.275) + 2 = 17; a control of 10
  // pixels or less on either side gets radius 1 and margin 3.
  FRadius = (Height() > 10 && Width() > 10) ? (Height() + Width()) / 15 : 1;
  FMargin = int(Round(FRadius * 1.175)) + 2;
  TGraphicControl::Invalidate();
}

void TCustomSpy::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // While loading, the stored bounds are taken as they are.
  if (!ComponentState().Contains(csLoading) && AHeight > AWidth) AHeight = AWidth;
  TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomSpy::BoundsChanged(const TRect& OldBounds) {
  TGraphicControl::BoundsChanged(OldBounds);
  Invalidate();
}

bool TCustomSpy::Active() const { return FTimer->Enabled(); }

void TCustomSpy::SetActive(bool Value) {
  if (Value == FTimer->Enabled()) return;
  FTimer->SetEnabled(Value);
  Invalidate();
}

void TCustomSpy::SetEyeColor(TColor Value) {
  if (Value == FEyeColor) return;
  FEyeColor = Value;
  Invalidate();
}

void TCustomSpy::SetBordColor(TColor Value) {
  if (Value == FBordColor) return;
  FBordColor = Value;
  Invalidate();
}

void TCustomSpy::SetPupilColor(TColor Value) {
  if (Value == FPupilColor) return;
  FPupilColor = Value;
  Invalidate();
}

void TCustomSpy::TimerTick(TObject*) {
  GetCursorPos(FCursor);
  // An unchanged cursor costs only the position read.
  if (FCursor == FLastUpdate) return;
  UpdateEyes();
  FLastUpdate = FCursor;
}

int TCustomSpy::LeftEyeRect() { return Width() / 2 - 1; }

int TCustomSpy::RightEyeRect() { return Width() / 2 + 1; }

int TCustomSpy::EyeCentre(int Index) {
  return Index == 0 ? Width() / 4 : RightEyeRect() + Width() / 4;
}

void TCustomSpy::PupilPos(int Index, TPoint& P) {
  const TPoint origin = ClientOrigin();
  const double ex = origin.X + EyeCentre(Index);
  const double ey = origin.Y + Height() * 0.5;
  // The range the pupil centre may move in; none at all on controls too small for a pupil.
  const double a = std::max(0.0, (Width() / 2 - 1) * 0.5 - FMargin);
  // a is half an eye's width less the margin and b half the height less it; on 100 x 100 they are
  // 49 * 0.5 - 17 = 7.5 and 50 - 17 = 33.
  const double b = std::max(0.0, Height() * 0.5 - FMargin);
  const double dx = FCursor.X - ex, dy = FCursor.Y - ey;
  double x, y;
  // A cursor level with the centre on either axis is clamped per axis, which also keeps
  // ArcTanQuadrant from getting a zero x.
  if (dx == 0 || dy == 0) {
    x = std::abs(dx) < a ? FCursor.X : ex + SignOf(dx) * a;
    y = std::abs(dy) < b ? FCursor.Y : ey + SignOf(dy) * b;
  } else {
    const double t = ArcTanQuadrant(dy, dx);
    const double n = Hypotenuse(b * std::cos(t), a * std::sin(t));
    // r is the distance from the centre to the ellipse with half-axes a and b in direction t,
    // a*b/n; with a = 10, b = 20 and t = 0 it is 10.
    const double r = n > 0 ? Hypotenuse(a * b * std::cos(t) / n, a * b * std::sin(t) / n) : 0.0;
    // Inside that ellipse the pupil sits on the cursor itself; outside it, the pupil stops on the
    // edge.
    if (Hypotenuse(dx, dy) > r) {
      x = ex + r * std::cos(t);
      y = ey + r * std::sin(t);
    } else {
      x = FCursor.X;
      y = FCursor.Y;
    }
  }
  P = TPoint{int(Round(x)), int(Round(y))};
}

void TCustomSpy::DrawPupils(TPoint Left, TPoint Right, bool Show) {
  const TPoint origin = ClientOrigin();
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpPen | cpBrush);
  // Erasing sets both pen and brush to the eye colour, so no outline of the old pupil is left.
  const TColor color = Show ? FPupilColor : FEyeColor;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color);
  c->Pen()->SetColor(color);
  c->Pen()->SetWidth(1);
  for (TPoint p : {Left, Right}) {
    // Pupil positions are screen pixels; subtracting ClientOrigin gives canvas coordinates.
    const int x = p.X - origin.X, y = p.Y - origin.Y;
    c->Ellipse(x - FRadius, y - FRadius, x + FRadius, y + FRadius);
  }
}

void TCustomSpy::UpdateEyes() {
  if (FOldLeft.X != -1) DrawPupils(FOldLeft, FOldRight, false);
  TPoint left, right;
  PupilPos(0, left);
  PupilPos(1, right);
  DrawPupils(left, right, true);
  FOldLeft = left;
  FOldRight = right;
}

void TCustomSpy::Paint() {
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpPen | cpBrush);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FEyeColor);
  c->Pen()->SetColor(FBordColor);
  c->Pen()->SetWidth(1);
  c->Ellipse(0, 0, Width() / 2 - 1, Height());
  c->Ellipse(Width() / 2 + 1, 0, Width(), Height());
  // Paint draws only the whites, so the next tick must redraw the pupils even if the cursor has
  // not moved.
  FLastUpdate = {-1, -1};
}
