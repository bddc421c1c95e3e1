/*
 * Paints the control: the top margin with its caption or hex header, then a left-margin cell per
 * row with its bookmark glyph and line-flag dot, then each text row split into unselected,
 * selected and unselected parts. Paint handles only the rows the clip rectangle touches. A partial
 * row below the last full visible row is filled as a plain strip. The first Paint only applies the
 * bounds and invalidates.
 */
#include <algorithm>

#include "library/controls/textviewer/textscroller.h"

namespace {

// The darker shade of a margin colour for its separator line.
TColor SeparatorColor(TColor c) { return ColorToRGB(c) & 0x4C4C4C; }

}  // namespace

void TTextScroller::Paint() {
  EnsureWindowSetup();
  // The first paint reapplies the bounds, which enforces the minimum size and updates the metrics,
  // and then requests a new paint instead of drawing.
  if (!FShown) {
    FShown = true;
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
    return;
  }
  TCanvas* canvas = Canvas();
  const TRect clip = canvas->ClipRect();
  if (clip.Top < FTopMargin) PaintTopMargin();

  // Rows touched by the clip: with FTopMargin 20, FLineHeight 16 and a clip from 52 to 100,
  // first=32/16=2 and last=(80+15)/16=5.
  const int first = std::max(0, (clip.Top - FTopMargin) / FLineHeight);
  int last = (clip.Bottom - FTopMargin + FLineHeight - 1) / FLineHeight;
  bool strip = false;
  // Rows past the last full visible row are cut off, and a single strip at row FVisLines covers
  // what remains.
  if (last > FVisLines - 1) {
    last = FVisLines - 1;
    strip = true;
  }
  canvas->Brush()->SetStyle(bsSolid);
  if (clip.Left < FLeftMargin) {
    canvas->Brush()->SetColor(FMargLeftColor);
    for (int r = first; r <= last; ++r) PaintLeftMarginCell(FTopLine + r, r);
    // The strip cell gets Line -1, so no bookmark glyph is drawn there.
    if (strip) PaintLeftMarginCell(-1, FVisLines);
  }
  canvas->Brush()->SetColor(Color());
  for (int r = first; r <= last; ++r) PaintRow(FTopLine + r, r, clip);
  if (strip) {
    const int y = FTopMargin + FVisLines * FLineHeight;
    canvas->Brush()->SetColor(FColorBack);
    canvas->FillRect(Rect(std::max(clip.Left, FLeftMargin), y, clip.Right,
                          std::min(y + FLineHeight, clip.Bottom)));
  }
  // The caret is placed after the rows are drawn, so painting does not cover it.
  UpdateCaretPos();
}

void TTextScroller::PaintTopMargin() {
  if (!HandleAllocated() || FTopMargin <= 0) return;
  TCanvas* canvas = Canvas();
  const TRect area = Rect(0, 0, Width(), FTopMargin);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(FMargTopColor);
  canvas->FillRect(area);
  canvas->Font()->SetColor(FMargTxtCol);
  if (FHexMode) {
    // The header follows the columns when the view is scrolled sideways.
    canvas->TextRect(Rect(FLeftMargin, 0, Width(), FTopMargin - 1),
                     FLeftMargin - FFirstCol * FCharWidth, 0, FHexHeader);
  } else {
    canvas->TextRect(area, 0, 0, FMarginCapt);
  }
  canvas->Pen()->SetColor(SeparatorColor(FMargTopColor));
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetMode(pmCopy);
  canvas->MoveTo(0, FTopMargin - 1);
  canvas->LineTo(Width(), FTopMargin - 1);
  canvas->Font()->SetColor(FColorText);
}

void TTextScroller::PaintLeftMarginCell(int Line, int Row) {
  TCanvas* canvas = Canvas();
  int y = FTopMargin + Row * FLineHeight;
  if (FLeftMargin > 0) {
    canvas->FillRect(Rect(0, y, FLeftMargin, y + FLineHeight));
    canvas->Pen()->SetColor(SeparatorColor(FMargLeftColor));
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetMode(pmCopy);
    canvas->MoveTo(FLeftMargin - 1, y);
    canvas->LineTo(FLeftMargin - 1, y + FLineHeight);
  }
  if (FShowBookmarks && Line != -1) {
    // Searched from 9 down, so when several bookmarks share a line, the highest digit's glyph is
    // drawn.
    for (int b = 9; b >= 0; --b) {
      if (FBookmarks[size_t(b)].Line != Line) continue;
      // Rows at least 14 pixels high centre the 12-pixel glyph: a height of 20 gives y += 4. The
      // flag dot below also uses this shifted y.
      if (FLineHeight >= 14) y += (FLineHeight - 12) / 2;
      if (!FMarkGlyphs.Empty())
        canvas->CopyRect(Rect(FLeftMargin - 14, y + 2, FLeftMargin - 2, y + 14),
                         FMarkGlyphs.Canvas(), Rect(12 * b, 0, 12 * b + 12, 12));
      break;
    }
  }
  if (GetLineFlag(Line) != 0) {
    // The margin brush colour is saved, because the following cells fill with it.
    const TColor brush = canvas->Brush()->Color();
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(0xFFFF00);
    // The dot's radius is a fifth of the line height but at least 3, and its centre sits two
    // thirds down: a height of 18 gives r=3 and c=y+12.
    const int r = std::max(3, FLineHeight / 5);
    const int c = y + (2 * FLineHeight) / 3;
    canvas->Ellipse(2, c - r, 2 * r + 2, c + r);
    canvas->Brush()->SetColor(brush);
  }
}

void TTextScroller::PaintPart(int X0, int X1, int Y, int Bottom, const std::string& Text, TColor Fg,
                              TColor Bg) {
  // An empty or inverted span draws nothing.
  if (X1 <= X0) return;
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Bg);
  canvas->Font()->SetColor(Fg);
  const TRect r = Rect(X0, Y, X1, Bottom);
  canvas->FillRect(r);
  if (!Text.empty()) canvas->TextRect(r, X0, Y, Text);
}

void TTextScroller::PaintRow(int Line, int Row, const TRect& Clip) {
  TCanvas* canvas = Canvas();
  const int y = FTopMargin + Row * FLineHeight;
  const int bottom = std::min(y + FLineHeight, Clip.Bottom);
  const int text_end = FLeftMargin + FVisCols * FCharWidth;
  const TColor bg = FColorBack;
  canvas->Brush()->SetColor(bg);
  // The area right of the text columns is filled with the background.
  if (Clip.Right > text_end) canvas->FillRect(Rect(text_end, y, ClientWidth(), bottom));
  if (Line < 0 || Line >= FLineCount) {
    canvas->FillRect(Rect(FLeftMargin, y, text_end, bottom));
    return;
  }
  const std::string_view text = LineText(Line);
  // Only what can be shown is expanded, however many tabs the line holds.
  std::string copy;
  if (FExpandTabs && !text.empty() && HasTab(text, int(text.size()))) {
    // need is the character index of the column just past the visible ones; only the text up to it
    // is expanded.
    const int need = ColumnToIndex(text, FFirstCol + FVisCols, FTabSize);
    copy =
        ExpandTabsTo(text.substr(0, size_t(std::min<int>(need + 1, int(text.size())))), FTabSize);
  } else {
    copy.assign(text);
  }
  ReplaceNonPrintable(copy, int(copy.size()), FFirstChar, FLastChar, FDefaultChar);
  std::string shown;
  // shown is the window of the expanded text that starts at FFirstCol, at most FVisCols wide.
  if (FFirstCol < int(copy.size())) shown = copy.substr(size_t(FFirstCol), size_t(FVisCols));
  const int n = int(shown.size());
  if (n == 0) {
    canvas->FillRect(Rect(FLeftMargin, y, text_end, bottom));
    return;
  }
  int a = 0, b = 0;  // the selected part, in shown characters
  if (!FSel.Empty() && FSel.Start.Line <= Line && Line <= FSel.End.Line) {
    // Selection columns become visible columns, clipped to the shown text: with FFirstCol 10, a
    // selection from 12 to 30 and n 40 gives a=2 and b=20.
    auto visual = [&](int col) {
      const int v = FExpandTabs ? IndexToColumn(text, col, FTabSize) : col;
      return std::clamp(v - FFirstCol, 0, n);
    };
    // Lines inside the selection are selected across the whole shown text.
    a = Line == FSel.Start.Line ? visual(FSel.Start.Col) : 0;
    b = Line == FSel.End.Line ? visual(FSel.End.Col) : n;
  }
  const int x_a = FLeftMargin + a * FCharWidth;
  const int x_b = FLeftMargin + b * FCharWidth;
  PaintPart(FLeftMargin, x_a, y, bottom, shown.substr(0, size_t(a)), FColorText, bg);
  PaintPart(x_a, x_b, y, bottom, shown.substr(size_t(a), size_t(b - a)), FColorHText, FColorHBack);
  PaintPart(x_b, text_end, y, bottom, shown.substr(size_t(b)), FColorText, bg);
  // PaintPart left the last part's colours set, so the row colours are restored.
  canvas->Brush()->SetColor(bg);
  canvas->Font()->SetColor(FColorText);
}
