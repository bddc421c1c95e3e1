/*
 * Tests the 3D bevel plate on a form whose tick service advances only through Ticks: its
 * background, the caption field's margin and colours, the second caption while down, word wrap
 * against font fitting, line bands and alignment, blinking, and what a push button's down setter
 * redraws. Each test builds one plate, shows the form and counts pixels of one colour on the
 * plate's canvas.
 */
#include "library/controls/buttons/bevel3d.h"

#include <string>
#include <vector>

#include "buttons_fixture.h"

namespace {

// Keeps the last plate made in b, so Shown must only be called after MakeBevel or an assignment to
// b.
class Bevel3DTest : public TastenTest {
 protected:
  // 200 x 100 with the default frame: inner area (4, 4, 196, 96).
  TBevel3D* MakeBevel() {
    b = Make<TBevel3D>(10, 10, 200, 100);
    b->SetColBgnd(clGreen);
    return b;
  }
  // Counts over the inner area inside the default frame unless another rectangle is given.
  int Shown(TColor colour, TRect r = Rect(4, 4, 196, 96)) { return Count(*b->Canvas(), r, colour); }
  TBevel3D* b = nullptr;
};

TEST_F(Bevel3DTest, ADefaultPlateShowsOnlyItsFrame) {
  MakeBevel();
  ShowForm();
  // With no caption field the whole inner area, 192 x 92 = 17664 pixels, is the green background.
  EXPECT_EQ(Shown(clGreen), 192 * 92);
}

TEST_F(Bevel3DTest, TheCaptionFieldKeepsAMarginUnlessItIsSilver) {
  MakeBevel();
  b->SetCaptEnable(true);
  ShowForm();
  // Round(0.04 x 92) = 4 pixels of the background around the blue field.
  EXPECT_EQ(b->Canvas()->Pixels(7, 50), clGreen);
  EXPECT_EQ(b->Canvas()->Pixels(8, 50), clBlue);
  EXPECT_EQ(b->Canvas()->Pixels(191, 91), clBlue);
  EXPECT_EQ(b->Canvas()->Pixels(192, 91), clGreen);
  b->SetColCaptBack(clSilver);  // redraws the field; the next paint lays it out anew
  EXPECT_EQ(b->Canvas()->Pixels(8, 50), clSilver);
  EXPECT_EQ(b->Canvas()->Pixels(7, 50), clGreen);
  b->Repaint();
  // A silver field leaves no margin, so after the new layout not one green pixel remains inside
  // the frame.
  EXPECT_EQ(Shown(clGreen), 0);
}

TEST_F(Bevel3DTest, CaptionOneShowsWhileDownInItsOwnColour) {
  MakeBevel();
  b->SetCaptEnable(true);
  b->SetButtonStyle(tsPushPull);
  b->SetCaption("Aus");
  b->SetCaption1("Ein");
  b->SetColCaption(clRed);
  b->SetColCaption1(clYellow);
  ShowForm();
  EXPECT_GT(Shown(clRed), 0);
  EXPECT_EQ(Shown(clYellow), 0);
  // A push-pull plate goes down on this click, and while down only the second caption shows, in
  // yellow.
  Click(b, 50, 50);
  EXPECT_GT(Shown(clYellow), 0);
  EXPECT_EQ(Shown(clRed), 0);
  Pause();
  Click(b, 50, 50);
  EXPECT_GT(Shown(clRed), 0);
  EXPECT_EQ(Shown(clYellow), 0);
  // Without a second caption the first shows in both states, in its colour.
  b->SetCaption1("");
  Pump();
  Pause();
  Click(b, 50, 50);
  ASSERT_TRUE(b->Down());
  EXPECT_GT(Shown(clRed), 0);
  EXPECT_EQ(Shown(clYellow), 0);
}

TEST_F(Bevel3DTest, WordWrapAndFontFittingExcludeEachOther) {
  MakeBevel();
  b->SetWordWrap(true);
  EXPECT_FALSE(b->FontAutom());
  b->SetFontAutom(true);
  EXPECT_TRUE(b->WordWrap());  // until the next paint
  ShowForm();
  EXPECT_FALSE(b->WordWrap());
  EXPECT_TRUE(b->FontAutom());
}

TEST_F(Bevel3DTest, WrappedLinesGetEqualBandsAndTheRemainderStaysEmpty) {
  b = Make<TBevel3D>(10, 10, 200, 66);  // inner area 62 high: three bands of 20
  b->SetCaptEnable(true);
  b->SetColCaptBack(clSilver);
  b->SetColCaption(clRed);
  b->SetCaption("ONE|TWO|THREE");
  b->SetWordWrap(true);
  b->Font()->SetSize(8);
  ShowForm();
  for (int band = 0; band < 3; ++band) {
    // Band n covers rows 4 + 20n to 24 + 20n; band 2, for example, is rows 44 to 64.
    EXPECT_GT(Shown(clRed, Rect(4, 4 + 20 * band, 196, 24 + 20 * band)), 0) << band;
  }
  // The rows past the third band hold no text.
  EXPECT_EQ(Shown(clRed, Rect(4, 64, 196, 66)), 0);
  // One line in the middle without wrapping.
  b->SetWordWrap(false);
  Pump();
  // Without wrapping the single line sits in the middle band, rows 24 to 44, and the top band is
  // empty.
  EXPECT_EQ(Shown(clRed, Rect(4, 4, 196, 24)), 0);
  EXPECT_GT(Shown(clRed, Rect(4, 24, 196, 44)), 0);
}

TEST_F(Bevel3DTest, TextAdjustPlacesTheLine) {
  MakeBevel();
  b->SetCaptEnable(true);
  b->SetFontAutom(false);
  b->Font()->SetSize(10);
  b->SetCaption("Text");
  b->SetColCaption(clRed);
  ShowForm();
  auto leftmost = [&] {
    for (int x = 0; x < 200; ++x) {
      // Returns the first column between rows 8 and 92 that holds red ink, or -1 when there is
      // none.
      if (Shown(clRed, Rect(x, 8, x + 1, 92)) > 0) return x;
    }
    return -1;
  };
  std::vector<int> xs;
  for (TTextStyle style : {ttLeft, ttCenter, ttRight}) {
    b->SetTextAdjust(style);
    Pump();
    xs.push_back(leftmost());
  }
  EXPECT_GE(xs[0], 9);  // one pixel in from the field's left edge at 8
  EXPECT_LE(xs[0], 11);
  // Each step from left to centre to right moves the text more than 40 pixels to the right.
  EXPECT_GT(xs[1], xs[0] + 40);
  EXPECT_GT(xs[2], xs[1] + 40);
}

TEST_F(Bevel3DTest, CaptionBlinksInStepWithTheBlinkPhase) {
  MakeBevel();
  b->SetCaptEnable(true);
  b->SetCaption("Hallo");
  b->SetColCaption(clYellow);
  ShowForm();
  ASSERT_EQ(TimerListItem(0)->Reload, 0);  // its blink slot fires when the phase flips
  b->SetCaptBlink(true);
  Ticks(7);
  // Over 28 ticks the caption shows exactly while BlinkPhase is on.
  for (int tick = 7; tick < 35; ++tick) {
    EXPECT_EQ(Shown(clYellow) > 0, BlinkPhase) << tick;
    Ticks(1);
  }
  if (BlinkPhase) Ticks(7);  // now in the blank phase
  ASSERT_EQ(Shown(clYellow), 0);
  b->SetCaptBlink(false);
  EXPECT_GT(Shown(clYellow), 0);
  // Once blinking is off, the caption stays shown through later phase flips.
  Ticks(14);
  EXPECT_GT(Shown(clYellow), 0);
}

TEST_F(Bevel3DTest, AnEmptyCaptionDoesNotBlinkAndNothingBlinksBeforeThePaint) {
  MakeBevel();
  b->SetCaptEnable(true);
  b->SetCaptBlink(true);
  Ticks(14);  // no window yet: nothing happens
  ShowForm();
  // An empty caption leaves only the blue field, whose pixel count must not change while ticks
  // pass.
  const int field = Shown(clBlue);
  EXPECT_GT(field, 0);
  for (int i = 0; i < 14; ++i) {
    Ticks(1);
    EXPECT_EQ(Shown(clBlue), field);
  }
}

TEST_F(Bevel3DTest, DownOnAPushButtonOnlyRedrawsTheField) {
  MakeBevel();
  b->SetCaptEnable(true);
  b->SetButtonStyle(tsPush);
  ShowForm();
  // Painting the whole canvas black shows what the setter redraws: the field comes back blue,
  // while the margin point at (5, 5) stays black.
  b->Canvas()->Brush()->SetColor(clBlack);
  b->Canvas()->FillRect(Rect(0, 0, 200, 100));
  b->SetDown(true);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(b->Canvas()->Pixels(100, 50), clBlue);
  EXPECT_EQ(b->Canvas()->Pixels(5, 5), clBlack);
}

}  // namespace
