/*
 * Maps navigation keys to caret moves, scrolling, copying and bookmarks; KeyCommand returns true
 * for each key it handles. Without a shown caret, most keys scroll the view or jump; with one,
 * they move the caret, and Shift extends the selection. A passive view drops Shift and turns
 * Ctrl+Left/Right into sideways scrolling. The helpers CharLeft, CharRight, WordLeft and WordRight
 * step across line ends onto the neighbouring line.
 */
#include <algorithm>
#include <climits>

#include "library/controls/textviewer/textscroller.h"

namespace {

bool IsDigitKey(uint16_t Key) { return Key >= '0' && Key <= '9'; }

}  // namespace

// --- the steps the keys use ---

void TTextScroller::CharLeft(bool Select) {
  // At column 0 the caret goes up one line with INT_MAX as the column step, the same step used for
  // the line end below.
  if (FCaretPos.Col > 0)
    MoveCaretBy(-1, 0, false, Select);
  else if (FCaretPos.Line > 0)
    MoveCaretBy(INT_MAX, -1, false, Select);
}

void TTextScroller::CharRight(bool Select) {
  if (FCaretPos.Col < int(LineText(FCaretPos.Line).size()))
    MoveCaretBy(1, 0, false, Select);
  else
    MoveCaretTo(FCaretPos.Line + 1, 0, Select);
}

void TTextScroller::WordLeft(bool Select) {
  const TtsPos p = FCaretPos;
  if (p.Col == 0) {
    if (p.Line > 0) MoveCaretBy(INT_MAX, -1, false, Select);
    return;
  }
  const std::string_view s = LineText(p.Line);
  // Scans left from the character before the caret, over blanks and then over the word. In "foo
  // bar", a caret at 7 lands at 5, and a caret at 5 lands at 0.
  int c = std::min(p.Col, int(s.size())) - 1;
  while (c >= 0 && !IsIdentChar(s[size_t(c)])) --c;
  while (c >= 0 && IsIdentChar(s[size_t(c)])) --c;
  MoveCaretTo(p.Line, c + 1, Select);
}

void TTextScroller::WordRight(bool Select) {
  const TtsPos p = FCaretPos;
  const std::string_view s = LineText(p.Line);
  const int n = int(s.size());
  if (p.Col >= n) {
    MoveCaretTo(p.Line + 1, 0, Select);
    return;
  }
  int c = p.Col;
  // Without selecting, the caret skips the rest of its word and then the blanks, landing on the
  // next word's start: in "foo  bar", column 0 goes to 5.
  if (Select) {
    // Selecting, the step ends behind the next word, also from blanks before it.
    while (c < n && !IsIdentChar(s[size_t(c)])) ++c;
    while (c < n && IsIdentChar(s[size_t(c)])) ++c;
  } else {
    while (c < n && IsIdentChar(s[size_t(c)])) ++c;
    while (c < n && !IsIdentChar(s[size_t(c)])) ++c;
  }
  MoveCaretTo(p.Line, c, Select);
}

void TTextScroller::CaretToTopRow(bool Select) {
  const int line = FCaretPos.Line;
  // A visible caret line moves up to the top row; otherwise the view scrolls so that the caret's
  // line becomes the top row, and the caret stays where it is.
  if (line >= FTopLine && line < FTopLine + FVisLines)
    MoveCaretBy(0, FTopLine - line, false, Select);
  else
    SetTopLine(line);
}

void TTextScroller::CaretToBottomRow(bool Select) {
  const int line = FCaretPos.Line;
  // Like CaretToTopRow, but for the bottom row: an off-screen caret line is scrolled to the
  // bottom.
  if (line >= FTopLine && line < FTopLine + FVisLines)
    MoveCaretBy(0, FTopLine + FVisLines - 1 - line, false, Select);
  else
    SetTopLine(line - (FVisLines - 1));
}

void TTextScroller::BookmarkKey(int Digit, TtsPos At) {
  // Whether to clear is judged at the caret, while a new bookmark goes to At.
  if (IsBookmarkAt(Digit, FCaretPos.Line, FCaretPos.Col))
    ClearBookmark(Digit);
  else
    SetBookmark(Digit, At.Line, At.Col);
}

// --- the key map ---

bool TTextScroller::KeyCommand(uint16_t Key, bool Shift, bool Ctrl) {
  // A page is one row fewer than the visible rows, and at least 1: 20 rows give a step of 19.
  const int page = std::max(1, FVisLines - 1);
  const int col = FCaretPos.Col;
  const auto to_line_end = [&](bool select) {
    // INT_MAX - col added to col gives INT_MAX, so the step cannot overflow.
    MoveCaretBy(int(std::min<int64_t>(int64_t(INT_MAX) - col, INT_MAX)), 0, false, select);
  };
  const auto to_text_end = [&](bool select) {
    // A line step of FLineCount reaches past the last line.
    MoveCaretBy(INT_MAX - col, FLineCount, false, select);
  };

  // Insert and the bookmark digits: the same with and without a caret, except that without one
  // copying is left to the form, and a bookmark is set where the mouse is.
  if (Key == VK_INSERT) {
    // Only Ctrl+Insert without Shift copies, and only with a caret; any other case returns false
    // so the form can handle it.
    if (!Ctrl || Shift || !FShowCaret) return false;
    CopyToClipboard();
    return true;
  }
  if (IsDigitKey(Key)) {
    if (!Ctrl) return false;
    // Ctrl+digit jumps to that bookmark; Ctrl+Shift+digit toggles it.
    const int d = Key - '0';
    if (!Shift)
      GotoBookmark(d);
    else
      BookmarkKey(d, FShowCaret ? FCaretPos : FMousePos);
    return true;
  }

  if (!FShowCaret) {
    if (FPassive) Shift = false;
    const bool plain = !Shift && !Ctrl;
    switch (Key) {
      case VK_LEFT:
      case VK_BACK:
        // Backspace acts like Left.
        if (plain || (Ctrl && FPassive)) {
          ScrollHorz(-1);
          return true;
        }
        if (Ctrl && Key == VK_LEFT) {
          WordLeft(false);
          return true;
        }
        return false;
      case VK_RIGHT:
        if (plain || (Ctrl && FPassive)) {
          ScrollHorz(1);
          return true;
        }
        if (Ctrl) {
          WordRight(false);
          return true;
        }
        return false;
      case VK_UP:
      case VK_DOWN:
        if (Shift) return false;
        ScrollBy(0, Key == VK_UP ? -1 : 1);
        return true;
      case VK_PRIOR:
      case VK_NEXT:
        if (!plain) return false;
        MoveCaretBy(0, Key == VK_PRIOR ? -page : page, true, false);
        return true;
      case VK_HOME:
        if (Shift) return false;
        MoveCaretTo(0, 0, false);
        return true;
      case VK_END:
        if (Shift) return false;
        to_text_end(false);
        return true;
      case VK_TAB:
        // Plain Tab jumps to the start of the previous word.
        if (!plain) return false;
        WordLeft(false);
        return true;
      default:
        return false;
    }
  }

  if (FPassive) Shift = false;
  const bool sel = Shift;
  switch (Key) {
    case VK_LEFT:
    case VK_BACK:
      if (!Ctrl)
        CharLeft(sel);
      else if (FPassive)
        ScrollHorz(-1);
      else
        WordLeft(sel);
      return true;
    case VK_RIGHT:
      if (!Ctrl)
        CharRight(sel);
      else if (FPassive)
        ScrollHorz(1);
      else
        WordRight(sel);
      return true;
    case VK_UP:
    case VK_DOWN: {
      const int d = Key == VK_UP ? -1 : 1;
      // Ctrl+Up/Down scrolls without moving the caret; Ctrl+Shift moves the caret and selects.
      if (Ctrl && !Shift)
        ScrollBy(0, d);
      else
        MoveCaretBy(0, d, false, sel);
      return true;
    }
    case VK_HOME:
      if (Ctrl)
        MoveCaretTo(0, 0, sel);
      else
        MoveCaretBy(-col, 0, false, sel);
      return true;
    case VK_END:
      if (Ctrl)
        to_text_end(sel);
      else
        to_line_end(sel);
      return true;
    case VK_PRIOR:
      if (Ctrl)
        CaretToTopRow(sel);
      else
        MoveCaretBy(0, -page, true, sel);
      return true;
    case VK_NEXT:
      if (Ctrl)
        CaretToBottomRow(sel);
      else
        MoveCaretBy(0, page, true, sel);
      return true;
    case VK_TAB:
      WordLeft(false);
      return true;
    default:
      return false;
  }
}
