/*
 * Implements the thumbwheel digit. The helpers in the anonymous namespace map a character to its
 * value and step it through the character set of the display type; the class uses them from the
 * mouse handlers and from a repeat timer. A press picks the upper or lower half as laid out by the
 * last Paint, steps once and arms the timer. RepeatTick keeps stepping while that half is held,
 * and MouseUp stops the timer and reports the change. Nothing is drawn until the first Paint has
 * set FPainted.
 */
#include <array>

#include "library/controls/segments/plate.h"
#include "library/controls/segments/segments.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

// Delay before the first repeat after a press; later repeats use RepSpeed.
constexpr uint16_t kFirstRepeatMs = 500;
// A RepSpeed below this turns repeating off, both when the timer is armed and on each tick.
constexpr int kMinRepeatMs = 50;

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

int HexValue(char C) {
  if (IsDigit(C)) return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  // Characters outside 0..9 and A..F count as 0, so stepping one starts from 0.
  return 0;
}

// Only the low four bits of Value are used, so 16 gives '0'.
char HexChar(int Value) { return "0123456789ABCDEF"[Value & 15]; }

bool Fits(TDispType Type, char C) {
  switch (Type) {
    case TDispType::decimal:
      return IsDigit(C);
    case TDispType::hexa:
      return IsDigit(C) || (C >= 'A' && C <= 'F');
    case TDispType::sign:
      return C == ' ' || C == '+' || C == '-';
    case TDispType::alphanum:
      return true;
  }
  return false;
}

// One step of the character C; Wrap tells a wrap past an end (+1 upward, -1 downward).
char Step(TDispType Type, char C, bool Up, int& Wrap) {
  Wrap = 0;
  switch (Type) {
    case TDispType::decimal:
    case TDispType::hexa: {
      const int top = Type == TDispType::decimal ? 9 : 15;
      int v = HexValue(C) + (Up ? 1 : -1);
      // Decimal example: '9' up gives 10 > 9, so the result is '0' with Wrap +1; '0' down gives
      // -1, so the result is '9' with Wrap -1.
      if (v > top) {
        v = 0;
        Wrap = 1;
      } else if (v < 0) {
        v = top;
        Wrap = -1;
      }
      return HexChar(v);
    }
    case TDispType::sign:
      // The sign wheel cycles '+', '-', ' ' upward and runs the reverse way downward. It never
      // reports a wrap, so Limiter never stops it.
      if (Up) return C == '+' ? '-' : C == '-' ? ' ' : '+';
      return C == '+' ? ' ' : C == '-' ? '+' : '-';
    case TDispType::alphanum: {
      // The wheel runs through ' '..'Z'; a character outside that range steps to the nearer
      // end of it.
      const unsigned char u = static_cast<unsigned char>(C);
      if (Up) {
        if (u >= 'Z') {
          Wrap = 1;
          return ' ';
        }
        // A control character below the blank steps up to the blank itself, with no wrap.
        return u < ' ' ? ' ' : char(u + 1);
      }
      if (u <= ' ') {
        Wrap = -1;
        return 'Z';
      }
      return u > 'Z' ? 'Z' : char(u - 1);
    }
  }
  return C;
}

}  // namespace

TSpin7Seg::TSpin7Seg(TComponent* AOwner) : TRahmen(AOwner) {
  SetColBack(clBlack);
  SetBounds(Left(), Top(), 52, 100);
  // The timer is registered once here and removed in the destructor; MouseDown arms it and MouseUp
  // stops it.
  FRepeatId = TimerRegister([this](TObject*) { RepeatTick(); });
}

TSpin7Seg::~TSpin7Seg() { TimerRemove(FRepeatId); }

void TSpin7Seg::SetShape(TmShapeType Value) { StoreAndRepaint(FShape, Value); }
void TSpin7Seg::SetColSegm(TColor Value) { StoreAndRepaint(FColSegm, Value); }
void TSpin7Seg::StyleChanged(TObject*) { Invalidate(); }

void TSpin7Seg::SetDispTyp(TDispType Value) {
  // Only a real change resets the character, so setting the same type again keeps the digit that
  // is shown.
  if (!StoreChanged(FDispTyp, Value)) return;
  const bool sign = Value == TDispType::sign;
  FValueChar = sign ? '+' : '8';
  FValueInt = sign ? -1 : 8;
  Invalidate();
}

void TSpin7Seg::SetItalic(bool Value) {
  if (StoreChanged(FItalic, Value)) DrawValue();
}

void TSpin7Seg::SetValueChar(char Value) {
  Value = UpCase(Value);
  if (!Fits(FDispTyp, Value) || Value == FValueChar) return;
  StoreChar(Value);
}

void TSpin7Seg::StoreChar(char Value) {
  FValueChar = Value;
  const bool numeric = FDispTyp == TDispType::decimal || FDispTyp == TDispType::hexa;
  FValueInt = numeric ? HexValue(Value) : -1;
  DrawValue();
}

void TSpin7Seg::SetValueInt(int Value) {
  // For sign and alphanum, top is -1, so every value is refused.
  const int top = FDispTyp == TDispType::decimal ? 9 : FDispTyp == TDispType::hexa ? 15 : -1;
  if (Value < 0 || Value > top) return;
  // FValueInt is stored even when the character does not change, and nothing is redrawn in that
  // case.
  FValueInt = Value;
  const char c = HexChar(Value);
  if (c == FValueChar) return;
  FValueChar = c;
  DrawValue();
}

void TSpin7Seg::DrawValue() {
  if (FPainted) FDigit.Draw(FValueChar, 0, *Canvas(), FItalic, FColSegm);
}

bool TSpin7Seg::NextValue(bool Up, int& Carry) {
  Carry = 0;
  int wrap = 0;
  const char next = Step(FDispTyp, FValueChar, Up, wrap);
  // With Limiter set, a wrapping step is dropped: the character stays as it is and Carry stays 0.
  if (wrap != 0 && FLimiter) return false;
  Carry = wrap;
  // No event fires here; the mouse paths call Stepped afterwards with the returned Carry.
  SetValueChar(next);
  return true;
}

void TSpin7Seg::Stepped(int Carry) {
  // FChanged lets MouseUp send onChanged once for the whole press, however many steps ran.
  FChanged = true;
  if (onChanging) onChanging(this);
  if (Carry < 0 && onWrapBorrow) onWrapBorrow(this);
  if (Carry > 0 && onWrapCarry) onWrapCarry(this);
}

// ---- Mouse and repeat ----

void TSpin7Seg::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  FChanged = false;
  FUpperHeld = FLowerHeld = false;
  const TPoint p{X, Y};
  bool up;
  if (PtInRect(FUpperRect, p)) {
    up = true;
    FUpperHeld = true;
  } else if (PtInRect(FLowerRect, p)) {
    up = false;
    FLowerHeld = true;
  } else {
    return;
  }
  DrawHalf(up ? FUpperRect : FLowerRect, true);
  int carry = 0;
  const bool stepped = NextValue(up, carry);
  // The timer is armed even when the limiter stopped this step, so a held half keeps trying to
  // step.
  if (FRepSpeed >= kMinRepeatMs) TimerSetInterval(FRepeatId, kFirstRepeatMs);
  if (stepped) Stepped(carry);
}

void TSpin7Seg::MouseUp(TMouseButton, TShiftState, int, int) {
  TimerStop(FRepeatId);
  if (FUpperHeld) DrawHalf(FUpperRect, false);
  if (FLowerHeld) DrawHalf(FLowerRect, false);
  FUpperHeld = FLowerHeld = false;
  // A press that never stepped ends without an event.
  if (!FChanged) return;
  FChanged = false;
  if (onChanged) onChanged(this);
}

void TSpin7Seg::RepeatTick() {
  if (FRepSpeed < kMinRepeatMs || !(FUpperHeld || FLowerHeld)) return;
  int carry = 0;
  // FUpperHeld picks the direction, since a press holds only one half.
  const bool stepped = NextValue(FUpperHeld, carry);
  // The interval is RepSpeed modulo 2001: 300 stays 300, and 2500 gives 499.
  TimerSetInterval(FRepeatId, uint16_t(FRepSpeed % 2001));
  if (!stepped) return;
  TickHook();
  Stepped(carry);
}

// ---- Painting ----

// The bevel lines run on the half's edge pixels (its right and bottom pixel included).
void TSpin7Seg::DrawHalf(const TRect& R, bool Sunken) {
  if (!FPainted) return;
  // The rectangle is widened by one pixel so that Frame3D's lines fall on R's right and bottom
  // pixels.
  TRect r = Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1);
  Frame3D(Canvas(), r, Sunken ? clGray : clWhite, Sunken ? clWhite : clGray, 1);
}

void TSpin7Seg::Paint() {
  TRahmen::Paint();
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush);
  const TRect ir = InnerRect;
  const int m = Height() / 50;
  // The plate takes the middle three fifths of the inner height; the two halves share the fifths
  // above and below it.
  const int q = (ir.Bottom - ir.Top) / 5;
  const int p = (ir.Right - ir.Left) / 5;
  const TRect plate = Rect(ir.Left + (BordLeft() ? m : 0), ir.Top + q,
                           ir.Right - (BordRight() ? m : 0), ir.Bottom - q);
  DrawPlate(c, plate, FShape, p, ColBack());
  TRect digit = plate;
  InflateRect(digit, -(p / 3), -(p / 3));
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(clWhite);
  c.Brush()->SetStyle(bsSolid);
  // On a side with no frame border, a white line closes that edge of the plate band.
  if (!BordRight()) {
    c.MoveTo(Width() - 1, plate.Top);
    c.LineTo(Width() - 1, plate.Bottom);
  }
  if (!BordLeft()) {
    c.MoveTo(0, plate.Top);
    c.LineTo(0, plate.Bottom);
  }

  // The halves span the inner width less p on each side, and keep p/2 clear of the plate and 2
  // pixels clear of the inner edge.
  FUpperRect = Rect(ir.Left + p, ir.Top + 2, ir.Right - p, plate.Top - p / 2);
  FLowerRect = Rect(ir.Left + p, plate.Bottom + p / 2, ir.Right - p, ir.Bottom - 2);
  // This is set before the halves are drawn, because DrawHalf and DrawValue draw nothing while it
  // is false.
  FPainted = true;
  for (TRect* half : {&FUpperRect, &FLowerRect}) {
    c.Brush()->SetColor(clBlack);
    c.FrameRect(Rect(half->Left, half->Top, half->Right + 1, half->Bottom + 1));
    // The stored half shrinks inside its black frame, so the hit area and bevel lie within it.
    // Each paint recomputes the halves from InnerRect, so the shrink never accumulates.
    InflateRect(*half, -1, -1);
    DrawHalf(*half, false);
  }

  const TRect& u = FUpperRect;
  // a and s put the arrow's base a quarter in from each side and its tip in the middle; k keeps
  // the arrow a fifth of the half's height from the edges.
  const int a = u.Width() / 4, k = u.Height() / 5, s = u.Width() / 2;
  c.Pen()->SetColor(clBlack);
  c.Brush()->SetColor(clBlack);
  const TRect& l = FLowerRect;
  const std::array<TPoint, 3> up = {
      {{u.Left + a, u.Bottom - k}, {u.Right - a, u.Bottom - k}, {u.Left + s, u.Top + k}}};
  const std::array<TPoint, 3> down = {
      {{l.Left + a, l.Top + k}, {l.Right - a, l.Top + k}, {l.Left + s, l.Bottom - k}}};
  c.Polygon(up);
  c.Polygon(down);

  InflateRect(digit, -1, -1);
  FDigit.SetCell(digit, ColBack());
  DrawValue();
  if (OnRepaint) OnRepaint(this);
}
