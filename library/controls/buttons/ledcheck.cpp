/*
 * Draws and drives an LED check control. Paint lays out the LED centre, its socket and the caption
 * field from LedSize, CaptPos and the font, and caches them in FCentre, FRadius, FLedRect and
 * FCaptionRect. DrawLed and DrawCaption use that cached layout and do nothing until the first
 * paint has set FPainted. Setters either redraw the LED or the caption in place, or invalidate for
 * a full new layout. The mouse handlers preview the toggled state at the press and draw the
 * settled FDown after the release, and a blink tick redraws the LED by the blink phase.
 */
#include "library/controls/buttons/ledcheck.h"

#include <algorithm>
#include <cstdlib>

#include "library/controls/buttons/captions.h"
#include "library/foundation/ledcolors.h"
#include "library/foundation/tickservice.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

constexpr int kMinLedSize = 6;
constexpr int kMaxLedSize = 30;

}  // namespace

TLedCheck::TLedCheck(TComponent* AOwner)
    : TRahmen(AOwner), FBlink(TTickKind::Blink, [this] { BlinkTick(); }) {
  SetBounds(Left(), Top(), 113, 17);
  SetBevWidth(0);
  SetBordWidth(0);
  SetBevelIn(bvNone);
  SetBevelOut(bvNone);
  SetColBtnBord(clSilver);
  PressEffect = false;
}

void TLedCheck::SetCheckMode(TCheckMode Value) {
  if (!StoreChanged(FCheckMode, Value)) return;
  // Indexed by the mode's ordinal, so the table follows the order lcNone, lcButton, lcCheckBox,
  // lcRadioBtn: no style, push, then push-pull for both check box and radio button.
  static constexpr TTastStyle kStyles[] = {tsNone, tsPush, tsPushPull, tsPushPull};
  FButtonStyle = kStyles[Value];
  if (FPainted) Invalidate();
}

void TLedCheck::SetChecked(bool Value) {
  // FDown is the frame's down state, so Checked and the pressed state are one value; an unchanged
  // value redraws nothing and notifies no group.
  if (!StoreChanged(FDown, Value)) return;
  DrawLed(FDown);
  DrawCaption(FDown);
  NotifyGroup();
}

void TLedCheck::SetLedCol(TColor Value) {
  if (StoreChanged(FLedCol, Value)) DrawLed(FDown);
}

void TLedCheck::SetLedBlink(bool Value) {
  if (StoreChanged(FLedBlink, Value)) DrawLed(FDown);
}

void TLedCheck::SetLedShape(TLedShape Value) { StoreAndRepaint(FLedShape, Value); }
void TLedCheck::SetLedBevel(TPanelBevel Value) { StoreAndRepaint(FLedBevel, Value); }
void TLedCheck::SetCaption(const std::string& Value) { StoreAndRepaint(FCaption, Value); }
void TLedCheck::SetCaption1(const std::string& Value) { StoreAndRepaint(FCaption1, Value); }
void TLedCheck::SetCaptPos(TOrientType Value) { StoreAndRepaint(FCaptPos, Value); }

void TLedCheck::SetLedSize(int Value) {
  // The comparison uses the unclamped value; 40 is stored as 30.
  if (Value == FLedSize) return;
  FLedSize = std::clamp(Value, kMinLedSize, kMaxLedSize);
  Invalidate();
}

void TLedCheck::SetCaptionCol(TColor Value) {
  if (StoreChanged(FCaptionCol, Value)) DrawCaption(FDown);
}

void TLedCheck::SetCaptionCol1(TColor Value) {
  if (StoreChanged(FCaptionCol1, Value)) DrawCaption(FDown);
}

void TLedCheck::SetCaptFrmCol(TColor Value) {
  if (StoreChanged(FCaptFrmCol, Value)) DrawCaption(FDown);
}

void TLedCheck::SetCaptFrame(bool Value) {
  if (!StoreChanged(FCaptFrame, Value)) return;
  // Keeps CaptFrame and CaptAutoFrm exclusive; only switching one on clears the other.
  if (Value) FCaptAutoFrm = false;
  Invalidate();
}

void TLedCheck::SetCaptAutoFrm(bool Value) {
  if (!StoreChanged(FCaptAutoFrm, Value)) return;
  if (Value) FCaptFrame = false;
  Invalidate();
}

void TLedCheck::SetGroupIndex(int Value) { FGroupIndex = std::max(Value, 0); }

bool TLedCheck::IsRadioMember() const {
  // Group index 0 means no group, and a control without a parent has no siblings to reach.
  return FCheckMode == lcRadioBtn && FGroupIndex != 0 && Parent() != nullptr;
}

void TLedCheck::NotifyGroup() {
  if (IsRadioMember() && FDown) ::NotifyGroup(*this, FGroupIndex);
}

void TLedCheck::Paint() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  c.SetFont(Font());
  int r = FLedSize;
  const TRect inner = InnerRect;
  FCaptionRect = inner;
  InflateRect(FCaptionRect, -2, -2);
  // Caption height is 1.2 font heights plus 3 pixels with a frame, or plus 1 without one; a
  // 13-pixel font gives 13*12/10 + 1 = 16, or 18 when framed.
  const int ch = (std::abs(c.Font()->Height()) * 12) / 10 + (FCaptFrame || FCaptAutoFrm ? 3 : 1);
  TRect& cr = FCaptionRect;
  // The LED sits at the inner edge opposite the caption, its radius plus 2 pixels in, and the
  // caption field starts FLedSize + 2 beyond the centre; for orRight with inner.Left 0 and LedSize
  // 8, the centre is at X 10 and the caption's left edge at 20.
  switch (FCaptPos) {
    case orTop:
      FCentre = {Width() / 2, inner.Bottom - (r + 2)};
      cr.Bottom = FCentre.Y - (FLedSize + 2);
      // cr.Height() is already the space above the LED, so the field is at most ch high and never
      // taller than that space.
      cr.Top = cr.Bottom - std::min(ch, cr.Height());
      break;
    case orBottom:
      FCentre = {Width() / 2, inner.Top + r + 2};
      cr.Top = FCentre.Y + FLedSize + 2;
      cr.Bottom = cr.Top + std::min(ch, cr.Height());
      break;
    case orLeft:
      FCentre = {inner.Right - (r + 2), Height() / 2};
      cr.Right = FCentre.X - (FLedSize + 2);
      break;
    case orRight:
      FCentre = {inner.Left + r + 2, Height() / 2};
      cr.Left = FCentre.X + FLedSize + 2;
      break;
  }
  // A side caption is centred on the LED's row when it is lower than the field; ch / 2 on both
  // sides loses one pixel when ch is odd.
  if ((FCaptPos == orLeft || FCaptPos == orRight) && ch < cr.Height()) {
    cr.Top = FCentre.Y - ch / 2;
    cr.Bottom = FCentre.Y + ch / 2;
  }
  FLedRect = LedCircleBox(FCentre, r);
  // The socket.
  TColor upper_left = ColBgnd(), lower_right = ColBgnd();
  if (FLedBevel == bvLowered) upper_left = clGray, lower_right = clWhite;
  if (FLedBevel == bvRaised) upper_left = clWhite, lower_right = clGray;
  // The socket width grows with the LED: size 8 gives 0+1+0 = 1, size 18 gives 2+1+1 = 4, size 30
  // gives 3+1+2 = 6.
  const int bw = FLedSize / 9 + 1 + FLedSize / 15;
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(clSilver);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clSilver);
  if (FLedShape == ledRectangle) {
    // Rectangular socket: a one-pixel silver edge, then the bevel in bw - bw/3, then, from bw 3
    // upward, a silver rest of bw/3.
    Frame3D(&c, FLedRect, clSilver, clSilver, 1);
    Frame3D(&c, FLedRect, upper_left, lower_right, bw - bw / 3);
    if (bw / 3 > 0) Frame3D(&c, FLedRect, clSilver, clSilver, bw / 3);
  } else {
    // Round socket: a silver disc, then two arcs of width bw, one pixel in, in the two bevel
    // colours; they run between the same two corner points in turn, so together they split the
    // ring into two halves.
    c.Ellipse(LedCircleBox(FCentre, r));
    --r;
    const int x = FCentre.X, y = FCentre.Y;
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetWidth(bw);
    c.Pen()->SetColor(upper_left);
    c.Arc(x - r, y - r, x + r, y + r, x + r, y - r, x - r, y + r);
    c.Pen()->SetColor(lower_right);
    c.Arc(x - r, y - r, x + r, y + r, x - r, y + r, x + r, y - r);
    // The radius left inside the ring is the LED's: LedSize 8 gives 8 - 1 - 1 = 6. A rectangular
    // LED keeps FLedSize here and is drawn in FLedRect instead.
    r -= bw;
  }
  FRadius = r;
  DrawLed(FDown);
  DrawCaption(FDown);
  SetStatus(FDown);
  if (OnRepaint) OnRepaint(this);
}

void TLedCheck::DrawLed(bool Lit) {
  if (!FPainted) return;
  const TRect box = FLedShape == ledCircle ? LedCircleBox(FCentre, FRadius) : FLedRect;
  {
    TCanvasSaver keep(*Canvas(), cpPen | cpBrush);
    ::DrawLed(*Canvas(), FLedShape, box, LedColour(FLedCol, Lit, Enabled()));
  }
  // Every LED draw notifies the group again while the radio button is down, and that includes each
  // blink tick.
  NotifyGroup();
}

void TLedCheck::DrawCaption(bool State) {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  // Caption1 replaces Caption only for a true State with a non-empty Caption1; an empty Caption1
  // keeps Caption in both states.
  const bool second = State && !FCaption1.empty();
  const std::string& text = second ? FCaption1 : FCaption;
  TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  c.SetFont(Font());
  c.Font()->SetColor(!Enabled() ? kDisabledCaption : second ? FCaptionCol1 : FCaptionCol);
  // The automatic frame follows the stored FDown, not State, so the preview at a press changes the
  // text but not the frame.
  const bool framed = FCaptFrame || (FCaptAutoFrm && FDown);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(ColBgnd());
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  // Without a frame the pen takes the background colour, which paints over a frame left from the
  // other state.
  c.Pen()->SetColor(framed ? FCaptFrmCol : ColBgnd());
  c.Rectangle(FCaptionRect);
  TRect r = FCaptionRect;
  InflateRect(r, -1, -1);
  const int tw = c.TextWidth(text);
  // Captions above or below are centred: a field starting at 21 and 78 wide, with text 30 wide,
  // gives 21 + 39 - 15 = 45. A caption beside the LED hugs the side that faces it.
  int x = r.Left + r.Width() / 2 - tw / 2;
  if (FCaptPos == orRight) x = r.Left + 1;
  if (FCaptPos == orLeft) x = r.Right - tw - 1;
  c.TextRect(r, x, r.Top - 2, text);
}

void TLedCheck::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (IsRadioMember() && FDown) {
    // The owner's members count (a form owns what is placed on it, also on its panels).
    if (OtherGroupMembers<TLedCheck>(Owner(), *this, FGroupIndex) > 0) return;
    TRahmen::MouseDown(Button, Shift, X, Y);
    NotifyGroup();
    return;
  }
  // Draws the state the release will give, so the change shows at the press already; lcNone does
  // not toggle and skips this.
  if (FCheckMode != lcNone) {
    DrawLed(!FDown);
    DrawCaption(!FDown);
  }
  TRahmen::MouseDown(Button, Shift, X, Y);
  NotifyGroup();
}

void TLedCheck::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseUp(Button, Shift, X, Y);
  if (FCheckMode == lcNone) return;
  // Draws the FDown the frame has settled on, which replaces the preview drawn at the press.
  DrawLed(FDown);
  DrawCaption(FDown);
}

void TLedCheck::BlinkTick() {
  // Only a checked, blinking LED blinks; an unchecked one stays as DrawLed(FDown) last left it.
  if (!FPainted || !FDown || !FLedBlink) return;
  DrawLed(BlinkPhase);
  TickHook();
}

void TLedCheck::WndProc(TMessage& Message) {
  if (Message.Msg == CM_BUTTONPRESSED) {
    // The notice is consumed whatever the mode; only a radio button that the notice releases
    // unchecks, through SetChecked, which also redraws.
    if (FCheckMode == lcRadioBtn && ReleasedByNotice(Message, *this, FGroupIndex)) {
      SetChecked(false);
    }
    return;
  }
  TRahmen::WndProc(Message);
  if (Message.Msg == CM_ENABLEDCHANGED) {
    DrawLed(FDown);
    DrawCaption(FDown);
  } else if (Message.Msg == WM_SIZE) {
    // Minimum side: the LED's diameter plus 2, plus twice BevWidth for each active bevel. With
    // LedSize 8 and no bevels this is 18, so a height of 17 grows to 18.
    int side = 2 * FLedSize + 2;
    if (BevelIn() != bvNone) side += 2 * BevWidth();
    if (BevelOut() != bvNone) side += 2 * BevWidth();
    if (Width() < side || Height() < side) {
      // Only a side that is too small grows; the other side keeps its size.
      SetBounds(Left(), Top(), std::max(Width(), side), std::max(Height(), side));
    }
  }
}
