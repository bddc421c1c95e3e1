/*
 * Implements the position switch shared by the rotary and slide selectors. The constructor fills
 * the position entries, sends list edits to a repaint, and binds the drag record to the position.
 * The setters clamp or ignore values and then show the new position or repaint. The value setters
 * look up the first matching entry and select that position.
 */
#include <algorithm>
#include <cmath>

#include "library/foundation/store.h"
#include "library/instruments/potentiometers/potentiometers.h"

template <class Base>
TPositionSwitch<Base>::TPositionSwitch(TComponent* AOwner, int ScalaPart,
                                       std::initializer_list<const char*> Texts)
    : Base(AOwner, {}), FScalaPart(ScalaPart) {
  TStringList* list = FTexts.List();
  for (const char* t : Texts) list->Add(t);
  // Any edit of the entry list, including the Assign in SetPosText, repaints through StyleChanged.
  list->OnChange = [this](TObject* Sender) { this->StyleChanged(Sender); };
  this->FDrag.GetValue = [this] { return double(FPosition); };
  // The drag works in doubles, so the cast truncates (2.9 gives position 2) before SetPosition
  // checks the range.
  this->FDrag.SetValue = [this](double V) { SetPosition(static_cast<int>(V)); };
}

template <class Base>
void TPositionSwitch<Base>::SetPosition(int Value) {
  // While the form is read, the position is stored without the range check and nothing is drawn.
  if (this->Reading()) {
    FPosition = Value;
    return;
  }
  if (Value < 0 || Value > FScalaPart || Value == FPosition) return;
  FPosition = Value;
  ShowPosition();
}

template <class Base>
void TPositionSwitch<Base>::SetScalaPart(int Value) {
  Value = std::clamp(Value, 1, 20);
  if (!StoreChanged(FScalaPart, Value)) return;
  // Lowers a position above the new top, e.g. position 7 becomes 3 when ScalaPart is set to 3;
  // values outside 1..20 are clamped first.
  FPosition = std::min(FPosition, FScalaPart);
  this->Invalidate();
}

template <class Base>
void TPositionSwitch<Base>::SetPosText(const TStringList* Value) {
  // A null list leaves the entries unchanged but still repaints.
  if (Value) FTexts.List()->Assign(*Value);
  this->Invalidate();
}

template <class Base>
void TPositionSwitch<Base>::Select(int Found) {
  const TComponentState state = this->ComponentState();
  // Found is -1 when no entry matched, and then nothing changes.
  if (state.Contains(csLoading) || state.Contains(csReading) || Found < 0) return;
  SetPosition(Found);
}

template <class Base>
void TPositionSwitch<Base>::SetPosString(const std::string& Value) {
  Select(FTexts.FindText(Value, FScalaPart));
}
template <class Base>
void TPositionSwitch<Base>::SetPosinteger(int32_t Value) {
  Select(FTexts.FindInteger(Value, FScalaPart));
}
template <class Base>
void TPositionSwitch<Base>::SetPosColor(TColor Value) {
  Select(FTexts.FindColor(Value, FScalaPart));
}
template <class Base>
void TPositionSwitch<Base>::SetPosFloat(double Value) {
  // A NaN or infinite value is not searched, so it selects nothing.
  if (std::isfinite(Value)) Select(FTexts.FindFloat(Value, FScalaPart));
}

// The two switches: rotary and slide.
template class TPositionSwitch<TRotaryInput>;
template class TPositionSwitch<TSlideInput>;
