// Where the logic display's parts lie, from the size, the frame and the display type alone.
#include <algorithm>

#include "platform/base/numbers.h"
#include "programs/logic/logic.h"

namespace {

// The inside of a box whose sunken frame runs on its edges.
TRect Inside(const TRect& Box) {
  return Rect(Box.Left + 1, Box.Top + 1, Box.Right - 1, Box.Bottom - 1);
}

// The footer of display layout L, its button strip starting at column Left.
TFooterLayout LayoutFooter(const TDisplayLayout& L, int Left) {
  TFooterLayout f;
  const TRect& d = L.Disp;
  const int top = L.Footer.Top + 2, bottom = L.Footer.Bottom;
  const int h = bottom - top, t = 2 * h / 3, mid = top + h / 2;
  auto& b = f.Buttons;
  b[0] = Rect(Left, top, Left + t, bottom);
  b[1] = Rect(b[0].Right - 1, top, b[0].Right - 1 + t, mid);
  b[2] = Rect(b[1].Left, mid, b[1].Right, bottom);
  b[3] = Rect(b[2].Right + 3, top, b[2].Right + 3 + t, bottom);
  b[4] = Rect(b[3].Right - 1, top, b[3].Right - 1 + t, mid);
  b[5] = Rect(b[4].Left, mid, b[4].Right, bottom);
  b[6] = Rect(b[5].Right - 1, top, b[5].Right - 1 + t, mid);
  b[7] = Rect(b[6].Left, mid, b[6].Right, bottom);

  // The readout boxes as wide as the name column, the first ending a fifth of the display's
  // width right of the buttons, the others a fifth after it.
  const int j = static_cast<int>(Round(0.2 * (d.Right - d.Left)));
  const int e = d.Left - Left;
  const int anchor = b[6].Right;
  f.LetterSize = static_cast<int>(Round(0.6 * (mid - top)));
  for (int k = 0; k < 3; ++k) {
    f.Boxes[k] = Rect(anchor + (k + 1) * j - e, top, anchor + (k + 1) * j, bottom);
    const TRect inside = Inside(f.Boxes[k]);
    f.BoxUpper[k] = Rect(inside.Left, inside.Top, inside.Right, mid);
    f.BoxLower[k] = Rect(inside.Left, mid, inside.Right, inside.Bottom);
    f.Letters[k] = Point(f.Boxes[k].Right + 3, top + f.LetterSize);
  }
  const int field_left = anchor + 3 * j + 20;
  f.HexBox = Rect(field_left, top, d.Right, mid);
  f.HexField = Inside(f.HexBox);
  f.BarBox = Rect(field_left, mid + 4, d.Right, bottom - 2);
  f.BufferBar = Inside(f.BarBox);
  return f;
}

}  // namespace

TLogicLayout TLogic::Layout() const {
  TLogicLayout l;
  static_cast<TDisplayLayout&>(l) = TDisplay::Layout();
  // The names stand beside the rows, a little apart from the ticks that point at them.
  l.NameColumn.Top = l.Disp.Top;
  l.NameColumn.Bottom = l.Disp.Bottom;
  l.NameColumn.Right -= 6;
  l.TextRows = std::max(l.DispHeight / kRowHeight - 1, 0);
  if (HasFooter(DisplayTyp())) l.Footer = LayoutFooter(l, FrameInnerRect().Left + 1);
  return l;
}
