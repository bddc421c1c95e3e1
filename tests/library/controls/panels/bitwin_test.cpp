/*
 * Tests TBitWin, whose window opens when the mouse rests over the parent control for ShowDelay,
 * and closes when the mouse moves, leaves the control or a key comes. Idle calls the window's idle
 * hook directly and DelayTick is called by hand, so each step runs at a chosen point. OnShow gets
 * the resting point in the parent's client pixels and may set the text or refuse the window.
 * OnHide counts closings.
 */
#include "library/controls/panels/bitwin.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/testing/formtest.h"

namespace {

// A plain custom control that serves as the parent the window watches.
class Panel : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
};

class BitWinTest : public FormTest {
 protected:
  BitWinTest() {
    panel = new Panel(form);
    panel->SetParent(form);
    panel->SetBounds(20, 30, 200, 120);
  }

  TBitWin* MakeBitWin() {
    auto* bw = new TBitWin(form);
    bw->SetParent(panel);
    bw->SetShowDelay(100);
    // Records each offer's position, supplies the text, and lets allow_show decide whether the
    // window opens.
    bw->OnShow = [this](TObject*, TPoint& pos, std::string& text, bool& show) {
      shows.push_back(pos);
      text = "at rest";
      show = allow_show;
    };
    bw->OnHide = [this](TObject*) { ++hides; };
    return bw;
  }

  void ShowAndActivate() {
    ShowForm();
    Activate(form);
  }

  // One idle pass of the application as the window sees it.
  void Idle(TBitWin* bw) {
    // done is only a value the hook can write, and it is not read afterwards.
    bool done = true;
    bw->Window()->BitWinIdleHook(Application, done);
  }

  // Puts the cursor on a client point of the panel and lets it rest until the window opens.
  void RestAt(TBitWin* bw, int x, int y) {
    const TPoint p = panel->ClientToScreen({x, y});
    SetCursorPos(p.X, p.Y);
    Idle(bw);  // the move
    Idle(bw);  // the rest starts the delay
    Idle(bw);  // not yet elapsed
    // Calling DelayTick directly makes the delay elapse without waiting.
    bw->Window()->DelayTick(nullptr);
    Idle(bw);  // elapsed: offered
  }

  Panel* panel;
  std::vector<TPoint> shows;
  int hides = 0;
  bool allow_show = true;
};

TEST_F(BitWinTest, SettingsAreKeptInRangeByTheWindow) {
  TBitWin* bw = MakeBitWin();
  struct Case {
    int delay, window_delay;
  };
  // ShowDelay() returns what was set, while the window holds the delay within 60..10000: 0 becomes
  // 60 and 20000 becomes 10000.
  for (Case c : {Case{0, 60}, Case{20000, 10000}, Case{500, 500}}) {
    bw->SetShowDelay(c.delay);
    EXPECT_EQ(bw->ShowDelay(), c.delay);
    EXPECT_EQ(bw->Window()->ShowDelay(), c.window_delay);
  }
  bw->SetOffSetX(100);
  bw->SetOffSetY(-30);
  // The offsets are clamped too: 100 becomes 50 and -30 becomes -20.
  EXPECT_EQ(bw->Window()->OffSetX(), 50);
  EXPECT_EQ(bw->Window()->OffSetY(), -20);
}

TEST_F(BitWinTest, AppearsAfterTheDelayAtTheRestingMouseAndGoesOnAMove) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  ASSERT_TRUE(Application->Active());
  TCustomBitWin* w = bw->Window();
  const TPoint p = panel->ClientToScreen({50, 40});
  SetCursorPos(p.X, p.Y);
  Idle(bw);
  Idle(bw);
  Idle(bw);
  EXPECT_TRUE(shows.empty());
  EXPECT_FALSE(w->Visible());
  w->DelayTick(nullptr);
  Idle(bw);
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0], (TPoint{50, 40}));  // in the panel's client pixels
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Info(), "at rest");
  // With the default origins the window's top-left corner lands on the cursor's screen point.
  EXPECT_EQ(w->Left(), p.X);
  EXPECT_EQ(w->Top(), p.Y);
  Idle(bw);  // offered once per rest
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(w->Visible());

  const TPoint q = panel->ClientToScreen({60, 40});
  SetCursorPos(q.X, q.Y);
  Idle(bw);
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(hides, 0);  // a move inside the control closes without the event
}

TEST_F(BitWinTest, LeavingTheControlOrAKeyClosesWithTheEvent) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  RestAt(bw, 10, 10);
  ASSERT_TRUE(bw->Window()->Visible());
  // A point left of the panel is outside the control, so this closing fires OnHide.
  const TPoint out = panel->ClientToScreen({-5, 10});
  SetCursorPos(out.X, out.Y);
  Idle(bw);
  EXPECT_FALSE(bw->Window()->Visible());
  EXPECT_EQ(hides, 1);

  RestAt(bw, 30, 30);
  ASSERT_TRUE(bw->Window()->Visible());
  Pump();  // the hooks are registered by the posted message
  KeyPress('A', "a");
  EXPECT_FALSE(bw->Window()->Visible());
  EXPECT_EQ(hides, 2);
}

TEST_F(BitWinTest, StaysClosedWhenTheHandlerVetoesUntilTheMouseMoves) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  allow_show = false;
  // A veto still counts as the one offer of this rest. Further ticks and idle passes offer nothing
  // until the cursor moves to a new point.
  RestAt(bw, 10, 10);
  EXPECT_FALSE(bw->Window()->Visible());
  EXPECT_EQ(shows.size(), 1u);
  bw->Window()->DelayTick(nullptr);
  Idle(bw);
  Idle(bw);
  EXPECT_EQ(shows.size(), 1u);
  allow_show = true;
  RestAt(bw, 12, 10);
  EXPECT_TRUE(bw->Window()->Visible());
}

TEST_F(BitWinTest, HideStopsTracking) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  // With Hide set, resting gives no offer at all.
  bw->SetHide(true);
  EXPECT_TRUE(bw->Hide());
  RestAt(bw, 10, 10);
  EXPECT_TRUE(shows.empty());
}

TEST_F(BitWinTest, PlacementFollowsTheOrigins) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  bw->SetOriginHor(bwhRight);
  bw->SetOriginVert(bwvBottom);
  bw->SetOffSetX(5);
  bw->SetOffSetY(15);
  RestAt(bw, 100, 60);
  TCustomBitWin* w = bw->Window();
  const TPoint p = panel->ClientToScreen({100, 60});
  // A right and bottom origin put the window's right edge at the cursor's x plus 5 and its bottom
  // edge at the cursor's y minus 15; at client (100, 60) that is p.X + 5 and p.Y - 15.
  EXPECT_EQ(w->Left() + w->Width(), p.X + 5);
  EXPECT_EQ(w->Top() + w->Height(), p.Y - 15);
}

TEST_F(BitWinTest, CaretMBreaksLinesAndEveryLineFitsTheWindow) {
  TBitWin* bw = MakeBitWin();
  ShowAndActivate();
  bw->SetInfo("a^Mb^Mc^Md^MThis is the longest line");
  TCustomBitWin* w = bw->Window();
  // Each "^M" becomes CR LF, giving five lines.
  EXPECT_EQ(w->Info(), "a\r\nb\r\nc\r\nd\r\nThis is the longest line");
  // Five lines, none of them wrapped: the text fits the window's text area.
  TCanvas* c = w->Canvas();
  c->SetFont(w->Font());
  // Measures in the area from x 2, y 1, with word breaking on. If any line were wrapped, the
  // height would exceed five line heights.
  TRect r = Rect(2, 1, w->Width(), w->Height() - 1);
  const int text_height = c->DrawText(w->Info(), r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  EXPECT_EQ(text_height, 5 * c->TextHeight("My"));
  EXPECT_GE(w->Height(), text_height);
  EXPECT_GE(w->Width(), c->TextWidth("This is the longest line") + 3);
}

TEST_F(BitWinTest, WindowsMayGoInAnyOrder) {
  TBitWin* first = MakeBitWin();
  TBitWin* second = MakeBitWin();
  ShowAndActivate();  // both register their hooks here
  // Removes the first window's hooks while the second's remain.
  delete first;       // not the reverse order of registration
  int passes = 0;
  // Sets done to false and counts the passes, which shows that the one idle pass ran exactly once.
  const int key = Application->AddIdleHandler([&](TObject*, bool& done) {
    ++passes;
    done = false;
  });
  RestAt(second, 10, 10);
  ASSERT_TRUE(second->Window()->Visible());
  const TPoint p = panel->ClientToScreen({40, 10});
  SetCursorPos(p.X, p.Y);
  // The single pass reaches the second window's hook, which sees the move and closes the window.
  Application->HandleMessage();  // the application's own idle pass reaches the second window
  Application->RemoveIdleHandler(key);
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(second->Window()->Visible());
}

}  // namespace
