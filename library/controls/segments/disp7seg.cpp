/*
 * Shows a number, a text or a single character on a row of 1 to 8 seven-segment digits, with an
 * optional column on the right for a unit text and two LEDs that can light or blink. Integers and
 * floats are formatted to the row's cell count and fall back to kOverflow when they don't fit.
 * Paint lays out the plate, the digits, the LED centres and the unit rectangle, then sets
 * FPainted; until then the setters only store, and later drawing uses the last layout.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "library/controls/segments/plate.h"
#include "library/controls/segments/segments.h"
#include "library/foundation/helpers.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/base/strings.h"
#include "platform/base/sysutils.h"
#include "platform/graphics/canvas_state.h"

namespace {

const std::string kOverflow = "8.8.8.8.8.8.8.8.8.8.";

// A '.' counts as a point as well as the locale's DecimalSeparator.
bool IsPoint(char C) { return C == '.' || C == DecimalSeparator; }

// Cells a number's text takes in the digit row: its decimal point shares the cell before it.
int CellCount(const std::string& S) {
  // Example: "1.5" takes 2 cells and "-0.25" takes 4; a point at the start takes a cell of its
  // own.
  int cells = 0;
  for (size_t i = 0; i < S.size(); ++i) {
    if (!(i > 0 && IsPoint(S[i]))) ++cells;
  }
  return cells;
}

// Only digits, a sign and a decimal point: no exponent, no NAN or INF.
bool IsPlainNumber(const std::string& S) {
  return std::all_of(S.begin(), S.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '-' || IsPoint(c); });
}

std::string IntegerText(int32_t V, int Cells) {
  const std::string s = IntToStr(V);
  // Right-aligned with spaces; -123 needs 4 characters, so in 3 cells it overflows.
  if (int(s.size()) > Cells) return kOverflow;
  return std::string(Cells - s.size(), ' ') + s;
}

std::string NumberText(double V, int Cells) {
  const std::string s = FloatToStr(V);
  // Padding counts cells, not characters: "3.14" in 4 cells gets one leading space.
  if (int(s.size()) <= Cells) return std::string(Cells - CellCount(s), ' ') + s;
  // Cutting an exponent form would show a different number.
  if (!IsPlainNumber(s)) return kOverflow;
  // Below 1 the text is cut to one character more than the cells, as the point shares a cell:
  // "0.123456" in 4 cells shows "0.123".
  if (std::fabs(V) < 1.0) return s.substr(0, Cells + 1);
  const size_t point = s.find_first_of(std::string(1, '.') + DecimalSeparator);
  // A point at index Cells or lower means the integer part fits and only fraction digits are cut:
  // "123.4567" in 4 cells gives "123.4", while "12345.678" overflows.
  if (point != std::string::npos && int(point) + 1 <= Cells + 1) return s.substr(0, Cells + 1);
  return kOverflow;
}

}  // namespace

TDisp7Seg::TDisp7Seg(TComponent* AOwner) : TRahmen(AOwner) {
  SetColBack(clBlue);
  Font()->SetSize(18);
  SetBounds(Left(), Top(), 144, 72);
  FBlinkId = TimerRegisterSync([this](TObject*) { BlinkTick(); });
}

TDisp7Seg::~TDisp7Seg() { TimerRemove(FBlinkId); }

// The cell count is held to 1..8.
void TDisp7Seg::SetDispSize(int Value) { StoreAndRepaint(FDispSize, std::clamp(Value, 1, 8)); }
void TDisp7Seg::SetLedEnable(bool Value) { StoreAndRepaint(FLedEnable, Value); }
void TDisp7Seg::SetTextEnable(bool Value) { StoreAndRepaint(FTextEnable, Value); }
void TDisp7Seg::SetShape(TmShapeType Value) { StoreAndRepaint(FShape, Value); }
void TDisp7Seg::SetColSegm(TColor Value) { StoreAndRepaint(FColSegm, Value); }
// Clamped to the current size; a later change of size does not clamp it again.
void TDisp7Seg::SetCharPos(int Value) { FCharPos = std::clamp(Value, 1, FDispSize); }
void TDisp7Seg::StyleChanged(TObject*) { Invalidate(); }

void TDisp7Seg::SetDispItalic(bool Value) {
  FDispItalic = Value;
  FDigits.Italic = Value;
  Invalidate();
}

// ---- LEDs ----

void TDisp7Seg::SetColLed1(TColor Value) {
  FColLed1 = Value;
  DrawLedState(0);
}

void TDisp7Seg::SetColLed2(TColor Value) {
  FColLed2 = Value;
  DrawLedState(1);
}

void TDisp7Seg::SetLedOn1(bool Value) {
  // Ignored while the LEDs are disabled or when the value is unchanged.
  if (!FLedEnable || Value == FLedOn1) return;
  FLedOn1 = Value;
  DrawLed(0, Value);
}

void TDisp7Seg::SetLedOn2(bool Value) {
  if (!FLedEnable || Value == FLedOn2) return;
  FLedOn2 = Value;
  DrawLed(1, Value);
}

void TDisp7Seg::SetLedBlink1(bool Value) {
  if (!FLedEnable || Value == FLedBlink1) return;
  FLedBlink1 = Value;
  // Starting to blink draws the LED lit at once, even when it was off.
  DrawLed(0, FLedOn1 || Value);
}

void TDisp7Seg::SetLedBlink2(bool Value) {
  if (!FLedEnable || Value == FLedBlink2) return;
  FLedBlink2 = Value;
  DrawLed(1, FLedOn2 || Value);
}

void TDisp7Seg::DrawLedState(int Index) {
  if (FLedEnable) DrawLed(Index, Index == 0 ? FLedOn1 : FLedOn2);
}

// LEDs have no place before the first paint has laid them out.
void TDisp7Seg::DrawLed(int Index, bool Lit) {
  if (!FPainted || !FLedEnable) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush);
  const TColor colour = Index == 0 ? FColLed1 : FColLed2;
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(clBlack);
  c.Brush()->SetStyle(bsSolid);
  // An unlit LED is drawn in a dimmed shade of its colour, so it stays visible.
  c.Brush()->SetColor(Lit ? colour : DimColour(colour));
  const TPoint m = FLedCentre[Index];
  c.Ellipse(m.X - FLedRadius, m.Y - FLedRadius, m.X + FLedRadius, m.Y + FLedRadius);
}

void TDisp7Seg::BlinkTick() {
  if (!FPainted || !FLedEnable) return;
  // A blinking LED that is on is dark in the phase in which an off one is lit, so the two states
  // blink in opposite phase.
  if (FLedBlink1) DrawLed(0, BlinkPhase != FLedOn1);
  if (FLedBlink2) DrawLed(1, BlinkPhase != FLedOn2);
  if (FLedBlink1 || FLedBlink2) TickHook();
}

// ---- Values ----

void TDisp7Seg::SetValueInt(int32_t Value) {
  FValueInt = Value;
  ShowString(IntegerText(Value, FDispSize));
}

void TDisp7Seg::SetValueFloat(double Value) {
  FValueFloat = Value;
  ShowString(NumberText(Value, FDispSize));
}

void TDisp7Seg::ShowString(const std::string& Text) {
  // Equal text skips the redraw; SetValueStr always redraws.
  if (Text == FValueStr) return;
  FValueStr = Text;
  ShowDigits();
}

void TDisp7Seg::SetValueStr(const std::string& Value) {
  FValueStr = UpperCase(Value);
  ShowDigits();
}

void TDisp7Seg::SetValueChar(char Value) {
  Value = UpCase(Value);
  if (!StoreChanged(FValueChar, Value)) return;
  // Draws one character at FCharPos without touching FValueStr, so the next ShowDigits overwrites
  // it.
  if (FPainted) FDigits.DrawDigit(Value, 0, FCharPos, *Canvas(), FColSegm);
}

void TDisp7Seg::ShowDigits() {
  if (FPainted) FDigits.SetText(FValueStr, *Canvas(), FColSegm);
}

void TDisp7Seg::SetTextEinh(const std::string& Value) {
  FTextEinh = Value;
  DrawUnitText();
}

// In the control's font fitted to the unit rectangle.
void TDisp7Seg::DrawUnitText() {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpFont | cpBrush);
  c.SetFont(Font());
  // The font is fitted even while the text is hidden.
  FitFontToRect(c, FUnitRect, FTextEinh);
  if (!FTextEnable) return;
  c.Brush()->SetStyle(bsSolid);
  // Without a right border the plate reaches under the unit rectangle, so it is erased in the
  // plate colour.
  c.Brush()->SetColor(BordRight() ? ColBgnd() : ColBack());
  c.FillRect(FUnitRect);
  c.Brush()->SetStyle(bsClear);
  c.TextRect(FUnitRect, FUnitRect.Left, FUnitRect.Top, FTextEinh);
}

// ---- Painting ----

void TDisp7Seg::Paint() {
  TRahmen::Paint();
  TRect& ir = InnerRect;
  const int w = Width(), h = Height();
  const int rs = ir.Right, ts = ir.Top;
  // Example: at the default 144 x 72 the LED centres are (105, 57) and (126, 57), the radius is 7,
  // and the unit rectangle starts at x = 94.
  FLedCentre[0] = {w - 11 * h / 20, 8 * h / 10};
  FLedCentre[1] = {w - 5 * h / 20, 8 * h / 10};
  FLedRadius = h / 10;
  FUnitRect.Left = w - 14 * h / 20;
  FUnitRect.Right = ir.Right - 1;
  FUnitRect.Bottom = 13 * h / 20;

  const int c = h / 20, d = h / 5, e = (d * 35) / 10;
  // The right column is kept free only when the LEDs or the unit text are enabled.
  const int column = (FLedEnable || FTextEnable) ? e : 0;
  TRect plate;
  // A bordered side keeps a margin c and the plate stops there; an open side pushes the plate d
  // beyond the inner rectangle.
  if (BordRight()) {
    ir.Right -= column + c;
    plate.Right = ir.Right;
  } else {
    plate.Right = ir.Right + d;
    ir.Right -= column;
  }
  if (BordLeft()) {
    ir.Left += c;
    plate.Left = ir.Left;
  } else {
    plate.Left = ir.Left - d;
  }
  if (BordTop()) {
    ir.Top += c;
    plate.Top = ir.Top;
  } else {
    plate.Top = ir.Top - d;
  }
  if (BordBottom()) {
    ir.Bottom -= c;
    plate.Bottom = ir.Bottom;
  } else {
    plate.Bottom = ir.Bottom + d;
  }
  FUnitRect.Top = ir.Top + 5;

  TCanvas& cv = *Canvas();
  TCanvasSaver keep(cv, cpPen | cpBrush | cpFont);
  cv.SetFont(Font());
  DrawPlate(cv, plate, FShape, d, ColBack());
  TRect digits = ir;
  InflateRect(digits, -(d / 3), -(d / 3));
  FDigits.Italic = FDispItalic;
  FDigits.Layout(digits, FDispSize, ColBack());
  // Set before the drawing calls, which return early without it.
  FPainted = true;
  ShowDigits();
  DrawUnitText();

  if (FLedEnable) {
    cv.Pen()->SetStyle(psSolid);
    cv.Pen()->SetMode(pmCopy);
    cv.Pen()->SetWidth(1);
    cv.Pen()->SetColor(clGray);
    cv.Brush()->SetStyle(bsSolid);
    const int r = FLedRadius;
    for (int i = 0; i < 2; ++i) {
      const TPoint m = FLedCentre[i];
      cv.Brush()->SetColor(DimColour(i == 0 ? FColLed1 : FColLed2));
      cv.Ellipse(m.X - r, m.Y - r, m.X + r, m.Y + r);
    }
    // Later LED drawings stay inside the grey ring.
    --FLedRadius;
  }
  if (FLedEnable || FTextEnable) DrawMakerMark(cv, rs - MakerMarkWidth(cv), ts - 3);
  DrawLedState(0);
  DrawLedState(1);
  if (OnRepaint) OnRepaint(this);
}
