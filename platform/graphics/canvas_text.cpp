// Text output: glyph masks placed by the top-left of the text cell, optionally turned about it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/raster.h"

namespace {

// Each byte is measured by its own advance, with no kerning, so the result is the unturned cell
// width; an empty string gives 0. TextOut moves the pen by this width, and underline and
// strike-out bars span it.
int Width(const RealizedFont& F, const std::string& Text) {
  int w = 0;
  for (unsigned char c : Text) w += F.Advance(c);
  return w;
}

// Calls Bar(top) for the underline and the strike-out bar the font has.
template <typename Bar>
void ForEachBar(const RealizedFont& F, Bar Visit) {
  const TTextMetric& m = F.Metric();
  if (m.tmUnderlined) Visit(F.UnderlineTop());
  if (m.tmStruckOut) Visit(F.StrikeOutTop());
}

// Calls Visit(y, x0, x1) for every run of ink of the text (bars as rows of `width`), relative to
// the cell's top-left.
template <typename Run>
void ForEachRun(const RealizedFont& F, const std::string& Text, int Width, Run Visit) {
  int pen = 0;
  for (unsigned char c : Text) {
    for (const GlyphRun& r : F.Glyph(c).runs) Visit(r.y, pen + r.x0, pen + r.x1);
    pen += F.Advance(c);
  }
  // With a zero width no bar is drawn, so empty text leaves no underline behind.
  if (Width <= 0) return;
  ForEachBar(F, [&](int Top) {
    for (int y = Top; y < Top + F.LineThickness(); ++y) Visit(y, 0, Width);
  });
}

// Calls Plot(x, y) for every inked pixel of the text, relative to the cell's top-left.
template <typename Ink>
void ForEachInk(const RealizedFont& F, const std::string& Text, int Width, Ink Plot) {
  ForEachRun(F, Text, Width, [&](int Y, int X0, int X1) {
    for (int x = X0; x < X1; ++x) Plot(x, Y);
  });
}

// The box of the text's ink relative to the cell's top-left; empty when there is none.
TRect InkBox(const RealizedFont& F, const std::string& Text, int Width) {
  // The box starts inverted so that the first add sets all four edges; if nothing is added, Left
  // stays at INT32_MAX and the final test returns an empty rectangle.
  TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  const auto add = [&box](int Left, int Top, int Right, int Bottom) {
    box.Left = std::min(box.Left, Left);
    box.Top = std::min(box.Top, Top);
    box.Right = std::max(box.Right, Right);
    box.Bottom = std::max(box.Bottom, Bottom);
  };
  int pen = 0;
  for (unsigned char c : Text) {
    const GlyphMask& g = F.Glyph(c);
    // Glyphs without runs, such as a blank, only move the pen and do not widen the box.
    if (!g.runs.empty()) add(pen + g.left, g.top, pen + g.left + g.width, g.top + g.height);
    pen += F.Advance(c);
  }
  if (Width > 0) ForEachBar(F, [&](int Top) { add(0, Top, Width, Top + F.LineThickness()); });
  return box.Left < box.Right ? box : TRect{};
}

// Unturned text. Ink that lies wholly inside the clip, as most does, is written straight from the
// glyphs' runs; other ink goes through the clip as spans.
void PaintUpright(CanvasPainter& Painter, const RealizedFont& F, int X, int Y,
                  const std::string& Text, int Width, uint32_t Ink) {
  TRect box = InkBox(F, Text, Width);
  if (IsRectEmpty(box)) return;
  const TRect cell_box = box;
  OffsetRect(box, X, Y);
  const bool unclipped = Painter.Unclipped(box, [&](uint32_t* TopLeft, ptrdiff_t Stride) {
    ForEachRun(F, Text, Width, [&](int RunY, int X0, int X1) {
      // Rows and columns are counted from the ink box, not the cell. For example, ink that reaches
      // two rows above the cell gives cell_box.Top = -2, so a run at cell row 0 is written to
      // buffer row 2.
      FillPixels(TopLeft + (RunY - cell_box.Top) * Stride + (X0 - cell_box.Left), X1 - X0, Ink);
    });
  });
  if (unclipped) return;
  // This is the clipped path: runs are moved into canvas coordinates by X and Y, and the painter
  // clips them.
  raster::ScratchSpans spans;
  ForEachRun(F, Text, Width, [&](int RunY, int X0, int X1) {
    spans->push_back({Y + RunY, X + X0, X + X1});
  });
  Painter.Spans(*spans, Ink, CopyOp());
}

void PaintText(TCanvas& Canvas, CanvasPainter& Painter, const RealizedFont& F, int X, int Y,
               const std::string& Text, int Width, bool Opaque) {
  if (Painter.Empty()) return;
  const int height = F.Metric().tmHeight;
  const uint32_t ink = ToPixel(Canvas.Font()->Color());
  const uint32_t back = ToPixel(Canvas.Brush()->Color());
  // The orientation is folded into 0..3599 for negative values too: -900 gives -900 + 3600 = 2700,
  // and 3600 gives 0.
  const int tenths = ((Canvas.Font()->Orientation() % 3600) + 3600) % 3600;
  if (tenths == 0) {
    if (Opaque) {
      // The background covers only the cell, from X to X + Width and from Y to Y + height. It is
      // painted before the ink so the glyphs land on top. Overhanging ink gets no background.
      for (int row = Y; row < Y + height; ++row) Painter.Span(row, X, X + Width, back, CopyOp());
    }
    PaintUpright(Painter, F, X, Y, Text, Width, ink);
    return;
  }
  // Turned text: a mask of the unturned cell (with overhanging ink), sampled backwards.
  int min_x = 0, min_y = 0, max_x = Width, max_y = height;
  const TRect ink_box = InkBox(F, Text, Width);
  if (!IsRectEmpty(ink_box)) {
    min_x = std::min(min_x, ink_box.Left);
    min_y = std::min(min_y, ink_box.Top);
    max_x = std::max(max_x, ink_box.Right);
    max_y = std::max(max_y, ink_box.Bottom);
  }
  const int mw = max_x - min_x, mh = max_y - min_y;
  // The mask holds one byte per pixel, row by row, with mw bytes per row; the origin (min_x,
  // min_y) maps to index 0.
  std::vector<uint8_t> mask(static_cast<size_t>(mw) * mh, 0);
  ForEachInk(F, Text, Width, [&](int px, int py) {
    mask[static_cast<size_t>(py - min_y) * mw + (px - min_x)] = 1;
  });
  double c, s;
  // Exact values for right angles keep floor() below from tipping over because of rounding; for
  // example, cos(pi/2) is not exactly 0.
  switch (tenths) {
    case 900:
      c = 0, s = 1;
      break;
    case 1800:
      c = -1, s = 0;
      break;
    case 2700:
      c = 0, s = -1;
      break;
    default: {
      const double a = tenths * std::numbers::pi / 1800;
      c = std::cos(a);
      s = std::sin(a);
    }
  }
  // Screen offset of a cell point (u, v): (u c + v s, -u s + v c).
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  // The four mask corners bound the turned area. At 900 (c = 0, s = 1), the corner (u, 0) maps to
  // (0, -u), so the text rises upward from (X, Y).
  for (const auto& [u, v] :
       {std::pair{min_x, min_y}, {max_x, min_y}, {min_x, max_y}, {max_x, max_y}}) {
    const double dx = u * c + v * s, dy = -u * s + v * c;
    bx0 = std::min(bx0, dx);
    by0 = std::min(by0, dy);
    bx1 = std::max(bx1, dx);
    by1 = std::max(by1, dy);
  }
  // The area is widened by one pixel on each side to cover the rounding in floor and ceil.
  const TRect area{
      X + static_cast<int>(std::floor(bx0)) - 1, Y + static_cast<int>(std::floor(by0)) - 1,
      X + static_cast<int>(std::ceil(bx1)) + 1, Y + static_cast<int>(std::ceil(by1)) + 1};
  Painter.ForEachPixel(area, [&](uint32_t& d, int px, int py) {
    // Each pixel centre is taken back into cell space by the inverse turn. At 900, the pixel (X,
    // Y-5) gives dx = 0.5 and dy = -4.5, so u = 4 and v = 0, which is cell pixel (4, 0).
    const double dx = px - X + 0.5, dy = py - Y + 0.5;
    const int u = static_cast<int>(std::floor(dx * c - dy * s));
    const int v = static_cast<int>(std::floor(dx * s + dy * c));
    // Ink takes priority over the background. The background is drawn only inside the unturned
    // cell, never on overhang.
    if (u >= min_x && u < max_x && v >= min_y && v < max_y &&
        mask[static_cast<size_t>(v - min_y) * mw + (u - min_x)]) {
      d = ink;
    } else if (Opaque && u >= 0 && u < Width && v >= 0 && v < height) {
      d = back;
    }
  });
}

}  // namespace

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  const RealizedFont& f = RealizeFont(*FFont);
  const int width = Width(f, Text);
  {
    CanvasPainter painter(*this);
    // Text gets a background whenever the brush style is not bsClear.
    PaintText(*this, painter, f, X, Y, Text, width, FBrush->Style() != bsClear);
  }
  // The pen moves by the unturned width, even when the text is turned.
  FPenPos = {X + width, Y};
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const std::string& Text) {
  const bool had_clip = FHasClip;
  const TRegion saved = FClip;
  // The clip is narrowed to R for the fill and the text. The old clip flag and region are put back
  // once the painter's scope has ended.
  IntersectClipRect(R);
  {
    CanvasPainter painter(*this);
    if (FBrush->Style() != bsClear) {
      // Normalising lets a rectangle with swapped edges still be filled.
      const TRect box = NormalizeRect(R);
      const uint32_t back = ToPixel(FBrush->Color());
      for (int row = box.Top; row < box.Bottom; ++row) {
        painter.Span(row, box.Left, box.Right, back, CopyOp());
      }
    }
    const RealizedFont& f = RealizeFont(*FFont);
    // The text is drawn without a background here, because the whole of R has already been filled.
    PaintText(*this, painter, f, X, Y, Text, Width(f, Text), false);
  }
  FHasClip = had_clip;
  FClip = saved;
  UpdateDeviceClip();
}

int TCanvas::TextWidth(const std::string& Text) const { return Width(RealizeFont(*FFont), Text); }

// The height depends only on the font, never on the text.
int TCanvas::TextHeight(const std::string&) const { return RealizeFont(*FFont).Metric().tmHeight; }

TSize TCanvas::TextExtent(const std::string& Text) const {
  return TSize{TextWidth(Text), TextHeight(Text)};
}

TTextMetric TCanvas::TextMetrics() const { return RealizeFont(*FFont).Metric(); }

namespace {

// A "&&" pair becomes "&", and "&x" becomes "x"; a lone '&' at the end is dropped. For example,
// "Save && E&xit" becomes "Save & Exit".
std::string StripPrefixes(const std::string& S) {
  std::string out;
  for (size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '&' && i + 1 < S.size())
      ++i;
    else if (S[i] == '&')
      continue;
    out += S[i];
  }
  return out;
}

std::string ExpandTabs(const std::string& S) {
  std::string out;
  for (char ch : S) {
    if (ch == '\t') {
      // Tab stops fall every 8 bytes of the output so far, and a tab always adds at least one
      // blank. For example, "ab\t" becomes "ab" followed by 6 blanks.
      do out += ' ';
      while (out.size() % 8 != 0);
    } else {
      out += ch;
    }
  }
  return out;
}

// Breaks one paragraph into lines no wider than maxWidth, at blanks; a longer word stays whole.
void WrapParagraph(const RealizedFont& F, const std::string& Para, int MaxWidth,
                   std::vector<std::string>& Lines) {
  size_t pos = 0;
  const size_t n = Para.size();
  // An empty paragraph still yields one empty line, so blank lines keep their height.
  if (n == 0) {
    Lines.emplace_back();
    return;
  }
  while (pos < n) {
    size_t end = pos, last_blank = std::string::npos;
    int width = 0;
    while (end < n) {
      const int w = width + F.Advance(static_cast<unsigned char>(Para[end]));
      // Only a non-blank can end a line, so trailing blanks may run past MaxWidth. The end > pos
      // test keeps at least one byte per line, which guarantees progress. For example, with
      // MaxWidth 20 and advances of 6, "abc def" stops at 'd' (30 > 20), with last_blank at 3.
      if (w > MaxWidth && Para[end] != ' ' && end > pos) break;
      width = w;
      if (Para[end] == ' ') last_blank = end;
      ++end;
    }
    size_t line_end = end, next = end;
    if (end < n) {
      if (last_blank != std::string::npos) {
        line_end = last_blank;
        next = last_blank + 1;
      } else {
        // When there is no blank before the overflow, the line runs on to the next blank, so the
        // word stays whole.
        line_end = Para.find(' ', end);
        if (line_end == std::string::npos) line_end = n;
        next = line_end;
      }
    }
    std::string line = Para.substr(pos, line_end - pos);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    Lines.push_back(line);
    pos = next;
    while (pos < n && Para[pos] == ' ') ++pos;
  }
}

}  // namespace

int TCanvas::DrawText(const std::string& Input, TRect& R, unsigned Flags) {
  const RealizedFont& f = RealizeFont(*FFont);
  std::string text = (Flags & DT_NOPREFIX) ? Input : StripPrefixes(Input);
  if (Flags & DT_EXPANDTABS) text = ExpandTabs(text);
  std::vector<std::string> lines;
  if (Flags & DT_SINGLELINE) {
    lines.push_back(text);
  } else {
    size_t start = 0;
    for (;;) {
      // CR and LF each end a paragraph, and a CR LF pair counts as one break. Text ending in a
      // break gets a final empty line.
      const size_t brk = text.find_first_of("\r\n", start);
      const std::string para = text.substr(start, brk == std::string::npos ? brk : brk - start);
      if (Flags & DT_WORDBREAK) {
        WrapParagraph(f, para, R.Width(), lines);
      } else {
        lines.push_back(para);
      }
      if (brk == std::string::npos) break;
      start = brk + 1;
      if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
  }
  const int line_height = f.Metric().tmHeight;
  const int total = line_height * static_cast<int>(lines.size());
  // With this flag nothing is drawn: R keeps its Left and Top and is sized to the widest line and
  // the total height.
  if (Flags & DT_CALCRECT) {
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, Width(f, l));
    R.Right = R.Left + widest;
    R.Bottom = R.Top + total;
    return total;
  }
  int y = R.Top;
  // Vertical alignment applies only to single-line text; multi-line text always starts at R.Top.
  if (Flags & DT_SINGLELINE) {
    if (Flags & DT_VCENTER)
      y = R.Top + (R.Height() - line_height) / 2;
    else if (Flags & DT_BOTTOM)
      y = R.Bottom - line_height;
  }
  const bool had_clip = FHasClip;
  const TRegion saved = FClip;
  if (!(Flags & DT_NOCLIP)) IntersectClipRect(R);
  {
    CanvasPainter painter(*this);
    for (const std::string& line : lines) {
      int x = R.Left;
      const int w = Width(f, line);
      if (Flags & DT_CENTER)
        x = R.Left + (R.Width() - w) / 2;
      else if (Flags & DT_RIGHT)
        x = R.Right - w;
      // With a non-clear brush, each line's own cell is filled, not the whole of R.
      PaintText(*this, painter, f, x, y, line, w, FBrush->Style() != bsClear);
      y += line_height;
    }
  }
  FHasClip = had_clip;
  FClip = saved;
  UpdateDeviceClip();
  // For a single line the result is the offset plus the line height. For example, DT_VCENTER with
  // a height of 40 and a line of 16 starts at 12 and returns 28.
  return (Flags & DT_SINGLELINE) ? y - R.Top : total;
}
