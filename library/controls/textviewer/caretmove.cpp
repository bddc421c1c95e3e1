/*
 * Moves TTextScroller's caret over the document's lines, scrolls it into view, and keeps the
 * selection and ten bookmark slots. MoveCaret serves both relative and absolute moves: it clamps
 * the target, applies the tab and hex column rules, scrolls, updates the selection and places the
 * caret. The selection runs from FAnchor to the caret, with Start never after End.
 */
#include <algorithm>

#include "library/controls/textviewer/textscroller.h"

void TTextScroller::MoveCaret(int DCol, int DLine, bool KeepRow, bool Select, bool Absolute) {
  if (FLineCount <= 0) return;
  const TtsPos old = FCaretPos;
  const int old_first = FFirstCol;
  const int last = FLineCount - 1;
  // Page moves keep the caret's screen row only if the caret was visible; row is that offset from
  // the top line.
  const bool keep_row = KeepRow && old.Line >= FTopLine && old.Line < FTopLine + FVisLines;
  const int row = old.Line - FTopLine;

  // Steps are added in 64 bits: the largest ones ("to the end") must not overflow.
  int64_t line = int64_t(old.Line) + DLine;
  if (line < 0) {
    line = DLine < 0 ? 0 : last;
  } else if (line >= FLineCount) {
    line = last;
    // Stepping past the end while already on the last line, with no column step, does nothing at
    // all.
    if (line == old.Line && DCol == 0) return;
  }
  int64_t col = old.Col;
  // A hex view's last line is empty, so the caret stops on the line before it, at the first byte
  // column.
  if (FHexMode && line >= last) {
    line = std::max(0, last - 1);
    col = kHexFirstCol;
  }
  const std::string_view text = LineText(int(line));
  // Vertical moves over expanded tabs keep the screen column by mapping the remembered visual
  // column back to a byte index.
  if (FExpandTabs && line != old.Line && !Absolute)
    col = ColumnToIndex(text, FCaretVisCol, FTabSize);
  col = std::clamp<int64_t>(col + DCol, 0, int64_t(text.size()));
  if (FHexMode) {
    if (col < kHexFirstCol) col = kHexFirstCol;
    // The blank after a group is skipped in the direction of the move.
    if (IsHexGroupBlank(int(col), FHexSize)) col += col > old.Col ? 1 : -1;
    if (col >= int64_t(text.size())) col = int64_t(text.size()) - 1;
    col = std::max<int64_t>(col, 0);
  }
  FCaretPos = {int(line), int(col)};
  FCaretVisCol = IndexToColumn(text, FCaretPos.Col, FTabSize);
  if (!FExpandTabs) FCaretVisCol = FCaretPos.Col;

  if (keep_row || !CaretInView()) {
    const int cl = FCaretPos.Line;
    int top = FTopLine;
    if (keep_row)
      top = cl - row;
    else if (cl < FTopLine)
      top = cl;
    else if (cl >= FTopLine + FVisLines)
      top = cl - (FVisLines - 1);
    top = std::max(top, 0);
    if (cl > top + FVisLines - 1) top = cl - (FVisLines - 1);
    int first = FFirstCol;
    // Leftwards the view jumps back to column 0; rightwards it scrolls just enough: 80 visible
    // columns and visual column 85 give first column 6.
    if (FCaretVisCol < FFirstCol)
      first = 0;
    else if (FCaretVisCol >= FFirstCol + FVisCols)
      first = FCaretVisCol - (FVisCols - 1);
    ScrollBy(first - FFirstCol, top - FTopLine);
  }

  // The selection is also refreshed when its emptiness disagrees with Select, as when selecting
  // begins or a plain move leaves a selection behind.
  if (FCaretPos != old || FFirstCol != old_first || FSel.Empty() == Select) {
    if (!FHexMode) {
      if (Select)
        ExtendSelection(true);
      else if (!FPassive)
        CollapseSelection(true);
    }
    UpdateCaretPos();
  }
}

void TTextScroller::MoveCaretTo(int Line, int Col, bool Select) {
  const auto delta = [](int to, int from) {
    // Absolute stops the tab rule from replacing the given column.
    return int(std::clamp<int64_t>(int64_t(to) - from, INT32_MIN, INT32_MAX));
  };
  MoveCaret(delta(Col, FCaretPos.Col), delta(Line, FCaretPos.Line), false, Select, true);
}

bool TTextScroller::CaretInView() const {
  return FCaretPos.Line >= FTopLine && FCaretPos.Line < FTopLine + FVisLines &&
         FCaretVisCol >= FFirstCol && FCaretVisCol < FFirstCol + FVisCols;
}

void TTextScroller::UpdateCaretPos() {
  FCaretVisCol = FExpandTabs ? IndexToColumn(LineText(FCaretPos.Line), FCaretPos.Col, FTabSize)
                             : FCaretPos.Col;
  if (CaretInView())
    FCaret.SetPosition({FLeftMargin + (FCaretVisCol - FFirstCol) * FCharWidth,
                        FTopMargin + (FCaretPos.Line - FTopLine) * FLineHeight});
  else
    FCaret.SetPosition({32767, 32767});
  PostMessage(Handle(), WM_TS_STATUSPENDING, FCaretVisCol, FCaretPos.Line);
}

// --- selection ---

void TTextScroller::CollapseSelection(bool Repaint) {
  const TtsRange old = FSel;
  FSel = {FCaretPos, FCaretPos};
  FAnchor = FCaretPos;
  if (Repaint && !old.Empty()) RepaintLines(old.Start.Line, old.End.Line);
}

void TTextScroller::ExtendSelection(bool Repaint) {
  const TtsRange old = FSel;
  // The end that is not the anchor follows the caret; passing the anchor swaps the ends.
  if (FAnchor == FSel.Start)
    FSel.End = FCaretPos;
  else
    FSel.Start = FCaretPos;
  if (FSel.Reversed()) std::swap(FSel.Start, FSel.End);
  if (Repaint && !(FSel == old)) {
    RepaintLines(old.Start.Line, FSel.Start.Line);
    RepaintLines(old.End.Line, FSel.End.Line);
    RepaintLine(FCaretPos.Line);
  }
}

void TTextScroller::SelectRange(int StartLine, int StartCol, int EndLine, int EndCol,
                                bool CaretAtEnd) {
  CollapseSelection(true);
  if (FLineCount <= 0) return;
  // The caret is first put on the anchor end and the selection collapsed there, so the following
  // move extends from it.
  const TtsPos far =
      CaretAtEnd ? TtsPos{ClampLine(StartLine), StartCol} : TtsPos{ClampLine(EndLine), EndCol};
  if (!(far == FSel.Start) && !(far == FAnchor)) {
    FCaretPos = far;
    CollapseSelection(false);
  }
  if (CaretAtEnd)
    MoveCaretTo(EndLine, EndCol, true);
  else
    MoveCaretTo(StartLine, StartCol, true);
  // Caret moves leave a hex view's selection alone; a range chosen here still takes effect.
  if (FHexMode) ExtendSelection(true);
}

// --- bookmarks ---

void TTextScroller::SetBookmark(int Index, int Line, int Col) {
  if (Index < 0 || Index > 9) return;
  TtsPos& mark = FBookmarks[size_t(Index)];
  if (mark.Line >= 0) RepaintLine(mark.Line);
  mark = {Line, Col};
  RepaintLine(Line);
}

void TTextScroller::ClearBookmark(int Index) {
  if (Index < 0 || Index > 9) return;
  TtsPos& mark = FBookmarks[size_t(Index)];
  if (mark.Line >= 0) RepaintLine(mark.Line);
  mark = {-1, -1};
}

void TTextScroller::GotoBookmark(int Index) {
  if (Index < 0 || Index > 9) return;
  const TtsPos mark = FBookmarks[size_t(Index)];
  if (mark.Line < 0) return;
  MoveCaretTo(mark.Line, mark.Col, false);
  // Views of more than six lines are shifted four lines when the mark lies within about four lines
  // of the top or bottom edge.
  if (FVisLines > 6) {
    if (mark.Line < FTopLine + 4)
      SetTopLine(FTopLine - 4);
    else if (mark.Line > FTopLine + FVisLines - 4)
      SetTopLine(FTopLine + 4);
  }
}

bool TTextScroller::IsBookmarkAt(int Index, int Line, int Col) const {
  if (Index < 0 || Index > 9) return false;
  return FBookmarks[size_t(Index)] == TtsPos{Line, Col};
}

TtsPos TTextScroller::Bookmark(int Index) const {
  if (Index < 0 || Index > 9) return {-1, -1};
  return FBookmarks[size_t(Index)];
}
