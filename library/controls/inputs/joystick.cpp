/*
 * Builds the joystick's nine buttons in row order, so that index i carries bit 1 << i, and fills
 * in the pad's hooks. These are a square size of at least 60, a 3 x 3 grid of cells, the arrow
 * colours, the centre's bitmaps and the centre's spring-back on mouse-up.
 */
#include "library/controls/inputs/joystick.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"

TJoyStick::TJoyStick(TComponent* AOwner)
    : TDirectionPad(AOwner, {{TPadArrow::UpLeft, 1, 'A'},
                             {TPadArrow::Up, 2, 'B'},
                             {TPadArrow::UpRight, 4, 'C'},
                             {TPadArrow::Left, 8, 'D'},
                             {TPadArrow::Centre, 16, 'E'},
                             {TPadArrow::Right, 32, 'F'},
                             {TPadArrow::DownLeft, 64, 'G'},
                             {TPadArrow::Down, 128, 'H'},
                             {TPadArrow::DownRight, 256, 'I'}}),
      FSymbolUp(std::make_unique<TBitmap>()),
      FSymbolDown(std::make_unique<TBitmap>()) {
  SetBounds(Left(), Top(), 90, 90);
}

TJoyStick::~TJoyStick() = default;

void TJoyStick::SetSymbolUp(const TBitmap* Value) {
  if (Value != nullptr) FSymbolUp->Assign(Value);
}

void TJoyStick::SetSymbolDown(const TBitmap* Value) {
  if (Value != nullptr) FSymbolDown->Assign(Value);
}

void TJoyStick::SetButtonStatus(uint16_t Value) {
  if (!AllowAllUp() && !LockMode()) {
    for (int i = 0; i < ButtonCount(); ++i) {
      // This relies on index i having bit 1 << i, as the constructor lists them. The centre is
      // skipped here and set below from bit 16 and RastCenter.
      if (i != kCentre) DrawButton(i, (Value & (1u << i)) != 0);
    }
  }
  DrawButton(kCentre, (Value & 16) != 0 && RastCenter());
}

void TJoyStick::EnforceSize() {
  // Width rules and is at least 60, and the height follows it; for example, 50 x 80 becomes 60 x
  // 60.
  const int w = std::max(Width(), 60);
  if (w != Width() || Height() != w) SetBounds(Left(), Top(), w, w);
}

void TJoyStick::PlaceCells() {
  // Integer division can leave up to two pixels of InnerRect unused at the right and bottom. Index
  // i goes to column i % 3, row i / 3.
  const int cell = InnerRect.Width() / 3;
  SetMeasures(cell);
  for (int i = 0; i < ButtonCount(); ++i) {
    SetCell(i, Bounds(InnerRect.Left + (i % 3) * cell, InnerRect.Top + (i / 3) * cell, cell, cell));
  }
}

TColor TJoyStick::ArrowColor(int Index) const {
  // The corners are the diagonals.
  return (Index % 2 == 0) ? FColorSek : FColorMain;
}

void TJoyStick::DrawSymbol(int, bool Pressed, const TRect& R) {
  Canvas()->StretchDraw(R, Pressed ? FSymbolDown.get() : FSymbolUp.get());
}

bool TJoyStick::ReleaseCentreOnMouseUp() {
  // A latching centre stays down, and a centre that is not down has nothing to release.
  if (FRastCenter || !Pressed(kCentre)) return false;
  DrawButton(kCentre, false);
  return true;
}
