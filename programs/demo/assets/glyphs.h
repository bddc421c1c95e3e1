#pragma once
// The pictures of the demo's main-form buttons and its icon, drawn with our canvas. The bottom-left
// pixel of a glyph has the transparent colour, as speed buttons take it. Each button's drawing
// stands in its row of the demo index (demoindex.cpp).

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

constexpr int kGlyphSize = 24;
constexpr int kIconSize = 32;

// The glyphs' colours and the pen they are drawn with.
namespace glyphs {

// The transparent colour around every glyph.
inline constexpr TColor kKey = 0x008080;
inline constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0;
inline constexpr TColor kRed = 0x0000FF, kGreen = 0x00C000, kLime = 0x00FF00, kBlue = 0xFF0000;
inline constexpr TColor kNavy = 0x800000, kYellow = 0x00FFFF, kMaroon = 0x000080, kAqua = 0xFFFF00;
inline constexpr TColor kDark = 0x404040;

// Draws the glyphs on a 24 x 24 bitmap's canvas, in whole pixels.
struct Pen {
  TCanvas* c;
  void Line(int X1, int Y1, int X2, int Y2, TColor Color, int Width = 1) {
    c->Pen()->SetColor(Color);
    c->Pen()->SetWidth(Width);
    c->MoveTo(X1, Y1);
    c->LineTo(X2, Y2);
    c->Pen()->SetWidth(1);
  }
  void Box(int L, int T, int R, int B, TColor Fill, TColor Frame = kBlack) {
    c->Pen()->SetColor(Frame);
    c->Brush()->SetColor(Fill);
    c->Rectangle(L, T, R, B);
  }
  void Fill(int L, int T, int R, int B, TColor Fill) {
    c->Brush()->SetColor(Fill);
    c->FillRect(Rect(L, T, R, B));
  }
  void Circle(int L, int T, int R, int B, TColor Fill, TColor Frame = kBlack) {
    c->Pen()->SetColor(Frame);
    c->Brush()->SetColor(Fill);
    c->Ellipse(L, T, R, B);
  }
  // A raised (or sunken) 3D frame.
  void Bevel(int L, int T, int R, int B, bool Raised) {
    Line(L, B - 1, L, T, Raised ? kWhite : kGrey);
    Line(L, T, R - 1, T, Raised ? kWhite : kGrey);
    Line(R - 1, T, R - 1, B - 1, Raised ? kGrey : kWhite);
    Line(R - 1, B - 1, L - 1, B - 1, Raised ? kGrey : kWhite);
  }
  // A needle from (cx, cy) at angle degrees (0 = right, counter-clockwise), length len.
  void Needle(int Cx, int Cy, double Degrees, double Len, TColor Color, int Width = 1) {
    const double a = Degrees * std::numbers::pi / 180;
    Line(Cx, Cy, Cx + int(std::lround(Len * std::cos(a))), Cy - int(std::lround(Len * std::sin(a))),
         Color, Width);
  }
  // An arc of the circle around (cx, cy) from degrees a0 counter-clockwise to a1.
  void ArcDeg(int Cx, int Cy, int R, double A0, double A1, TColor Color) {
    auto px = [&](double d) {
      return Cx + int(std::lround(100 * std::cos(d * std::numbers::pi / 180)));
    };
    auto py = [&](double d) {
      return Cy - int(std::lround(100 * std::sin(d * std::numbers::pi / 180)));
    };
    c->Pen()->SetColor(Color);
    c->Arc(Cx - R, Cy - R, Cx + R + 1, Cy + R + 1, px(A0), py(A0), px(A1), py(A1));
  }
  void Poly(std::vector<TPoint> Points, TColor Fill, TColor Frame = kBlack) {
    c->Pen()->SetColor(Frame);
    c->Brush()->SetColor(Fill);
    c->Polygon(Points);
  }
  void Text(int X, int Y, const std::string& Text, TColor Color, int Height, bool Bold = false,
            int Orientation = 0) {
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(-Height);
    c->Font()->SetColor(Color);
    c->Font()->SetStyle(Bold ? TFontStyles{fsBold} : TFontStyles{});
    c->Font()->SetOrientation(Orientation);
    c->TextOut(X, Y, Text);
    c->Font()->SetOrientation(0);
    c->Brush()->SetStyle(bsSolid);
  }
  // One seven-segment digit of the segments "abcdefg" that are lit, in a w x h cell.
  void Segments(int X, int Y, int W, int H, const std::string& Lit, TColor On) {
    const int m = H / 2;
    auto seg = [&](char s, int x1, int y1, int x2, int y2) {
      if (Lit.find(s) != std::string::npos) Line(x1, y1, x2, y2, On, 2);
    };
    seg('a', X + 1, Y, X + W - 1, Y);
    seg('b', X + W, Y + 1, X + W, Y + m - 1);
    seg('c', X + W, Y + m + 1, X + W, Y + H - 1);
    seg('d', X + 1, Y + H, X + W - 1, Y + H);
    seg('e', X, Y + m + 1, X, Y + H - 1);
    seg('f', X, Y + 1, X, Y + m - 1);
    seg('g', X + 1, Y + m, X + W - 1, Y + m);
  }
  void ArrowLeft(int X, int Y, int S, TColor Fill) {
    Poly({{X, Y}, {X + S, Y - S}, {X + S, Y + S}}, Fill);
  }
  void ArrowRight(int X, int Y, int S, TColor Fill) {
    Poly({{X, Y}, {X - S, Y - S}, {X - S, Y + S}}, Fill);
  }
  void ArrowUp(int X, int Y, int S, TColor Fill) {
    Poly({{X, Y}, {X - S, Y + S}, {X + S, Y + S}}, Fill);
  }
  void ArrowDown(int X, int Y, int S, TColor Fill) {
    Poly({{X, Y}, {X - S, Y - S}, {X + S, Y - S}}, Fill);
  }
  // A round dial of the given sweep (degrees, symmetric about the top) with a needle.
  void Dial(double Sweep, double NeedleDegrees);
};

// What draws one glyph.
using Drawer = void (*)(Pen& P);

}  // namespace glyphs

// Draws the glyph Draw paints on a transparent 24 x 24 bitmap.
void DrawGlyph(glyphs::Drawer Draw, TBitmap* Bitmap);
// Draws the program icon.
void DrawIcon(TBitmap* Bitmap);
