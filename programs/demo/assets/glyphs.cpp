/*
 * Draws gauge pictures on a canvas through Pen. DrawGlyph and DrawIcon each size the bitmap, fill
 * its background and then paint on it.
 */
#include "programs/demo/assets/glyphs.h"

namespace glyphs {

void Pen::Dial(double Sweep, double NeedleDegrees) {
  const double start = 90 + Sweep / 2;
  const double end = 90 - Sweep / 2;
  if (Sweep >= 360) {
    Circle(1, 1, 23, 23, kWhite);
  } else {
    Box(1, 3, 23, 22, kWhite);
  }
  // Up to a half circle the pivot sits low (y 19, radius 14) so the arc fills the width; wider
  // sweeps centre it (y 12, radius 9).
  const int cx = 12, cy = Sweep <= 180 ? 19 : 12;
  const int r = Sweep <= 180 ? 14 : 9;
  for (int i = 0; i <= 6; ++i) {
    // Seven ticks split the sweep into six steps: Sweep 180 gives start 180 and end 0, so a tick
    // every 30 degrees.
    const double a = start - (start - end) * i / 6;
    const double rad = a * std::numbers::pi / 180;
    Line(cx + int(std::lround(r * std::cos(rad))), cy - int(std::lround(r * std::sin(rad))),
         cx + int(std::lround((r - 3) * std::cos(rad))),
         cy - int(std::lround((r - 3) * std::sin(rad))), kBlack);
  }
  Needle(cx, cy, NeedleDegrees, r - 1, kRed);
  Circle(cx - 2, cy - 2, cx + 3, cy + 3, kBlack);
}

}  // namespace glyphs

void DrawGlyph(glyphs::Drawer Draw, TBitmap* Bitmap) {
  using namespace glyphs;
  Bitmap->SetSize(kGlyphSize, kGlyphSize);
  Pen p{Bitmap->Canvas()};
  p.Fill(0, 0, kGlyphSize, kGlyphSize, kKey);
  // The drawer may paint anywhere, so the key pixel is set again afterwards.
  Draw(p);
  // The bottom-left pixel gives the transparent colour.
  p.c->SetPixels(0, kGlyphSize - 1, kKey);
}

void DrawIcon(TBitmap* Bitmap) {
  using namespace glyphs;
  Bitmap->SetSize(kIconSize, kIconSize);
  Pen p{Bitmap->Canvas()};
  p.Fill(0, 0, kIconSize, kIconSize, kSilver);
  p.Circle(1, 1, 31, 31, kWhite, kNavy);
  // Nine spokes every 22.5 degrees; the white disc drawn next (radius 12) leaves only their outer
  // 2 pixels as ticks.
  for (int i = 0; i <= 8; ++i) p.Needle(16, 19, 180 - i * 22.5, 14, kBlack);
  p.Circle(4, 7, 28, 31, kWhite, kWhite);
  p.ArcDeg(16, 19, 14, 0, 180, kNavy);
  p.Needle(16, 19, 55, 12, kRed, 2);
  p.Circle(13, 16, 20, 23, kNavy);
  p.Fill(6, 25, 26, 29, kNavy);
}
