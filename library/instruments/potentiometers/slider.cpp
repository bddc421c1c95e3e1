/*
 * Implements a horizontal or vertical slider: a trench, optional embossed ticks, a caption and a
 * button bitmap. Paint draws everything but the button into FrameBitmap; MoveButton copies that
 * into WorkBitmap, draws the button over it and copies the result to the screen. In selector mode
 * the value snaps to FScale.Part() + 1 steps through FPosition; otherwise FPosition is derived
 * from FValue. After each resize the thickness is held within 15..50 and the orientation follows
 * the longer side.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "library/foundation/scaledraw.h"
#include "library/foundation/store.h"
#include "library/instruments/potentiometers/parts.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "platform/base/numbers.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas_state.h"

namespace {

int RoundToInt(double Value) {
  // Clamping to plus or minus 2^30 before the cast keeps huge or out-of-range values from
  // overflowing int.
  return static_cast<int>(std::clamp<int64_t>(Round(Value), -(1 << 30), 1 << 30));
}

}  // namespace

TSlider::TSlider(TComponent* AOwner)
    : TOrvaneBase(AOwner),
      FDrag([this](TObject*) { DragTick(); }),
      FButton(std::make_unique<TBitmap>()),
      FTurnedFont(std::make_unique<TFont>()) {
  SetWidth(150);
  SetHeight(20);
  SetBevWidth(1);
  TFont* font = FrameBitmap->Canvas()->Font();
  font->SetName("Arial");
  font->SetSize(8);
  FTurnedFont->Assign(*font);
  // Orientation 900, in tenths of a degree, turns the vertical caption's font by 90 degrees.
  FTurnedFont->SetOrientation(900);
  FDrag.GetValue = [this] { return FValue; };
  FDrag.SetValue = [this](double V) { SetValue(V); };
  FDrag.Changing = [this] {
    if (OnChanging) OnChanging(this);
  };
}

TSlider::~TSlider() = default;

// ---- Setters ----

void TSlider::SetValue(double Value) {
  // When DropOrStoreRead reports it has dealt with the value, as while streaming, nothing more
  // happens.
  if (DropOrStoreRead(FValue, Value, ComponentState().Contains(csReading))) return;
  Value = Within(Value, FScale.Start, FScale.End);
  if (Value == FValue) return;
  if (FSelector) {
    // The value follows the position when the button moves.
    FPosition = PositionOf(Value);
  } else {
    FValue = Value;
  }
  MoveButton(false);
}

void TSlider::Loaded() {
  TOrvaneBase::Loaded();
  FScale.Repair();
}

void TSlider::SetValueMin(double Value) {
  if (FScale.SetStart(Value, ComponentState().Contains(csReading))) Invalidate();
}

void TSlider::SetValueMax(double Value) {
  if (FScale.SetEnd(Value, ComponentState().Contains(csReading))) Invalidate();
}

void TSlider::SetPosition(int Value) {
  if (ComponentState().Contains(csReading)) {
    // While streaming the position is stored as read, without clamping or moving the button.
    FPosition = Value;
    return;
  }
  Value = std::clamp(Value, 0, FScale.Part());
  if (!StoreChanged(FPosition, Value)) return;
  // Example: start 0, end 10, 5 parts, position 3 give 6.
  FValue = FScale.Start + (FScale.End - FScale.Start) / FScale.Part() * FPosition;
  MoveButton(false);
}

void TSlider::SetSelector(bool Value) { StoreAndRepaint(FSelector, Value); }
void TSlider::SetScalaPart(int Value) {
  if (FScale.SetPart(Value)) Invalidate();
}
void TSlider::SetScalaShow(bool Value) { StoreAndRepaint(FScalaShow, Value); }
void TSlider::SetScalaColor(TColor Value) { StoreAndRepaint(FScalaColor, Value); }
// Trench half-width is kept within 1..6 pixels.
void TSlider::SetTrenchWidth(int Value) { StoreAndRepaint(FTrenchWidth, std::clamp(Value, 1, 6)); }
void TSlider::SetTrenchStyle(TPanelBevel Value) { StoreAndRepaint(FTrenchStyle, Value); }
void TSlider::SetTrenchColor(TColor Value) { StoreAndRepaint(FTrenchColor, Value); }
// Button size is kept within 6..30.
void TSlider::SetButtonSize(int Value) { StoreAndRepaint(FButtonSize, std::clamp(Value, 6, 30)); }
void TSlider::SetButtonDir(TButtonDir Value) { StoreAndRepaint(FButtonDir, Value); }
void TSlider::SetBtnStyle(TButtonStyle Value) { StoreAndRepaint(FBtnStyle, Value); }
void TSlider::SetCaption(const std::string& Value) { StoreAndRepaint(FCaption, Value); }
void TSlider::SetCaptEna(bool Value) { StoreAndRepaint(FCaptEna, Value); }
void TSlider::SetCaptColor(TColor Value) { StoreAndRepaint(FCaptColor, Value); }
void TSlider::SetAlignment(TAlignment Value) { StoreAndRepaint(FAlignment, Value); }

void TSlider::SetButtonColor(TColor Value) {
  FButtonColor = Value;
  // Only the button bitmap is redrawn, not the whole face.
  if (FPainted) DrawButton();
}

void TSlider::SetCaptOffset(int Value) {
  // The offset is held between minus half the thickness and the width less 5; Paint narrows it
  // further.
  StoreAndRepaint(FCaptOffset, std::max(-(Thickness() / 2), std::min(Value, Width() - 5)));
}

void TSlider::SetOrientation(TOrientation Value) {
  if (!StoreChanged(FOrientation, Value)) return;
  // Turning by the program: the sides swap (a resize sets the orientation without this).
  if (FPainted) SetBounds(Left(), Top(), Height(), Width());
}

// ---- Size ----

void TSlider::WndProc(TMessage& Message) {
  TOrvaneBase::WndProc(Message);
  // Resized runs after the base has handled the size change.
  if (Message.Msg == WM_SIZE) Resized();
}

void TSlider::Resized() {
  const int thickness = Thickness();
  // Example: a horizontal slider 60 pixels high is cut to 50.
  const int kept = std::clamp(thickness, 15, 50);
  if (kept != thickness) {
    if (Vertical()) {
      SetWidth(kept);
    } else {
      SetHeight(kept);
    }
  }
  // A square control counts as horizontal.
  FOrientation = Height() > Width() ? orVertical : orHorizontal;
}

// ---- Painting ----

TSlider::TLayout TSlider::Layout() const {
  // s is 40 percent of the button size. Example: size 20 lengthwise gives a button 40 long by 16
  // across.
  const int s = FButtonSize * 10 / 25;
  const int along = FButtonDir == btCrossWise ? s : FButtonSize;
  const int across = FButtonDir == btLengthWise ? s : FButtonSize;
  // The paint keeps the caption within half the thickness.
  const int h = Thickness() / 2;
  const int offset = std::clamp(FCaptOffset, -h, h);
  TLayout l;
  l.HalfAlong = along;
  const TRect inner = FrameInnerRect();
  const int mx = Width() / 2, my = Height() / 2;
  if (Vertical()) {
    // The trench is inset by the button's half-length at each end, so the button's centre can
    // reach both ends.
    l.Trench = Rect(mx - FTrenchWidth, inner.Top + along, mx + FTrenchWidth, inner.Bottom - along);
    // The button starts at the trench's bottom, the start of the scale; MoveButton places it.
    l.Button =
        Rect(mx - across, l.Trench.Bottom - along - 1, mx + across, l.Trench.Bottom + along - 1);
    const int left = mx + offset;
    l.Caption =
        Rect(left, inner.Top + 1, left + (inner.Right - l.Trench.Right - 1), inner.Bottom - 1);
  } else {
    l.Trench = Rect(inner.Left + along, my - FTrenchWidth, inner.Right - along, my + FTrenchWidth);
    l.Button = Rect(l.Trench.Left - along, my - across, l.Trench.Left + along, my + across);
    const int top = my + offset;
    l.Caption =
        Rect(inner.Left + 1, top, inner.Right - 1, top + (inner.Bottom - l.Trench.Bottom - 1));
  }
  return l;
}

void TSlider::Paint() {
  TOrvaneBase::Paint();
  const int h = Thickness() / 2;
  // The stored offset is narrowed to half the thickness, the same bound Layout applies.
  FCaptOffset = std::clamp(FCaptOffset, -h, h);
  FPainted = true;
  FDrawn = Layout();
  FButtonRect = FDrawn.Button;

  // Lowered trenches are gray above and white below; raised ones the reverse; no bevel leaves both
  // silver.
  TColor upper = clSilver, lower = clSilver;
  if (FTrenchStyle == bvLowered) {
    upper = clGray;
    lower = clWhite;
  } else if (FTrenchStyle == bvRaised) {
    upper = clWhite;
    lower = clGray;
  }
  TCanvas& c = *FrameBitmap->Canvas();
  const TCanvasSaver keep(c, cpPen | cpBrush);
  TRect fill = FDrawn.Trench;
  if (FTrenchStyle != bvNone) Frame3D(&c, fill, upper, lower, 1);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(FTrenchColor);
  c.FillRect(fill);
  if (FScalaShow) DrawTicks(c, upper, lower);

  // The button bitmap takes the laid-out size before DrawButton draws into it.
  FButton->SetSize(FDrawn.Button.Width(), FDrawn.Button.Height());
  DrawCaption();
  DrawButton();
  if (OnRepaint) OnRepaint(this);
}

void TSlider::DrawTicks(TCanvas& C, TColor Upper, TColor Lower) {
  const TCanvasSaver keep(C, cpPen);
  C.Pen()->SetMode(pmCopy);
  C.Pen()->SetStyle(psSolid);
  C.Pen()->SetWidth(1);
  const bool vertical = Vertical();
  const TRect& trench = FDrawn.Trench;
  const int from = vertical ? trench.Top : trench.Left;
  const int length = vertical ? trench.Height() : trench.Width();
  // Embossed ticks: the scale colour between the trench's two edge colours. The end ticks move
  // one pixel inwards.
  const int base = vertical ? trench.Left - 1 : trench.Top - 1;
  std::vector<TStraightTicks> ticks;
  const TColor colours[3] = {Upper, FScalaColor, Lower};
  // Three tick sets shifted by -1, 0 and 1 pixels, in the upper, scale and lower colours, give the
  // embossed look.
  for (int shift = -1; shift <= 1; ++shift) {
    ticks.push_back({vertical, base, base - 6, base - 6, 1, 1, shift, colours[shift + 1]});
  }
  DrawScaleLayout(C, StraightScaleLayout(
                         LinearDivision(FScale, FScale.Part(), 0), ticks,
                         [&](const TScaleTick& T) {
                           const int p =
                               from + RoundToInt(double(length) / FScale.Part() * T.Index);
                           // Example: length 100 and 4 parts place ticks at from + 1, 25, 50, 75
                           // and from + 99.
                           return T.Index == 0 ? p + 1 : T.Index == FScale.Part() ? p - 1 : p;
                         },
                         [](const TScaleTick&, int) { return TPlacedLabel{}; }));
}

void TSlider::DrawCaption() {
  if (!FPainted || !FCaptEna) return;
  TCanvas& c = *FrameBitmap->Canvas();
  const TCanvasSaver keep(c, cpBrush | cpFont);
  c.Brush()->SetStyle(bsClear);
  TFont* font = c.Font();
  font->SetName("Arial");
  font->SetSize(8);
  font->SetOrientation(0);
  font->SetColor(FCaptColor);
  const int tw = c.TextWidth(FCaption);
  const TRect& r = FDrawn.Caption;
  if (!Vertical()) {
    int x = r.Left - tw / 2 + r.Width() / 2;
    if (FAlignment == taLeftJustify) x = r.Left;
    // 2 * (tw / 2) drops one pixel of an odd width, matching the tw / 2 used for centring.
    if (FAlignment == taRightJustify) x = r.Right - 2 * (tw / 2);
    c.TextOut(x, r.Top - 2, FCaption);
    return;
  }
  // Turned text runs upward from y: centred by default, starting at the bottom when
  // left-justified, ending near the top when right-justified.
  int y = r.Top + r.Height() / 2 + tw / 2;
  if (FAlignment == taLeftJustify) y = r.Bottom;
  if (FAlignment == taRightJustify) y = r.Top + 2 * (tw / 2);
  TFont turned;
  // A copy of FTurnedFont takes the caption colour, leaving the stored font unchanged.
  turned.Assign(*FTurnedFont);
  turned.SetColor(FCaptColor);
  c.SetFont(&turned);
  c.TextOut(r.Left, y, FCaption);
}

void TSlider::DrawButton() {
  TCanvas& b = *FButton->Canvas();
  const TCanvasSaver keep(b, cpPen | cpBrush);
  TRect inner = DrawButtonFace(&b, Rect(0, 0, FButton->Width(), FButton->Height()), 1, FBtnStyle,
                               true, false, false);
  InflateRect(inner, -1, -1);
  b.Pen()->SetMode(pmCopy);
  b.Pen()->SetStyle(psSolid);
  b.Pen()->SetWidth(1);
  b.Pen()->SetColor(clBlack);
  b.Brush()->SetStyle(bsSolid);
  b.Brush()->SetColor(FButtonColor);
  b.Rectangle(inner);
  // Forced, so the new button image reaches the screen even if the button did not move.
  MoveButton(true);
}

int TSlider::PositionOf(double Value) const {
  const double span = FScale.End - FScale.Start;
  // An empty or reversed range maps every value to position 0.
  if (!(span > 0)) return 0;
  return RoundToInt((Value - FScale.Start) * FScale.Part() / span);
}

TPoint TSlider::ButtonPosOn(const TRect& Trench, double Value) const {
  const double span = FScale.End - FScale.Start;
  const double f = span > 0 ? (Value - FScale.Start) / span : 0;
  const int w = Trench.Width(), h = Trench.Height();
  // Y counts up from the trench's bottom. Example: trench left 10, width 100 and f = 0.25 give x =
  // 35.
  return {RoundToInt(f * w) + Trench.Left, Trench.Top - RoundToInt(f * h) + h};
}

void TSlider::MoveButton(bool Force) {
  if (!FPainted) return;
  // Both fields are clamped first; then the mode decides which is derived from the other.
  FPosition = std::clamp(FPosition, 0, FScale.Part());
  FValue = Within(FValue, FScale.Start, FScale.End);
  if (FSelector) {
    FValue = FScale.Start + (FScale.End - FScale.Start) / FScale.Part() * FPosition;
  } else {
    FPosition = PositionOf(FValue);
  }
  FValue = Within(FValue, FScale.Start, FScale.End);
  const TPoint centre = ButtonPosOn(FDrawn.Trench, FValue);
  const int half = FDrawn.HalfAlong;
  TRect r = FButtonRect;
  if (Vertical()) {
    r.Top = centre.Y - half;
    r.Bottom = centre.Y + half;
  } else {
    r.Left = centre.X - half;
    r.Right = centre.X + half;
  }
  // An unchanged rectangle needs no new screen copy unless forced.
  if (r == FButtonRect && !Force) return;
  FButtonRect = r;
  TCanvas& work = *WorkBitmap->Canvas();
  const TRect client = ClientRect();
  // Each move starts from a clean frame copy, which erases the button's previous image.
  work.CopyRect(client, FrameBitmap->Canvas(), client);
  work.Draw(r.Left, r.Top, FButton.get());
  Canvas()->CopyRect(client, &work, client);
}

// ---- Mouse ----

double TSlider::PointValue(int X, int Y) const {
  const TRect trench = Layout().Trench;
  // Vertical travel is measured up from the trench's bottom.
  if (Vertical()) return FScale.TravelValue(trench.Bottom - Y, trench.Height());
  return FScale.TravelValue(X - trench.Left, trench.Width());
}

void TSlider::TakePoint(double V, bool AtPress) {
  if (!FSelector) {
    if (AtPress) {
      FDrag.Press(V);
    } else {
      FDrag.Move(V);
    }
    return;
  }
  // In selector mode the value is snapped to a position; the drag model hears of a change only
  // when the position actually moves, so the release can report it.
  if (V == FValue) return;
  const int before = FPosition;
  SetPosition(PositionOf(V));
  if (FPosition != before) FDrag.NoteChange();
}

void TSlider::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TOrvaneBase::MouseDown(Button, Shift, X, Y);
  if (!FDrag.BeginPress(Shift)) return;
  FDrag.PressElsewhere();
  TakePoint(PointValue(X, Y), true);
}

void TSlider::MouseMove(TShiftState Shift, int X, int Y) {
  TOrvaneBase::MouseMove(Shift, X, Y);
  if (!FDrag.MoveDrags(Shift)) return;
  // Dragged points are held to the scale's ends; a press passes its value as measured.
  TakePoint(Within(PointValue(X, Y), FScale.Start, FScale.End), false);
}

void TSlider::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FDrag.Release().Changed && OnChanged) OnChanged(this);
  TOrvaneBase::MouseUp(Button, Shift, X, Y);
}

void TSlider::DragTick() {
  // Selector mode takes no drag ticks.
  if (FPainted && !FSelector) FDrag.Tick(FScale.Start, FScale.End);
}
