/*
 * Makes a panel whose caption bar carries close, roll and menu buttons and can drag the panel. The
 * panel rolls up to the caption's height or down to HeightMax. Paint lays out the caption and
 * buttons. Its first run sets FPainted, after which SetDown animates and DrawCaption draws. Roll
 * changes the height in steps set by the roll speed. FRolling guards it, so the paintings its
 * resizing causes return early.
 */
#include "library/controls/panels/rollbar.h"

#include <algorithm>

#include "platform/graphics/canvas_state.h"

namespace {
// Indexed directly by the roll speed value. A step of 0 skips the animation, and Roll sets the
// final height at once.
constexpr int kRollSteps[] = {0, 50, 25, 10};
}  // namespace

TRollBar::TRollBar(TComponent* AOwner) : TCustomPanel(AOwner) {
  // All four buttons exist before Layout, which places them.
  FBtnX = MakeButton("X", "Close", &TRollBar::CloseClick);
  FBtnD = MakeButton("D", "Roll\rDown", &TRollBar::RollDownClick);
  FBtnU = MakeButton("U", "Roll\rUp", &TRollBar::RollUpClick);
  FBtnM = MakeButton("M", "Menu", &TRollBar::MenuClick);
  TControlStyle style = ControlStyle();
  // With csSetCaption excluded and the panel caption empty, the only caption text is the one
  // DrawCaption paints.
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  TCustomPanel::SetCaption("");
  SetBounds(Left(), Top(), 130, 150);
  Font()->SetName("Arial");
  Font()->SetSize(9);
  Font()->SetStyle({});
  // The panel's own mouse events drive dragging by the caption.
  OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    CaptionMouseDown(Button, Shift, X, Y);
  };
  OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
    CaptionMouseMove(Shift, X, Y);
  };
  OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    CaptionMouseUp(Button, Shift, X, Y);
  };
  Layout();
}

TSpeedButton* TRollBar::MakeButton(const std::string& Caption, const std::string& Hint,
                                   void (TRollBar::*Handler)()) {
  auto* b = new TSpeedButton(this);
  b->SetParent(this);
  b->SetBounds(0, 0, FButtonSize, FButtonSize);
  b->Font()->SetName("Arial");
  b->Font()->SetStyle({fsBold});
  b->Font()->SetSize(8);
  b->Font()->SetColor(0xFF0000);
  b->SetCaption(Caption);
  b->SetHint(Hint);
  // The member pointer is captured, so each button calls its own handler on this panel.
  b->OnClick = [this, Handler](TObject*) { (this->*Handler)(); };
  return b;
}

void TRollBar::SetCaption(const std::string& Value) {
  FCaption = Value;
  DrawCaption();
}

void TRollBar::SetColCaptBack(TColor Value) {
  FColCaptBack = Value;
  DrawCaption();
}

void TRollBar::SetColCaption(TColor Value) {
  FColCaption = Value;
  Invalidate();
}

void TRollBar::SetDown(bool Value) {
  // Before the first painting only the flag is stored, and Paint rolls to it then.
  if (!FPainted) {
    FDown = Value;
    return;
  }
  if (Value == FDown) return;
  if (Value) {
    RollDown();
  } else {
    RollUp();
  }
}

void TRollBar::SetCapHeight(int Value) {
  // Example: 18 gives 16-pixel buttons, bold caption and button fonts, and a button font height of
  // 16.
  Value = std::clamp(Value, 13, 20);
  if (Value == FCapHeight) return;
  FCapHeight = Value;
  FButtonSize = Value - 2;
  const TFontStyles style = Value >= 16 ? TFontStyles{fsBold} : TFontStyles{};
  Font()->SetStyle(style);
  Font()->SetHeight(FCapHeight);
  for (TSpeedButton* b : {FBtnX, FBtnM, FBtnD, FBtnU}) {
    b->SetBounds(b->Left(), b->Top(), FButtonSize, FButtonSize);
    b->Font()->SetStyle(style);
    b->Font()->SetHeight(FCapHeight - 2);
  }
  Invalidate();
}

void TRollBar::SetHeightMax(int Value) {
  FHeightMax = Value;
  // Not raised to MinHeight here; Layout does that.
  if (FDown) SetHeight(FHeightMax);
}

void TRollBar::SetRollSpeed(trRollSpeed Value) {
  FRollSpeed = Value;
  FRollStep = kRollSteps[Value];
}

void TRollBar::SetCanClose(bool Value) {
  FCanClose = Value;
  FBtnX->SetVisible(Value);
}

void TRollBar::SetCanRoll(bool Value) {
  FCanRoll = Value;
  FBtnU->SetEnabled(Value);
  FBtnD->SetEnabled(Value);
}

int TRollBar::MinHeight() const {
  int h = FCapHeight;
  // Example: caption 16, an outer bevel of width 1, no inner bevel and no border give 16 + 1 + 2 =
  // 19.
  if (BevelOuter() != bvNone || BevelInner() != bvNone) {
    h += 1;
  } else if (BorderStyle() == bsSingle) {
    h += 1;
  }
  if (BevelOuter() != bvNone) h += 2 * BevelWidth();
  if (BevelInner() != bvNone) h += 2 * BevelWidth() + BorderWidth();
  if (BorderStyle() == bsSingle) h += 1;
  return h;
}

void TRollBar::Layout() {
  FCaptionRect = Rect(1, 1, Width() - 2, FCapHeight - 1);
  auto grow = [this](int w) {
    FCaptionRect.Left += w;
    FCaptionRect.Top += w;
    FCaptionRect.Right -= w;
    // The bottom moves down with the top, so the caption keeps its height while it shifts inward.
    FCaptionRect.Bottom += w;
  };
  if (BevelOuter() != bvNone) grow(BevelWidth());
  if (BevelInner() != bvNone) grow(BevelWidth() + BorderWidth());
  FHeightMax = std::max(FHeightMax, MinHeight());
  // This platform has no pop-up menus, so the menu button stays hidden.
  FBtnM->SetVisible(false);
  FBtnX->SetLeft(FCaptionRect.Left);
  // U and D share the right corner; only the one that fits the current state is visible.
  FBtnU->SetLeft(FCaptionRect.Right - FButtonSize);
  FBtnD->SetLeft(FCaptionRect.Right - FButtonSize);
  FBtnM->SetLeft(FBtnX->Left() + FButtonSize + 2);
  for (TSpeedButton* b : {FBtnX, FBtnU, FBtnD, FBtnM}) b->SetTop(FCaptionRect.Top);
  FBtnU->SetVisible(FDown);
  FBtnD->SetVisible(!FDown);
}

void TRollBar::Paint() {
  if (Width() < 60) SetWidth(60);
  TCustomPanel::Paint();
  // Paintings caused by Roll's own resizing stop here, before Layout and Roll could run again.
  if (FRolling) return;
  FPainted = true;
  Layout();
  if (MinHeight() > Height()) SetHeight(MinHeight());
  // Every painting shows the panel in its rolled state (without changing the stacking order).
  Roll(FDown);
  DrawCaption();
}

void TRollBar::Roll(bool ToDown) {
  FRolling = true;
  if (ToDown) {
    if (FRollStep > 0) {
      // Growing uses two thirds of the step: 50 gives 33 px per increment, and then the exact
      // HeightMax is set.
      const int step = (2 * FRollStep) / 3;
      while (ClientHeight() < FHeightMax) SetClientHeight(ClientHeight() + step);
    }
    FDown = true;
    SetHeight(FHeightMax);
  } else {
    FDown = false;
    // Shrinking takes full steps from the outer height, then settles on MinHeight.
    if (FRollStep > 0) {
      while (Height() > MinHeight()) SetClientHeight(Height() - FRollStep);
    }
    SetHeight(MinHeight());
  }
  FBtnU->SetVisible(FDown);
  FBtnD->SetVisible(!FDown);
  FRolling = false;
  DrawCaption();
}

void TRollBar::RollUp() {
  Layout();
  Roll(false);
}

void TRollBar::RollDown() {
  // Brought to front before growing, so the unrolled panel lies over its siblings.
  BringToFront();
  Layout();
  Roll(true);
}

void TRollBar::DrawCaption() {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpBrush | cpFont);
  c->SetFont(Font());
  c->Font()->SetColor(FColCaption);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColCaptBack);
  c->FillRect(FCaptionRect);
  c->Brush()->SetStyle(bsClear);
  // The text starts 6 px right of the last visible left-hand button and is clipped to the caption
  // rectangle.
  const TSpeedButton* anchor = FBtnM->Visible() ? FBtnM : FBtnX;
  c->TextRect(FCaptionRect, anchor->Left() + FButtonSize + 6, FCaptionRect.Top - 1, FCaption);
}

void TRollBar::CloseClick() {
  SetVisible(false);
  if (OnClose) OnClose(this);
}

void TRollBar::RollDownClick() {
  RollDown();
  if (OnUpDown) OnUpDown(this);
}

void TRollBar::RollUpClick() {
  RollUp();
  if (OnUpDown) OnUpDown(this);
}

void TRollBar::CaptionMouseDown(TMouseButton, TShiftState, int X, int Y) {
  BringToFront();
  // Any press brings the panel forward. Dragging starts only inside the caption and only with
  // FCanMove.
  if (FCanMove && PtInRect(FCaptionRect, TPoint{X, Y})) {
    FDragging = true;
    FLastMouse = ClientToScreen(TPoint{X, Y});
  }
}

void TRollBar::CaptionMouseMove(TShiftState, int X, int Y) {
  if (!FDragging) return;
  const TPoint p = ClientToScreen(TPoint{X, Y});
  // Screen coordinates are used because client coordinates shift as the panel itself moves. A
  // cursor 5 px right of the last point moves the panel 5 px right.
  SetBounds(Left() - (FLastMouse.X - p.X), Top() - (FLastMouse.Y - p.Y), Width(), Height());
  FLastMouse = p;
}

void TRollBar::CaptionMouseUp(TMouseButton, TShiftState, int, int) { FDragging = false; }
