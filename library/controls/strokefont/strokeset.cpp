/*
 * Turns glyph bytes into scaled, slanted, mirrored and rotated points. StrokeLayoutText calls
 * StrokeCharPoints for each character and shifts its points by a running pen position that moves
 * by the character's advance.
 */
#include "library/controls/strokefont/strokeset.h"

#include <algorithm>

#include "library/foundation/helpers.h"

TStrokeSet::TStrokeSet(TComponent* AOwner) : TComponent(AOwner) {}

bool TStrokeSet::SetFileABC(bool Value) {
  // True is refused and nothing is stored.
  if (Value) return false;
  FFileABC = false;
  return true;
}

void TStrokeSet::StrokeCharPoints(char C, bool Italic, bool Mirror, TJustVert, double SizeY,
                                  double SizeX, double Angle) {
  const double m = Mirror ? -1.0 : 1.0;
  const uint8_t* glyph = &StrokeGlyphTable()[uint8_t(C) * kStrokeGlyphBytes];
  bool ended = false;
  for (int i = 0; i < kStrokeGlyphBytes; ++i) {
    const uint8_t b = glyph[i];
    // Once a $FF byte is seen, every later slot is cleared to Mark -1, whatever it holds.
    ended = ended || b == 0xFF;
    if (ended) {
      FChar[i] = TStrokePoint{};
      continue;
    }
    // Example with SizeY 12 and SizeX 8: a byte 0x3A gives y = 10/12 * 12 = 10 and x = 3 * 0.125 *
    // 8 = 3.
    const double gy = (b & 15) / 12.0 * SizeY;
    double gx = ((b >> 4) & 7) * 0.125 * SizeX;
    if (Italic) gx += gy / 3;
    gx *= m;
    const TFloatPoint p = RotatePointF({0, 0}, {gx, gy}, Angle);
    FChar[i] = TStrokePoint{p.X, p.Y, (b & 0x80) != 0 ? 0 : 1};
  }
  const TFloatPoint advance = RotatePointF({0, 0}, {SizeX * m, 0}, Angle);
  FAdvanceX = advance.X;
  FAdvanceY = advance.Y;
}

void TStrokeSet::StrokeLayoutText(const std::string& Text, TJustHor Hor, bool Italic, bool Mirror,
                                  TJustVert Vert, double SizeY, double SizeX, double Angle) {
  const double m = Mirror ? -1.0 : 1.0;
  // Justified by the characters that are laid out, so a longer text stays centred on what shows.
  FCount = std::min(int(Text.size()), kStrokeMaxChars);
  // Example: centred, with 4 characters and SizeX 10, hx is 20, or -20 when mirrored.
  const double hx = Hor == stLeft ? 0 : (Hor == stCenter ? FCount * 0.5 : FCount) * SizeX * m;
  const double vy = Vert == stBottom ? 0 : (Vert == stMiddle ? 0.5 * SizeY : SizeY);
  const TFloatPoint offset = RotatePointF({0, 0}, {hx, vy}, Angle);
  // The pen starts at minus the rotated offset, so the chosen reference point lands on (0, 0).
  double pen_x = -offset.X, pen_y = -offset.Y;
  for (int k = 0; k < FCount; ++k) {
    StrokeCharPoints(Text[k], Italic, Mirror, Vert, SizeY, SizeX, Angle);
    for (int i = 0; i < kStrokeGlyphBytes; ++i) {
      TStrokePoint p = FChar[i];
      // Points with Mark -1 are not moved, so their mark still ends the row.
      if (p.Mark != -1) {
        p.X += pen_x;
        p.Y += pen_y;
      }
      FBuffer[k][i] = p;
    }
    pen_x += FAdvanceX;
    pen_y += FAdvanceY;
  }
  // Rows from FCount up through the extra last row are cleared, so no rows from an earlier, longer
  // layout remain.
  for (int k = FCount; k <= kStrokeMaxChars; ++k) FBuffer[k].fill(TStrokePoint{});
}
