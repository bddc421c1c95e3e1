// The slider demo: the small sliders that shape the big one, and its readout.

#include "programs/demo/forms/fslider.h"

#include <vector>

#include "platform/base/sysutils.h"
#include "tests/programs/demo/demo_fixture.h"

namespace {

// The fixture adds nothing to DemoTest.
class SliderDemoTest : public DemoTest {};

TEST_F(SliderDemoTest, WidthSelectorSetsTheThicknessAcrossTheTravel) {
  auto demo = OpenDemoForm("SliderBtn");
  auto* f = static_cast<TSliderDemo*>(demo.get());
  struct Case {
    bool Vertical;
    int Position;
    int Thickness;
  };
  // The thickness is 20 plus twice the selector position: 0 gives 20, 3 gives 26 and 8 gives 36.
  // The length stays 180 either way. The cases are ordered so that Vertikal is clicked only when
  // the orientation must change.
  for (const Case& c :
       {Case{true, 0, 20}, Case{true, 8, 36}, Case{false, 8, 36}, Case{false, 3, 26}}) {
    if (f->Vertikal->Checked() != c.Vertical) Click(f->Vertikal, 5, 8);
    ASSERT_EQ(f->Slider->Orientation(), c.Vertical ? orVertical : orHorizontal);
    f->SliderWidth->SetPosition(c.Position);
    // Setting the position does not run the handler here, so the test calls OnChanging itself.
    f->SliderWidth->OnChanging(f->SliderWidth);
    const int length = c.Vertical ? f->Slider->Height() : f->Slider->Width();
    EXPECT_EQ(c.Vertical ? f->Slider->Width() : f->Slider->Height(), c.Thickness)
        << c.Vertical << " " << c.Position;
    EXPECT_EQ(length, 180);
  }
}

TEST_F(SliderDemoTest, WidthSelectorAtItsLastPositionByMouse) {
  auto demo = OpenDemoForm("SliderBtn");
  auto* f = static_cast<TSliderDemo*>(demo.get());
  Click(f->Vertikal, 5, 8);
  // The press near the right end lands on position 8. Height is the thickness checked, so the
  // slider lies horizontal after the click on Vertikal.
  Click(f->SliderWidth, f->SliderWidth->Width() - 2, f->SliderWidth->Height() / 2);
  // Pause lets the mouse handling finish before the position is read.
  Pause();
  EXPECT_EQ(f->SliderWidth->Position(), 8);
  EXPECT_EQ(f->Slider->Height(), 36);
}

TEST_F(SliderDemoTest, SmallSlidersShapeTheSlider) {
  auto demo = OpenDemoForm("SliderBtn");
  auto* f = static_cast<TSliderDemo*>(demo.get());
  struct Case {
    TSlider* Source;
    double Value;
    // This is a member pointer to the big slider's getter for the property that the source slider
    // drives.
    int (TSlider::*Read)() const;
    int Expected;
  };
  for (const Case& c : {Case{f->TrenchWidth, 2, &TSlider::TrenchWidth, 3},
                        Case{f->ScalaPart, 4, &TSlider::ScalaPart, 5},
                        Case{f->BtnSize, 13.6, &TSlider::ButtonSize, 14}}) {
    // Selector sliders move by whole positions, so 13.6 would truncate for them. Free sliders take
    // the value as given; BtnSize's 13.6 reads back as 14.
    if (c.Source->Selector()) {
      c.Source->SetPosition(int(c.Value));
    } else {
      c.Source->SetValue(c.Value);
    }
    c.Source->OnChanging(c.Source);
    EXPECT_EQ((f->Slider->*c.Read)(), c.Expected) << c.Source->Name();
  }
}

TEST_F(SliderDemoTest, SetPointMovesTheSliderAndTheReadoutFollows) {
  auto demo = OpenDemoForm("SliderBtn");
  auto* f = static_cast<TSliderDemo*>(demo.get());
  // The readout shows the value in fixed notation with two decimals, and it starts at "0.00".
  EXPECT_EQ(f->ValFloat->Text(), "0.00");
  f->SollWert->SetValue(40);
  f->SollWert->OnChanging(f->SollWert);
  EXPECT_DOUBLE_EQ(f->Slider->Value(), 40);
  // A press on the slider's trench reads out where it went.
  Click(f->Slider, f->Slider->Width() / 2, 12);
  Pause();
  EXPECT_EQ(f->ValFloat->Text(), FloatToStrF(f->Slider->Value(), ffFixed, 6, 2));
  EXPECT_EQ(f->ValPos->Text(), std::to_string(f->Slider->Position()));
  EXPECT_GT(f->Slider->Value(), 40);
}

// The sliders' captions (here and under the 360-degree meter) are read beside the trench, not
// across it where the button runs. (Turned to lie, the big slider leaves less room under its
// button than its caption is high.)
TEST_F(SliderDemoTest, SliderCaptionsStayOffTheButtonsTravel) {
  struct Case {
    const char* Button;
    std::vector<const char*> Sliders;
  };
  for (const Case& c : {Case{"SliderBtn", {"TrenchWidth", "SliderWidth", "ScalaPart", "BtnSize"}},
                        Case{"Meter360Btn", {"SelDamp", "SelDampPeak"}}}) {
    auto demo = OpenDemoForm(c.Button);
    for (const char* name : c.Sliders) {
      // The dynamic_cast yields null for a missing name or a component that is not a slider, and
      // the assert then names it.
      auto* slider = dynamic_cast<TSlider*>(demo->FindComponent(name));
      ASSERT_NE(slider, nullptr) << name;
      EXPECT_EQ(CaptionPixelsOnTheTravel(slider), 0) << c.Button << " " << name;
    }
  }
  // The big slider has no name in the lists above, so it is checked through the form's field.
  auto demo = OpenDemoForm("SliderBtn");
  auto* f = static_cast<TSliderDemo*>(demo.get());
  EXPECT_EQ(CaptionPixelsOnTheTravel(f->Slider), 0) << "the big slider";
}

}  // namespace
