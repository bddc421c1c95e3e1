/*
 * Turns Qt's mouse, key, tooltip and focus events on a native window into Windows-style messages
 * for the forms' controls. RouteMouse picks the target (the capture control, else the control
 * under the point, else the window itself), recognises double clicks from the last press, tracks
 * hovering, and sends the message to the application's hooks and then to the target in its own
 * client coordinates. RouteKey passes key-down, character and key-up messages through the hooks,
 * the window and the form's dialog handling, in that order, and reports whether any of them took
 * the key. ForgetControl clears the last press, capture and hovered references for a control that
 * goes away.
 */
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/forms/qtglue.h"
#include "platform/forms/window.h"

namespace forms_internal {
namespace {

// The last press, to recognise the second press of a double click.
struct LastPress {
  TControl* control = nullptr;
  Qt::MouseButton button = Qt::NoButton;
  quint64 time = 0;
  // Screen position, so the two-pixel test of a double click is made on the screen.
  QPoint global;
  // Set when this press already ended a double click, so a third quick press starts a new pair.
  bool was_double = false;
} last_press;

// Both coordinates share one value as 16-bit halves; e.g. x = 40000 is sent as 32767 instead of
// wrapping.
int Clamp16(int V) { return std::clamp(V, -32768, 32767); }

// Only left, right, middle, Shift and Control are reported.
int64_t MouseKeys(const QMouseEvent& E) {
  int64_t keys = 0;
  if (E.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (E.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (E.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (E.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (E.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

// The down message of each button; up is base+1 and double click base+2. Any other button is
// treated as the left one.
uint32_t ButtonBase(Qt::MouseButton B) {
  if (B == Qt::RightButton) return WM_RBUTTONDOWN;
  if (B == Qt::MiddleButton) return WM_MBUTTONDOWN;
  return WM_LBUTTONDOWN;
}

// The point p of window in the target's client coordinates.
TPoint ToTarget(TWinControl* Window, TControl* Target, QPoint P) {
  // A direct child is offset by its Left and Top; deeper controls go through screen coordinates.
  if (Target == Window) return TPoint{P.x(), P.y()};
  if (Target->Parent() == Window) return TPoint{P.x() - Target->Left(), P.y() - Target->Top()};
  return Target->ScreenToClient(Window->ClientToScreen(TPoint{P.x(), P.y()}));
}

std::string HintOf(const TControl* C) {
  // The first non-empty hint walking up through the parents; empty when none has one.
  for (; C != nullptr; C = C->Parent()) {
    if (!C->Hint().empty()) return C->Hint();
  }
  return std::string();
}

// The mouse over target; the hint is that of hint_source, which may be a disabled child that
// takes no mouse but still tells what it is for.
void Hover(TWinControl* Window, TControl* Target, const TControl* HintSource) {
  auto& w = WinControlAccess::Of(Window);
  if (w.Hovered != Target) {
    TControl* old = w.Hovered;
    w.Hovered = Target;
    // Leave reaches the old control before enter reaches the new one; the cursor is the target's
    // own unless crDefault, then the window's.
    if (old != nullptr) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (Target != nullptr) {
      Target->Perform(CM_MOUSEENTER, 0, 0);
      TCursor cursor = Target->Cursor() != crDefault ? Target->Cursor() : Window->Cursor();
      if (QWidget* widget = WidgetOf(Window)) widget->setCursor(QtCursor(cursor));
    }
  }
  // The application hint is set on every call, even when the hovered control stayed the same.
  Application->SetHint(GetLongHint(HintOf(HintSource)));
}

}  // namespace

bool RouteMouse(TWinControl* Window, QMouseEvent* E) {
  NoteButtons(E->buttons());
  NoteModifiers(E->modifiers());
  const QPoint p = E->position().toPoint() - ClientOffset(Window);
  // A captured control receives every mouse event, even outside the client area.
  TControl* target = GetCaptureControl();
  // The frame (border, corner between the bars) is no part of the client area.
  if (target == nullptr && HasFrame(Window) &&
      !PtInRect(Window->ClientRect(), TPoint{p.x(), p.y()}))
    return false;
  if (target == nullptr) {
    target = Window->ControlAtPos(TPoint{p.x(), p.y()});
    if (target == nullptr) target = Window;
  }
  // A hidden or disabled target gets nothing, even when it holds the capture.
  if (!target->Visible() || !target->EffectivelyEnabled()) return false;
  uint32_t msg = WM_MOUSEMOVE;
  if (E->type() == QEvent::MouseButtonDblClick && last_press.control == target &&
      last_press.button == E->button() && last_press.time == E->timestamp()) {
    return false;  // a desktop that sends both the press and the double click: the press counted
  }
  if (E->type() == QEvent::MouseButtonPress || E->type() == QEvent::MouseButtonDblClick) {
    const QPoint global = E->globalPosition().toPoint();
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A press counts as the second of a double click only on the same control with the same
    // button, within the system's interval and two pixels each way, after a press that did not
    // itself end one, on a control with csDoubleClicks. Example: left presses at 1000 and 1300
    // with a 400 ms interval give WM_LBUTTONDOWN, then base+2; a third at 1500 is a plain down
    // again.
    const bool twice = last_press.control == target && last_press.button == E->button() &&
                       !last_press.was_double && E->timestamp() >= last_press.time &&
                       E->timestamp() - last_press.time <= quint64(interval) &&
                       std::abs(global.x() - last_press.global.x()) <= 2 &&
                       std::abs(global.y() - last_press.global.y()) <= 2 &&
                       target->ControlStyle().Contains(csDoubleClicks);
    // Recorded for every press, so a press on another control breaks the pair.
    last_press = LastPress{target, E->button(), E->timestamp(), global, twice};
    msg = ButtonBase(E->button()) + (twice ? 2 : 0);
  } else if (E->type() == QEvent::MouseButtonRelease) {
    msg = ButtonBase(E->button()) + 1;
  }
  // While a control holds the capture the hovered control is left as it was.
  if (msg == WM_MOUSEMOVE && GetCaptureControl() == nullptr) {
    // Over the window itself, a disabled child under the point may still supply the hint.
    TControl* disabled =
        target == Window ? Window->ControlAtPos(TPoint{p.x(), p.y()}, true) : nullptr;
    Hover(Window, target, disabled != nullptr ? disabled : target);
  }
  const TPoint local = ToTarget(Window, target, p);
  // Hooks see the message addressed to the window in window coordinates; the target gets it in its
  // own.
  TMsg queued{Window->Handle(), msg, MouseKeys(*E), MakeLong(Clamp16(p.x()), Clamp16(p.y()))};
  bool hooked = false;
  DispatchGuarded([&] {
    hooked = Application->ProcessMessageHooks(queued);
    if (!hooked) target->Perform(msg, queued.wParam, MakeLong(Clamp16(local.X), Clamp16(local.Y)));
  });
  // True only when a hook took the message; what the target did is not reported.
  return hooked;
}

void RouteMouseLeave(TWinControl* Window) {
  // No leave is routed while a control holds the capture.
  if (GetCaptureControl() != nullptr) return;
  DispatchGuarded([&] { Hover(Window, nullptr, nullptr); });
}

bool RouteKey(TWinControl* Window, QKeyEvent* E) {
  NoteModifiers(E->modifiers());
  const uint16_t vk = VirtualKeyOf(*E);
  const bool press = E->type() == QEvent::KeyPress;
  // Auto-repeated releases are dropped, so a held key yields repeated downs and one final up.
  if (!press && E->isAutoRepeat()) return true;  // held keys repeat only their key-down
  NoteKey(vk, press);
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) NoteKey(vk, press);
  // Alt together with Control does not count as Alt, so such keys go as WM_KEYDOWN and WM_CHAR.
  const bool alt =
      E->modifiers().testFlag(Qt::AltModifier) && !E->modifiers().testFlag(Qt::ControlModifier);
  const HWND wnd = Window->Handle();
  if (!press) {
    TMsg msg{wnd, alt ? WM_SYSKEYUP : WM_KEYUP, vk, 0};
    // A release with no virtual key is not routed.
    if (vk == 0) return false;
    return Application->ProcessMessageHooks(msg) || SendMessage(wnd, msg.message, vk, 0) != 0;
  }
  if (vk != 0) {
    TMsg msg{wnd, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 0};
    if (Application->ProcessMessageHooks(msg)) return true;
    TCustomForm* form = GetParentForm(Window);
    // Navigation keys go to the form's dialog handling unless the window asks for them through
    // WM_GETDLGCODE; e.g. Tab in a window without DLGC_WANTTAB goes to CM_DIALOGKEY, and still
    // falls through to the window when the form declines it.
    const bool navigation =
        vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || (vk >= VK_LEFT && vk <= VK_DOWN);
    if (form != nullptr && navigation && !alt) {
      // Tab needs DLGC_WANTTAB, the arrows DLGC_WANTARROWS, Enter and Escape DLGC_WANTALLKEYS.
      const int64_t wants = SendMessage(wnd, WM_GETDLGCODE, 0, 0);
      const int64_t mask = vk == VK_TAB                       ? DLGC_WANTTAB
                           : (vk >= VK_LEFT && vk <= VK_DOWN) ? DLGC_WANTARROWS
                                                              : DLGC_WANTALLKEYS;
      const bool wanted = (wants & mask) != 0;
      if (!wanted && form->Perform(CM_DIALOGKEY, vk, 0) != 0) return true;
    }
    // A key-down taken by the window ends routing, so no character follows it.
    if (SendMessage(wnd, msg.message, vk, 0) != 0) return true;
  }
  // Keys without a virtual key can still type a character.
  int c = CharOf(*E);
  // Alt with a letter types nothing in some keyboard set-ups; the key names the letter then.
  if (c < 0 && alt && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) c = vk;
  if (c >= 0) {
    TMsg msg{wnd, alt ? WM_SYSCHAR : WM_CHAR, c, 0};
    if (Application->ProcessMessageHooks(msg)) return true;
    if (SendMessage(wnd, msg.message, c, 0) != 0) return true;
    // Alt with a character presses the form's control whose caption has it as accelerator.
    TCustomForm* form = GetParentForm(Window);
    if (alt && form != nullptr && form->Perform(CM_DIALOGCHAR, c, 0) != 0) return true;
  }
  return false;
}

void RouteToolTip(TWinControl* Window, QHelpEvent* E) {
  const QPoint p = E->pos() - ClientOffset(Window);
  TControl* target = Window->ControlAtPos(TPoint{p.x(), p.y()}, true);
  if (target == nullptr) target = Window;
  std::string hint = GetShortHint(HintOf(target));
  // No tooltip when the target has ShowHint off or the short hint is empty, and one already shown
  // is hidden.
  if (!target->ShowHint() || hint.empty()) {
    QToolTip::hideText();
    return;
  }
  // Each CR becomes an LF, so a CR LF in a hint shows as two breaks.
  std::replace(hint.begin(), hint.end(), '\r', '\n');
  QToolTip::showText(E->globalPos(), ToQt(hint), WidgetOf(Window));
}

void WidgetFocused(TWinControl* Control, Qt::FocusReason Reason) {
  TCustomForm* form = GetParentForm(Control);
  if (form != nullptr && Control != form) FormFocusArrived(form, Control);
  // Activation and popup focus changes are reported to the form but leave its ActiveControl as it
  // is.
  if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason) return;
  if (form != nullptr && form->ActiveControl() != Control && Control != form) {
    form->SetActiveControl(Control);
  }
}

void ForgetControl(TControl* Control) {
  // Clears every routing reference to the control: the last press, the capture, its parent's
  // hovered slot, and, for a windowed control, its own hovered child.
  if (last_press.control == Control) last_press = LastPress{};
  if (GetCaptureControl() == Control) SetCaptureControl(nullptr);
  if (TWinControl* parent = Control->Parent()) {
    if (WinControlAccess::Of(parent).Hovered == Control)
      WinControlAccess::Of(parent).Hovered = nullptr;
  }
  if (auto* win = dynamic_cast<TWinControl*>(Control)) WinControlAccess::Of(win).Hovered = nullptr;
}

}  // namespace forms_internal
