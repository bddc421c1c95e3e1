/*
 * Routes Down, presses and group notices through the frame's status, so SetStatus decides what
 * really changes.
 */
#include "library/controls/buttons/groupbutton.h"

TGroupButton::TGroupButton(TComponent* AOwner) : TRahmen(AOwner) {}

void TGroupButton::SetDown(bool Value) {
  const bool was = Status();
  if (Value == was) return;
  SetStatus(Value);
  DrawDownState();
  // SetStatus may keep the old state, as for a push button; then no notice goes out.
  if (Status() != was) NotifyGroup();
}

void TGroupButton::NotifyGroup() {
  if (Status()) ::NotifyGroup(*this, FGroupIndex);
}

bool TGroupButton::PressRefused() const {
  if (FGroupIndex == 0 || Parent() == nullptr || FAllowAllUp || !Status()) return false;
  return OtherGroupMembers(Parent(), *this, FGroupIndex,
                           [this](const TComponent& c) { return IsOwnClass(c); }) > 0;
}

void TGroupButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (PressRefused()) return;
  TRahmen::MouseDown(Button, Shift, X, Y);
  DrawPressState();
  NotifyGroup();
}

void TGroupButton::WndProc(TMessage& Message) {
  if (Message.Msg == CM_BUTTONPRESSED) {
    if (ReleasedByNotice(Message, *this, FGroupIndex)) SetDown(false);
    // The notice is consumed here and never reaches the frame.
    return;
  }
  TRahmen::WndProc(Message);
}
