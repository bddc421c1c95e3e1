/*
 * A custom control that shows a file's lines as text or as hex rows, with a caret, selection,
 * bookmarks, margins and scroll bars. The constructor sets the font and defaults before any window
 * exists. EnsureWindowSetup runs once a window exists and measures the font through UpdateMetrics,
 * which derives the cell size, margins, visible lines and columns, and the vertical bar. Most
 * setters return early on an unchanged value, then repaint, remeasure, rebuild the hex lines, or
 * close and reopen the file. WndProc routes window messages to handlers and passes the rest to
 * TCustomControl.
 */
#include "library/controls/textviewer/textscroller.h"

#include <algorithm>

namespace {

// Fifty-two characters; UpdateMetrics divides their total width by 52 to get the average character
// width.
constexpr char kWidthSample[] = "abcdefghijklmnopqrstutsxyzABCDEFGHIJKLMNOPQRSTUtsXYZ";

}  // namespace

TTextScroller::TTextScroller(TComponent* AOwner)
    : TCustomControl(AOwner),
      FCaret([this]() -> TWinControl* { return HandleAllocated() ? this : nullptr; }) {
  SetColor(FColorBack);
  SetParentColor(false);
  // Keeps the position and sets a default size of 200 by 150.
  SetBounds(Left(), Top(), 200, 150);
  SetTabStop(true);
  TFont* font = Canvas()->Font();
  font->SetName("Courier New");
  font->SetSize(FFontSize);
  font->SetColor(FColorText);
  font->SetStyle({});
  SetControlStyle({csCaptureMouse, csClickEvents, csFramed, csOpaque, csDoubleClicks});
  SetWindowBorder(FBorderStyle != bsNone);
  // Until a window exists, the metrics set here are placeholders.
  ResetState();
}

TTextScroller::~TTextScroller() {
  StopDrag();
  // The caret is given up before the control leaves its parent.
  FCaret.SetCreated(false);
  // Leaves the parent while still a windowed control, so the parent forgets it as one.
  SetParent(nullptr);
}

void TTextScroller::ResetState() {
  FBookmarks.fill({-1, -1});
  FVertPresent = FScrollBars == ssVertical || FScrollBars == ssBoth;
  FHorzPresent = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  ShowBars();
  // Placeholders until UpdateMetrics can measure the font through the window's canvas.
  FLineHeight = 12;
  FCharWidth = 12;
  FCaretPos = {0, 0};
  CollapseSelection(false);
}

// What the window's creation sets up; runs once the window exists.
void TTextScroller::EnsureWindowSetup() {
  // Runs its body once per control and only with a window; FWindowSetUp guards against a second
  // run.
  if (FWindowSetUp || !HandleAllocated()) return;
  FWindowSetUp = true;
  UpdateMetrics();
  CheckPalette();
  PrepareOverwriteBitmap();
  if (FOverWrite) {
    // Overwrite mode chosen before the window existed is cleared and set again through
    // SetOverWrite, so the setter does its work now that the window is there.
    FOverWrite = false;
    SetOverWrite(true);
  }
}

// --- metrics and font ---

void TTextScroller::UpdateMetrics() {
  if (!HandleAllocated()) return;
  TCanvas* canvas = Canvas();
  // At least 1, so the divisions by FLineHeight below never divide by zero.
  FLineHeight = std::max(1, std::abs(canvas->TextHeight("Wy")));
  // For example, a sample 416 pixels wide gives a width of 8; the result is at least 1.
  FCharWidth = std::max(1, canvas->TextWidth(kWidthSample) / 52);
  FLeftMargin = FCharWidth * FMarginLeft;
  // Rounded up to an even number of pixels: a width of 7 with 3 margin characters gives 21, then
  // 22.
  if (FLeftMargin % 2) ++FLeftMargin;
  // A top margin of one line is that line plus 2 pixels.
  FTopMargin = FMarginTop == 0 ? 0 : FLineHeight * FMarginTop + 2;
  // For example, a client height of 300, a top margin of 18 and a line height of 16 give 17
  // visible lines; the result is never below 1.
  FVisLines = std::max(1, (ClientHeight() - FTopMargin) / FLineHeight);
  FVisCols = std::max(1, (ClientWidth() - FLeftMargin) / FCharWidth);
  const TTextMetric tm = canvas->TextMetrics();
  FFirstChar = tm.tmFirstChar;
  FLastChar = tm.tmLastChar;
  FDefaultChar = char(tm.tmDefaultChar);
  // The vertical range and position depend on FVisLines, so they are set again.
  SetVertRange();
  SetVertPos();
  FCaret.SetCellHeight(FLineHeight);
  FCaret.SetCellWidth(FCharWidth);
}

void TTextScroller::FontChangedHandling() {
  // Does nothing while the component loads or has no window; OnFontChange fires only after a
  // measurement.
  if (ComponentState().Contains(csLoading) || !HandleAllocated()) return;
  UpdateMetrics();
  if (OnFontChange) OnFontChange(this, FLineHeight, FCharWidth);
}

void TTextScroller::CheckPalette() {
  // A true-colour surface shows every colour as it is.
  FColorsExact = true;
}

void TTextScroller::PrepareOverwriteBitmap() {
  FOverwriteBitmap.SetSize(FCharWidth + 2, FLineHeight);
  TCanvas* c = FOverwriteBitmap.Canvas();
  // On a white background the block gets a fixed other colour, so it does not vanish into the
  // background.
  c->Brush()->SetColor(FColorBack == 0xFFFFFF ? TColor(0x808000) : FColorBack);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(Rect(0, 0, FOverwriteBitmap.Width(), FOverwriteBitmap.Height()));
}

void TTextScroller::SetWaitCursor(bool On) {
  // The cursor is saved only when the state changes, so a second On call cannot save the hourglass
  // as the cursor to restore.
  if (On == FWaitCursorOn) return;
  FWaitCursorOn = On;
  if (On) {
    FSavedCursor = Cursor();
    SetCursor(crHourGlass);
  } else {
    SetCursor(FSavedCursor);
  }
}

// --- properties ---

void TTextScroller::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  SetWindowBorder(Value != bsNone);
  Invalidate();
}

void TTextScroller::SetExpandTabs(bool Value) {
  if (Value == FExpandTabs) return;
  FExpandTabs = Value;
  Invalidate();
}

void TTextScroller::SetFontSize(int Value) {
  // The size is clamped to 6 to 14, so 20 becomes 14. CM_FONTCHANGED goes through WndProc to
  // FontChangedHandling, which measures again.
  FFontSize = std::clamp(Value, 6, 14);
  TFont* font = Canvas()->Font();
  if (font->Size() == FFontSize) return;
  font->SetSize(FFontSize);
  Perform(CM_FONTCHANGED, 0, 0);
}

void TTextScroller::SetColorHBack(TColor Value) {
  if (Value == FColorHBack) return;
  FColorHBack = Value;
  RepaintSelection();
}

void TTextScroller::SetColorHText(TColor Value) {
  if (Value == FColorHText) return;
  FColorHText = Value;
  RepaintSelection();
}

void TTextScroller::SetColorBack(TColor Value) {
  if (Value == FColorBack) return;
  FColorBack = Value;
  SetColor(Value);
  Invalidate();
}

void TTextScroller::SetColorBack2(TColor Value) {
  if (Value == FColorBack2) return;
  FColorBack2 = Value;
  Invalidate();
}

void TTextScroller::SetColorText(TColor Value) {
  if (Value == FColorText) return;
  FColorText = Value;
  Canvas()->Font()->SetColor(Value);
  Invalidate();
}

void TTextScroller::SetMarginLeft(int Value) {
  // 0 turns the margin off; other values are clamped to 2 to 15 characters, so 1 becomes 2.
  FMarginLeft = Value == 0 ? 0 : std::clamp(Value, 2, 15);
  FLeftMargin = FCharWidth * FMarginLeft;
  if (FLeftMargin % 2) ++FLeftMargin;
  // The text area shrinks or grows with the margin.
  UpdateMetrics();
  Invalidate();
}

void TTextScroller::SetMarginTop(int Value) {
  Value = std::clamp(Value, 0, 1);
  if (Value == FMarginTop) return;
  FMarginTop = Value;
  // Set here as well because UpdateMetrics does nothing without a window.
  FTopMargin = Value == 0 ? 0 : FLineHeight + 2;
  UpdateMetrics();
  Invalidate();
}

void TTextScroller::SetMarginCapt(const std::string& Value) {
  if (Value == FMarginCapt) return;
  FMarginCapt = Value;
  // Only the top margin shows the caption, so only it is painted again.
  PaintTopMargin();
}

void TTextScroller::SetMargTxtCol(TColor Value) {
  if (Value == FMargTxtCol) return;
  FMargTxtCol = Value;
  PaintTopMargin();
}

void TTextScroller::SetMargLeftColor(TColor Value) {
  if (Value == FMargLeftColor) return;
  FMargLeftColor = Value;
  Invalidate();
}

void TTextScroller::SetMargTopColor(TColor Value) {
  if (Value == FMargTopColor) return;
  FMargTopColor = Value;
  PaintTopMargin();
}

void TTextScroller::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  // Which bars are shown follows the style, and both ranges and positions are set again for the
  // new client area.
  FVertPresent = Value == ssVertical || Value == ssBoth;
  FHorzPresent = Value == ssHorizontal || Value == ssBoth;
  ShowBars();
  SetVertRange();
  SetVertPos();
  SetHorzRange();
  SetHorzPos();
  Invalidate();
}

void TTextScroller::SetShowBookmarks(bool Value) {
  if (Value == FShowBookmarks) return;
  FShowBookmarks = Value;
  Invalidate();
}

void TTextScroller::SetShowCaret(bool Value) {
  if (Value == FShowCaret) return;
  FShowCaret = Value;
  // The caret is shown or hidden at once only while focused and not in design mode.
  if (FFocused && !ComponentState().Contains(csDesigning)) FCaret.SetVisible(Value);
}

void TTextScroller::SetMarkGlyphs(const TBitmap* Value) {
  // A null bitmap is ignored and the current glyphs stay.
  if (Value) FMarkGlyphs.Assign(Value);
}

void TTextScroller::SetMarkDbGlyph(const TBitmap* Value) {
  if (Value) FMarkDbGlyph.Assign(Value);
}

void TTextScroller::SetPassive(bool Value) {
  if (Value == FPassive) return;
  FPassive = Value;
  Invalidate();
}

void TTextScroller::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  FReadOnly = Value;
  // Overwrite mode is turned off both when read-only turns on and when it turns off.
  SetOverWrite(false);
}

void TTextScroller::SetNonHexChar(char Value) {
  if (Value == FNonHexChar) return;
  FNonHexChar = Value;
  // Hex lines are rebuilt only when they are on show: in hex mode with a file open.
  if (FHexMode && IsOpen()) BuildHexLines();
}

void TTextScroller::SetHexMode(bool Value) {
  const bool was_open = IsOpen();
  // The file is closed even when the mode does not change, so setting the same value reloads an
  // open file.
  CloseFile();
  if (Value != FHexMode) {
    FHexMode = Value;
    if (FOverMargin) {
      // A margin cursor belongs to the old mode, so the saved cursor is put back.
      SetCursor(FSavedCursor);
      FOverMargin = false;
    }
  }
  if (was_open) OpenFile();
}

void TTextScroller::SetIntegHeight(bool Value) {
  if (Value == FIntegHeight) return;
  FIntegHeight = Value;
  if (Value) SetHeight(Height() + 1);
}

void TTextScroller::SetHexSize(tsHexSize Value) {
  // The header and the top margin are refreshed even when the size is unchanged.
  FHexHeader = HexHeaderText(Value);
  PaintTopMargin();
  if (Value == FHexSize) return;
  FHexSize = Value;
  if (FHexMode && IsOpen()) BuildHexLines();
}

void TTextScroller::SetHexBufLen(int Value) {
  // Clamped to 64 through 0xFFFFF bytes.
  Value = std::clamp(Value, 64, 0xFFFFF);
  if (Value == FHexBufLen) return;
  FHexBufLen = Value;
  // In hex mode the open file is read again with the new length.
  if (FHexMode && IsOpen()) {
    CloseFile();
    OpenFile();
  }
}

void TTextScroller::SetHexOffset(int Value) {
  Value = std::clamp(Value, 0, 0xFFFFF);
  if (Value == FHexOffset) return;
  FHexOffset = Value;
  if (FHexMode && IsOpen()) BuildHexLines();
}

void TTextScroller::SetTabSize(uint8_t Value) {
  // 0 is ignored, since a tab size of 0 would expand lines to the empty string.
  if (Value == 0 || Value == FTabSize) return;
  FTabSize = Value;
  if (FExpandTabs) Invalidate();
}

void TTextScroller::SetFileName(const std::string& Value) {
  const bool was_open = IsOpen();
  // An open file is closed under its old name and opened again under the new one.
  CloseFile();
  FFileName = Value;
  if (was_open) OpenFile();
}

void TTextScroller::SetIsOpen(bool Value) {
  if (Value == IsOpen()) return;
  if (Value)
    OpenFile();
  else
    CloseFile();
}

// --- events ---

void TTextScroller::DoShowStatus(int LineNum, int ColNum) {
  // Status is reported only once FShown is set, and only the low 16 bits of the column go out:
  // 0x10005 is reported as 5.
  if (FShown && OnShowStatus) OnShowStatus(this, LineNum, ColNum & 0xFFFF, FOverWrite, Changed());
}

void TTextScroller::DoTopLineChanged(int Line) {
  if (OnTopLineChanged) OnTopLineChanged(this, Line);
}

void TTextScroller::DoUserCommand(uint16_t Command) {
  if (OnUserCommand) OnUserCommand(this, Command);
}

// --- messages ---

void TTextScroller::WndProc(TMessage& Message) {
  const bool designing = ComponentState().Contains(csDesigning);
  switch (Message.Msg) {
    case WM_TS_STATUSPENDING:
      // The pending status carries the line in LParam and the column in WParam.
      DoShowStatus(int(Message.LParam), int(Message.WParam));
      return;
    case WM_GETDLGCODE:
      // Asks the dialog to leave the arrow keys to this control.
      Message.Result = DLGC_WANTARROWS;
      return;
    case WM_KEYDOWN: {
      // A negative GetKeyState means the key is down.
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      const bool ctrl = GetKeyState(VK_CONTROL) < 0;
      // A key that KeyCommand handles goes no further; any other key reaches the base control.
      if (KeyCommand(uint16_t(Message.WParam), shift, ctrl)) return;
      break;
    }
    case WM_CHAR:
      WMChar(char(Message.WParam));
      return;
    case WM_MOUSEMOVE:
      WMMouseMove(LoSmall(Message.LParam), HiSmall(Message.LParam), false);
      return;
    case WM_LBUTTONDOWN:
      if (designing) break;
      // The text position is taken before the base control handles the press, and the press is
      // acted on after it.
      FMousePos = PixelToPos(LoSmall(Message.LParam), HiSmall(Message.LParam));
      TCustomControl::WndProc(Message);
      WMLButtonDown((Message.WParam & MK_SHIFT) != 0);
      return;
    case WM_LBUTTONUP:
      // Ends a drag, then the base control still gets the release.
      StopDrag();
      break;
    case WM_LBUTTONDBLCLK:
      if (designing) break;
      FMousePos = PixelToPos(LoSmall(Message.LParam), HiSmall(Message.LParam));
      TCustomControl::WndProc(Message);
      WMLButtonDblClk();
      return;
    case WM_RBUTTONUP:
      // In overwrite mode a right-button release only leaves that mode and is not passed on.
      if (FOverWrite) {
        SetOverWrite(false);
        return;
      }
      break;
    case WM_MOUSEACTIVATE:
      if (designing) break;
      // A click in the control takes the focus and activates the window.
      if (!Focused()) SetFocus();
      Message.Result = MA_ACTIVATE;
      return;
    case WM_SETFOCUS:
      WMSetFocus();
      break;
    case WM_KILLFOCUS:
      WMKillFocus();
      break;
    case WM_VSCROLL:
      // The low word is the scroll code and the high part the thumb position.
      WMVScroll(LoWord(Message.WParam), HiSmall(Message.WParam));
      return;
    case WM_HSCROLL:
      WMHScroll(LoWord(Message.WParam), HiSmall(Message.WParam));
      return;
    case WM_SIZE:
      // The base control handles the resize before WMSize runs.
      TCustomControl::WndProc(Message);
      WMSize();
      return;
    case CM_FONTCHANGED:
      // The base control applies the font first; metrics are then measured again.
      TCustomControl::WndProc(Message);
      FontChangedHandling();
      return;
    case CM_COLORCHANGED:
      TCustomControl::WndProc(Message);
      CheckPalette();
      return;
    default:
      break;
  }
  // Every message that breaks out of the switch ends up here.
  TCustomControl::WndProc(Message);
}
