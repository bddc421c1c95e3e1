#include "platform/forms/systimer.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/forms/application.h"
#include "platform/forms/qtglue.h"

namespace {

struct TimerEntry {
  std::unique_ptr<QTimer> timer;
  TTimerProc callback;
  int running = 0;    // calls of the callback under way, nested ones included
  bool held = false;  // a call runs from the timer's present firing, which Qt holds until it ends
};

std::unordered_map<uintptr_t, std::shared_ptr<TimerEntry>>& Timers() {
  static auto* timers = new std::unordered_map<uintptr_t, std::shared_ptr<TimerEntry>>;
  return *timers;
}

int calls_running = 0;

// The callback runs straight from the timer's signal: a tick that changes nothing then costs the
// wake-up alone, not a posted event and a second pass of the loop besides.
void Fire(uintptr_t Id) {
  const auto it = Timers().find(Id);
  if (it == Timers().end()) return;
  // Alive through the call, also when the callback kills its timer.
  const std::shared_ptr<TimerEntry> entry = it->second;
  struct CallScope {
    TimerEntry& e;
    explicit CallScope(TimerEntry& E) : e(E) {
      ++e.running;
      e.held = true;
      ++calls_running;
    }
    // Whatever ran inside this call has ended, so no firing of the timer is held any more.
    ~CallScope() {
      --e.running;
      e.held = false;
      --calls_running;
    }
  } scope(*entry);
  DispatchGuarded([&entry] {
    if (entry->callback) entry->callback();
  });
}

// Qt does not fire a timer again while its own firing is being handled, so a callback that runs a
// loop of its own (a modal form, a message box, ProcessMessages) would get no further calls in
// it. As soon as such a loop looks for events, each held timer starts afresh under a new
// identity, which Qt fires inside the loop; its next call comes a full interval on.
void FreeHeldTimers() {
  if (calls_running == 0) return;
  for (auto& [id, entry] : Timers()) {
    if (!entry->held || entry->timer == nullptr) continue;
    entry->held = false;
    entry->timer->start();
  }
}

void WatchNestedLoops() {
  static const bool kWatching = [] {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) return false;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, FreeHeldTimers);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, FreeHeldTimers);
    return true;
  }();
  (void)kWatching;
}

uintptr_t next_id = 1;

}  // namespace

uintptr_t SetTimer(unsigned Elapse, TTimerProc Callback) {
  forms_internal::EnsureQtApplication();
  WatchNestedLoops();
  uintptr_t id = next_id++;
  auto entry = std::make_shared<TimerEntry>();
  entry->callback = std::move(Callback);
  entry->timer = std::make_unique<QTimer>();
  entry->timer->setTimerType(Qt::PreciseTimer);
  entry->timer->setInterval(int(std::min<unsigned>(Elapse, 0x7FFFFFFF)));
  QObject::connect(entry->timer.get(), &QTimer::timeout, [id] { Fire(id); });
  entry->timer->start();
  Timers()[id] = std::move(entry);
  return id;
}

bool KillTimer(uintptr_t Id) {
  auto it = Timers().find(Id);
  if (it == Timers().end()) return false;
  TimerEntry& entry = *it->second;
  // Killed from its own call, the timer is still inside its signal: it stops now and goes once
  // the loop is back.
  if (entry.running > 0) {
    entry.timer->stop();
    entry.timer.release()->deleteLater();
  } else {
    entry.timer.reset();
  }
  Timers().erase(it);
  return true;
}
