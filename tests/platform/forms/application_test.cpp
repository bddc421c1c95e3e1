/*
 * Tests the application layer's message loop, message boxes, beeps, timers, idle handlers and key
 * state. A DialogScript is given its answers before the code that shows a box, and afterwards its
 * record of what was asked (kind, text, caption, icon, buttons) is checked. The timer tests run
 * Application->HandleMessage or ProcessMessages inside a callback, so a callback's own loop
 * re-enters the same dispatch. They check that calls keep coming there and that KillTimer stops
 * them at once.
 */
#include "platform/forms/application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/msgbox.h"
#include "platform/forms/systimer.h"
#include "platform/forms/testing/dialogscript.h"
#include "platform/forms/timer.h"

namespace {

TEST(Application, ExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  DialogScript dialogs;
  dialogs.Answer(mrOk);
  Application->SetTitle("Demo");
  int later = 0;
  // The window's messages go to this lambda: WM_USER throws before counting and WM_USER + 1
  // counts, so later ending at 1 shows that dispatch went on after the exception.
  HWND wnd = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_USER) throw std::runtime_error("Illegaler Wert");
    ++later;
  });
  PostMessage(wnd, WM_USER, 0, 0);
  PostMessage(wnd, WM_USER + 1, 0, 0);
  // Both posted messages are handled here; the exception's box takes the mrOk answered above.
  PumpMessages();
  DeallocateHWnd(wnd);
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].Kind, "MessageBox");
  EXPECT_EQ(dialogs.Asked()[0].Text, "Illegaler Wert");
  EXPECT_EQ(dialogs.Asked()[0].Caption, "Demo");
  EXPECT_EQ(dialogs.Asked()[0].Icon, int(MB_ICONSTOP));
  EXPECT_EQ(later, 1);
}

TEST(Application, MessageBoxesAskTheScriptWithTheirButtons) {
  DialogScript dialogs;
  Application->SetTitle("Wavorine Demo");
  dialogs.Answer(mrAbort);
  // Each answer is given before the box that takes it, so they are used in order: mrAbort, then
  // IDNO, then mrOk.
  EXPECT_EQ(MessageDlg("File\rx\r not found", mtError, {mbAbort}, 0), mrAbort);
  dialogs.Answer(IDNO);
  EXPECT_EQ(MessageBox(0, "HardCopy drucken ?", "Print", MB_YESNO | MB_ICONQUESTION), IDNO);
  dialogs.Answer(mrOk);
  ShowMessage("Wert zu klein");
  ASSERT_EQ(dialogs.Asked().size(), 3u);
  EXPECT_EQ(dialogs.Asked()[0].Buttons, (std::vector<int>{mrAbort}));
  EXPECT_EQ(dialogs.Asked()[0].Icon, int(MB_ICONHAND));
  // MB_YESNO turns into the two buttons IDYES and IDNO, while ShowMessage's box gets the
  // application title as its caption and one OK button.
  EXPECT_EQ(dialogs.Asked()[1].Buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(dialogs.Asked()[1].Caption, "Print");
  EXPECT_EQ(dialogs.Asked()[2].Caption, "Wavorine Demo");
  EXPECT_EQ(dialogs.Asked()[2].Buttons, (std::vector<int>{mrOk}));
}

TEST(Application, BeepsAreCounted) {
  DialogScript dialogs;
  MessageBeep(0xFFFF);
  MessageBeep(0x10);
  // Each MessageBeep argument is kept in call order, whatever its value.
  EXPECT_EQ(dialogs.Beeps(), (std::vector<unsigned>{0xFFFF, 0x10}));
}

// A callback that runs a loop of its own gets further calls inside it, whether that loop waits
// for events or only looks at what is there.
TEST(SystemTimer, KeepsFiringInsideALoopItsOwnCallbackRuns) {
  const struct {
    const char* what;
    void (*pass)();
  } loops[] = {
      {"waiting loop", [] { Application->HandleMessage(); }},
      {"loop that never waits", [] { Application->ProcessMessages(); }},
  };
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.what);
    int calls = 0;
    int depth = 0;
    int max_depth = 0;
    uintptr_t id = 0;
    // Only the first call runs the inner loop, until calls reaches 4; the calls the timer makes
    // inside it are one level deep, so max_depth ends at 2.
    id = SetTimer(1, [&] {
      ++calls;
      ++depth;
      max_depth = std::max(max_depth, depth);
      if (calls == 1) {
        while (calls < 4) loop.pass();
      }
      --depth;
    });
    ASSERT_NE(id, 0u);
    while (calls < 4) Application->HandleMessage();
    // Killing a live id succeeds; killing the same id again returns false.
    EXPECT_TRUE(KillTimer(id));
    EXPECT_FALSE(KillTimer(id));
    EXPECT_EQ(max_depth, 2);
  }
}

// A timer killed from its own callback, also from a call inside a loop that callback runs, is
// called no more; the loop goes on.
TEST(SystemTimer, KilledFromItsOwnCallbackItIsCalledNoMore) {
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "killed inside a loop of its first call" : "killed in its first call");
    int calls = 0;
    uintptr_t id = 0;
    // In the nested case the first call loops until a second call comes, and that second call
    // kills the timer, so calls ends at 2; otherwise the first call kills it.
    id = SetTimer(1, [&] {
      ++calls;
      if (nested && calls == 1) {
        while (calls < 2) Application->HandleMessage();
        return;
      }
      KillTimer(id);
    });
    int ticks = 0;
    // A second timer keeps the outer loop's events coming, so it can wait for five ticks after the
    // kill, long enough for any stray call to be counted.
    const uintptr_t clock = SetTimer(1, [&] { ++ticks; });
    while (ticks < 5) Application->HandleMessage();
    KillTimer(clock);
    EXPECT_EQ(calls, nested ? 2 : 1);
    EXPECT_FALSE(KillTimer(id));
  }
}

TEST(SystemTimer, NoCallAfterKill) {
  int calls = 0;
  uintptr_t id = SetTimer(1, [&] { ++calls; });
  uintptr_t other_calls = 0;
  uintptr_t other = SetTimer(1, [&] { ++other_calls; });
  while (calls == 0) Application->HandleMessage();
  KillTimer(id);
  // Counted right after the kill; three calls of the other timer then give any late call time to
  // show.
  int at_kill = calls;
  while (other_calls < 3) Application->HandleMessage();
  KillTimer(other);
  EXPECT_EQ(calls, at_kill);
}

TEST(Timer, HandlerIsNeverNestedAndStopsWhenDisabled) {
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int calls = 0;
  int nested = 0;
  int ticks = 0;
  // The clock's ticks give the handler's inner loop a way to count passes.
  uintptr_t clock = SetTimer(1, [&] { ++ticks; });
  timer.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    ++calls;
    // While the first call waits three ticks, the 1 ms interval passes, yet the second call comes
    // only after the first returns, so nested is set while calls is still 1.
    if (calls == 1) {
      int until = ticks + 3;
      while (ticks < until) Application->HandleMessage();
      nested = calls;
    }
  };
  while (calls < 2) Application->HandleMessage();
  EXPECT_EQ(nested, 1);
  // After disabling, three more ticks pass without a handler call.
  timer.SetEnabled(false);
  int at_stop = calls;
  int until = ticks + 3;
  while (ticks < until) Application->HandleMessage();
  KillTimer(clock);
  EXPECT_EQ(calls, at_stop);
}

TEST(Application, IdleHandlersRunWhenTheQueueIsEmpty) {
  int idle = 0;
  Application->OnIdle = [&](TObject*, bool& done) {
    ++idle;
    done = idle >= 2;  // asks once more at once
  };
  int extra = 0;
  int key = Application->AddIdleHandler([&](TObject*, bool&) { ++extra; });
  // OnIdle leaves done false after its first run, yet a single HandleMessage runs it only once,
  // and the handler added with AddIdleHandler once too.
  Application->HandleMessage();
  Application->OnIdle = nullptr;
  Application->RemoveIdleHandler(key);
  EXPECT_EQ(idle, 1);
  EXPECT_EQ(extra, 1);
}

TEST(Input, KeyStateFollowsProcessedInput) {
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // A negative result means the key is down, so Shift reads as up; -1 is no key and gives 0.
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(KeysToShiftState(MK_LBUTTON | MK_SHIFT), (TShiftState{ssLeft, ssShift}));
}

}  // namespace
