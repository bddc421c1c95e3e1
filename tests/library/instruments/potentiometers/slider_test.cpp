/*
 * Drives a TSlider on a shown form through clicks, presses, moves and tick callbacks, then checks
 * its geometry, value, position, fired events and drawn pixels. The fixture starts the tick
 * service before each test body and shuts it down afterwards, so tests can call
 * TickServiceCallback directly. Make records OnChanging and OnChanged as strings in events, so
 * tests can compare their order, and counts OnRepaint calls in paints. Along turns a fraction of
 * the trench into a point, and ClickAt clicks there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/tickservice.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "platform/forms/testing/formtest.h"

namespace {

class SliderTest : public FormTest {
 protected:
  SliderTest() { TickServiceStartup(); }
  ~SliderTest() override { TickServiceShutdown(); }

  // The default 150 x 20 is wider than high, which NewSlider expects to give a horizontal slider.
  TSlider* Make(int w = 150, int h = 20) {
    TSlider* s = new TSlider(form);
    s->SetParent(form);
    s->SetBounds(10, 10, w, h);
    s->OnChanging = [this](TObject*) { events.push_back("changing"); };
    s->OnChanged = [this](TObject*) { events.push_back("changed"); };
    s->OnRepaint = [this](TObject*) { ++paints; };
    return s;
  }
  // The point at Fraction of the trench from its low end (left or bottom).
  static TPoint Along(const TSlider* s, double Fraction) {
    const TRect& t = s->TrenchRect();
    if (s->Orientation() == orVertical) {
      // Vertical trenches count upwards from the bottom, and +0.5 rounds to the nearest pixel: for
      // a trench 100 pixels high, Fraction 0.25 lands 25 pixels above the bottom, and 1.5 lands
      // above the top.
      return {(t.Left + t.Right) / 2, t.Bottom - int(Fraction * t.Height() + 0.5)};
    }
    return {t.Left + int(Fraction * t.Width() + 0.5), (t.Top + t.Bottom) / 2};
  }
  void ClickAt(TSlider* s, double Fraction) {
    const TPoint p = Along(s, Fraction);
    Click(s, p.X, p.Y);
  }

  std::vector<std::string> events;
  int paints = 0;
};

TEST_F(SliderTest, NewSlider) {
  TSlider* s = Make();
  ShowForm();
  EXPECT_EQ(s->Orientation(), orHorizontal);
  EXPECT_EQ(s->Width(), 150);
  EXPECT_EQ(s->Height(), 20);
  const TRect b = s->ButtonRect();
  EXPECT_EQ(b.Width(), 20);
  EXPECT_EQ(b.Height(), 8);
  // At value 0 the button's centre sits on the trench's low end.
  EXPECT_EQ((b.Left + b.Right) / 2, s->TrenchRect().Left);
  EXPECT_EQ(ScreenPixel(s, (b.Left + b.Right) / 2, b.Top + 3), clLime);
  // A red middle line for each of the 11 ticks above the trench.
  int red = 0;
  for (int x = 0; x < s->Width(); ++x)
    red += s->Canvas()->Pixels(x, s->TrenchRect().Top - 3) == clRed;
  EXPECT_EQ(red, 11);
}

TEST_F(SliderTest, ThicknessAndOrientationFollowTheShape) {
  TSlider* s = Make();
  ShowForm();
  s->SetHeight(80);
  // The requested thickness of 80 is expected to be clamped to 50.
  EXPECT_EQ(s->Height(), 50);
  s->SetHeight(20);
  s->SetOrientation(orVertical);
  EXPECT_EQ(s->Width(), 20);
  EXPECT_EQ(s->Height(), 150);
  EXPECT_EQ(s->Orientation(), orVertical);
  // A resize that makes the slider wider than high turns it without swapping the sides again.
  s->SetBounds(10, 10, 45, 30);
  EXPECT_EQ(s->Orientation(), orHorizontal);
  EXPECT_EQ(s->Width(), 45);
  EXPECT_EQ(s->Height(), 30);
  // Not yet painted: the thickness of the current orientation is clamped first.
  TSlider* fresh = Make();
  fresh->SetBounds(200, 10, 20, 150);
  EXPECT_EQ(fresh->Width(), 20);
  EXPECT_EQ(fresh->Height(), 50);
  EXPECT_EQ(fresh->Orientation(), orVertical);
}

TEST_F(SliderTest, SelectorSnapsValueToPositions) {
  TSlider* s = Make();
  s->SetSelector(true);
  s->SetScalaPart(4);
  ShowForm();
  // Four parts over 0..100 give steps of 25, so 30 is expected to show position 1 and value 25.
  s->SetValue(30);
  EXPECT_EQ(s->Position(), 1);
  EXPECT_EQ(s->Value(), 25);
  // 0.75 x 4 parts is position 3, which is value 75.
  ClickAt(s, 0.75);
  EXPECT_EQ(s->Position(), 3);
  EXPECT_EQ(s->Value(), 75);
  EXPECT_EQ(events, (std::vector<std::string>{"changing", "changed"}));
  // A press that lands on the same position fires nothing.
  events.clear();
  // 0.8 x 4 = 3.2 is still position 3.
  ClickAt(s, 0.8);
  EXPECT_EQ(s->Position(), 3);
  EXPECT_TRUE(events.empty());
  // The range becomes -100..100 with steps of 50, so the middle of the trench is position 2, value
  // 0.
  s->SetValueMin(-100);
  Pump();
  ClickAt(s, 0.5);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(s->Value(), 0);
}

TEST_F(SliderTest, ContinuousDragOnAVerticalSlider) {
  TSlider* s = Make(20, 150);
  ShowForm();
  ASSERT_EQ(s->Orientation(), orVertical);
  const TPoint a = Along(s, 0.25), b = Along(s, 0.5), c = Along(s, 1.5);
  Pause();
  Press(s, a.X, a.Y);
  Move(s, b.X, b.Y);
  Move(s, c.X, c.Y);  // beyond the end: the end
  Release(s, c.X, c.Y);
  EXPECT_EQ(s->Value(), 100);
  EXPECT_EQ(s->Position(), 10);
  // One changing is expected for the press and for each move, and one changed at the release.
  EXPECT_EQ(events, (std::vector<std::string>{"changing", "changing", "changing", "changed"}));
  // The button sits at the top end of the trench.
  EXPECT_EQ(s->ButtonRect().Top + s->ButtonRect().Height() / 2, s->TrenchRect().Top);
}

TEST_F(SliderTest, DragDelayOnlyWithoutSelector) {
  TSlider* s = Make();
  s->SetDragDelay(2);
  ShowForm();
  // With a drag delay, neither this click nor the next press moves the value straight to the end.
  ClickAt(s, 1);
  Pause();
  const TPoint end = Along(s, 1);
  Press(s, end.X, end.Y);
  EXPECT_EQ(s->Value(), 0);
  for (int i = 0; i < 10; ++i) TickServiceCallback();
  // Each tick moves the value 100/30 towards the pressed end, so ten ticks give 33.33.
  EXPECT_NEAR(s->Value(), 100.0 / 30 * 10, 1e-9);
  Release(s, end.X, end.Y);
  s->SetSelector(true);
  s->SetValue(0);
  Pump();
  // With the selector on, the drag delay does not apply and the click jumps to the last position.
  ClickAt(s, 1);
  EXPECT_EQ(s->Position(), 10);
}

TEST_F(SliderTest, ButtonColourRedrawsOnlyTheButton) {
  TSlider* s = Make();
  ShowForm();
  const int before = paints;
  s->SetButtonColor(clBlue);
  const TRect b = s->ButtonRect();
  // The new colour is already on the canvas with no OnRepaint call, so paints stays unchanged even
  // after Pump.
  EXPECT_EQ(s->Canvas()->Pixels((b.Left + b.Right) / 2, b.Top + 3), clBlue);
  Pump();
  EXPECT_EQ(paints, before);
}

TEST_F(SliderTest, CaptionOffsetAndTurnedCaption) {
  TSlider* s = Make();
  s->SetCaptOffset(-30);
  // Before the form is shown, -30 is expected to be clamped to -10 while 30 is kept; once shown,
  // the stored 30 is expected to become 10.
  EXPECT_EQ(s->CaptOffset(), -10);
  s->SetCaptOffset(30);
  EXPECT_EQ(s->CaptOffset(), 30);
  ShowForm();
  EXPECT_EQ(s->CaptOffset(), 10);
  // A vertical caption is written upwards in its colour.
  TSlider* v = Make(40, 150);
  v->SetLeft(200);
  v->SetCaption("output gain");
  v->SetCaptEna(true);
  v->SetCaptColor(clBlue);
  Pump();
  const TRect r = v->CaptionRect();
  // Both bounds start inverted, so the first blue pixel found sets them.
  int top = r.Bottom, bottom = r.Top, blue = 0;
  for (int y = 0; y < v->Height(); ++y) {
    for (int x = r.Left; x < v->Width(); ++x) {
      if (v->Canvas()->Pixels(x, y) != clBlue) continue;
      ++blue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(blue, 20);
  // The blue caption pixels span more than 40 rows.
  EXPECT_GT(bottom - top, 40);  // runs along the slider, not across it
}

}  // namespace
