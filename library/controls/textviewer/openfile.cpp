/*
 * Opens and closes the file through FDoc, as text or as hex, and keeps FLineCount in step with it.
 * SetLineCount resets the caret, the selection, the sideways scroll, the bookmarks and the scroll
 * bars whenever the count changes. The line accessors return empty results for lines at or past
 * FLineCount.
 */
#include <filesystem>

#include "library/controls/textviewer/textscroller.h"
#include "platform/base/paths.h"
#include "platform/forms/msgbox.h"

void TTextScroller::OpenFile() {
  // An open file or an empty name leaves everything unchanged.
  if (IsOpen()) return;
  if (FFileName.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(FFileName, ec)) {
    MessageDlg("File\r" + PathToText(FFileName) + "\r not found", mtError, {mbAbort}, 0);
    return;
  }
  SetWaitCursor(true);
  try {
    if (FHexMode) {
      FDoc.OpenHex(FFileName, FHexBufLen);
      BuildHexLines();
    } else {
      // The view holds no lines while the document loads, so nothing reads lines that are being
      // replaced.
      SetLineCount(0);
      FDoc.OpenText(FFileName);
      SetLineCount(FDoc.LineCount());
    }
  } catch (...) {
    // On failure the file is closed and the wait cursor removed; the error is thrown again except
    // at design time.
    CloseFile();
    SetWaitCursor(false);
    if (!ComponentState().Contains(csDesigning)) throw;
    return;
  }
  SetWaitCursor(false);
}

void TTextScroller::CloseFile() {
  FDoc.Close();
  SetLineCount(0);
}

void TTextScroller::SetLineCount(int N) {
  if (N == FLineCount) return;
  FLineCount = N;
  // Keeps the top line within range: with 100 lines and 30 visible, the top is at most 70.
  FTopLine = std::min(FTopLine, std::max(0, FLineCount - FVisLines));
  if (N > 0) MoveCaretTo(0, 0, false);
  CollapseSelection(false);
  FFirstCol = 0;
  // Every bookmark is cleared to {-1, -1}, because its line may no longer exist.
  FBookmarks.fill({-1, -1});
  SetVertRange();
  SetVertPos();
  SetHorzRange();
  SetHorzPos();
  if (HandleAllocated()) Invalidate();
}

int TTextScroller::ClampLine(int Line) const {
  return std::clamp(Line, 0, std::max(0, FLineCount - 1));
}

// The view asks for no line beyond the count it works with.
std::string_view TTextScroller::LineText(int Line) const {
  return Line < FLineCount ? FDoc.LineText(Line) : std::string_view();
}

uint8_t TTextScroller::GetLineFlag(int Line) const {
  return Line < FLineCount ? FDoc.LineFlag(Line) : 0;
}

void TTextScroller::SetLineFlag(int Line, uint8_t Flag) {
  if (!IsOpen() || Line < 0 || Line >= FLineCount) return;
  FDoc.SetLineFlag(Line, Flag);
  RepaintLine(Line);
}

int TTextScroller::GetLineCol(int& Col) const {
  Col = FMousePos.Col;
  return FMousePos.Line;
}
