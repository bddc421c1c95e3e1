/*
 * Copies the selection to the clipboard and searches the document from the caret, selecting any
 * match, with the last SelectRange argument false for backward searches.
 */
#include "library/controls/textviewer/textscroller.h"
#include "platform/forms/clipboard.h"

std::string TTextScroller::SelectedText() const { return FDoc.Text(FSel); }

void TTextScroller::CopyToClipboard() {
  if (FSel.Empty()) return;
  SetClipboardText(SelectedText());
}

bool TTextScroller::FindText(const std::string& Text, uint8_t Options) {
  // An empty search text or an empty document returns false without showing the wait cursor.
  if (Text.empty() || FLineCount <= 0) return false;
  SetWaitCursor(true);
  TtsRange found;
  const bool hit = FDoc.Find(Text, Options, FCaretPos, found);
  if (hit)
    SelectRange(found.Start.Line, found.Start.Col, found.End.Line, found.End.Col,
                !(Options & ftBackwards));
  SetWaitCursor(false);
  return hit;
}
