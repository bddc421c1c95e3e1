/*
 * Glue between the forms layer and Qt: the single QApplication made on first need, text and
 * file-name conversion at the Qt boundary, and small registries and lookups shared by the layer.
 * EnsureQtApplication swaps in its own message handler only while QApplication is constructed, so
 * a failure to open a display ends the process with a short notice, and replays every other
 * message afterwards through the handler that was there before. Pending-work counters and
 * dispatch-end hooks are appended to vectors that are never freed and are all called in
 * registration order each time they are asked for.
 */
#include "platform/forms/qtglue.h"

#include <QAbstractSlider>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/paths.h"
#include "platform/base/strings.h"
#include "platform/forms/application.h"
#include "platform/forms/focusstyle.h"
#include "platform/forms/messages.h"
#include "platform/forms/wmhints.h"

namespace {

// Qt's messages while the application is being made, kept back until it stands.
struct KeptMessage {
  QtMsgType type;
  // Copied into a string of its own so it stays valid after the handler returns.
  std::string category;
  QString text;
};
// Guards kept_messages, since Qt may call the handler from any thread.
std::mutex kept_lock;
std::vector<KeptMessage> kept_messages;

// Where no display can be opened, Qt ends the process while the application is made, with advice
// to reinstall it, by abort. The user is told plainly instead, and the program ends with status 1
// (no core).
void KeepOrEnd(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtFatalMsg) {
    // The program's name comes from the executable's file name, with a fixed name when that is
    // empty. _Exit skips atexit handlers and static destructors.
    const std::string exe = std::filesystem::path(Application->ExeName()).filename().string();
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: no display could be opened (%s%s)\n",
                 exe.empty() ? "orvane" : exe.c_str(),
                 display != nullptr && *display != '\0' ? "DISPLAY=" : "DISPLAY is not set",
                 display != nullptr && *display != '\0' ? display : "");
    std::_Exit(1);
  }
  const std::lock_guard<std::mutex> hold(kept_lock);
  // A null category is kept as "default".
  kept_messages.push_back({Type, Context.category != nullptr ? Context.category : "default", Text});
}

}  // namespace

namespace forms_internal {

void EnsureQtApplication() {
  // Does nothing once a core application of any kind exists.
  if (QCoreApplication::instance() != nullptr) return;
  // Qt needs argc and argv to stay valid for the application's whole life, hence statics.
  static int argc = 1;
  static char name[] = "orvane";
  static char* argv[] = {name, nullptr};
  const QtMessageHandler previous = qInstallMessageHandler(KeepOrEnd);
  // Lives to the end of the process: widgets may be torn down late.
  new QApplication(argc, argv);
  // The previous handler is back before the kept messages are replayed, so they reach it in their
  // original order.
  qInstallMessageHandler(previous);
  std::vector<KeptMessage> messages;
  {
    const std::lock_guard<std::mutex> hold(kept_lock);
    // Taken out under the lock and printed outside it, so no output runs while the lock is held.
    messages.swap(kept_messages);
  }
  for (const KeptMessage& m : messages) {
    qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
  }
  // Style, quit policy and minimised-modal handling are set only by the call that made the
  // application.
  QApplication::setStyle(NewFormsStyle());
  QApplication::setQuitOnLastWindowClosed(false);
  KeepMinimisedModalWindowsReachable();
}

QString ToQt(const std::string& Text) { return QString::fromUtf8(Cp1252ToUtf8(Text)); }

std::string FromQt(const QString& Text) { return Utf8ToCp1252(Text.toUtf8().toStdString()); }

QString PathToQt(const std::string& Path) { return QString::fromStdU16String(PathToUtf16(Path)); }

std::string PathFromQt(const QString& Path) { return PathFromUtf16(Path.toStdU16String()); }

// Example: "a\r\nb\rc" becomes "a\nb\nc"; the LF after a CR is skipped, so CR LF is one break, not
// two.
std::string LfLineBreaks(const std::string& Text) {
  std::string out;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    } else {
      out.push_back(Text[i]);
    }
  }
  return out;
}

namespace {
std::vector<std::function<int()>>& Counters() {
  static auto* counters = new std::vector<std::function<int()>>;
  return *counters;
}
std::vector<std::function<void()>>& EndHooks() {
  static auto* hooks = new std::vector<std::function<void()>>;
  return *hooks;
}
}  // namespace

void AddPendingCounter(std::function<int()> Counter) { Counters().push_back(std::move(Counter)); }

// Every registered counter is called afresh on each call and the results are summed.
int PendingWork() {
  int sum = 0;
  for (auto& c : Counters()) sum += c();
  return sum;
}

void AddDispatchEndHook(std::function<void()> Hook) { EndHooks().push_back(std::move(Hook)); }

// Hooks run in the order they were added.
void RunDispatchEndHooks() {
  for (auto& hook : EndHooks()) hook();
}

// Dragging and any other action map to -1, so only step actions become scroll codes.
int ScrollCodeOfStep(int SliderAction) {
  switch (SliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
      return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
      return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
      return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
      return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

QWidget* DialogParent() {
  // nullptr before any application exists, so finding a parent never makes one; the modal widget
  // wins over the active window so a box opened from a modal dialog stays above it.
  if (QCoreApplication::instance() == nullptr) return nullptr;
  QWidget* window = QApplication::activeModalWidget();
  if (window == nullptr) window = QApplication::activeWindow();
  return window;
}

}  // namespace forms_internal
