/*
 * Draws a group button whose caption area can be inset, framed with a bevel, fitted to an
 * automatic font size, or word-wrapped. Paint lays out the caption rectangle and records the font
 * height. DrawCaption later redraws only that area, with the first caption or Caption1 depending
 * on ShowsCaption1. Blinking works by sending WM_USER to the control's own handle; WndProc then
 * redraws the caption either with its text or as background only.
 */
#include "library/controls/buttons/bevel3d.h"

#include <algorithm>
#include <cstdlib>

#include "library/controls/buttons/captions.h"
#include "library/foundation/helpers.h"
#include "library/foundation/tickservice.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

TBevel3D::TBevel3D(TComponent* AOwner)
    : TGroupButton(AOwner), FBlink(TTickKind::Blink, [this] { BlinkTick(); }) {
  Font()->SetColor(clWhite);
}

bool TBevel3D::IsOwnClass(const TComponent& Other) const {
  // Uses a dynamic_cast, so classes derived from TBevel3D also count as this class.
  return dynamic_cast<const TBevel3D*>(&Other) != nullptr;
}

// These values change the layout, so they trigger a full repaint; colour and blink setters below
// only redraw the caption.
void TBevel3D::SetCaption(const std::string& Value) { StoreAndRepaint(FCaption, Value); }
void TBevel3D::SetCaption1(const std::string& Value) { StoreAndRepaint(FCaption1, Value); }
void TBevel3D::SetCaptEnable(bool Value) { StoreAndRepaint(FCaptEnable, Value); }
void TBevel3D::SetCaptBevel(TPanelBevel Value) { StoreAndRepaint(FCaptBevel, Value); }
void TBevel3D::SetTextAdjust(TTextStyle Value) { StoreAndRepaint(FTextAdjust, Value); }

void TBevel3D::SetColCaption(TColor Value) {
  if (StoreChanged(FColCaption, Value)) DrawCaption(true);
}

void TBevel3D::SetColCaption1(TColor Value) {
  if (StoreChanged(FColCaption1, Value)) DrawCaption(true);
}

void TBevel3D::SetColCaptBack(TColor Value) {
  if (StoreChanged(FColCaptBack, Value)) DrawCaption(true);
}

void TBevel3D::SetCaptBlink(bool Value) {
  if (StoreChanged(FCaptBlink, Value)) DrawCaption(true);
}

void TBevel3D::SetWordWrap(bool Value) {
  if (!StoreChanged(FWordWrap, Value)) return;
  // Word wrap and automatic font sizing exclude each other; Paint clears word wrap again if both
  // end up on.
  if (Value) SetFontAutom(false);
  Invalidate();
}

void TBevel3D::Paint() {
  TGroupButton::Paint();
  if (FWordWrap && FontAutom()) FWordWrap = false;
  FPainted = true;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpFont);
  c.SetFont(Font());
  FCaptionRect = InnerRect;
  // The caption area is inset only when its background colour is not silver.
  if (FColCaptBack != clSilver) {
    const int inset = FieldInset(InnerRect, Width(), Height());
    InflateRect(FCaptionRect, -inset, -inset);
  }
  if (FCaptEnable) {
    c.Pen()->SetStyle(psSolid);
    c.Pen()->SetMode(pmCopy);
    c.Pen()->SetWidth(1);
    if (FCaptBevel != bvNone) {
      const bool raised = FCaptBevel == bvRaised;
      Frame3D(&c, FCaptionRect, raised ? clWhite : clGray, raised ? clGray : clWhite, 1);
      InflateRect(FCaptionRect, -1, -1);
    }
    // The font is fitted to the first caption only.
    if (FontAutom() && !FCaption.empty()) FitFontToRect(c, FCaptionRect, FCaption);
    // DrawCaption reuses this height, since later redraws no longer fit the font.
    FCaptionFontHeight = c.Font()->Height();
    DrawCaption(true);
  }
  SetStatus(Down());
  if (OnRepaint) OnRepaint(this);
}

void TBevel3D::DrawCaption(bool WithText) {
  if (!FCaptEnable || !FPainted) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpBrush | cpFont);
  const bool second = ShowsCaption1();
  const std::string& text = second ? FCaption1 : FCaption;
  SetCaptionFont(c);
  c.Font()->SetColor(second ? FColCaption1 : FColCaption);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(FColCaptBack);
  c.FillRect(FCaptionRect);
  // Called with false in the blink's off phase, which leaves only the background.
  if (!WithText) return;
  if (!FWordWrap) {
    DrawLine(FCaptionRect, text);
    return;
  }
  std::string rest = text;
  // The wrap leaves the lines in rest, separated by '\r', and the code then splits them at that
  // character.
  const int lines = std::max(1, WrapTextToWidth(c, FCaptionRect.Width(), rest));
  if (lines == 1) {
    DrawLine(FCaptionRect, text);
    return;
  }
  // Integer division means a 40-pixel rectangle with 3 lines gives 13-pixel bands, and the last
  // pixel row stays empty.
  const int band_height = FCaptionRect.Height() / lines;
  for (int i = 0; i < lines; ++i) {
    TRect band = FCaptionRect;
    band.Top += i * band_height;
    band.Bottom = band.Top + band_height;
    const size_t end = rest.find('\r');
    DrawLine(band, rest.substr(0, end));
    rest.erase(0, end == std::string::npos ? rest.size() : end + 1);
  }
}

void TBevel3D::DrawLine(const TRect& Band, const std::string& Line) {
  TCanvas& c = *Canvas();
  const int font_height = std::abs(c.Font()->Height());
  // Places the text two thirds of the font height above the band's middle: with the band's top at
  // 10, a height of 30 and a font height of 12, y is 10 + 15 - 8 = 17.
  const int y = Band.Top + Band.Height() / 2 - (2 * font_height) / 3;
  const int text_width = c.TextWidth(Line);
  int x = Band.Left + 1;
  if (FTextAdjust == ttCenter) x = Band.Left + Band.Width() / 2 - text_width / 2;
  if (FTextAdjust == ttRight) x = Band.Right - text_width - 1;
  TCanvasSaver keep(c, cpBrush);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(FColCaptBack);
  c.TextRect(Band, x, y, Line);
}

void TBevel3D::SetCaptionFont(TCanvas& C) const {
  C.SetFont(Font());
  C.Font()->SetHeight(FCaptionFontHeight);
}

void TBevel3D::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The caption is drawn before the base class handles the release.
  DrawCaption(true);
  TGroupButton::MouseUp(Button, Shift, X, Y);
}

void TBevel3D::BlinkTick() {
  if (!FPainted || !FCaptBlink) return;
  // The drawing happens in WndProc: a WParam of 1 draws the text, and 0 draws only the background.
  SendMessage(Handle(), WM_USER, BlinkPhase ? 1 : 0, 0);
  TickHook();
}

void TBevel3D::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    // An empty caption is skipped, and WM_USER never reaches the base class.
    if (!(ShowsCaption1() ? FCaption1 : FCaption).empty()) DrawCaption(Message.WParam != 0);
    return;
  }
  TGroupButton::WndProc(Message);
}
