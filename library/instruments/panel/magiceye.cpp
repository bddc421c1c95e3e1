/*
 * Draws a magic-eye indicator: a band between StartPos and EndPos, mapped onto the scale
 * StartValue..EndValue, inside a sunken frame. Paint draws the frame, records the eye rectangle
 * and sets FPainted. After that, setters and WM_USER messages call DrawEye, which does nothing
 * before the first Paint. DrawEye keeps what it drew in FDrawn, so a later call can repaint only
 * the stretches that changed.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "library/foundation/store.h"
#include "library/instruments/panel/panelmeters.h"
#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"

TMagicEye::TMagicEye(TComponent* AOwner) : TRahmen(AOwner) {
  SetBordWidth(4);
  SetBevWidth(1);
  SetWidth(150);
  SetHeight(30);
}

void TMagicEye::SetStartPos(double Value) {
  if (!std::isfinite(Value)) return;
  if (StoreChanged(FStartPos, Value)) DrawEye();
}
void TMagicEye::SetEndPos(double Value) {
  if (!std::isfinite(Value)) return;
  if (StoreChanged(FEndPos, Value)) DrawEye();
}
void TMagicEye::SetColorBack(TColor Value) {
  if (StoreChanged(FColorBack, Value)) DrawEye();
}
void TMagicEye::SetColorEye(TColor Value) {
  if (StoreChanged(FColorEye, Value)) DrawEye();
}
void TMagicEye::SetColorEyeInv(TColor Value) {
  if (StoreChanged(FColorEyeInv, Value)) DrawEye();
}

void TMagicEye::SetStartValue(double Value) {
  if (SetRangeStart(FStartValue, Value, FEndValue, ComponentState().Contains(csReading))) DrawEye();
}

void TMagicEye::SetEndValue(double Value) {
  if (SetRangeEnd(FEndValue, Value, FStartValue, ComponentState().Contains(csReading))) DrawEye();
}

// Once painted, a new direction swaps width and height so the eye lies along the new axis.
void TMagicEye::SetDirection(TOrientation Value) {
  if (!StoreChanged(FDirection, Value)) return;
  if (FPainted) SetBounds(Left(), Top(), Height(), Width());
}

void TMagicEye::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    DrawEye();
    return;
  }
  TRahmen::WndProc(Message);
}

void TMagicEye::Paint() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas& c = *Canvas();
  const TCanvasSaver keep(c, cpPen);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  // A one-pixel sunken frame on the border of the inner rectangle.
  const TRect r = InnerRect;
  c.Pen()->SetColor(0x808080);
  c.MoveTo(r.Left, r.Bottom - 1);
  c.LineTo(r.Left, r.Top);
  c.LineTo(r.Right, r.Top);
  c.Pen()->SetColor(0xFFFFFF);
  c.MoveTo(r.Right - 1, r.Top + 1);
  c.LineTo(r.Right - 1, r.Bottom - 1);
  c.LineTo(r.Left, r.Bottom - 1);
  FEyeRect = r;
  InflateRect(FEyeRect, -1, -1);
  // Clearing the record makes the next DrawEye fill the whole eye instead of patching ends.
  FDrawn.Valid = false;
  DrawEye();
  if (OnRepaint) OnRepaint(this);
}

void TMagicEye::DrawEye() {
  if (!FPainted) return;
  const TRect e = FEyeRect;
  const bool vertical = FDirection == orVertical;
  const int length = vertical ? e.Bottom - e.Top : e.Right - e.Left;
  if (length <= 0) return;
  // A scale of no width (only form data can hold one) puts both ends at its start.
  const double span = FEndValue - FStartValue;
  // Positions are clamped into the scale first. With scale 0..100 and length 150, v=40 gives
  // Round(40*150/100)=60.
  const auto offset = [&](double v) {
    v = std::clamp(v, std::min(FStartValue, FEndValue), std::max(FStartValue, FEndValue));
    if (!(span > 0)) return 0;
    return static_cast<int>(
        std::clamp<int64_t>(Round((v - FStartValue) * length / span), 0, length));
  };
  int p1 = offset(FStartPos), p2 = offset(FEndPos);
  // Positions given in reverse order draw in the inverse colour; lo and hi below put them back in
  // order.
  const TColor band = p1 <= p2 ? FColorEye : FColorEyeInv;
  // Ends on one pixel still show a one-pixel band, widened into the eye at its start.
  if (p1 == p2) {
    // For example, p1=p2=60 becomes 59..60, while p1=p2=0 becomes 0..1.
    if (p1 > 0) {
      --p1;
    } else {
      ++p2;
    }
  }
  const int lo = std::min(p1, p2), hi = std::max(p1, p2);
  TCanvas& c = *Canvas();
  const TCanvasSaver keep(c, cpBrush);
  c.Brush()->SetStyle(bsSolid);
  // Offsets [From, To) along the eye in one colour.
  const auto fill = [&](int From, int To, TColor Colour) {
    if (From >= To) return;
    c.Brush()->SetColor(Colour);
    // Vertical offsets count up from the eye's bottom edge.
    c.FillRect(vertical ? Rect(e.Left, e.Bottom - To, e.Right, e.Bottom - From)
                        : Rect(e.Left + From, e.Top, e.Left + To, e.Bottom));
  };
  // The new state is recorded before drawing, so every path below leaves FDrawn current.
  const TEyeDrawn now{true, e, vertical, lo, hi, FColorBack, band};
  const TEyeDrawn was = FDrawn;
  FDrawn = now;
  // Only when the rectangle, axis and both colours match the last draw may old pixels be reused;
  // otherwise the whole eye is refilled.
  if (was.Valid && was.Eye == e && was.Vertical == vertical && was.Back == FColorBack &&
      was.Band == band) {
    // Old band 20..60, new 30..70: 20..30 turns back colour and 60..70 turns band colour.
    if (was.Lo < hi && lo < was.Hi) {
      // The bands overlap: only their ends move.
      fill(std::min(lo, was.Lo), std::max(lo, was.Lo), lo < was.Lo ? band : FColorBack);
      fill(std::min(hi, was.Hi), std::max(hi, was.Hi), hi > was.Hi ? band : FColorBack);
    } else {
      // Disjoint bands share nothing, so the old one is erased and the new one drawn.
      fill(was.Lo, was.Hi, FColorBack);
      fill(lo, hi, band);
    }
    return;
  }
  fill(0, lo, FColorBack);
  fill(hi, length, FColorBack);
  fill(lo, hi, band);
}
