/*
 * Counts a six-digit time down once a second and lets the user edit it on the control's own face.
 * Four TCtlTime objects share one layout of six digits: the start time, three trigger times and
 * the running time. The mode picks which of them the display shows and the digit zones edit. Paint
 * lays out the plate, the twelve digit zones and the four button zones, then sets FPainted; every
 * later drawing call returns early until it has. A repeating tick feeds SecondTick, which counts
 * down and posts WM_USER to the control; WndProc hands that to TimerEvent, which fires the events,
 * and a second tick makes an elapsed time blink.
 */
#include <algorithm>
#include <array>

#include "library/controls/segments/plate.h"
#include "library/controls/segments/segments.h"
#include "library/foundation/helpers.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/dialoghook.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

// The tick service's period. The count-down adds it up to whole seconds, so it keeps time with
// the system timer (a record of 1000 ms would fire every 18 ticks, 990 ms).
constexpr int kTickMs = 55;
constexpr int kSecondMs = 1000;

// Unit u owns digit 2u (its tens) and digit 2u+1 (its units).
enum { kHours, kMinutes, kSeconds };

// The first of the six digits shown, and how many are shown.
int FirstDigit(TCtrlTRes R) {
  switch (R) {
    case tcMM:
    case tcMMSS:
      return 2;
    case tcSS:
      return 4;
    default:
      return 0;
  }
}

int ShownDigits(TCtrlTRes R) {
  switch (R) {
    case tcHH:
    case tcMM:
    case tcSS:
      return 2;
    case tcHHMM:
    case tcMMSS:
      return 4;
    default:
      return 6;
  }
}

// Works in units, halving the digit counts: tcMMSS gives first unit 1 and two units, so minutes
// (1) and seconds (2) are shown and hours (0) are not.
bool ShowsUnit(TCtrlTRes R, int Unit) {
  const int first = FirstDigit(R) / 2;
  return Unit >= first && Unit < first + ShownDigits(R) / 2;
}

// Hours tens run 0..9 like every units digit; minutes and seconds tens 0..5.
int DigitTop(int Index) { return (Index == 2 || Index == 4) ? 5 : 9; }

// Indexed by unit; Paint adds the first shown unit to the cell's position.
const char* const kUnitLabels[] = {"hours", "minutes", "seconds"};

// Every caption either button set can show; FitButtonFont picks one height that fits the widest of
// them.
const char* const kButtonLabels[] = {"RUN",    "STOP",   "RESET",  "TRIGGER",
                                     "TRIG 1", "TRIG 2", "TRIG 3", "EXIT"};

// Free pixels between a caption and its button's bevel: left and right, above and below.
constexpr int kCaptionMarginX = 2;
constexpr int kCaptionMarginY = 1;
// Smaller text is no longer legible: on a lower switch the captions keep this height and are
// clipped to their faces.
constexpr int kSmallestCaptionHeight = 9;

// The rows a capital's ink can take below the top of the text cell: from the internal leading
// down to the base line.
int CapitalTop(const TTextMetric& M) { return M.tmInternalLeading; }
// DrawModeButtons centres CapitalRows of ink in a button and subtracts CapitalTop so the ink is
// centred, not the text cell.
int CapitalRows(const TTextMetric& M) { return M.tmAscent - M.tmInternalLeading; }

}  // namespace

// ---- TCtlTime ----

TCtlTime::TCtlTime(TCtrlTimer* Owner) : FOwner(Owner) {}

// Hours may reach 99 because both hours digits run 0..9.
void TCtlTime::SetValueHours(int Value) { SetUnit(kHours, Value, 99); }
void TCtlTime::SetValueMinutes(int Value) { SetUnit(kMinutes, Value, 59); }
void TCtlTime::SetValueSeconds(int Value) { SetUnit(kSeconds, Value, 59); }

void TCtlTime::SetUnit(int Unit, int Value, int Top) {
  // A hidden unit or an out-of-range value is dropped silently and the old digits stay.
  if (!ShowsUnit(FOwner->Resolution(), Unit) || Value < 0 || Value > Top) return;
  int& tens = FDigits[2 * Unit];
  int& units = FDigits[2 * Unit + 1];
  if (tens == Value / 10 && units == Value % 10) return;
  tens = Value / 10;
  units = Value % 10;
  // ShowTime redraws the time of the owner's current mode, which is this time only when the mode
  // selects it.
  FOwner->ShowTime();
}

void TCtlTime::Clear() {
  FDigits.fill(0);
  // A cleared time counts as run out, so a run loaded from it must reset Done, as PressButton
  // does.
  FDone = true;
}

void TCtlTime::CountDownSecond() {
  FChanged = false;
  // The step that reaches zero leaves Done false, so the time is only marked run out on the
  // following step, one second after the display shows zero.
  if (std::all_of(FDigits.begin(), FDigits.end(), [](int d) { return d == 0; })) {
    FDone = true;
    return;
  }
  const TCtrlTRes res = FOwner->Resolution();
  auto& d = FDigits;
  // FChanged tells SecondTick whether a shown digit moved; a unit is flagged when a borrow reaches
  // it. With tcHH, 01:00:00 borrows through seconds and minutes, flags hours and becomes 00:59:59.
  if (ShowsUnit(res, kSeconds)) FChanged = true;
  if (--d[5] >= 0) return;
  d[5] = 9;
  if (--d[4] >= 0) return;
  d[4] = 5;
  if (ShowsUnit(res, kMinutes)) FChanged = true;
  if (--d[3] >= 0) return;
  d[3] = 9;
  if (--d[2] >= 0) return;
  d[2] = 5;
  if (ShowsUnit(res, kHours)) FChanged = true;
  if (--d[1] >= 0) return;
  d[1] = 9;
  // Reached only when digits 1..5 were all zero; the time was not zero, so d[0] is at least 1
  // here.
  --d[0];
}

// Hours tens come first, so 01:02:03 gives 10203; equal numbers mean equal digits, which
// SecondTick uses to match triggers.
int32_t TCtlTime::TimeAsNumber() const {
  int32_t n = 0;
  for (int d : FDigits) n = n * 10 + d;
  return n;
}

// FDone and FChanged keep their own values.
void TCtlTime::Assign(const TCtlTime& Source) {
  FDigits = Source.FDigits;
  FBeep = Source.FBeep;
}

// ---- TCtrlTimer: properties ----

TCtrlTimer::TCtrlTimer(TComponent* AOwner)
    : TRahmen(AOwner),
      FStartTime(std::make_unique<TCtlTime>(this)),
      FRunTime(std::make_unique<TCtlTime>(this)) {
  // Every time gets this control as owner, so that its unit setters can read the resolution.
  for (auto& t : FTrigger) t = std::make_unique<TCtlTime>(this);
  SetColBack(clMaroon);
  Font()->SetSize(18);
  SetBounds(Left(), Top(), 310, 90);
  FNormalCursor = Cursor();
  // Two tick subscriptions, one for counting seconds and one for the blink. StartCounting sets the
  // first one's interval and the mode buttons and TimerEvent stop it.
  FSecondId = TimerRegister([this](TObject*) { SecondTick(); });
  FBlinkId = TimerRegisterSync([this](TObject*) { BlinkTick(); });
}

TCtrlTimer::~TCtrlTimer() {
  // Both subscriptions are stopped and removed, so that no tick calls into the destroyed control.
  TimerStop(FSecondId);
  TimerRemove(FSecondId);
  TimerStop(FBlinkId);
  TimerRemove(FBlinkId);
}

void TCtrlTimer::SetStartTime(const TCtlTime* Value) {
  // A null time is ignored.
  if (Value) FStartTime->Assign(*Value);
}
void TCtrlTimer::SetTrigger1(const TCtlTime* Value) {
  if (Value) FTrigger[0]->Assign(*Value);
}
void TCtrlTimer::SetTrigger2(const TCtlTime* Value) {
  if (Value) FTrigger[1]->Assign(*Value);
}
void TCtrlTimer::SetTrigger3(const TCtlTime* Value) {
  if (Value) FTrigger[2]->Assign(*Value);
}

void TCtrlTimer::SetResolution(TCtrlTRes Value) {
  if (!StoreChanged(FResolution, Value)) return;
  // A stored form reads its times before the resolution; they must not be lost.
  if (!ComponentState().Contains(csReading)) {
    // The running time is kept; the next run reloads it from the start time.
    FStartTime->Clear();
    for (auto& t : FTrigger) t->Clear();
  }
  Invalidate();
}

void TCtrlTimer::SetMode(tCtrlTMode Value) {
  // Only TimerEvent enters elapsed, by writing FMode directly; the current mode fires nothing.
  if (Value == FMode || Value == tCtrlTMode::elapsed) return;
  FMode = Value;
  // The trigger modes have no event.
  const TNotifyEvent* event = Value == tCtrlTMode::reset  ? &OnReset
                              : Value == tCtrlTMode::run  ? &OnStart
                              : Value == tCtrlTMode::stop ? &OnStop
                                                          : nullptr;
  if (event && *event) (*event)(this);
  DrawModeButtons();
  // The digits show the time the new mode works on.
  ShowTime();
}

void TCtrlTimer::SetCaption(const std::string& Value) {
  FCaption = Value;
  DrawCaption();
}

void TCtrlTimer::SetDispItalic(bool Value) {
  FDispItalic = Value;
  // The digit display keeps its own italic flag, which Paint sets again from FDispItalic.
  FDigits.Italic = Value;
  Invalidate();
}

void TCtrlTimer::SetShape(TmShapeType Value) { StoreAndRepaint(FShape, Value); }
void TCtrlTimer::SetColSegm(TColor Value) { StoreAndRepaint(FColSegm, Value); }
// Only stored: BlinkTick reads it on its next tick.
void TCtrlTimer::SetColElapsed(TColor Value) { FColElapsed = Value; }
void TCtrlTimer::SetCaptCol(TColor Value) { StoreAndRepaint(FCaptCol, Value); }
void TCtrlTimer::SetModeColor(TColor Value) { StoreAndRepaint(FModeColor, Value); }
void TCtrlTimer::StyleChanged(TObject*) { Invalidate(); }

bool TCtrlTimer::TriggerMode() const {
  return FMode == tCtrlTMode::trig1 || FMode == tCtrlTMode::trig2 || FMode == tCtrlTMode::trig3;
}

// Run, stop and elapsed all show the running time.
TCtlTime& TCtrlTimer::Selected() const {
  switch (FMode) {
    case tCtrlTMode::reset:
      return *FStartTime;
    case tCtrlTMode::trig1:
      return *FTrigger[0];
    case tCtrlTMode::trig2:
      return *FTrigger[1];
    case tCtrlTMode::trig3:
      return *FTrigger[2];
    default:
      return *FRunTime;
  }
}

std::string TCtrlTimer::TimeText() const {
  const TCtlTime& t = Selected();
  // Example: tcMMSS with digits 0,1,2,3,0,5 starts at digit 2 and shows four, giving "23:05"; a
  // colon goes before each pair but the first.
  const int first = FirstDigit(FResolution), n = ShownDigits(FResolution);
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i > 0 && i % 2 == 0) s += ':';
    s += char('0' + t.Digit(first + i));
  }
  return s;
}

TRect TCtrlTimer::ZoneRect(int Zone) const {
  // Zone 0 and any number outside 1..16 give an empty rectangle.
  return Zone >= 1 && Zone <= 16 ? FZones[Zone] : TRect{};
}

// ---- Counting ----

void TCtrlTimer::StartCounting() {
  // A restart begins a fresh second and carries no milliseconds from an earlier run.
  FElapsedMs = 0;
  TimerSetInterval(FSecondId, kTickMs);
}

void TCtrlTimer::SecondTick() {
  if (FMode != tCtrlTMode::run) return;
  // With 55 ms ticks the first second ends on tick 19 at 1045 ms, keeping 45 ms towards the next
  // one, so the seconds average 1000 ms.
  FElapsedMs += kTickMs;
  if (FElapsedMs < kSecondMs) return;
  FElapsedMs -= kSecondMs;
  FRunTime->CountDownSecond();
  // Once the time is run out, the start time's beep sounds and WParam 0 reports elapsed; a
  // negative beep stays silent.
  if (FRunTime->Done()) {
    if (FStartTime->Beep() >= 0) MessageBeep(unsigned(FStartTime->Beep()));
    Perform(WM_USER, 0, 0);
  } else {
    for (int k = 0; k < 3; ++k) {
      // A trigger matches when all six digits equal the running time's, hidden units included;
      // each trigger that matches beeps and posts its number 1..3.
      if (FRunTime->TimeAsNumber() != FTrigger[k]->TimeAsNumber()) continue;
      if (FTrigger[k]->Beep() >= 0) MessageBeep(unsigned(FTrigger[k]->Beep()));
      Perform(WM_USER, k + 1, 0);
    }
  }
  // The digits are repainted only when a shown unit changed.
  if (FRunTime->Changed()) ShowTime();
}

void TCtrlTimer::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    // The event number from SecondTick arrives in WParam; this message is not passed on to
    // TRahmen.
    TimerEvent(Message.WParam);
    return;
  }
  TRahmen::WndProc(Message);
}

void TCtrlTimer::TimerEvent(int64_t Which) {
  if (Which == 0) {
    // SetMode refuses elapsed, so counting is stopped, the mode written directly, and the buttons
    // and time redrawn here.
    TimerStop(FSecondId);
    FMode = tCtrlTMode::elapsed;
    DrawModeButtons();
    ShowTime();
    if (OnElapsed) OnElapsed(this);
    return;
  }
  const TNotifyEvent* events[] = {&OnTrigger1, &OnTrigger2, &OnTrigger3};
  // Numbers outside 0..3 fire nothing.
  if (Which >= 1 && Which <= 3 && *events[Which - 1]) (*events[Which - 1])(this);
}

void TCtrlTimer::BlinkTick() {
  // The same text is redrawn in the elapsed colour and in the segment colour by turns.
  if (!FPainted || FMode != tCtrlTMode::elapsed) return;
  FDigits.SetText(FDigits.GetText(), *Canvas(), BlinkPhase ? FColElapsed : FColSegm);
  TickHook();
}

// ---- Mouse ----

void TCtrlTimer::MouseMove(TShiftState, int X, int Y) {
  const TPoint p{X, Y};
  int zone = 0;
  // Zones are searched in their order on screen (buttons 13, 15, 14, 16) and the first hit wins;
  // Paint sets unused zones to (-1,-1,-1,-1), which no point hits.
  for (int z : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16}) {
    if (PtInRect(FZones[z], p)) {
      zone = z;
      break;
    }
  }
  if (zone >= 1 && zone <= 12) {
    // Staying in the same digit zone does nothing, so the cursor is set once per change of zone.
    if (zone == FHover) return;
    FHover = zone;
    // The up-down cursor shows only where a press can edit; outside the digits the stored cursor
    // comes back.
    if (FMode == tCtrlTMode::reset || TriggerMode()) SetCursor(crSizeNS);
    return;
  }
  FHover = zone;
  SetCursor(FNormalCursor);
}

// A press acts on the zone under it (the hover zone, also when no move came before it).
void TCtrlTimer::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  // Updating the hover first lets a press that no move preceded act on the zone under it.
  MouseMove(Shift, X, Y);
  PressZone(FHover);
}

void TCtrlTimer::MouseUp(TMouseButton, TShiftState, int, int) {}

void TCtrlTimer::PressZone(int Zone) {
  if (Zone == 0) return;
  if (Zone <= 12) {
    // Running, stopped and elapsed times cannot be edited; a press only beeps.
    if (FMode == tCtrlTMode::run || FMode == tCtrlTMode::stop || FMode == tCtrlTMode::elapsed) {
      MessageBeep(1);
      return;
    }
    PressDigit(Zone);
  } else {
    PressButton(Zone);
  }
  ShowTime();
}

void TCtrlTimer::PressDigit(int Zone) {
  // Zones pair up per cell: 1 and 2 are cell 1, 3 and 4 cell 2; an odd zone (upper half) steps up
  // and an even one steps down.
  const int cell = (Zone + 1) / 2;
  if (cell > ShownDigits(FResolution)) return;
  // Example: tcMMSS and zone 3 give cell 2 and index 3, the minutes units. Stepping up from 9
  // wraps to 0 and down from 0 wraps to 9; a minutes or seconds tens digit wraps at 5.
  const int index = FirstDigit(FResolution) + cell - 1;
  const int top = DigitTop(index);
  TCtlTime& t = Selected();
  int v = t.Digit(index) + (Zone % 2 == 1 ? 1 : -1);
  if (v > top) v = 0;
  if (v < 0) v = top;
  // SetDigit writes straight into the array, with no range check and no redraw; PressZone redraws
  // afterwards.
  t.SetDigit(index, v);
}

void TCtrlTimer::PressButton(int Zone) {
  const bool trig = TriggerMode();
  switch (Zone) {
    // The top button: TRIG 1 in the trigger modes, otherwise RUN.
    case 13:
      if (trig) {
        SetMode(tCtrlTMode::trig1);
      } else if (FMode == tCtrlTMode::stop) {
        SetMode(tCtrlTMode::run);
        StartCounting();
      } else if (FMode != tCtrlTMode::run) {
        // A fresh count: units the resolution hides start at 0, not where an earlier run
        // stopped.
        FRunTime->Clear();
        FRunTime->SetValueHours(FStartTime->ValueHours());
        FRunTime->SetValueMinutes(FStartTime->ValueMinutes());
        FRunTime->SetValueSeconds(FStartTime->ValueSeconds());
        // Clear marked the time done; without this, the first counted second would report elapsed.
        FRunTime->SetDone(false);
        SetMode(tCtrlTMode::run);
        StartCounting();
      }
      break;
    // The second button: TRIG 2, or STOP from run or elapsed (in elapsed the tick has already
    // stopped).
    case 15:
      if (trig) {
        SetMode(tCtrlTMode::trig2);
      } else if (FMode == tCtrlTMode::run || FMode == tCtrlTMode::elapsed) {
        SetMode(tCtrlTMode::stop);
        TimerStop(FSecondId);
      }
      break;
    // The third button: TRIG 3, or RESET from any other mode.
    case 14:
      if (trig) {
        SetMode(tCtrlTMode::trig3);
      } else if (FMode != tCtrlTMode::reset) {
        SetMode(tCtrlTMode::reset);
      }
      break;
    // The bottom button: EXIT leaves the trigger modes for reset; TRIGGER enters trig1 only from
    // reset.
    case 16:
      if (trig) {
        SetMode(tCtrlTMode::reset);
      } else if (FMode == tCtrlTMode::reset) {
        SetMode(tCtrlTMode::trig1);
      }
      break;
    default:
      break;
  }
}

// ---- Painting ----

void TCtrlTimer::ShowTime() {
  // Before the first paint there is no digit layout to draw into.
  if (FPainted) FDigits.SetText(TimeText(), *Canvas(), FColSegm);
}

void TCtrlTimer::DrawCaption() {
  if (!FPainted) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpFont | cpBrush);
  SetLabelFont(c);
  c.Font()->SetColor(FCaptCol);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(ColBgnd());
  // The old caption is erased with the frame's background, then the new one is drawn transparently
  // and clipped to its rectangle.
  c.FillRect(FCaptionRect);
  c.Brush()->SetStyle(bsClear);
  c.TextRect(FCaptionRect, FCaptionRect.Left, FCaptionRect.Top, FCaption);
}

void TCtrlTimer::DrawModeButtons() {
  if (!FPainted) return;
  struct Button {
    int zone;
    const char* label;
    bool pressed;
    bool lit;
  };
  const tCtrlTMode m = FMode;
  std::array<Button, 4> buttons;
  // The same four zones carry the trigger captions or the normal ones. Pressed marks the active
  // mode; STOP is greyed outside run and stop, TRIGGER outside reset.
  if (TriggerMode()) {
    buttons = {{{13, "TRIG 1", m == tCtrlTMode::trig1, true},
                {15, "TRIG 2", m == tCtrlTMode::trig2, true},
                {14, "TRIG 3", m == tCtrlTMode::trig3, true},
                {16, "EXIT", false, true}}};
  } else {
    buttons = {{{14, "RESET", m == tCtrlTMode::reset, true},
                {13, "RUN", m == tCtrlTMode::run, true},
                {15, "STOP", m == tCtrlTMode::stop, m == tCtrlTMode::run || m == tCtrlTMode::stop},
                {16, "TRIGGER", false, m == tCtrlTMode::reset}}};
  }
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpPen | cpBrush | cpFont);
  SetLabelFont(c);
  c.Font()->SetHeight(FButtonFontHeight);
  const TTextMetric metric = c.TextMetrics();
  for (const Button& b : buttons) {
    const TRect inner = DrawButtonFace(&c, FZones[b.zone], 1, bsNew, true, b.pressed, false);
    c.Font()->SetColor(b.lit ? FModeColor : clGray);
    c.Brush()->SetStyle(bsClear);
    // Example: an inner height of 20, 10 capital rows and an internal leading of 3 give y = Top +
    // 5 - 3.
    const int y = inner.Top + (inner.Height() - CapitalRows(metric)) / 2 - CapitalTop(metric);
    c.TextRect(inner, inner.Left + kCaptionMarginX, y, b.label);
  }
}

void TCtrlTimer::SetLabelFont(TCanvas& C) const {
  C.SetFont(Font());
  C.Font()->SetHeight(FLabelHeight);
  C.Font()->SetStyle({fsBold});
}

// The captions take the label font, made smaller where a button is too low or too narrow for it,
// so that every caption shows whole with free pixels round it. One height serves all captions
// of both modes: the text does not change size when the mode does.
void TCtrlTimer::FitButtonFont(TCanvas& C) {
  TCanvasSaver keep(C, cpFont);
  // Starts from the label font height that Paint has just set on the canvas.
  const int label_height = C.Font()->Height();
  // Zone 13 stands for every button: 15 and 14 have the same size and 16 is at least as tall.
  TRect inner = FZones[13];
  InflateRect(inner, -2, -2);
  const int rows = inner.Height() - 2 * kCaptionMarginY;
  const int columns = inner.Width() - 2 * kCaptionMarginX;
  int height = label_height;
  // Steps down one pixel at a time until the capitals fit the rows and all eight captions fit the
  // columns; if none fits, it ends at kSmallestCaptionHeight. A label height at or below that is
  // kept as it is.
  for (; height > kSmallestCaptionHeight; --height) {
    C.Font()->SetHeight(height);
    if (CapitalRows(C.TextMetrics()) > rows) continue;
    const bool all_fit = std::all_of(std::begin(kButtonLabels), std::end(kButtonLabels),
                                     [&](const char* s) { return C.TextWidth(s) <= columns; });
    if (all_fit) break;
  }
  FButtonFontHeight = height;
}

void TCtrlTimer::Paint() {
  // Fixed frame widths are set before TRahmen::Paint draws the frame and sets InnerRect.
  SetBevWidth(2);
  SetBordWidth(2);
  SetBevelIn(bvNone);
  TRahmen::Paint();
  // ir is a reference, so the shrinking below changes InnerRect itself.
  TRect& ir = InnerRect;
  const int w = Width(), h = Height();
  // A side without a border gets a 4-pixel inset instead.
  const int off_left = BordLeft() ? 0 : 4, off_top = BordTop() ? 0 : 4;
  const int off_right = BordRight() ? 0 : 4, off_bottom = BordBottom() ? 0 : 4;
  const int col_left = w - 14 * h / 20;
  const int col_right = ir.Right - 1 - off_right;
  // At the default height of 90: c = 4, t = 11, d = 18 and e = 63, the room kept free on the
  // right; col_left is then 310 - 63 = 247.
  const int c = h / 20, t = h / 8, d = h / 5, e = (d * 35) / 10;
  const int l0 = ir.Top + off_top, t0 = ir.Top;
  ir.Right -= e + c + off_right;
  ir.Left += c + off_left;
  ir.Top += t + off_top;
  ir.Bottom -= c + off_bottom;
  const TRect plate = ir;
  FColumn = Rect(col_left, plate.Top, col_right, plate.Bottom);

  TCanvas& cv = *Canvas();
  TCanvasSaver keep(cv, cpPen | cpBrush | cpFont);
  cv.SetFont(Font());
  DrawMakerMark(cv, plate.Left - 3, t0 - 1);
  DrawPlate(cv, plate, FShape, d, ColBack());

  TRect column = FColumn;
  cv.Pen()->SetStyle(psSolid);
  cv.Pen()->SetMode(pmCopy);
  Frame3D(&cv, column, clGray, clWhite, 1);
  TRect area = column;
  InflateRect(area, -3, -2);
  // Four buttons of q rows with three 1-pixel gaps; the last one takes what is left but a row.
  const int q = (area.Height() - 4) / 4;
  // Resetting every zone first keeps zones of hidden digits from matching.
  FZones.fill(Rect(-1, -1, -1, -1));
  int top = area.Top;
  // Example: an area 60 rows high gives q = 14; zones 13, 15 and 14 start at rows 0, 15 and 30,
  // and 16 runs from row 45 to one row above the bottom.
  for (int zone : {13, 15, 14}) {
    FZones[zone] = Rect(area.Left, top, area.Right, top + q);
    top += q + 1;
  }
  FZones[16] = Rect(area.Left, top, area.Right, area.Bottom - 1);

  TRect dr = plate;
  InflateRect(dr, -(d / 3), -(d / 3));
  dr.Top += 2;
  const int n = ShownDigits(FResolution);
  FDigits.Italic = FDispItalic;
  // Layout must precede ShowTime below, whose SetText draws into it.
  FDigits.Layout(dr, n, ColBack());

  // The labels take 70% of the room between the first row inside the frame and the digits.
  const int label_height = std::abs(dr.Top - l0) * 7 / 10;
  FLabelHeight = label_height;
  SetLabelFont(cv);
  cv.Brush()->SetStyle(bsSolid);
  cv.Brush()->SetColor(ColBgnd());
  // lh, an eighth of the digit height, leaves a dead band round the middle and at each cell's
  // right edge, where a press edits nothing.
  const int cw = dr.Width(), lh = dr.Height() / 8, mid = dr.Top + dr.Height() / 2;
  const int g = (cw / n) / 7;
  const int first_unit = FirstDigit(FResolution) / 2;
  for (int i = 1; i <= n; ++i) {
    const int x0 = dr.Left + cw * (i - 1) / n, x1 = dr.Left + cw * i / n;
    FZones[2 * i - 1] = Rect(x0, plate.Top, x1 - lh, mid - lh);
    FZones[2 * i] = Rect(x0, mid + lh, x1 - lh, plate.Bottom);
    if (i % 2 == 1) {
      // An odd cell is a unit's tens digit; the label is centred on its right edge, between tens
      // and units. With tcMMSS, i = 1 gives minutes and i = 3 seconds.
      const std::string label = kUnitLabels[first_unit + i / 2];
      cv.TextOut(x1 - cv.TextWidth(label) / 2, l0 / 2, label);
    } else if (n > 2 && (i == 2 || i == 4)) {
      const int x = x1 - g;
      for (auto [dx, colour] : {std::pair{0, clGray}, std::pair{1, clWhite}}) {
        cv.Pen()->SetColor(colour);
        cv.MoveTo(x + dx, 1);
        cv.LineTo(x + dx, plate.Top - 1);
        cv.MoveTo(x + dx, h - 1);
        cv.LineTo(x + dx, plate.Bottom - 1);
      }
    }
  }

  FCaptionRect = Rect(col_left, plate.Top - label_height, col_right, plate.Top);
  FitButtonFont(cv);
  // Set before the drawing calls below, each of which returns early while it is false.
  FPainted = true;
  ShowTime();
  DrawCaption();
  DrawModeButtons();
  if (OnRepaint) OnRepaint(this);
}
