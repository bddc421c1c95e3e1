/*
 * Keeps the button's state in two flags: pressed is what is drawn and latched is what the mode
 * toggles. Mouse events, the group notice and the two tick records change those flags and then
 * call DrawButton. DrawButton does nothing until the first Paint, which squares the control and
 * works out the button rectangle. Each drawing starts from the frame image in WorkBitmap and
 * copies the finished picture to the screen.
 */
#include "library/controls/buttons/arrowbtn.h"

#include <algorithm>

#include "library/controls/buttons/captions.h"
#include "library/foundation/ledcolors.h"
#include "library/foundation/tickservice.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

constexpr int kMinSide = 20;
constexpr uint16_t kFirstRepeatMs = 500;
constexpr int kMinRepSpeed = 50;
constexpr int kRepSpeedModulus = 2001;

}  // namespace

// The blink record drives the symbol's blinking, and the interval record drives auto-repeat while
// the button is held.
TArrowBtn::TArrowBtn(TComponent* AOwner)
    : TOrvaneBase(AOwner),
      FBlink(TTickKind::Blink, [this] { BlinkTick(); }),
      FRepeat(TTickKind::Interval, [this] { RepeatTick(); }) {
  SetBounds(Left(), Top(), 30, 30);
}

template <class T>
void TArrowBtn::StoreAndDraw(T& Field, T Value) {
  // Redraws only when StoreChanged reports a new value, so setting a value the button already has
  // draws nothing.
  if (StoreChanged(Field, Value)) DrawButton();
}

void TArrowBtn::SetShape(TArrBtnShape Value) { StoreAndDraw(FShape, Value); }
void TArrowBtn::SetOrientation(TOrientType Value) { StoreAndDraw(FOrientation, Value); }
void TArrowBtn::SetShapeOn(bool Value) { StoreAndDraw(FShapeOn, Value); }
void TArrowBtn::SetShapeBlink(bool Value) { StoreAndDraw(FShapeBlink, Value); }
void TArrowBtn::SetColorUp(TColor Value) { StoreAndDraw(FColorUp, Value); }
void TArrowBtn::SetColorDown(TColor Value) { StoreAndDraw(FColorDown, Value); }
void TArrowBtn::SetColorButton(TColor Value) { StoreAndDraw(FColorButton, Value); }

void TArrowBtn::SetDown(bool Value) {
  // Returning on an equal value also keeps the group from being notified again.
  if (Value == FPressed) return;
  FPressed = FLatched = Value;
  DrawButton();
  NotifyGroup(*this, FGroupIndex);
}

void TArrowBtn::Paint() {
  // Always square, at least 20 pixels.
  const int side = std::max(Width(), kMinSide);
  // The width decides the side: a 15x40 control becomes 20x20, and a 50x30 one becomes 50x50.
  if (side != Width() || side != Height()) SetBounds(Left(), Top(), side, side);
  TOrvaneBase::Paint();
  FPainted = true;
  const int inset = BevWidth() + BordWidth();
  FButtonRect = InnerRect;
  // On each side where the frame draws no border, the button pulls in by the bevel and border
  // width.
  if (!BordRight()) FButtonRect.Right -= inset;
  if (!BordLeft()) FButtonRect.Left += inset;
  if (!BordTop()) FButtonRect.Top += inset;
  if (!BordBottom()) FButtonRect.Bottom -= inset;
  DrawButton();
  if (OnRepaint) OnRepaint(this);
}

void TArrowBtn::DrawButton() {
  // FButtonRect is only set in Paint, so the button cannot be drawn before the first Paint.
  if (!FPainted) return;
  TCanvas& c = *WorkBitmap->Canvas();
  const TRect client = ClientRect();
  // Restoring the frame image wipes the previous button and symbol before they are drawn again.
  c.CopyRect(client, FrameBitmap->Canvas(), client);
  TRect r = FButtonRect;
  InflateRect(r, -2, -2);
  TCanvasSaver keep(c, cpPen | cpBrush);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(clBlack);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clSilver);
  if (FPressed) {
    Frame3D(&c, r, clGray, clWhite, 1);
  } else {
    c.Rectangle(r);
    InflateRect(r, -1, -1);
    Frame3D(&c, r, clWhite, clGray, 1);
  }
  c.Brush()->SetColor(FColorButton);
  if (FPressed) {
    c.Pen()->SetColor(clBlack);
    c.Rectangle(r);
  } else {
    c.FillRect(r);
  }
  // On a 30-pixel button this leaves a 3-pixel margin around the symbol.
  const int d = Width() / 10;
  InflateRect(r, -d, -d);
  DrawSymbol(c, r);
  Canvas()->CopyRect(client, &c, client);
}

void TArrowBtn::DrawSymbol(TCanvas& C, const TRect& R) {
  // The symbol is lit when ShapeOn differs from "blinking and in the on phase": with ShapeOn true
  // and the phase on, it is dark.
  const bool lit = FShapeOn != (FShapeBlink && FPhase);
  TCanvasSaver keep(C, cpPen | cpBrush);
  SetLedPen(C, LedColour(FPressed ? FColorDown : FColorUp, lit, Enabled()));
  const int l = R.Left, t = R.Top, rt = R.Right, b = R.Bottom;
  const int mx = l + R.Width() / 2, my = t + R.Height() / 2;
  switch (FShape) {
    case taCircle:
      C.Ellipse(R);
      return;
    case taSquare:
      C.Rectangle(R);
      return;
    case taArrow:
      break;
  }
  // The triangle's base lies on the side away from the pointing direction, and its tip is the
  // middle of the opposite side.
  TPoint p[3];
  switch (FOrientation) {
    case orTop:
      p[0] = {l, b}, p[1] = {rt, b}, p[2] = {mx, t};
      break;
    case orBottom:
      p[0] = {l, t}, p[1] = {rt, t}, p[2] = {mx, b};
      break;
    case orLeft:
      p[0] = {rt, t}, p[1] = {rt, b}, p[2] = {l, my};
      break;
    case orRight:
      p[0] = {l, t}, p[1] = {l, b}, p[2] = {rt, my};
      break;
  }
  C.Polygon(p);
}

bool TArrowBtn::Grouped() const {
  const TWinControl* parent = Parent();
  if (FGroupIndex == 0 || parent == nullptr) return false;
  // The button only counts itself when the parent is also its owner.
  const int count =
      OtherGroupMembers<TArrowBtn>(parent, *this, FGroupIndex) + (Owner() == parent ? 1 : 0);
  return count > 1;
}

void TArrowBtn::MouseDown(TMouseButton, TShiftState, int, int) {
  if (!Enabled()) return;
  FPressed = true;
  DrawButton();
  NotifyGroup(*this, FGroupIndex);
  if (OnClick) OnClick(this);
  if (FButtonMode == tbmPush && OnDown) OnDown(this);
  // The first repeat comes after 500 ms; RepeatTick sets the period of the repeats after that.
  if (FRepSpeed >= kMinRepSpeed) FRepeat.Start(kFirstRepeatMs);
}

void TArrowBtn::MouseUp(TMouseButton, TShiftState, int, int) {
  // The repeat stops before the enabled check, so a button disabled while held stops repeating.
  FRepeat.Stop();
  if (!Enabled()) return;
  // In locked mode inside a group, a release leaves both flags as MouseDown set them.
  const bool stays = FButtonMode == tbmLocked && Grouped();
  if (FButtonMode == tbmPush) {
    FPressed = FLatched = false;
  } else if (!stays) {
    FLatched = !FLatched;
    FPressed = FLatched;
  }
  DrawButton();
  if (FLatched) {
    if (OnDown) OnDown(this);
  } else if (OnUp) {
    OnUp(this);
  }
}

void TArrowBtn::BlinkTick() {
  if (!FPainted || !FShapeBlink) return;
  FPhase = BlinkPhase;
  DrawButton();
  TickHook();
}

void TArrowBtn::RepeatTick() {
  if (!FPainted) return;
  // Re-arms itself with the period taken mod 2001, so a RepSpeed of 2100 repeats every 99 ms.
  FRepeat.Start(static_cast<uint16_t>(FRepSpeed % kRepSpeedModulus));
  if (OnDown) OnDown(this);
}

void TArrowBtn::WndProc(TMessage& Message) {
  if (Message.Msg == CM_BUTTONPRESSED) {
    // Only members of a group count: the class library's speed buttons share the message.
    if (dynamic_cast<TGroupMember*>(NoticeFromOther(Message, *this, FGroupIndex)) != nullptr) {
      FPressed = FLatched = false;
      DrawButton();
    }
    return;
  }
  TOrvaneBase::WndProc(Message);
  // The base class handles the message first, so the redraw sees the new Enabled value.
  if (Message.Msg == CM_ENABLEDCHANGED) DrawButton();
}
