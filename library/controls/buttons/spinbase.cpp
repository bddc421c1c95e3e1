/*
 * Implements the behaviour the two spins share: the position in the PosText list, lookup of lines
 * by field value, and the mouse hold with auto-repeat. A press over FUpRect or FDownRect sinks
 * that button and steps once. If a repeat speed is set, the press also starts FRepeat, which first
 * fires after 500 ms. Each tick steps again and rearms with RepSpeed. A release, or disabling the
 * control, ends the hold and fires onChanged if any step happened. The drawing helpers use the
 * rectangles that a subclass's Paint sets, and the edge and field drawing does nothing before
 * FPainted.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "library/controls/buttons/spin.h"
#include "library/foundation/helpers.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

constexpr int kMinRepeat = 50;          // ms; slower settings do not repeat
constexpr uint16_t kFirstRepeat = 500;  // ms from the press to the first repeat
// For example, a RepSpeed of 2500 rearms after 2500 % 2001 = 499 ms.
constexpr int kRepeatWrap = 2001;       // periods are taken modulo this

}  // namespace

TCustomSpin::TCustomSpin(TComponent* AOwner)
    : TRahmen(AOwner),
      FPosText(std::make_unique<TStringList>()),
      FRepeat(TTickKind::Interval, [this] { RepeatTick(); }) {
  SetBordWidth(1);
  SetBevWidth(1);
  FPosText->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
}

TCustomSpin::~TCustomSpin() = default;

void TCustomSpin::StyleChanged(TObject*) { Invalidate(); }

void TCustomSpin::SetPosText(const TStringList& Value) {
  FPosText->Assign(Value);
  Invalidate();
}

void TCustomSpin::SetPosition(int Value) {
  const int n = FPosText->Count();
  int v = Value;
  if (n == 0) {
    v = 0;
  } else if (FLimiter) {
    // With 3 lines and Limiter on, 5 becomes 2 and -1 becomes 0. With Limiter off, any value past
    // the end becomes 0 and any value below 0 becomes 2, so 5 wraps to 0 and not to 2.
    v = v >= n ? n - 1 : v < 0 ? 0 : v;
  } else {
    v = v >= n ? 0 : v < 0 ? n - 1 : v;
  }
  // An empty list forces 0. An unchanged position draws nothing.
  if (v == FPosition) return;
  FPosition = v;
  DrawTextField();
}

bool TCustomSpin::StepPosition(bool Up) {
  const int p = FPosition + (Up ? 1 : -1);
  // Without Limiter, SetPosition wraps, so the step always reports true, even on an empty list,
  // where the position stays 0.
  if (FLimiter && (p < 0 || p >= FPosText->Count())) return false;
  SetPosition(p);
  return true;
}

const std::string* TCustomSpin::CurrentLine() const {
  // The position is not re-clamped when lines are removed, so it can lie past the end.
  if (FPosition < 0 || FPosition >= FPosText->Count()) return nullptr;
  return &FPosText->Strings(FPosition);
}

std::string TCustomSpin::PosString() const {
  const std::string* line = CurrentLine();
  return line != nullptr ? PosItemText(*line) : std::string();
}

int TCustomSpin::PosInteger() const {
  const std::string* line = CurrentLine();
  return line != nullptr ? PosItemInteger(*line) : 0;
}

TColor TCustomSpin::PosColor() const {
  const std::string* line = CurrentLine();
  return line != nullptr ? PosItemColor(*line) : 0;
}

double TCustomSpin::PosFloat() const {
  const std::string* line = CurrentLine();
  return line != nullptr ? PosItemFloat(*line) : 0;
}

template <class T, class Reader>
void TCustomSpin::SelectFirst(const T& Value, Reader Read) {
  const TComponentState state = ComponentState();
  if (state.Contains(csLoading) || state.Contains(csReading)) return;
  for (int i = 0; i < FPosText->Count(); ++i) {
    if (Read(FPosText->Strings(i)) == Value) {
      // The position is set directly, not through SetPosition. With duplicate values the first
      // line wins.
      FPosition = i;
      break;
    }
  }
  DrawTextField();
}

void TCustomSpin::SetPosString(const std::string& Value) { SelectFirst(Value, PosItemText); }
void TCustomSpin::SetPosInteger(int Value) { SelectFirst(Value, PosItemInteger); }
void TCustomSpin::SetPosColor(TColor Value) { SelectFirst(Value, PosItemColor); }
void TCustomSpin::SetPosFloat(double Value) {
  // A non-finite value neither searches nor redraws.
  if (std::isfinite(Value)) SelectFirst(Value, PosItemFloat);
}

void TCustomSpin::SetTextAdjust(TTextStyle Value) {
  if (StoreChanged(FTextAdjust, Value)) DrawTextField();
}

void TCustomSpin::SetColTxtBack(TColor Value) {
  if (StoreChanged(FColTxtBack, Value)) DrawTextField();
}

void TCustomSpin::Stepped() {
  FSteppedSincePress = true;
  if (onChanging) onChanging(this);
}

void TCustomSpin::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  // A hold that ended while the control took no mouse input leaves no held button behind.
  FUpHeld = FDownHeld = false;
  if (!TakesMouse()) return;
  FSteppedSincePress = false;
  bool stepped = false;
  if (PtInRect(FUpRect, {X, Y})) {
    FUpHeld = true;
    DrawButtonEdges(FUpRect, true);
    stepped = StepPosition(true);
  } else if (PtInRect(FDownRect, {X, Y})) {
    FDownHeld = true;
    DrawButtonEdges(FDownRect, true);
    stepped = StepPosition(false);
  }
  if (!stepped) return;
  Stepped();  // its handler may have ended the hold
  // The held flags are checked again because onChanging may have ended the hold. A limiter stop at
  // the press starts no repeat.
  if (FRepSpeed >= kMinRepeat && (FUpHeld || FDownHeld)) FRepeat.Start(kFirstRepeat);
}

void TCustomSpin::RepeatTick() {
  if (!FPainted || FRepSpeed < kMinRepeat) return;
  if (!FUpHeld && !FDownHeld) {
    FRepeat.Stop();
    return;
  }
  bool stepped = false;
  if (FUpHeld) {
    stepped = StepPosition(true);
  } else if (FDownHeld) {
    stepped = StepPosition(false);
  }
  // Rearmed on every tick, also when the limiter stops the step, so a changed RepSpeed takes
  // effect at the next repeat.
  FRepeat.Start(static_cast<uint16_t>(FRepSpeed % kRepeatWrap));
  if (stepped) Stepped();
  TickHook();
}

void TCustomSpin::MouseUp(TMouseButton, TShiftState, int, int) { EndHold(); }

void TCustomSpin::WndProc(TMessage& Message) {
  TRahmen::WndProc(Message);
  // Only disabling ends the hold. Enabling leaves it alone.
  if (Message.Msg == CM_ENABLEDCHANGED && !Enabled()) EndHold();
}

// The steps are reported also when the control was disabled during the hold: the position has
// changed either way.
void TCustomSpin::EndHold() {
  FRepeat.Stop();
  if (FUpHeld) DrawButtonEdges(FUpRect, false);
  if (FDownHeld) DrawButtonEdges(FDownRect, false);
  FUpHeld = FDownHeld = false;
  if (!FSteppedSincePress) return;
  FSteppedSincePress = false;
  if (onChanged) onChanged(this);
}

void TCustomSpin::DrawButtonEdges(const TRect& R, bool Sunken) {
  if (!FPainted) return;
  TRect r = R;
  Frame3D(Canvas(), r, Sunken ? clGray : clWhite, Sunken ? clWhite : clGray, 1);
}

void TCustomSpin::FrameButton(TRect& R) {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clBlack);
  c.FrameRect(R);
  // R shrinks by the one-pixel black frame, so the caller gets the inner area.
  InflateRect(R, -1, -1);
  DrawButtonEdges(R, false);
}

void TCustomSpin::DrawArrow(TPoint A, TPoint B, TPoint C, TColor Colour) {
  TCanvas& c = *Canvas();
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetColor(Colour);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Colour);
  const TPoint points[] = {A, B, C};
  c.Polygon(points);
}

void TCustomSpin::FitFieldFont(int Extra) {
  TCanvas& c = *Canvas();
  TFont& font = *c.Font();
  const int th = FTextRect.Height();
  auto f = [&font] { return std::abs(font.Height()); };
  // cell is 1.1 times the font's pixel height. The size moves in steps of 1 until cell no longer
  // exceeds th (never below size 1), or until cell reaches th (at most kMaxFitFontSize).
  auto cell = [&f] { return Round(1.1L * f()); };
  if (FontAutom()) {
    if (th < f()) {
      while (cell() > th && font.Size() > 1) font.SetSize(font.Size() - 1);
    } else {
      while (cell() < th && font.Size() < kMaxFitFontSize) font.SetSize(font.Size() + 1);
    }
  }
  // Stored because DrawTextField, which also runs outside Paint, takes Font again and must then
  // restore the fitted height.
  FFieldFontHeight = font.Height();
  // The text's y: half the field down from the top, less two thirds of the font height. For a top
  // of 10, th 24 and a font 18 pixels high: 10 + 0 - 12 + 12 = 10.
  FTextY = FTextRect.Top + Extra - (2 * f()) / 3 + th / 2;
}

void TCustomSpin::DrawTextField() {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  const TCanvasSaver keep(c, cpBrush | cpFont);
  c.SetFont(Font());
  c.Font()->SetHeight(FFieldFontHeight);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(FieldColour());
  c.FillRect(FTextRect);
  const std::string* line = CurrentLine();
  if (line == nullptr) return;
  const std::string text = PosItemText(*line);
  const int tw = c.TextWidth(text);
  // Centred by default. ttLeft starts 2 pixels inside the field, and ttRight ends 1 pixel inside
  // it.
  int x = FTextRect.Left + FTextRect.Width() / 2 - tw / 2;
  if (FTextAdjust == ttLeft) x = FTextRect.Left + 2;
  if (FTextAdjust == ttRight) x = FTextRect.Right - tw - 1;
  c.TextRect(FTextRect, x, FTextY, text);
}
