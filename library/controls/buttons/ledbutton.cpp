/*
 * An LED button. Paint lays out the LED and the optional caption field, draws the socket, fits the
 * caption font and records its height. DrawLed redraws only the LED body and, for ctLed, the text
 * on it; DrawCaption redraws the bevel caption field. Blink ticks, enabled changes and the setters
 * use these two instead of a full repaint, and both do nothing until the first Paint sets
 * FPainted.
 */
#include "library/controls/buttons/ledbutton.h"

#include <algorithm>
#include <cstdlib>

#include "library/controls/buttons/captions.h"
#include "library/foundation/helpers.h"
#include "library/foundation/ledcolors.h"
#include "library/foundation/tickservice.h"
#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

TLedButton::TLedButton(TComponent* AOwner)
    : TGroupButton(AOwner), FBlink(TTickKind::Blink, [this] { BlinkTick(); }) {
  FButtonStyle = tsPushPull;
  SetBounds(Left(), Top(), 30, 30);
}

bool TLedButton::IsOwnClass(const TComponent& Other) const {
  return dynamic_cast<const TLedButton*>(&Other) != nullptr;
}

void TLedButton::StyleChanged(TObject*) { Invalidate(); }

void TLedButton::SetColLed(TColor Value) {
  FColLed = Value;
  DrawLed(FLedOn);
}

void TLedButton::SetLedOn(bool Value) {
  if (StoreChanged(FLedOn, Value)) DrawLed(FLedOn);
}

void TLedButton::SetLedBlink(bool Value) {
  // Switching blink on draws the LED lit; switching it off shows the steady LedOn state.
  if (StoreChanged(FLedBlink, Value)) DrawLed(FLedOn || Value);
}

void TLedButton::SetLedShape(TLedShape Value) { StoreAndRepaint(FLedShape, Value); }
void TLedButton::SetCaptType(TCaptType Value) { StoreAndRepaint(FCaptType, Value); }
void TLedButton::SetCaption(const string10& Value) { StoreAndRepaint(FCaption, Value); }
void TLedButton::SetCaption1(const string10& Value) { StoreAndRepaint(FCaption1, Value); }

void TLedButton::SetColCaption(TColor Value) {
  // With ctLed the caption colour comes from LedTextColour, so only a bevel field is redrawn.
  if (StoreChanged(FColCaption, Value) && FCaptType == ctBevel) DrawCaption();
}

void TLedButton::SetColCaption1(TColor Value) {
  if (StoreChanged(FColCaption1, Value) && FCaptType == ctBevel) DrawCaption();
}

void TLedButton::SetCaptBevel(TPanelBevel Value) {
  if (StoreChanged(FCaptBevel, Value) && FCaptType == ctBevel) Invalidate();
}

void TLedButton::Paint() {
  TGroupButton::Paint();
  FPainted = true;
  FCentre = {Width() / 2, Height() / 2};
  // e is the inner height of a wide control and the inner width otherwise. With e 26 the radius is
  // 12 (26 × 0.48 = 12.48), leaving a margin of 2 on each side.
  const int e = Width() > Height() ? InnerRect.Height() : InnerRect.Width();
  FRadius = static_cast<int>(Round(e * 0.48L));
  const int margin = e - 2 * FRadius;
  FLedRect = InnerRect;
  InflateRect(FLedRect, -margin, -margin);
  if (FCaptType == ctBevel) {
    FCaptionRect = FLedRect;
    // The field is the lower part, a third of the width high but never above the middle. The LED
    // shrinks to fit above it with the same margin, and its radius and centre follow.
    FCaptionRect.Top = std::max(FCaptionRect.Bottom - Width() / 3, Height() / 2);
    FLedRect.Bottom = FCaptionRect.Top - margin;
    FRadius = std::min(FLedRect.Width(), FLedRect.Height()) / 2;
    FCentre.Y = FLedRect.Top + FLedRect.Height() / 2;
  }
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  c.SetFont(Font());
  // The socket: a grey ring around the dim colour, one pixel outside the LED.
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(clGray);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(LedDimmed(FColLed));
  if (FLedShape == ledCircle) {
    c.Ellipse(LedCircleBox(FCentre, FRadius));
    // Radius and rectangle shrink by one pixel, so the body DrawLed paints leaves the grey ring
    // showing.
    --FRadius;
  } else {
    c.Rectangle(FLedRect);
    InflateRect(FLedRect, -1, -1);
  }
  if (FCaptType == ctBevel) {
    if (FCaptBevel != bvNone) {
      const bool raised = FCaptBevel == bvRaised;
      Frame3D(&c, FCaptionRect, raised ? clWhite : clGray, raised ? clGray : clWhite, 1);
      InflateRect(FCaptionRect, -1, -1);
    }
    if (FontAutom()) FitFontToRect(c, FCaptionRect, FCaption);
  } else if (FCaptType == ctLed && FontAutom()) {
    if (FLedShape == ledCircle) {
      const int d = FLedRect.Width() / 10;
      // Only the text rectangle shrinks here, because a circular body is drawn from the centre and
      // radius. A tenth of the width on each side keeps the text inside the curve.
      InflateRect(FLedRect, -d, -d);
    }
    FitFontToRect(c, FLedRect, FCaption);
  }
  // Recorded whichever branch ran, so without FontAutom it is the control's own font height.
  // SetCaptionFont reuses it between paints.
  FCaptionFontHeight = c.Font()->Height();
  if (FCaptType == ctBevel) DrawCaption();
  SetStatus(Down());
  DrawLed(FLedOn);
  if (OnRepaint) OnRepaint(this);
}

void TLedButton::DrawLed(bool Lit) {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush);
  const TRect box = FLedShape == ledCircle ? LedCircleBox(FCentre, FRadius) : FLedRect;
  ::DrawLed(c, FLedShape, box, LedColour(FColLed, Lit, Enabled()));
  if (FCaptType != ctLed) return;
  // The font only where the caption lies on the LED: the blink tick comes this way.
  const TCanvasSaver text_font(c, cpFont);
  const std::string& text = ShowsCaption1() ? FCaption1 : FCaption;
  SetCaptionFont(c);
  c.Font()->SetColor(LedTextColour(FColLed, Lit, Enabled()));
  c.Brush()->SetStyle(bsClear);
  const int x = FLedRect.Left + (FLedRect.Width() - c.TextWidth(text)) / 2;
  // The text sits a third of the free height down, less one: a 22-pixel rectangle with a 12-pixel
  // font puts it at Top + 2.
  const int y = FLedRect.Top + (FLedRect.Height() - std::abs(c.Font()->Height())) / 3 - 1;
  c.TextRect(FLedRect, x, y, text);
}

void TLedButton::DrawCaption() {
  if (!FPainted || FCaptType == ctNone) return;
  if (FCaptType == ctLed) {
    DrawLed(FLedOn);
    return;
  }
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpBrush | cpFont);
  const bool second = ShowsCaption1();
  SetCaptionFont(c);
  c.Font()->SetColor(!Enabled() ? kDisabledCaption : second ? FColCaption1 : FColCaption);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clSilver);
  c.FillRect(FCaptionRect);
  if (FCaption.empty()) return;
  const std::string& text = second ? FCaption1 : FCaption;
  c.Brush()->SetStyle(bsClear);
  const int x = FCaptionRect.Left + (FCaptionRect.Width() - c.TextWidth(text)) / 2;
  // Centred both ways; abs covers a font height given as a negative number.
  const int y = FCaptionRect.Top + (FCaptionRect.Height() - std::abs(c.Font()->Height())) / 2;
  c.TextRect(FCaptionRect, x, y, text);
}

void TLedButton::SetCaptionFont(TCanvas& C) const {
  C.SetFont(Font());
  C.Font()->SetHeight(FCaptionFontHeight);
}

void TLedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGroupButton::MouseUp(Button, Shift, X, Y);
  // The frame's mouse-up may have changed Down, and with it which caption is due.
  DrawCaption();
}

void TLedButton::BlinkTick() {
  if (!FPainted || !FLedBlink) return;
  // The LED is lit when the phase differs from LedOn: an LED that is off lights in the high phase,
  // and one that is on goes dark in it.
  DrawLed(BlinkPhase != FLedOn);
  TickHook();
}

void TLedButton::WndProc(TMessage& Message) {
  TGroupButton::WndProc(Message);
  // LedColour and LedTextColour depend on Enabled.
  if (Message.Msg == CM_ENABLEDCHANGED) DrawLed(FLedOn);
}
