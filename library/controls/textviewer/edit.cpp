/*
 * Handles typed characters while the viewer is in overwrite mode. SetOverWrite switches the mode
 * and gives the caret an overwrite bitmap, saving the previous caret look so that leaving the mode
 * restores it; a read-only view never enters the mode. WMChar filters each key and writes either a
 * hex digit or a text character at the caret. It then reports the change through OnHexChange or
 * OnTextChange, and AdvanceCaret moves the caret on.
 */
#include <cctype>

#include "library/controls/textviewer/textscroller.h"
#include "platform/forms/dialoghook.h"

void TTextScroller::SetOverWrite(bool Value) {
  if (FReadOnly) Value = false;
  if (Value == FOverWrite) return;
  FOverWrite = Value;
  // Before the window is set up, only the flag changes and the caret keeps its look.
  if (!FWindowSetUp) return;  // applied when the window exists
  TtsCaret& caret = *FCaret.Caret();
  if (Value) {
    // The current caret look is saved before it is replaced, so the else branch can put it back.
    FSavedCaret.ShowCaret = FShowCaret;
    SetShowCaret(true);
    FSavedCaret.Shape = caret.Shape();
    FSavedCaret.Image.Assign(caret.Bitmap());
    FSavedCaret.HotSpotX = caret.BitmapHotSpotX();
    FSavedCaret.HotSpotY = caret.BitmapHotSpotY();
    caret.SetBitmap(&FOverwriteBitmap);
    caret.SetShape(csBitmap);
    caret.SetBitmapHotSpotX(1);
    // The vertical hot spot follows the font size: -2 below 9, -1 at 9, 0 above.
    caret.SetBitmapHotSpotY(FFontSize < 9 ? -2 : FFontSize == 9 ? -1 : 0);
  } else {
    SetShowCaret(FSavedCaret.ShowCaret);
    caret.SetBitmap(&FSavedCaret.Image);
    caret.SetBitmapHotSpotX(FSavedCaret.HotSpotX);
    caret.SetBitmapHotSpotY(FSavedCaret.HotSpotY);
    caret.SetShape(FSavedCaret.Shape);
  }
  DoShowStatus(FCaretPos.Line, FCaretPos.Col);
}

void TTextScroller::WMChar(char C) {
  // Escape leaves overwrite mode.
  if (FOverWrite && C == 27) {
    SetOverWrite(false);
    return;
  }
  // Backspace and Tab are dropped silently, without a beep.
  if (C == 8 || C == 9) return;
  const uint8_t c = uint8_t(C);
  // Outside overwrite mode every other key beeps; inside it, only printable ASCII from 32 to 126
  // is written.
  if (!FOverWrite || c < 32 || c > 126) {
    MessageBeep(1);
    return;
  }
  if (FHexMode) {
    int index = -1;
    // A negative result means the character cannot be written there, which includes a caret below
    // the last line; otherwise index receives the byte's buffer index.
    const int b = FCaretPos.Line < FLineCount
                      ? FDoc.TypedHexByte(FCaretPos.Line, FCaretPos.Col, C, index)
                      : -1;
    if (b < 0) {
      MessageBeep(0x10);
      return;
    }
    SetHexByte(index, uint8_t(b));
    // Listeners get the byte's position with FHexOffset added, not the buffer index.
    if (OnHexChange) OnHexChange(this, index + FHexOffset, uint8_t(b));
    AdvanceCaret();
    return;
  }
  ReplaceCharAtCaret(C);
  // Reported before AdvanceCaret, so the position is the one that was written.
  if (OnTextChange) OnTextChange(this, FCaretPos.Line, FCaretPos.Col, C);
  AdvanceCaret();
}

void TTextScroller::ReplaceCharAtCaret(char C) {
  if (FCaretPos.Line < FLineCount && FDoc.ReplaceChar(FCaretPos.Line, FCaretPos.Col, C))
    RepaintLine(FCaretPos.Line);
  DoShowStatus(FCaretPos.Line, FCaretPos.Col);
}

// One to the right after a typed character; from a line's end to the next line's start.
void TTextScroller::AdvanceCaret() {
  const int len = int(LineText(FCaretPos.Line).size());
  // In hex mode the caret wraps one column earlier: with a line of length 10 it wraps from column
  // 9, and in text mode from column 10.
  const int end = FHexMode ? len - 1 : len;
  if (FCaretPos.Col >= end)
    MoveCaretTo(FCaretPos.Line + 1, 0, false);
  else
    MoveCaretBy(1, 0, false, false);
}
