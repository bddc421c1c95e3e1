#pragma once
// The look of the standard controls: Qt's Fusion style, with the keyboard focus shown as the
// dotted rectangle that users of desktop instrument programs know, on buttons and on the captions
// of check boxes and radio buttons. It shows once the focus has moved by the keyboard.

class QStyle;

namespace forms_internal {

// A new style for the application (owned by whoever installs it).
QStyle* NewFormsStyle();

}  // namespace forms_internal
