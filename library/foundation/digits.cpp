#include "library/foundation/digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "library/foundation/segments.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr int kMaxCells = 8;
// Cells larger than this are stretched every time rather than kept at their size.
constexpr int64_t kMaxSizedPixels = 256 * 256;

bool IsSeparator(char ch) { return ch == '.' || ch == ',' || ch == ':' || ch == ';'; }

// What a display shows for Text: blanks for an empty one.
std::string ShownText(const std::string& Text) { return Text.empty() ? std::string(8, ' ') : Text; }

// Calls Cell(character, overlay, cell index) for the cells Text (not empty) fills, from cell 1
// on, while cells of Count remain: a separator shares the cell of the character before it.
template <class F>
void ForEachCell(const std::string& Text, int Count, F&& Cell) {
  size_t i = 0;
  int index = 1;
  do {
    const char ch = Text[i++];
    char ch2 = 0;
    if (i < Text.size() && IsSeparator(Text[i])) ch2 = Text[i++];
    Cell(ch, ch2, index);
    ++index;
  } while (i < Text.size() && index <= Count);
}

char UpperAscii(char ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

void FillSegments(TCanvas& canvas, const TSegmentStyle& style, char ch) {
  const uint16_t mask = SegmentMaskOf(ch);
  for (int b = 0; b < kSegmentPolygons; ++b) {
    if (mask & (1u << b)) canvas.Polygon(style[b]);
  }
}

// How much of each segment polygon covers a box of the 80 x 100 grid: the polygons as the canvas
// fills them on the grid, one summed-area table each, so that the area inside any box, also
// between grid lines, is four lookups.
class SegmentCoverage {
 public:
  explicit SegmentCoverage(const TSegmentStyle& Style) {
    TBitmap grid;
    grid.SetSize(kSegmentGridWidth, kSegmentGridHeight);
    TCanvas& c = *grid.Canvas();
    c.Pen()->SetStyle(psClear);
    c.Brush()->SetStyle(bsSolid);
    for (int b = 0; b < kSegmentPolygons; ++b) {
      c.Brush()->SetColor(clBlack);
      c.FillRect(Rect(0, 0, kSegmentGridWidth, kSegmentGridHeight));
      c.Brush()->SetColor(clWhite);
      c.Polygon(Style[b]);
      std::vector<int>& table = FTables[b];
      table.assign(size_t{kStride} * (kSegmentGridHeight + 1), 0);
      for (int y = 0; y < kSegmentGridHeight; ++y) {
        const uint32_t* row = grid.ScanLine(y);
        int run = 0;
        for (int x = 0; x < kSegmentGridWidth; ++x) {
          run += (row[x] & 0xFFFFFF) != 0 ? 1 : 0;
          table[(y + 1) * kStride + x + 1] = table[y * kStride + x + 1] + run;
        }
      }
    }
  }

  // The grid area of polygon B inside [X0, X1) x [Y0, Y1), in grid pixels.
  double Area(int B, double X0, double Y0, double X1, double Y1) const {
    return Below(B, X1, Y1) - Below(B, X0, Y1) - Below(B, X1, Y0) + Below(B, X0, Y0);
  }

 private:
  static constexpr int kStride = kSegmentGridWidth + 1;

  // The area of polygon B above and left of (X, Y): the table is exact at grid corners and,
  // the grid pixels being uniform, bilinear between them.
  double Below(int B, double X, double Y) const {
    const std::vector<int>& t = FTables[B];
    const int x = std::min(static_cast<int>(X), kSegmentGridWidth - 1);
    const int y = std::min(static_cast<int>(Y), kSegmentGridHeight - 1);
    const double fx = X - x, fy = Y - y;
    const double a = t[y * kStride + x], b = t[y * kStride + x + 1];
    const double c = t[(y + 1) * kStride + x], d = t[(y + 1) * kStride + x + 1];
    return a * (1 - fx) * (1 - fy) + b * fx * (1 - fy) + c * (1 - fx) * fy + d * fx * fy;
  }

  std::array<std::vector<int>, kSegmentPolygons> FTables;
};

const SegmentCoverage& CoverageOf(bool Italic) {
  static const SegmentCoverage kUpright(SegmentTables[0]);
  static const SegmentCoverage kItalic(SegmentTables[1]);
  return Italic ? kItalic : kUpright;
}

// Which pixels of a Width x Height cell the segments of Ch and Ch2 light: those that the lit
// polygons cover at least half, as the grid shrunk or grown to the cell gives them. A segment
// thinner than a pixel there still lights the pixel it covers most, so that a small cell keeps
// every segment of its character.
std::vector<bool> LitPixels(char Ch, char Ch2, bool Italic, int Width, int Height) {
  const SegmentCoverage& coverage = CoverageOf(Italic);
  const uint16_t mask = SegmentMaskOf(Ch) | SegmentMaskOf(Ch2);
  const double sx = double(kSegmentGridWidth) / Width, sy = double(kSegmentGridHeight) / Height;
  const double half = sx * sy / 2;
  std::vector<double> area(size_t(Width) * Height, 0.0);
  std::vector<bool> lit(area.size(), false);
  auto box_area = [&](int b, int i, int j) {
    return coverage.Area(b, i * sx, j * sy, (i + 1) * sx, (j + 1) * sy);
  };
  for (int b = 0; b < kSegmentPolygons; ++b) {
    if (!(mask & (1u << b))) continue;
    for (int j = 0; j < Height; ++j) {
      for (int i = 0; i < Width; ++i) area[size_t(j) * Width + i] += box_area(b, i, j);
    }
  }
  for (size_t k = 0; k < area.size(); ++k) lit[k] = area[k] >= half;
  for (int b = 0; b < kSegmentPolygons; ++b) {
    if (!(mask & (1u << b))) continue;
    double best = 0;
    size_t best_at = 0;
    bool shown = false;
    for (int j = 0; j < Height && !shown; ++j) {
      for (int i = 0; i < Width; ++i) {
        const double a = box_area(b, i, j);
        const size_t k = size_t(j) * Width + i;
        if (a > 0 && lit[k]) {
          shown = true;
          break;
        }
        if (a > best) best = a, best_at = k;
      }
    }
    if (!shown && best > 0) lit[best_at] = true;
  }
  return lit;
}

// The drawn 80 x 100 grids of the characters lately shown, by character, overlay, style and
// colours, and the same drawn at the cell sizes they were shown in. A readout redraws its cells
// at every change of its text; drawing a character costs more than copying a drawn cell, so each
// is made once and then reused.
class GlyphCache {
 public:
  const TBitmap& Get(char Ch, char Ch2, bool Italic, TColor SegColour, TColor BackColour) {
    const Key key{Ch, Ch2, Italic, SegColour, BackColour};
    auto it = FGlyphs.find(key);
    if (it != FGlyphs.end()) return *it->second;
    // Colours vary per control; a bound keeps a program that keeps changing them from growing.
    if (FGlyphs.size() >= kMaxGlyphs) FGlyphs.clear();
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetSize(kSegmentGridWidth, kSegmentGridHeight);
    TCanvas& c = *glyph->Canvas();
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(BackColour);
    c.Pen()->SetStyle(psClear);
    c.Pen()->SetMode(pmCopy);
    c.FillRect(Rect(0, 0, kSegmentGridWidth, kSegmentGridHeight));
    c.Brush()->SetColor(SegColour);
    const TSegmentStyle& style = SegmentTables[Italic ? 1 : 0];
    FillSegments(c, style, Ch);
    FillSegments(c, style, Ch2);
    return *FGlyphs.emplace(key, std::move(glyph)).first->second;
  }

  // The character drawn at Width x Height (both above 0), every segment kept (LitPixels).
  const TBitmap& Sized(char Ch, char Ch2, bool Italic, TColor SegColour, TColor BackColour,
                       int Width, int Height) {
    const SizedKey key{Ch, Ch2, Italic, SegColour, BackColour, Width, Height};
    auto it = FSized.find(key);
    if (it != FSized.end()) return *it->second;
    if (FSized.size() >= kMaxGlyphs) FSized.clear();
    auto sized = std::make_unique<TBitmap>();
    sized->SetSize(Width, Height);
    TCanvas& c = *sized->Canvas();
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(BackColour);
    c.FillRect(Rect(0, 0, Width, Height));
    c.Brush()->SetColor(SegColour);
    const std::vector<bool> lit = LitPixels(Ch, Ch2, Italic, Width, Height);
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width;) {
        if (!lit[size_t(y) * Width + x]) {
          ++x;
          continue;
        }
        const int from = x;
        while (x < Width && lit[size_t(y) * Width + x]) ++x;
        c.FillRect(Rect(from, y, x, y + 1));
      }
    }
    return *FSized.emplace(key, std::move(sized)).first->second;
  }

 private:
  static constexpr size_t kMaxGlyphs = 256;
  using Key = std::tuple<char, char, bool, TColor, TColor>;
  using SizedKey = std::tuple<char, char, bool, TColor, TColor, int, int>;
  std::map<Key, std::unique_ptr<TBitmap>> FGlyphs;
  std::map<SizedKey, std::unique_ptr<TBitmap>> FSized;
};

GlyphCache& Glyphs() {
  static GlyphCache cache;
  return cache;
}

}  // namespace

void TDigit::SetCell(const TRect& Rect, TColor BackColour) {
  FCell = Rect;
  FBackColour = BackColour;
  FCharacter = 0;
  FOverlay = 0;
  FSegColour = 0;
  FItalic = false;
  FDrawn = false;
}

bool TDigit::Shows(char Ch, char Ch2, bool Italic, TColor SegColour) const {
  return FDrawn && FCharacter == UpperAscii(Ch) && FOverlay == Ch2 && FItalic == Italic &&
         FSegColour == SegColour;
}

void TDigit::Draw(char Ch, char Ch2, TCanvas& Canvas, bool Italic, TColor SegColour) {
  Ch = UpperAscii(Ch);
  FCharacter = Ch;
  FOverlay = Ch2;
  FSegColour = SegColour;
  FItalic = Italic;
  FDrawn = true;

  const int64_t w = int64_t{FCell.Right} - FCell.Left, h = int64_t{FCell.Bottom} - FCell.Top;
  // A mirrored cell (sides swapped) or a huge one is stretched every time.
  if (w <= 0 || h <= 0 || w * h > kMaxSizedPixels) {
    Canvas.StretchDraw(FCell, &Glyphs().Get(Ch, Ch2, Italic, SegColour, FBackColour));
    return;
  }
  Canvas.Draw(FCell.Left, FCell.Top,
              &Glyphs().Sized(Ch, Ch2, Italic, SegColour, FBackColour, int(w), int(h)));
}

void TDigDisplay::Layout(const TRect& Rect, int Count, TColor BackColour) {
  FText = "";
  Count = std::clamp(Count, 1, kMaxCells);
  FCells.clear();
  const int64_t w = static_cast<int64_t>(Rect.Right) - Rect.Left;
  for (int i = 1; i <= Count; ++i) {
    auto cell = std::make_unique<TDigit>();
    TRect r = Rect;
    r.Left = static_cast<int>(Rect.Left + w * (i - 1) / Count);
    r.Right = static_cast<int>(Rect.Left + w * i / Count);
    cell->SetCell(r, BackColour);
    FCells.push_back(std::move(cell));
  }
}

void TDigDisplay::SetText(const std::string& Text, TCanvas& Canvas, TColor SegColour) {
  const std::string text = ShownText(Text);
  FText = text;
  ForEachCell(text, Count(),
              [&](char Ch, char Ch2, int Index) { DrawDigit(Ch, Ch2, Index, Canvas, SegColour); });
}

TRect TDigDisplay::UpdateText(const std::string& Text, TCanvas& Canvas, TColor SegColour) {
  const std::string text = ShownText(Text);
  FText = text;
  TRect drawn{};
  ForEachCell(text, Count(), [&](char Ch, char Ch2, int Index) {
    if (Index > Count() || FCells[Index - 1]->Shows(Ch, Ch2, Italic, SegColour)) return;
    DrawDigit(Ch, Ch2, Index, Canvas, SegColour);
    UnionRect(drawn, drawn, NormalizeRect(FCells[Index - 1]->CellRect()));
  });
  return drawn;
}

void TDigDisplay::DrawDigit(char Ch, char Ch2, int Index, TCanvas& Canvas, TColor SegColour) {
  if (Index < 1 || Index > Count()) return;
  FCells[Index - 1]->Draw(Ch, Ch2, Canvas, Italic, SegColour);
}

const TDigit* TDigDisplay::Cell(int Index) const {
  if (Index < 1 || Index > Count()) return nullptr;
  return FCells[Index - 1].get();
}
