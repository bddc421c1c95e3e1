/*
 * Wraps Qt push, check and radio buttons as form controls. Each class makes its Qt widget in
 * MakeWidget, routes the widget's click signal through DispatchGuarded back into its own state
 * change, and writes that state into the widget in SyncWidget. The control's fields (FChecked,
 * FDefault), not the widget, hold the state. SyncWidget blocks signals so that writing the state
 * back does not raise another click. Dialog keys and accelerator characters reach the controls
 * through WndProc, which clicks or checks them and marks the message handled by setting Result to
 * 1.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/forms/forms.h"
#include "platform/forms/qtglue.h"
#include "platform/forms/stdctrls/stdctrls.h"

namespace {

// A radio button that a click never unchecks: the control unchecks its siblings itself.
class RadioWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // Qt calls this when a click advances the check state, so a click on a radio that is already
  // checked leaves it checked.
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

}  // namespace

// --- TButton ---

TButton::TButton(TComponent* AOwner) : TWidgetControl(AOwner) { SetBounds(0, 0, 75, 25); }

QWidget* TButton::MakeWidget(QWidget* Parent) {
  auto* button = new QPushButton(Parent);
  // Qt must not make the button default just because it has the focus; TakesEnter alone decides
  // which button looks default.
  button->setAutoDefault(false);
  // The widget is the connection's context, so the connection goes away with the widget.
  QObject::connect(button, &QPushButton::clicked, button,
                   [this] { DispatchGuarded([this] { Click(); }); });
  return button;
}

void TButton::SyncWidget(QWidget* Widget) {
  auto* button = static_cast<QPushButton*>(Widget);
  button->setText(forms_internal::ToQt(Caption()));
  // The default look follows TakesEnter, so it must be refreshed whenever the focus moves (see
  // CM_FOCUSCHANGED below).
  button->setDefault(TakesEnter());
}

void TButton::SetDefault(bool Value) {
  FDefault = Value;
  // Before the widget exists Widget() is null; SyncWidget then applies the default look once the
  // widget is made.
  if (auto* button = static_cast<QPushButton*>(Widget())) button->setDefault(TakesEnter());
}

// Enter belongs to the focused button, else to the default one.
bool TButton::TakesEnter() const {
  const TCustomForm* form = GetParentForm(this);
  const TWinControl* focused = form != nullptr ? form->ActiveControl() : nullptr;
  // If another button has the focus, this gives false even when FDefault is set. If an edit has
  // the focus, or there is no form, FDefault decides.
  return focused == this || (FDefault && dynamic_cast<const TButton*>(focused) == nullptr);
}

void TButton::Click() {
  // A button without a parent form skips the modal result and only runs the base Click.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TWidgetControl::Click();
}

void TButton::WndProc(TMessage& Message) {
  // Enter clicks when this button takes Enter, and Escape clicks when FCancel is set. Either key
  // only counts with no shift keys held and only if the button can take the focus. Every dialog
  // key returns here without reaching the base WndProc, whether consumed or not.
  if (Message.Msg == CM_DIALOGKEY) {
    const auto key = uint16_t(Message.WParam);
    if (((key == VK_RETURN && TakesEnter()) || (key == VK_ESCAPE && FCancel)) &&
        KeyDataToShiftState().Empty() && CanFocus()) {
      Click();
      Message.Result = 1;
    }
    return;
  }
  if (Message.Msg == CM_DIALOGCHAR) {
    // An accelerator character matching the caption clicks the button, just as a mouse click
    // would.
    if (IsAccel(unsigned(Message.WParam), Caption()) && CanFocus()) {
      Click();
      Message.Result = 1;
    }
    return;
  }
  if (Message.Msg == CM_FOCUSCHANGED) {
    // A focus change can move Enter to or from this button.
    if (auto* button = static_cast<QPushButton*>(Widget())) button->setDefault(TakesEnter());
  }
  TWidgetControl::WndProc(Message);
}

// --- TCheckBox ---

TCheckBox::TCheckBox(TComponent* AOwner) : TWidgetControl(AOwner) {
  SetBounds(0, 0, 97, 17);
  SetParentColor(true);
}

QWidget* TCheckBox::MakeWidget(QWidget* Parent) {
  auto* box = new QCheckBox(Parent);
  QObject::connect(box, &QCheckBox::clicked, box,
                   [this](bool on) { DispatchGuarded([this, on] { SetChecked(on); }); });
  return box;
}

void TCheckBox::SyncWidget(QWidget* Widget) {
  auto* box = static_cast<QCheckBox*>(Widget);
  // Blocks signals so that setChecked here does not come back as a user click.
  QSignalBlocker block(box);
  box->setText(forms_internal::ToQt(Caption()));
  box->setChecked(FChecked);
}

void TCheckBox::SetChecked(bool Value) {
  // Setting the value it already has neither syncs nor fires Click.
  if (Value == FChecked) return;
  FChecked = Value;
  Sync();
  // While the control is loading, the state changes without firing Click.
  if (!Loading()) Click();
}

void TCheckBox::WndProc(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR) {
    if (IsAccel(unsigned(Message.WParam), Caption()) && CanFocus()) {
      SetFocus();
      // The box toggles only if SetFocus really moved the focus here.
      if (Focused()) SetChecked(!FChecked);
      Message.Result = 1;
    }
    return;
  }
  TWidgetControl::WndProc(Message);
}

// --- TRadioButton ---

TRadioButton::TRadioButton(TComponent* AOwner) : TWidgetControl(AOwner) {
  SetBounds(0, 0, 113, 17);
  SetParentColor(true);
}

QWidget* TRadioButton::MakeWidget(QWidget* Parent) {
  auto* radio = new RadioWidget(Parent);
  // Qt's own grouping would uncheck siblings behind the control's back; SetChecked does it
  // instead, over the siblings under the same Parent.
  radio->setAutoExclusive(false);
  QObject::connect(radio, &QRadioButton::clicked, radio,
                   [this] { DispatchGuarded([this] { SetChecked(true); }); });
  return radio;
}

void TRadioButton::SyncWidget(QWidget* Widget) {
  auto* radio = static_cast<QRadioButton*>(Widget);
  QSignalBlocker block(radio);
  radio->setText(forms_internal::ToQt(Caption()));
  radio->setChecked(FChecked);
}

void TRadioButton::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  Sync();
  // Unchecking touches no siblings and fires no Click.
  if (!Value) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      // Each sibling's SetChecked(false) returns at the early exit above, so siblings fire no
      // Click; only the newly checked button does.
      if (sibling != nullptr && sibling != this) sibling->SetChecked(false);
    }
  }
  if (!Loading()) Click();
}

void TRadioButton::WndProc(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR) {
    if (IsAccel(unsigned(Message.WParam), Caption()) && CanFocus()) {
      SetFocus();
      // Checks the radio only if the focus really arrived; an accelerator never unchecks it.
      if (Focused()) SetChecked(true);
      Message.Result = 1;
    }
    return;
  }
  TWidgetControl::WndProc(Message);
}
