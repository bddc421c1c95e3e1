/*
 * Fills in the two-button pad's hooks: a width of twice the cell, and two square cells side by
 * side.
 */
#include "library/controls/inputs/leftrightt.h"

#include <algorithm>

TLeftRightT::TLeftRightT(TComponent* AOwner)
    : TDirectionPad(AOwner, {{TPadArrow::Left, 1, 'L'}, {TPadArrow::Right, 2, 'R'}}) {
  SetBounds(Left(), Top(), 60, 30);
}

void TLeftRightT::SetButtonStatus(uint16_t Value) {
  // With AllowAllUp the status is ignored entirely.
  if (AllowAllUp()) return;
  DrawButton(0, (Value & 1) != 0);
  DrawButton(1, (Value & 2) != 0);
}

void TLeftRightT::EnforceSize() {
  const int h = std::max(Height(), 20);
  // With a height of 30 and a thickness of 5, w is 2 * 25 = 50.
  const int w = 2 * (h - FrameThickness());
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TLeftRightT::PlaceCells() {
  // On each side whose border is off, InnerRect still loses bevel plus band; the right side is
  // left as it is.
  const int side = BevWidth() + BordWidth();
  if (!BordBottom()) InnerRect.Bottom -= side;
  if (!BordLeft()) InnerRect.Left += side;
  if (!BordTop()) InnerRect.Top += side;
  const int cell = InnerRect.Height();
  SetMeasures(cell);
  SetCell(0, Bounds(InnerRect.Left, InnerRect.Top, cell, cell));
  SetCell(1, Bounds(InnerRect.Left + cell, InnerRect.Top, cell, cell));
}
