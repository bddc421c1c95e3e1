/*
 * Edits a floating-point value in a framed fixed-pitch field, with an optional LED on its left.
 * The value is kept as FValueFloat with a rounded 32-bit copy in FValueInt, clamped to
 * FValueMin..FValueMax except while a form is read; Loaded puts things in order afterwards. Paint
 * lays out the LED, bevel and font, then DrawField formats the value into FEditText. Keys edit
 * FEditText in overwrite mode at the one-based caret FCaret. Enter, a right click or leaving the
 * field checks the entry through CheckEntry, then stores it or beeps. A registered timer drives
 * the LED's blinking.
 */
#include "library/controls/inputs/numedit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "library/controls/inputs/editfield.h"
#include "library/foundation/helpers.h"
#include "library/foundation/ledcolors.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/base/numbers.h"
#include "platform/base/sysutils.h"
#include "platform/forms/dialoghook.h"
#include "platform/forms/msgbox.h"
#include "platform/graphics/draw_helpers.h"

namespace {

// Passed to MessageBeep for every refused key or entry.
constexpr unsigned kWarningBeep = 0xFFFF;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;
// Upper bound for the font growth in Paint.
constexpr int kMaxFontSize = 1000;

enum class Entry { Ok, Illegal, TooSmall, TooLarge };

std::string EntryMessage(Entry E) {
  switch (E) {
    case Entry::Illegal:
      return EnglishTexts ? "illegal value" : "Illegaler Wert";
    case Entry::TooSmall:
      return EnglishTexts ? "value too small" : "Wert zu klein";
    case Entry::TooLarge:
      return EnglishTexts ? "value too large" : "Wert zu gross";
    case Entry::Ok:
      break;
  }
  return "";
}

// Rounded and kept within the 32-bit range.
int32_t ToLongint(double Value) {
  // Rounds, then clamps in 64 bits before narrowing; for example, 3e9 gives 2147483647 instead of
  // wrapping.
  return int32_t(std::clamp<int64_t>(Round(Value), std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

bool IsNumberKey(char K) {
  // The separators and the exponent letters are accepted as typed, so 1.5e3 can be keyed in; only
  // CheckValue decides whether the entry parses.
  return K == DecimalSeparator || K == '-' || K == '.' || (K >= '0' && K <= '9') || K == 'E' ||
         K == 'e';
}

// An unlit LED, by the library's LED colour rule.
TColor DimColour(TColor C) { return LedDimmed(C); }

}  // namespace

TNumEdit::TNumEdit(TComponent* AOwner) : TRahmen(AOwner) {
  SetControlStyle({csClickEvents, csDoubleClicks});
  SetTabStop(true);
  Font()->SetColor(clBlack);
  SetFontAutom(true);
  SetBounds(Left(), Top(), 80, 30);
  // The blink timer lives as long as the control and is removed in the destructor. BlinkTick does
  // nothing before the first Paint.
  FBlinkId = TimerRegisterSync([this](TObject*) { BlinkTick(); });
}

TNumEdit::~TNumEdit() { TimerRemove(FBlinkId); }

bool TNumEdit::Reading() const { return ComponentState().Contains(csReading); }

// Precision 6 with 2 digits gives 6 + 3 = 9 cells; with digits -1 (exponent form) it gives 5.
int TNumEdit::FieldWidth() const { return FPrecision + (FDigits > 0 ? FDigits + 1 : FDigits); }

// ---- Properties ----

void TNumEdit::SetLedCol(TColor Value) {
  FLedCol = Value;
  // Redraws even when the colour is unchanged.
  DrawLed(FLedOn);
}

void TNumEdit::SetLedOn(bool Value) {
  if (StoreChanged(FLedOn, Value)) DrawLed(Value);
}

void TNumEdit::SetLedEnable(bool Value) { StoreAndRepaint(FLedEnable, Value); }

void TNumEdit::SetLedBlink(bool Value) {
  // Turning blink on draws the LED lit at once; turning it off draws it as FLedOn says.
  if (StoreChanged(FLedBlink, Value)) DrawLed(FLedOn || Value);
}

void TNumEdit::SetDispInvert(bool Value) {
  if (StoreChanged(FDispInvert, Value)) DrawField(false);
}

void TNumEdit::SetColTxtBack(TColor Value) {
  if (StoreChanged(FColTxtBack, Value)) DrawField(false);
}

void TNumEdit::SetTextBevel(TPanelBevel Value) { StoreAndRepaint(FTextBevel, Value); }
void TNumEdit::SetUnitText(const std::string& Value) { StoreAndRepaint(FUnitText, Value); }
// Digits -1 selects the exponent form in FormatValue.
void TNumEdit::SetDigits(int Value) { StoreAndRepaint(FDigits, std::clamp(Value, -1, 10)); }
void TNumEdit::SetPrecision(int Value) { StoreAndRepaint(FPrecision, std::clamp(Value, 0, 15)); }

std::string TNumEdit::ValueText() const {
  // An all-blank text gives npos, which is capped to the size and yields an empty string.
  return FValueText.substr(std::min(FValueText.find_first_not_of(' '), FValueText.size()));
}

void TNumEdit::SetValueText(const std::string& Value) {
  std::string text = Value;
  TrimBlanks(text);
  double v = 0;
  // A text equal to the stored formatted value, an empty one, or one that does not parse changes
  // nothing.
  if (text.empty() || text == FValueText || !TryStrToFloat(text, v)) return;
  SetValueFloat(v);
}

void TNumEdit::StoreValue(double Value, int32_t Int) {
  FValueFloat = Value;
  FValueInt = Int;
  // Each stored value is reformatted and redrawn once the control has been painted.
  DrawField(true);
}

void TNumEdit::SetValueFloat(double Value) {
  // NaN and the infinities are dropped without notice.
  if (!std::isfinite(Value)) return;
  // While a form is read, the value is taken unclamped; Loaded clamps it later.
  if (Reading()) {
    FValueFloat = Value;
    FValueInt = ToLongint(Value);
    return;
  }
  Value = std::clamp(Value, FValueMin, FValueMax);
  StoreValue(Value, ToLongint(Value));
}

// The integer is kept within the integers of the range; a range without one takes the nearest
// bound as it is.
void TNumEdit::SetValueInt(int32_t Value) {
  if (Reading()) {
    FValueInt = Value;
    FValueFloat = Value;
    return;
  }
  // These are the smallest and largest integers in the range, held within 32 bits. For example,
  // the range 0.5..3.7 gives 1..3, so 5 is stored as 3.
  const double low = std::max(std::ceil(FValueMin), double(std::numeric_limits<int32_t>::min()));
  const double high = std::min(std::floor(FValueMax), double(std::numeric_limits<int32_t>::max()));
  if (low <= high) {
    const int32_t v = int32_t(std::clamp(double(Value), low, high));
    StoreValue(v, v);
  } else {
    // For example, the range 0.2..0.8 holds no integer, so 5 stores 0.8 with the integer 1.
    const double v = std::clamp(double(Value), FValueMin, FValueMax);
    StoreValue(v, ToLongint(v));
  }
}

void TNumEdit::SetValueMin(double Value) {
  if (DropOrStoreRead(FValueMin, Value, Reading())) return;
  // The minimum is capped at the maximum: a minimum of 12 with a maximum of 10 stores 10.
  Value = std::min(Value, FValueMax);
  if (!StoreChanged(FValueMin, Value)) return;
  // Only a value below the new minimum is moved, and its integer follows the rounded bound.
  if (Value > FValueFloat) StoreValue(Value, ToLongint(Value));
}

void TNumEdit::SetValueMax(double Value) {
  if (DropOrStoreRead(FValueMax, Value, Reading())) return;
  Value = std::max(Value, FValueMin);
  if (!StoreChanged(FValueMax, Value)) return;
  // Only a value above the new maximum is lowered to it.
  if (Value < FValueFloat) StoreValue(Value, ToLongint(Value));
}

// A stored range is taken as stored; only now is it put in order and the value kept within it.
void TNumEdit::Loaded() {
  TRahmen::Loaded();
  // A minimum above the maximum is lowered to it before the value is clamped.
  if (FValueMin > FValueMax) FValueMin = FValueMax;
  FValueFloat = std::clamp(FValueFloat, FValueMin, FValueMax);
  FValueInt = ToLongint(FValueFloat);
}

// ---- Drawing ----

std::string TNumEdit::FormatValue() const {
  // Fixed form uses FDigits decimals; otherwise the exponent form is used, with at least two
  // exponent digits.
  if (FDigits >= 0) return FloatToStrF(FValueFloat, ffFixed, FPrecision, FDigits);
  return FloatToStrF(FValueFloat, ffExponent, FPrecision, 2);
}

void TNumEdit::DrawField(bool Reformat) {
  if (!FReady) return;
  TCanvas& c = *Canvas();
  TFont& font = *c.Font();
  const TColor font_colour = font.Color();
  c.Brush()->SetStyle(bsSolid);
  // Inverted display swaps the roles: the font colour fills the background and the background
  // colour draws the text. The font colour is restored on every way out.
  c.Brush()->SetColor(FDispInvert ? font_colour : FColTxtBack);
  if (FDispInvert) font.SetColor(FColTxtBack);
  c.Pen()->SetMode(pmCopy);
  // A read-only field always shows the current value; otherwise, Reformat false redraws the entry
  // being typed as it stands.
  if (Reformat || FReadOnly) {
    const std::string text = FormatValue();
    const int width = FieldWidth();
    const std::string padded =
        int(text.size()) < width ? std::string(width - text.size(), ' ') + text : text;
    // An unchanged text is skipped unless Paint or RedrawWithoutCaret forces the redraw.
    if (padded == FEditText && !FForceRedraw) {
      font.SetColor(font_colour);
      return;
    }
    FValueText = text;
    FEditText = padded;
  }
  const std::string shown = FEditText + UnitShown();
  // Right-aligned; a text wider than the field gives up its leading blanks, never a digit.
  const size_t digits_from = std::min(FEditText.find_first_not_of(' '), FEditText.size());
  // The text ends at the field's right edge. When it is wider, it moves left at most by its
  // leading blanks, so the first digit stays at FField.Left.
  FTextX = std::max(FField.Right - c.TextWidth(shown),
                    FField.Left - c.TextWidth(FEditText.substr(0, digits_from)));
  c.TextRect(FField, FTextX, FTextY, shown);
  font.SetColor(font_colour);
  // The caret inverts cell FCaret (one-based) of the entry; past the entry's end, blanks are added
  // only to measure that cell.
  if (Focused() && !FNoCaret && !FReadOnly && FCaret >= 1) {
    std::string cells = FEditText;
    if (int(cells.size()) < FCaret) cells.resize(FCaret, ' ');
    int r = FTextX + c.TextWidth(cells.substr(0, FCaret));
    int l = r - c.TextWidth(cells.substr(FCaret - 1, 1));
    // A cell cut off at the left is drawn from two pixels inside the field, and only if some of it
    // remains.
    if (r < FField.Left) r = FField.Left;
    if (l < FField.Left) l = FField.Left + 2;
    if (l < r) InvertCell(c, Rect(l, FField.Top, r, FField.Bottom));
  }
  FNoCaret = false;
}

// A unit set apart from the number by a blank, unless it brings its own.
std::string TNumEdit::UnitShown() const {
  if (FUnitText.empty() || FUnitText[0] == ' ') return FUnitText;
  return " " + FUnitText;
}

void TNumEdit::RedrawWithoutCaret() {
  // Forces one full redraw from the stored value without a caret; both flags are reset afterwards.
  FNoCaret = true;
  FForceRedraw = true;
  DrawField(true);
  FForceRedraw = false;
  FNoCaret = false;
}

void TNumEdit::DrawLed(bool Lit) {
  if (!FReady || !FLedEnable) return;
  TCanvas& c = *Canvas();
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(clBlack);
  c.Brush()->SetStyle(bsSolid);
  // A black LED shows black when lit and white when unlit, instead of a dimmed colour.
  if (FLedCol == clBlack) {
    c.Brush()->SetColor(Lit ? clBlack : clWhite);
  } else {
    c.Brush()->SetColor(Lit ? FLedCol : DimColour(FLedCol));
  }
  c.Rectangle(FLedRect);
}

void TNumEdit::BlinkTick() {
  if (!FReady || !FLedEnable || !FLedBlink) return;
  // The LED is drawn lit whenever BlinkPhase differs from FLedOn.
  DrawLed(BlinkPhase != FLedOn);
  TickHook();
}

void TNumEdit::Paint() {
  TRahmen::Paint();
  // Makes DrawField redraw even an unchanged text during this paint.
  FForceRedraw = true;
  if (FReadOnly) SetTabStop(false);
  FReady = true;
  TCanvas& c = *Canvas();
  c.SetFont(Font());
  c.Font()->SetPitch(fpFixed);
  FField = EditFieldRect(InnerRect, Width(), Height(), FColTxtBack);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetWidth(1);
  if (FLedEnable) {
    // For example, a 20-pixel field gives an LED 9 wide and a gap of max(9 / 5, 2) = 2.
    const int w = FField.Height() * 5 / 10 - 1;
    FLedRect = FField;
    FLedRect.Right = FLedRect.Left + w;
    FField.Left = FLedRect.Right + std::max(w / 5, 2);
    Frame3D(&c, FLedRect, clGray, clWhite, 1);
  }
  DrawEditFieldBevel(c, FField, FTextBevel, FColTxtBack);
  // The first number key after a repaint starts a new entry.
  FFreshEntry = true;
  if (FontAutom()) {
    // The font's cell (its character height and a tenth) fills the field's height.
    const int h = FField.Height();
    TFont& f = *c.Font();
    auto cell = [&f] { return int(Round(std::abs(f.Height()) * 1.1)); };
    if (h < std::abs(f.Height())) {
      while (h < cell() && f.Size() > 1) f.SetSize(f.Size() - 1);
    } else {
      while (h > cell() && f.Size() < kMaxFontSize) f.SetSize(f.Size() + 1);
    }
    // The cells and the unit also fit the field's width.
    const size_t cells = std::max<size_t>(std::max(FieldWidth(), 0), FormatValue().size());
    const std::string widest = std::string(cells, '0') + UnitShown();
    while (c.TextWidth(widest) > FField.Width() && f.Size() > 1) f.SetSize(f.Size() - 1);
  }
  // The text starts an eighth of the font height above the field's top.
  FTextY = FField.Top - std::abs(c.Font()->Height() / 8);
  DrawField(true);
  FForceRedraw = false;
  DrawLed(FLedOn);
  if (OnRepaint) OnRepaint(this);
}

// ---- Input ----

void TNumEdit::MoveCaret(int Index) {
  // The caret stays within 1..entry length (at least 1), so Backspace on cell 1 stays on cell 1.
  FCaret = std::clamp(Index, 1, std::max(1, int(FEditText.size())));
  DrawField(false);
}

void TNumEdit::KeyPress(char& Key) {
  if (FReadOnly) return;
  TRahmen::KeyPress(Key);
  if (IsNumberKey(Key)) {
    // The first number key of an entry blanks all cells and starts at cell 1.
    if (FFreshEntry) {
      FEditText.assign(std::max(FieldWidth(), 0), ' ');
      FCaret = 1;
    }
    // Overwrite mode; a field without cells takes nothing.
    if (FCaret >= 1 && FCaret <= int(FEditText.size())) FEditText[FCaret - 1] = Key;
    // The caret advances even when nothing was written. On the last cell it is clamped there, so
    // further keys overwrite that cell.
    MoveCaret(FCaret + 1);
  } else if (Key == kBackspace) {
    // Backspace only moves the caret back; the character stays.
    MoveCaret(FCaret - 1);
  } else if (Key == ' ') {
    MoveCaret(FCaret + 1);
  } else if (Key == kEnter) {
    CheckValue();
  } else if (Key != 0) {
    MessageBeep(kWarningBeep);
  }
  // Any key ends the fresh state, so the keys that follow edit the entry.
  FFreshEntry = false;
}

void TNumEdit::MouseDown(TMouseButton, TShiftState Shift, int X, int) {
  if (FReadOnly) return;
  // A click on an unfocused field only focuses it.
  if (!Focused()) {
    SetFocus();
    return;
  }
  // Only a plain left button moves the caret; a plain right click checks the entry, as Enter does.
  if (Shift == TShiftState{ssLeft}) {
    CaretFromX(X);
  } else if (Shift == TShiftState{ssRight}) {
    CheckValue();
  }
}

void TNumEdit::MouseMove(TShiftState Shift, int X, int Y) {
  TRahmen::MouseMove(Shift, X, Y);
  if (!FReadOnly && Shift == TShiftState{ssLeft}) CaretFromX(X);
}

// The caret goes onto the character under X.
void TNumEdit::CaretFromX(int X) {
  FFreshEntry = false;
  const int width = FieldWidth();
  if (!FReady || width < 1) return;
  const int d = X - FTextX;
  int n = width;
  std::string s = FEditText;
  // Shortens the entry until it fits left of X. For example, X over the third character leaves 2
  // characters, and the caret lands on cell 3.
  while (n > 0 && Canvas()->TextWidth(s) > d) {
    --n;
    s.resize(std::min(s.size(), size_t(n)));
  }
  // The result is also capped at the entry's length and at FieldWidth.
  const int index = std::clamp(n + 1, 1, std::min(width, std::max(1, int(FEditText.size()))));
  if (index == FCaret) return;
  FCaret = index;
  DrawField(false);
}

void TNumEdit::DoEnter() {
  TRahmen::DoEnter();
  if (FReadOnly) return;
  // Entering the field starts a fresh entry with the caret on the first cell.
  FFreshEntry = true;
  FCaret = 1;
  DrawField(false);
}

// ---- Checks ----

namespace {

Entry CheckEntry(const std::string& Text, double Min, double Max, double& Number) {
  if (!TryStrToFloat(Text, Number)) return Entry::Illegal;
  if (Number < Min) return Entry::TooSmall;
  if (Number > Max) return Entry::TooLarge;
  return Entry::Ok;
}

}  // namespace

void TNumEdit::ShowError(const std::string& Message) const { ShowMessage(Message); }

void TNumEdit::CheckValue() {
  if (FReadOnly) return;
  TrimBlanks(FEditText);
  // An unchanged or blank entry still fires OnChange and restores the formatted value.
  if (FEditText == FValueText || FEditText.empty()) {
    if (OnChange) OnChange(this);
    DrawField(true);
    return;
  }
  double v = 0;
  const Entry e = CheckEntry(FEditText, FValueMin, FValueMax, v);
  // An unparsable entry is always refused, and an out-of-range one only with FErrorShow. Otherwise
  // SetValueFloat clamps it, so 120 with a maximum of 100 stores 100.
  if (e == Entry::Illegal || (e != Entry::Ok && FErrorShow)) {
    MessageBeep(kWarningBeep);
    if (FErrorShow) ShowError(EntryMessage(e));
    DrawField(true);
    return;
  }
  SetValueFloat(v);
  DrawField(true);
  if (OnChange) OnChange(this);
}

void TNumEdit::DoExit() {
  if (FReadOnly) return;
  TrimBlanks(FEditText);
  // Leaving with an unchanged or blank entry just redraws the stored value without a caret.
  if (FEditText == FValueText || FEditText.empty()) {
    RedrawWithoutCaret();
    TRahmen::DoExit();
    return;
  }
  double v = 0;
  const Entry e = CheckEntry(FEditText, FValueMin, FValueMax, v);
  if (e == Entry::Ok) {
    SetValueFloat(v);
    if (OnChange) OnChange(this);
    RedrawWithoutCaret();
    TRahmen::DoExit();
    return;
  }
  if (FErrorShow) ShowError(EntryMessage(e));
  // With FErrorExit the field is left, and the wrong entry is replaced by the stored value.
  if (FErrorExit) {
    RedrawWithoutCaret();
    TRahmen::DoExit();
    return;
  }
  MessageBeep(kWarningBeep);
  // The entry stays; its cells keep the caret within it.
  if (int(FEditText.size()) < FieldWidth()) FEditText.resize(FieldWidth(), ' ');
  // On this path TRahmen::DoExit is skipped and the focus is set back to the field.
  SetFocus();
}
