/*
 * Shows a small pop-up next to a mouse cursor that has come to rest. TCustomBitWin follows the
 * cursor from an application idle handler. Each move hides the window and restarts a delay timer.
 * Once the timer has fired and the cursor has not moved, OnShow supplies position, text and
 * whether to show, and Place sizes the window to the text and anchors it at the cursor. A message
 * handler closes the window on clicks and keys. TBitWin owns one such window, keeps its own copy
 * of each setting and passes it on while the window still exists.
 */
#include "library/controls/panels/bitwin.h"

#include <algorithm>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/timer.h"
#include "platform/graphics/canvas_state.h"

namespace {

// The average character width is this sample's pixel width divided by its character count, in
// whole pixels; Place uses it as the margin of multi-line windows.
const std::string kWidthSample = "abcdefghijklmnopqrstutsxyzABCDEFGHIJKLMNOPQRSTUtsXYZ";

// The lines as DrawText breaks them: at CR LF, and at a lone CR or LF.
std::vector<std::string> SplitLines(const std::string& text) {
  // The list starts with one empty line, so empty text gives one line and a trailing break adds an
  // empty last line: "a\r\nb\n" gives "a", "b" and "".
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Turns each "^M" into CR LF, in place.
void ConvertCaretM(std::string& text) {
  if (text.size() <= 2) return;
  // Each pair is overwritten by two characters in place, so the text keeps its length.
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == 'M' && text[i - 1] == '^') {
      text[i - 1] = '\r';
      text[i] = '\n';
    }
  }
}

bool IsInputMessage(uint32_t msg) {
  switch (msg) {
    case WM_MOUSEACTIVATE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_DROPFILES:
    case WM_HOTKEY:
      return true;
    default:
      // The mouse-button messages lie between left button down and middle double click.
      // WM_MOUSEMOVE lies below that range, so plain movement never closes the window here; the
      // idle hook deals with it.
      return msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK;
  }
}

}  // namespace

// --- TCustomBitWin ---

TCustomBitWin::TCustomBitWin(TComponent* AOwner)
    : TCustomControl(AOwner), FDelayTimer(new TTimer(this)) {
  SetPopupWindow();
  // The window starts hidden and disabled. Only the idle hook makes it visible.
  SetVisible(false);
  SetEnabled(false);
  SetBounds(Left(), Top(), 30, 15);
  SetColor(0x80FFFF);
  // A slack of 2 here, or 1 in SetFontMetrics, is added to the measured text height.
  MeasureFont(2);
  FDelayTimer->SetEnabled(false);
  FDelayTimer->OnTimer = [this](TObject* Sender) { DelayTick(Sender); };
  // WndProc installs the application hooks when this posted message comes back from the message
  // loop, after construction has finished.
  PostMessage(Handle(), WM_USER, 0, 0);
}

TCustomBitWin::~TCustomBitWin() {
  // A key of 0 means the handler was never registered, so only registered handlers are removed.
  if (FIdleKey != 0) Application->RemoveIdleHandler(FIdleKey);
  if (FMessageKey != 0) Application->RemoveMessageHandler(FMessageKey);
}

void TCustomBitWin::MeasureFont(int Slack) {
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpFont);
  c->SetFont(Font());
  FLineHeight = c->TextHeight("My") + Slack;
  FAveCharWidth = c->TextWidth(kWidthSample) / int(kWidthSample.size());
}

void TCustomBitWin::SetFontMetrics(const TFont* AFont) {
  SetFont(AFont);
  MeasureFont(1);
  SetHeight(FLineHeight);
  Invalidate();
}

void TCustomBitWin::SetOriginHor(TbsOriginH Value) {
  if (Value == FOriginHor) return;
  FOriginHor = Value;
  Invalidate();
}

void TCustomBitWin::SetOriginVert(TbsOriginV Value) {
  if (Value == FOriginVert) return;
  FOriginVert = Value;
  Invalidate();
}

void TCustomBitWin::SetInfo(const std::string& Value) {
  if (Value == FInfo) return;
  FInfo = Value;
  Place();
  Repaint();
}

void TCustomBitWin::SetShowDelay(int Value) { FShowDelay = std::clamp(Value, 60, 10000); }

void TCustomBitWin::SetHide(bool Value) {
  FHide = Value;
  // Without a parent the window is left as it is. The idle hook does no work while FHide is set in
  // any case.
  if (Value && Parent() != nullptr) SetVisible(false);
}

void TCustomBitWin::SetOffSetX(int Value) { FOffSetX = std::clamp(Value, -50, 50); }

void TCustomBitWin::SetOffSetY(int Value) { FOffSetY = std::clamp(Value, -20, 20); }

void TCustomBitWin::WndProc(TMessage& Message) {
  TCustomControl::WndProc(Message);
  // The base handler runs first, then WM_USER triggers the hook installation.
  if (Message.Msg == WM_USER) InstallHooks();
}

void TCustomBitWin::InstallHooks() {
  if (Parent() == nullptr && Application->MainForm() != nullptr) {
    SetParent(Application->MainForm());
  }
  // FIdleKey also serves as the installed flag, so a second WM_USER registers nothing twice.
  // Without a parent, even after trying the main form, nothing is registered.
  if (Parent() == nullptr || FIdleKey != 0) return;
  // Keyed registrations: windows may come and go in any order without breaking each other.
  FIdleKey = Application->AddIdleHandler(
      [this](TObject* Sender, bool& Done) { BitWinIdleHook(Sender, Done); });
  FMessageKey = Application->AddMessageHandler(
      [this](TMsg& Msg, bool& Handled) { BitWinMessageHook(Msg, Handled); });
}

void TCustomBitWin::StopDelay() {
  FDelayTimer->SetEnabled(false);
  // An interval of 0 marks the timer as idle; the idle hook tests for it to start a new delay.
  FDelayTimer->SetInterval(0);
  FDelayElapsed = false;
}

void TCustomBitWin::CloseWindow() {
  SetVisible(false);
  StopDelay();
  // Closing fires OnHide. The hides on a cursor move and through SetHide do not.
  if (OnHide) OnHide(this);
}

void TCustomBitWin::BitWinIdleHook(TObject*, bool&) {
  HandleNeeded();
  // The window handle is ensured first. Nothing is tracked while FHide is set, while there is no
  // parent, or while the application is inactive.
  if (FHide || Parent() == nullptr || !Application->Active()) return;
  const TPoint origin = Parent()->ClientOrigin();
  // The tracked area is the parent's client origin with the parent's outer width and height.
  const TRect area = Bounds(origin.X, origin.Y, Parent()->Width(), Parent()->Height());
  TPoint p;
  GetCursorPos(p);
  if (!PtInRect(area, p)) {
    if (Visible()) CloseWindow();
    return;
  }
  FAnchor = p;
  if (p != FLastPos) {
    // A move: the window goes (the parent's screen image under it is intact) and the rest
    // starts again. No event.
    FLastPos = p;
    SetVisible(false);
    StopDelay();
  } else if (!FDelayTimer->Enabled() || FDelayTimer->Interval() == 0) {
    FDelayTimer->SetInterval(unsigned(FShowDelay));
    FDelayTimer->SetEnabled(true);
    FDelayElapsed = false;
    FArmed = true;
  } else if (FDelayElapsed && FArmed) {
    // OnShow gets the anchor in the parent's client pixels and may change it; it is turned back
    // into screen pixels for Place.
    TPoint at = Parent()->ScreenToClient(FAnchor);
    bool show = false;
    std::string text = FInfo;
    if (OnShow) OnShow(this, at, text, show);
    FAnchor = Parent()->ClientToScreen(at);
    SetInfo(text);
    // SetInfo returns early on unchanged text, so Place is called again here for the new anchor.
    Place();
    // show starts false, so the window stays hidden unless a handler sets it.
    SetVisible(show);
    if (show) Repaint();
    FArmed = false;
  }
}

void TCustomBitWin::BitWinMessageHook(TMsg& Msg, bool&) {
  // The message is never marked handled, so the click or key still reaches its target.
  if (IsInputMessage(Msg.message) && Visible()) CloseWindow();
}

void TCustomBitWin::DelayTick(TObject*) { FDelayElapsed = true; }

void TCustomBitWin::Place() {
  // Converted on every placement, so "^M" in text supplied by OnShow breaks lines too.
  ConvertCaretM(FInfo);
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpFont);
  c->SetFont(Font());
  const std::vector<std::string> lines = SplitLines(FInfo);
  int width;
  if (lines.size() == 1) {
    // A single line is measured with one extra "n" as a margin.
    width = c->TextWidth(FInfo + "n");
  } else {
    // Each line measured, so that none is wrapped into a line below the window.
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, c->TextWidth(line));
    width = widest + 4 * FAveCharWidth + 2;
  }
  width = std::max(width, 10);
  const int height = FLineHeight * int(lines.size());
  // OffSetY is subtracted, so a positive value moves the window up.
  const int x = FAnchor.X + FOffSetX, y = FAnchor.Y - FOffSetY;
  // The origin chooses which edge sits at x. With width 80 and x at 100, left gives 100, center 60
  // and right 20.
  const int left =
      FOriginHor == bwhLeft ? x : (FOriginHor == bwhCenter ? x - width / 2 : x - width);
  const int top =
      FOriginVert == bwvTop ? y : (FOriginVert == bwvCenter ? y - height / 2 : y - height);
  // Bounds change only on a real difference, since Paint calls Place on every painting.
  if (left != Left() || top != Top() || width != Width() || height != Height()) {
    SetBounds(left, top, width, height);
  }
}

void TCustomBitWin::Paint() {
  // Placed first, so the size matches the current text before drawing.
  Place();
  TCanvas* c = Canvas();
  TCanvasSaver keep(*c, cpBrush | cpFont);
  TRect r = ClientRect();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBlack);
  c->FrameRect(r);
  InflateRect(r, -1, -1);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  c->Brush()->SetStyle(bsClear);
  c->SetFont(Font());
  OffsetRect(r, 1, 0);
  // The text rectangle lies inside the 1-pixel frame, shifted 1 px right. DT_WORDBREAK wraps at
  // its right edge and DT_NOPREFIX draws "&" as it is.
  c->DrawText(FInfo, r, DT_WORDBREAK | DT_NOPREFIX);
}

// --- TBitWin ---

TBitWin::TBitWin(TComponent* AOwner)
    : TComponent(AOwner), FWindow(new TCustomBitWin(this)), FFont(std::make_unique<TFont>()) {
  // The window is owned by this component; Window() relies on that to tell whether it still
  // exists.
  FFont->SetName("MS Sans Serif");
  FFont->SetSize(8);
  FFont->SetColor(clInfoText);
  // The change handler reaches the window through Window(), so it does nothing once the window is
  // gone.
  FFont->OnChange = [this](TObject*) {
    if (TCustomBitWin* w = Window()) w->SetFontMetrics(FFont.get());
  };
  // Forwarded unchanged, so the window stays the Sender.
  FWindow->OnShow = [this](TObject* Sender, TPoint& Pos, std::string& Text, bool& Show) {
    if (OnShow) OnShow(Sender, Pos, Text, Show);
  };
  FWindow->OnHide = [this](TObject* Sender) {
    if (OnHide) OnHide(Sender);
  };
  FWindow->SetOriginVert(FOriginVert);
  FWindow->SetOriginHor(FOriginHor);
  FWindow->SetColor(FColor);
  FWindow->SetShowDelay(FShowDelay);
  FWindow->SetFont(FFont.get());
  // The default text too, so that a window whose Info was never assigned offers "Hallo".
  FWindow->SetInfo(FInfo);
}

TBitWin::~TBitWin() {
  // These lambdas capture this. Clearing them stops the font and a surviving window from calling
  // into the destroyed component.
  FFont->OnChange = nullptr;
  if (TCustomBitWin* w = Window()) {
    w->OnShow = nullptr;
    w->OnHide = nullptr;
  }
}

TCustomBitWin* TBitWin::Window() const {
  // The parent control frees the window with its other children when it goes first.
  for (int i = 0; i < ComponentCount(); ++i) {
    // A linear search over the owned components, on every call.
    if (Components(i) == FWindow) return FWindow;
  }
  return nullptr;
}

void TBitWin::SetParent(TWinControl* Value) {
  FParent = Value;
  TCustomBitWin* w = Window();
  // The parent is stored even when it is null or the window is gone. FParentAssigned is set only
  // when the window was actually reparented.
  if (Value == nullptr || w == nullptr) return;
  w->SetParent(Value);
  // Assigned again after reparenting, so the window draws with this component's font.
  w->SetFont(FFont.get());
  FParentAssigned = true;
}

void TBitWin::SetFont(const TFont* Value) {
  // A null font keeps the current one but still passes it to the window again.
  if (Value != nullptr) FFont->Assign(*Value);
  if (TCustomBitWin* w = Window()) w->SetFont(FFont.get());
}

void TBitWin::SetColor(TColor Value) {
  FColor = Value;
  if (TCustomBitWin* w = Window()) w->SetColor(Value);
}

void TBitWin::SetInfo(const std::string& Value) {
  FInfo = Value;
  if (TCustomBitWin* w = Window()) w->SetInfo(Value);
}

void TBitWin::SetShowDelay(int Value) {
  // Like the other setters, it keeps the value as given and passes it to a live window, which does
  // its own clamping.
  FShowDelay = Value;
  if (TCustomBitWin* w = Window()) w->SetShowDelay(Value);
}

bool TBitWin::Hide() const {
  // The window's flag is read while the window exists, the stored one after it is gone.
  if (TCustomBitWin* w = Window()) return w->Hide();
  return FHide;
}

void TBitWin::SetHide(bool Value) {
  FHide = Value;
  if (TCustomBitWin* w = Window()) w->SetHide(Value);
}

void TBitWin::SetOffSetX(int Value) {
  FOffSetX = Value;
  if (TCustomBitWin* w = Window()) w->SetOffSetX(Value);
}

void TBitWin::SetOffSetY(int Value) {
  FOffSetY = Value;
  if (TCustomBitWin* w = Window()) w->SetOffSetY(Value);
}

void TBitWin::SetOriginHor(TbsOriginH Value) {
  if (Value == FOriginHor) return;
  FOriginHor = Value;
  if (TCustomBitWin* w = Window()) w->SetOriginHor(Value);
}

void TBitWin::SetOriginVert(TbsOriginV Value) {
  if (Value == FOriginVert) return;
  FOriginVert = Value;
  if (TCustomBitWin* w = Window()) w->SetOriginVert(Value);
}
