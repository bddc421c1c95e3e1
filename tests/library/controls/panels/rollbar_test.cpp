/*
 * Tests of the roll bar panel, built on the form fixture. A probe subclass records each new height
 * the bar passes through, and the fixture makes a bar at (10, 10) that counts its OnUpDown calls.
 * The tests click the roll, close and caption areas, set heights, captions and speeds, and pump
 * the form's messages. They then check heights, button visibility, stacking order and caption
 * pixels.
 */
#include "library/controls/panels/rollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/testing/formtest.h"

namespace {

// Records a height only when the bounds change reports a new one, so a pure move adds nothing. The
// base handler still runs, so the bar's own reaction to a resize is kept.
class RollProbe : public TRollBar {
 public:
  using TRollBar::TRollBar;
  std::vector<int> heights;

 protected:
  void BoundsChanged(const TRect& OldBounds) override {
    if (OldBounds.Height() != Height()) heights.push_back(Height());
    TRollBar::BoundsChanged(OldBounds);
  }
};

class RollBarTest : public FormTest {
 protected:
  // The bar is owned by and parented to the form. The lambda captures the fixture, so updowns
  // counts every roll the bar reports.
  RollProbe* Make() {
    auto* bar = new RollProbe(form);
    bar->SetParent(form);
    bar->SetLeft(10);
    bar->SetTop(10);
    bar->OnUpDown = [this](TObject*) { ++updowns; };
    return bar;
  }
  int updowns = 0;
};

// The expected minimum height, 18 + 1 + 2 = 21, is exactly the height left after rolling up. One
// roll up and one roll down by the user give two OnUpDown calls.
TEST_F(RollBarTest, RollsUpToTheCaptionBarAndDownToHeightMax) {
  RollProbe* bar = Make();
  ShowForm();
  EXPECT_EQ(bar->Height(), 145);
  EXPECT_EQ(bar->MinHeight(), 18 + 1 + 2);
  Click(bar->RollUpButton(), 5, 5);
  EXPECT_EQ(bar->Height(), 21);
  EXPECT_FALSE(bar->Down());
  EXPECT_TRUE(bar->RollDownButton()->Visible());
  EXPECT_FALSE(bar->RollUpButton()->Visible());
  Click(bar->RollDownButton(), 5, 5);
  EXPECT_EQ(bar->Height(), 145);
  EXPECT_TRUE(bar->Down());
  EXPECT_EQ(updowns, 2);
}

// A caption set after the painting is written in ColCaption, as the painting writes it.
TEST_F(RollBarTest, CaptionSetLaterTakesItsColour) {
  RollProbe* bar = Make();
  ShowForm();
  bar->SetCaption("WWWW");
  Pump();
  int ink = 0;
  // Counts the pixels in the caption strip (rows 0 to MinHeight - 1) that are exactly ColCaption.
  // Four wide letters must leave more than 20 of them.
  for (int y = 0; y < bar->MinHeight(); ++y) {
    for (int x = 0; x < bar->Width(); ++x) ink += bar->Canvas()->Pixels(x, y) == bar->ColCaption();
  }
  EXPECT_GT(ink, 20);
}

TEST_F(RollBarTest, RollSpeedsStepThroughTheHeights) {
  RollProbe* bar = Make();
  bar->SetRollSpeed(trFast);
  ShowForm();
  bar->heights.clear();
  bar->RollUp();
  // With trFast the bar shrinks by 50 per step: 145, 95, 45. It then reaches 0 and settles on the
  // caption bar at 21. Rolling down grows by 33 per step: 21, 54, 87, 120, 153. It overshoots
  // there and settles back at 145.
  EXPECT_EQ(bar->heights, (std::vector<int>{95, 45, 0, 21}));
  bar->heights.clear();
  bar->RollDown();
  EXPECT_EQ(bar->heights, (std::vector<int>{54, 87, 120, 153, 145}));
}

TEST_F(RollBarTest, CaptionHeightIsClampedAndSetsTheFont) {
  RollProbe* bar = Make();
  bar->SetCapHeight(25);
  EXPECT_EQ(bar->CapHeight(), 20);
  EXPECT_TRUE(bar->CloseButton()->Font()->Style().Contains(fsBold));
  bar->SetCapHeight(5);
  EXPECT_EQ(bar->CapHeight(), 13);
  EXPECT_FALSE(bar->CloseButton()->Font()->Style().Contains(fsBold));
  EXPECT_EQ(bar->CloseButton()->Width(), 11);
}

TEST_F(RollBarTest, RollingUpBeforeTheFirstPaintingKeepsTheCaptionBar) {
  RollProbe* bar = Make();
  // Before the form is shown, a roll up takes effect at once. The first painting then restores the
  // full 145, because SetDown(true) was stored.
  bar->RollUp();
  EXPECT_EQ(bar->Height(), 21);
  bar->SetDown(true);  // before the first painting only stored
  EXPECT_EQ(bar->Height(), 21);
  ShowForm();
  EXPECT_EQ(bar->Height(), 145);
}

TEST_F(RollBarTest, PaintingKeepsTheStackingOrder) {
  RollProbe* first = Make();
  RollProbe* second = Make();
  second->SetBounds(150, 60, 130, 150);
  ShowForm();
  // The last entry of the form's control list is the one on top. Invalidating and repainting the
  // first bar must not move it there.
  EXPECT_EQ(form->Controls(form->ControlCount() - 1), second);
  first->Invalidate();
  Pump();
  EXPECT_EQ(form->Controls(form->ControlCount() - 1), second);
  Click(first->RollUpButton(), 5, 5);
  Click(first->RollDownButton(), 5, 5);  // a roll-down by the user brings it up
  EXPECT_EQ(form->Controls(form->ControlCount() - 1), first);
}

TEST_F(RollBarTest, CloseHidesAndResizingIsUndoneByPainting) {
  RollProbe* bar = Make();
  int closes = 0;
  bar->OnClose = [&](TObject*) { ++closes; };
  ShowForm();
  // A height set from code while the bar is down is put back to 145 by the next painting.
  bar->SetHeight(100);
  Pump();
  EXPECT_EQ(bar->Height(), 145);
  Click(bar->CloseButton(), 5, 5);
  EXPECT_FALSE(bar->Visible());
  EXPECT_EQ(closes, 1);
}

TEST_F(RollBarTest, DraggedByTheCaptionWhenAllowed) {
  RollProbe* bar = Make();
  bar->SetCanMove(true);
  ShowForm();
  // Pressing in the caption at (60, 8) and moving by (10, 5) moves the bar from (10, 10) to (20,
  // 15).
  Press(bar, 60, 8);
  Move(bar, 70, 13);
  Release(bar, 60, 8);  // the same screen point: the panel has moved under it
  EXPECT_EQ(bar->Left(), 20);
  EXPECT_EQ(bar->Top(), 15);
}

}  // namespace
