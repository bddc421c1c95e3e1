/*
 * Shows Windows-style message boxes through Qt, or hands them to an installed dialog hook instead.
 * MessageBox, ShowMessage and MessageDlg each turn their arguments into a caption, an icon code
 * and a list of button/result pairs, and all three end in ShowBox. ShowBox asks the dialog hook
 * when one is set, gives the escape answer on the offscreen platform, and otherwise runs a
 * QMessageBox whose clicked button is mapped back to its result. The dialog and beep hooks live in
 * function-local statics that are never deleted, so no destructor runs for them at exit.
 */
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/dialoghook.h"
#include "platform/forms/qtglue.h"

namespace {

// Allocated once and never deleted, so the hook stays usable during static destruction.
TDialogHook& Hook() {
  static auto* hook = new TDialogHook;
  return *hook;
}

TBeepHook& BeepHook() {
  static auto* hook = new TBeepHook;
  return *hook;
}

struct ButtonInfo {
  int result;
  const char* text;
};

// Only the low four bits choose the button set, so icon bits in Flags do not matter here; any
// value not listed gives a single OK button. The & marks the accelerator letter.
std::vector<ButtonInfo> ButtonsForFlags(unsigned Flags) {
  switch (Flags & 0x0F) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
      return {{IDOK, "OK"}};
  }
}

// The answer for a box closed without a button: Cancel when offered, else the only button, else
// the last one (as the window system treats the close box).
int EscapeResult(const std::vector<ButtonInfo>& Buttons) {
  for (const ButtonInfo& b : Buttons) {
    if (b.result == IDCANCEL) return IDCANCEL;
  }
  // Abort/Retry/Ignore has no Cancel, so closing it answers IDIGNORE; an empty list answers
  // IDCANCEL.
  return Buttons.empty() ? IDCANCEL : Buttons.back().result;
}

int ShowBox(const std::string& Text, const std::string& Caption, unsigned Icon,
            const std::vector<ButtonInfo>& Buttons) {
  // With a hook set no Qt application is made; the hook gets the button results in list order, and
  // its Result is returned as it is, unchecked against them.
  if (DialogHookSet()) {
    TDialogRequest request;
    request.Kind = "MessageBox";
    request.Caption = Caption;
    request.Text = Text;
    request.Icon = int(Icon);
    for (const ButtonInfo& b : Buttons) request.Buttons.push_back(b.result);
    return AskDialogHook(request).Result;
  }
  // The application must exist before platformName can be read and before any widget is made.
  forms_internal::EnsureQtApplication();
  if (QGuiApplication::platformName() == "offscreen") {
    // Nobody could answer a box here; say so and take the escape answer instead of hanging.
    std::fprintf(stderr, "unanswered message box: %s\n", Text.c_str());
    return EscapeResult(Buttons);
  }
  // Parented to the active modal or active window, or to none, so the window manager keeps the box
  // above it.
  QMessageBox box(forms_internal::DialogParent());
  box.setWindowTitle(forms_internal::ToQt(Caption));
  box.setText(forms_internal::ToQt(forms_internal::LfLineBreaks(Text)));
  // Only the icon bits are looked at; any other value, including the 0 from ShowMessage, leaves
  // the box without an icon.
  switch (Icon & 0xF0) {
    case MB_ICONHAND:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONEXCLAMATION:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONASTERISK:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  std::vector<std::pair<QAbstractButton*, int>> map;
  for (const ButtonInfo& b : Buttons) {
    // All buttons share one role, and each button's pointer is paired with its result so the
    // answer can be read back after exec.
    map.emplace_back(box.addButton(QString::fromLatin1(b.text), QMessageBox::ActionRole), b.result);
  }
  // The first button becomes the default, taken by Enter; addButton with a text makes a
  // QPushButton, which the cast relies on.
  if (!map.empty()) box.setDefaultButton(static_cast<QPushButton*>(map.front().first));
  // Sized to its text alone, a box with a short text would have its title cut by the frame.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // The spacer spans the whole grid in a new last row, so the box is at least as wide as the
    // caption plus the frame allowance; the layout takes ownership of it.
    grid->addItem(new QSpacerItem(forms_internal::MessageBoxWidthFor(Caption, box.font()), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
  // No pair matches when the box closed without a listed button being clicked, and the escape
  // answer is given then.
  for (auto& [button, result] : map) {
    if (box.clickedButton() == button) return result;
  }
  return EscapeResult(Buttons);
}

}  // namespace

namespace forms_internal {

int MessageBoxWidthFor(const std::string& Caption, const QFont& TitleFont) {
  // The window frame's buttons and margins beside the title.
  constexpr int kFrameButtons = 110;
  // Example: a caption 90 pixels wide in the given font yields a least width of 200.
  return QFontMetrics(TitleFont).horizontalAdvance(ToQt(Caption)) + kFrameButtons;
}

}  // namespace forms_internal

// Installs the new hook and returns the previous one so a caller can restore it; an empty function
// removes the hook.
TDialogHook SetDialogHook(TDialogHook NewHook) { return std::exchange(Hook(), std::move(NewHook)); }

bool DialogHookSet() { return bool(Hook()); }

// Calling this with no hook set throws std::bad_function_call, so callers check DialogHookSet
// first.
TDialogAnswer AskDialogHook(const TDialogRequest& Request) { return Hook()(Request); }

TBeepHook SetMessageBeepHook(TBeepHook NewHook) {
  return std::exchange(BeepHook(), std::move(NewHook));
}

// A beep hook replaces the sound entirely; both paths report success, and Type reaches only the
// hook.
bool MessageBeep(unsigned Type) {
  if (BeepHook()) {
    BeepHook()(Type);
    return true;
  }
  forms_internal::EnsureQtApplication();
  QApplication::beep();
  return true;
}

// The window handle is ignored; the answer is an ID constant of the offered buttons or the escape
// answer.
int MessageBox(HWND, const std::string& Text, const std::string& Caption, unsigned Flags) {
  return ShowBox(Text, Caption, Flags & 0xF0, ButtonsForFlags(Flags));
}

// The application's title is the caption, and the answer is discarded.
void ShowMessage(const std::string& Msg) { ShowBox(Msg, Application->Title(), 0, {{mrOk, "OK"}}); }

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
  // Indexed by button value, so its order has to follow TMsgDlgBtn from mbYes to mbHelp; buttons
  // appear in this order whatever the set holds. The help button answers mrNone and the last
  // parameter is ignored.
  static const ButtonInfo kAll[] = {{mrYes, "&Yes"},       {mrNo, "&No"},       {mrOk, "OK"},
                                    {mrCancel, "Cancel"},  {mrAbort, "&Abort"}, {mrRetry, "&Retry"},
                                    {mrIgnore, "&Ignore"}, {mrAll, "&All"},     {mrNone, "&Help"}};
  std::vector<ButtonInfo> buttons;
  for (int b = mbYes; b <= mbHelp; ++b) {
    if (Buttons.Contains(TMsgDlgBtn(b))) buttons.push_back(kAll[b]);
  }
  // An empty set still gets an OK button so the box can be answered.
  if (buttons.empty()) buttons.push_back({mrOk, "OK"});
  // Both tables are indexed by DlgType, so their order has to follow TMsgDlgType; the custom type
  // gets no icon and the application's title instead of the empty caption.
  static const char* kCaptions[] = {"Warning", "Error", "Information", "Confirm", ""};
  static const unsigned kIcons[] = {MB_ICONEXCLAMATION, MB_ICONHAND, MB_ICONASTERISK,
                                    MB_ICONQUESTION, 0};
  std::string caption =
      DlgType == mtCustom ? Application->Title() : std::string(kCaptions[DlgType]);
  return ShowBox(Msg, caption, kIcons[DlgType], buttons);
}
