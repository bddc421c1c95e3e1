/*
 * The stacked variant of the spin. Paint puts an up button above and a down button below a narrow
 * text field, and WndProc keeps the control from shrinking below a minimum height. Paint sets
 * FUpRect, FDownRect and FTextRect, which TCustomSpin's mouse handling and text drawing then read.
 * The side frames decide whether the field reaches the control's edges.
 */
#include <algorithm>

#include "library/controls/buttons/spin.h"
#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"

namespace {

// WndProc raises the control to this height. Each bevel that is not bvNone adds twice BevWidth, so
// with both bevels of width 1 the floor is 39.
constexpr int kMinHeight = 35;  // without the bevels
constexpr int kMaxButtonHeight = 15;

}  // namespace

TSerieSpin::TSerieSpin(TComponent* AOwner) : TCustomSpin(AOwner) {
  SetBounds(Left(), Top(), 25, 46);
  SetColTxtBack(clMaroon);
  Font()->SetColor(clLime);
  Font()->SetStyle({fsBold});
  for (const char* line : {"1 | 23 | 1e-6", "10 | 100 | 1e-5", "100 | 56 | 1e-4"}) {
    PosText()->Add(line);
  }
}

void TSerieSpin::Paint() {
  TCustomSpin::Paint();
  FPainted = true;
  TCanvas& c = *Canvas();
  const TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  c.SetFont(Font());
  const TRect inner = InnerRect;
  // A margin of 4% of the inner height, which later shrinks the text field on every side. For
  // example, an inner height of 42 gives Round(1.68) = 2.
  const int m = static_cast<int>(Round(0.04L * inner.Height()));
  // The height of each button: a quarter of the inner height, capped at 15. An inner height of 40
  // gives 10, and one of 80 gives 15.
  const int b = std::min(inner.Height() / 4, kMaxButtonHeight);
  TRect buttons = inner;
  if (BordRight()) buttons.Right -= 2;
  if (BordLeft()) buttons.Left += 1;
  FUpRect = buttons;
  FUpRect.Bottom = FUpRect.Top + b;
  FDownRect = buttons;
  // The down button ends one pixel above the inner bottom and has the same height b as the up
  // button.
  FDownRect.Top = inner.Bottom - b - 1;
  FDownRect.Bottom = inner.Bottom - 1;
  FTextRect = inner;
  FTextRect.Top = FUpRect.Bottom;
  FTextRect.Bottom = inner.Bottom - b;
  InflateRect(FTextRect, -m, -m);
  FrameButton(FUpRect);
  FrameButton(FDownRect);
  // hw is half the button height, so the arrow's base is as wide as the button is high. v insets
  // the tip and the base by a fifth of the height.
  const int hw = FUpRect.Height() / 2, v = FUpRect.Height() / 5, cx = FUpRect.Width() / 2;
  const TRect& u = FUpRect;
  const TRect& d = FDownRect;
  DrawArrow({u.Left + cx + hw, u.Bottom - v}, {u.Left + cx - hw, u.Bottom - v},
            {u.Left + cx, u.Top + v}, clBlack);
  DrawArrow({d.Left + cx + hw, d.Top + v}, {d.Left + cx - hw, d.Top + v},
            {d.Left + cx, d.Bottom - v}, clBlack);
  // Spins side by side without side frames join their fields into one band.
  if (!BordLeft()) FTextRect.Left = 0;
  if (!BordRight()) FTextRect.Right = Width();
  TRect& t = FTextRect;
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(clGray);
  // Sunken edges: grey on the left and top, white on the right and bottom. Each drawn side line is
  // taken out of the field so that the text fill does not cover it.
  if (BordLeft()) {
    c.MoveTo(t.Left, t.Top);
    c.LineTo(t.Left, t.Bottom);
    ++t.Left;
  }
  c.MoveTo(t.Left, t.Top);
  c.LineTo(t.Right, t.Top);
  c.Pen()->SetColor(clWhite);
  if (BordRight()) {
    c.MoveTo(t.Right - 1, t.Top);
    c.LineTo(t.Right - 1, t.Bottom);
    --t.Right;
  }
  c.MoveTo(t.Left, t.Bottom - 1);
  c.LineTo(t.Right, t.Bottom - 1);
  ++t.Top;
  --t.Bottom;  // the field keeps its bottom line
  // Extra 1 moves the baseline down by the pixel that the field lost at its top.
  FitFieldFont(1);
  DrawTextField();
  if (OnRepaint) OnRepaint(this);
}

void TSerieSpin::WndProc(TMessage& Message) {
  TCustomSpin::WndProc(Message);
  if (Message.Msg != WM_SIZE) return;
  int min_height = kMinHeight;
  if (BevelIn() != bvNone) min_height += 2 * BevWidth();
  if (BevelOut() != bvNone) min_height += 2 * BevWidth();
  // SetHeight can bring another WM_SIZE. That one passes, because the height now meets the
  // minimum.
  if (Height() < min_height) SetHeight(min_height);
}
