/*
 * Maps between the framework's windowed controls and the Qt widgets and scroll bars that show
 * them, by forwarding to the forms internals.
 */
#include "platform/forms/testing/qtwindows.h"

#include "platform/forms/window.h"

namespace qtwindows {

QWidget* WidgetOf(const TWinControl* Control) { return forms_internal::WidgetOf(Control); }

QScrollBar* ScrollBarOf(const TWinControl* Control, int Bar) {
  return WinControlAccess::Of(Control).Bars[Bar].Widget;
}

TWinControl* ControlOf(const QWidget* Widget) {
  // Only widgets the framework created carry a control; any other widget, or null, gives null.
  auto* own = dynamic_cast<const forms_internal::ControlWidget*>(Widget);
  return own != nullptr ? own->Control() : nullptr;
}

}  // namespace qtwindows
