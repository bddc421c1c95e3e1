#include "library/controls/textviewer/textscroller.h"

// Hex-mode glue for TTextScroller: it builds the hex lines through FDoc, maps columns to byte
// indices, and writes bytes, repainting the line they sit on.
void TTextScroller::BuildHexLines() {
  if (!FHexMode || !IsOpen()) return;
  // The count is dropped to zero first, so the later SetLineCount sees a change and resets the
  // view.
  SetLineCount(0);
  FDoc.MakeHexLines({FHexSize, FHexOffset, FNonHexChar});
  FCaretPos = {0, kHexFirstCol};
  SetLineCount(FDoc.LineCount());
}

void TTextScroller::RebuildHexLine(int Line) {
  if (!IsOpen() || Line < 0 || Line >= FLineCount - 1) return;
  RepaintLine(Line);
}

int TTextScroller::HexByteIndex(int Col, int Line) const {
  if (!FHexMode || Line >= FLineCount) return -1;
  return FDoc.HexByteIndex(Col, Line);
}

THexCharKind TTextScroller::HexCharKind(int Col) const {
  THexCharKind kind = hkNone;
  if (FHexMode) HexByteInLine(Col, FHexSize, &kind);
  return kind;
}

int TTextScroller::GetHexByte(int Index) const { return FDoc.GetHexByte(Index); }

void TTextScroller::SetHexByte(int Index, uint8_t B) {
  if (!FDoc.SetHexByte(Index, B)) return;
  RebuildHexLine(Index / 16);
  DoShowStatus(FCaretPos.Line, FCaretPos.Col);
}
