// Varied scenes of every pointer instrument and value control (sizes, shapes, orientations, linear
// and logarithmic ranges, ranges of no width read from a form, LEDs, captions, values beyond the
// range) whose pixels are compared with fingerprints of known-good output, so that a change of
// structure that moves a single pixel shows up. When output changes on purpose, check the pictures
// by eye and record the new fingerprints.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/foundation/tickservice.h"
#include "library/instruments/panel/panelmeters.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "library/instruments/round/roundmeters.h"
#include "platform/forms/testing/formtest.h"
#include "tests/scene_dice.h"

namespace {

using scene::Dice;
using scene::Fingerprint;

// The number of scenes per control type; each seed is the scene's index plus one, so changing this
// count changes every recorded fingerprint.
constexpr int kScenes = 24;

class InstrumentScenesTest : public FormTest {
 protected:
  // One 420x420 form is shown for the whole fixture, and every scene's control is placed on it.
  InstrumentScenesTest() {
    TickServiceStartup();
    form->SetClientWidth(420);
    form->SetClientHeight(420);
    ShowForm();
  }
  ~InstrumentScenesTest() override { TickServiceShutdown(); }

  // Every pixel goes in row by row, left to right, so both the control's size and the pixel order
  // count toward the fingerprint.
  void AddShot(TControl* c) {
    const Shot shot = ScreenShot(c);
    for (int y = 0; y < c->Height(); ++y) {
      for (int x = 0; x < c->Width(); ++x) FPrint.Add(shot.Pixel(x, y));
    }
  }

  // Each scene: the control made (read from a form one time in three, so the range is stored
  // raw), given random properties by Setup, shown, then given two new values by Values.
  template <class T>
  uint64_t Scenes(const std::function<void(T&, Dice&, bool Loading)>& Setup,
                  const std::function<void(T&, Dice&)>& Values) {
    // Reset per call, so each fingerprint covers only its own control type and the order of the
    // Scenes calls does not matter.
    FPrint = {};
    for (int seed = 0; seed < kScenes; ++seed) {
      Dice dice(seed + 1);
      T* c = nullptr;
      // Whether to load is the first roll, so every later roll in Setup depends on this outcome.
      const bool loading = dice.OneIn(3);
      if (loading) {
        TFormLoader loader(form);
        c = loader.Add<T>("Scene");
        Setup(*c, dice, true);
      } else {
        c = new T(form);
        // Setup runs before SetParent, so the control gets its properties before it is on the
        // form.
        Setup(*c, dice, false);
        c->SetParent(form);
      }
      Pump();
      AddShot(c);
      Values(*c, dice);
      Pump();
      AddShot(c);
      // Values is called twice with the same dice, giving three shots per scene: after setup and
      // after each new value.
      Values(*c, dice);
      Pump();
      AddShot(c);
      delete c;
    }
    return FPrint.Value();
  }

  Fingerprint FPrint;
};

// Range ends for a scene: ordinary, reversed or of no width (only a form can store those), or
// logarithmic with ends of any sign.
template <class T>
void PickRange(T& c, Dice& d, bool Loading, double Bound) {
  // For Bound 1000, a lies in -100..100 and b lies 0.5 to 200 above a.
  const double a = d.Value(-Bound / 10, Bound / 10);
  double b = a + d.Value(0.5, Bound / 5);
  // Only while loading, in half of those scenes, b becomes a itself (no width) or up to 10 below a
  // (reversed).
  if (Loading && d.OneIn(2)) b = d.OneIn(2) ? a : a - d.Value(0, 10);
  // Checked at compile time, so types without SetNonLinear still compile; one scene in three
  // becomes logarithmic.
  if constexpr (requires { c.SetNonLinear(true); }) {
    if (d.OneIn(3)) c.SetNonLinear(true);
  }
  c.SetValueStart(a);
  c.SetValueEnd(b);
  // The start is set again once the end is in place, so it is applied against the new end rather
  // than the control's previous one.
  c.SetValueStart(a);
}

template <class T>
void PickFrame(T& c, Dice& d) {
  // Bevel from the first three enum values and border width 0 to 6; each border side is kept in
  // four scenes out of five.
  c.SetBevelOut(static_cast<TPanelBevel>(d.In(0, 2)));
  c.SetBordWidth(d.In(0, 6));
  c.SetBordLeft(!d.OneIn(5));
  c.SetBordTop(!d.OneIn(5));
  c.SetBordRight(!d.OneIn(5));
  c.SetBordBottom(!d.OneIn(5));
}

// What the round and panel meters share: size, frame, range, value, divisions, peak and LEDs.
template <class T>
void PickPointerMeter(T& c, Dice& d, bool Loading, int MinSize) {
  c.SetBounds(5, 5, d.In(MinSize, 400), d.In(MinSize, 400));
  PickFrame(c, d);
  PickRange(c, d, Loading, 1000);
  // The value may lie up to 10 beyond either end, so pointers past the range get drawn too.
  c.SetValue(d.Value(c.ValueStart() - 10, c.ValueEnd() + 10));
  c.SetScalaPart(d.In(1, 20));
  c.SetScalaPsub(d.In(-1, 5));
  c.SetPeakMode(static_cast<TPeakPtrMode>(d.In(0, 2)));
  c.SetLedEnable(!d.OneIn(3));
  c.SetLedOn1(d.OneIn(2));
  c.SetLedOn2(d.OneIn(2));
}

template <class T>
void PickRoundMeter(T& c, Dice& d, bool Loading) {
  // Round meters are at least 40 pixels each way; panel meters pass 30.
  PickPointerMeter(c, d, Loading, 40);
  c.SetDispEnable(!d.OneIn(3));
  c.SetDispFixPnt(d.OneIn(2));
  c.SetDispItalic(d.OneIn(3));
  if (d.OneIn(2)) c.SetCaption(d.OneIn(2) ? "Volt" : "mA x 10");
  if (d.OneIn(3)) c.Font()->SetHeight(-d.In(6, 20));
}

template <class T>
void NewValue(T& c, Dice& d) {
  // The new value may lie up to 5 beyond either end of the range the control ended up with.
  c.SetValue(d.Value(c.ValueStart() - 5, c.ValueEnd() + 5));
}

TEST_F(InstrumentScenesTest, ArcMeters) {
  const auto setup = [](auto& c, Dice& d, bool Loading) {
    PickRoundMeter(c, d, Loading);
    // Four orientations and the first two shapes are drawn.
    c.SetOrientation(static_cast<TOrientType>(d.In(0, 3)));
    c.SetShape(static_cast<TmShapeType>(d.In(0, 1)));
  };
  const uint64_t m120 = Scenes<TMeter120>(setup, NewValue<TMeter120>);
  const uint64_t m180 = Scenes<TMeter180>(setup, NewValue<TMeter180>);
  EXPECT_EQ(m120, 0x6544519128d1b3a0ULL);
  EXPECT_EQ(m180, 0xad9a2ab1db2adef6ULL);
}

TEST_F(InstrumentScenesTest, Meter270) {
  const uint64_t m270 = Scenes<TMeter270>(
      [](TMeter270& c, Dice& d, bool Loading) {
        PickRoundMeter(c, d, Loading);
        c.SetShape(static_cast<TShapeTypeT>(d.In(0, 4)));
      },
      NewValue<TMeter270>);
  EXPECT_EQ(m270, 0x8105bbfbd1692466ULL);
}

TEST_F(InstrumentScenesTest, Meter360) {
  const uint64_t m360 = Scenes<TMeter360>(
      [](TMeter360& c, Dice& d, bool Loading) {
        c.SetBounds(5, 5, d.In(40, 400), d.In(40, 400));
        PickFrame(c, d);
        c.SetShape(static_cast<TShapeTypeT>(d.In(0, 4)));
        // Outer and Inner adapt TMeter360's numbered setters to the names PickRange calls, so one
        // range picker serves both scales.
        struct Outer {
          TMeter360& m;
          void SetNonLinear(bool v) { m.SetNonLinear1(v); }
          void SetValueStart(double v) { m.SetValueStart1(v); }
          void SetValueEnd(double v) { m.SetValueEnd1(v); }
        } outer{c};
        struct Inner {
          TMeter360& m;
          void SetNonLinear(bool v) { m.SetNonLinear2(v); }
          void SetValueStart(double v) { m.SetValueStart2(v); }
          void SetValueEnd(double v) { m.SetValueEnd2(v); }
        } inner{c};
        PickRange(outer, d, Loading, 1000);
        // The inner scale uses Bound 100000: its start lies within ±10000 and its end up to 20000
        // above it.
        PickRange(inner, d, Loading, 100000);
        // These values come from fixed intervals, not from the scales' ranges.
        c.SetValue1(d.Value(-50, 1000));
        c.SetValue2(d.Value(-50, 10000));
        c.SetScalaPart1(d.In(1, 20));
        c.SetScalaPart2(d.In(1, 20));
        c.SetScalaPsub1(d.In(-1, 5));
        c.SetScalaPsub2(d.In(-1, 5));
        c.SetPeakMode(static_cast<TPeakPtrMode>(d.In(0, 2)));
        c.SetLedEnable1(!d.OneIn(3));
        c.SetLedEnable2(!d.OneIn(3));
        c.SetLedOn1(d.OneIn(2));
        c.SetLedOn3(d.OneIn(2));
        if (d.OneIn(2)) c.SetCaption1("ft");
        if (d.OneIn(2)) c.SetCaption2("x 1000");
      },
      [](TMeter360& c, Dice& d) {
        // The first scale's new value reaches up to twice its range end.
        c.SetValue1(d.Value(c.ValueStart1() - 5, c.ValueEnd1() * 2));
        c.SetValue2(d.Value(c.ValueStart2() - 5, c.ValueEnd2() + 5));
      });
  EXPECT_EQ(m360, 0xe5e440237c280043ULL);
}

TEST_F(InstrumentScenesTest, PanelMeters) {
  const auto setup = [](auto& c, Dice& d, bool Loading) {
    PickPointerMeter(c, d, Loading, 30);
    c.SetShape(static_cast<TmShapeType>(d.In(0, 1)));
    if (d.OneIn(2)) c.SetCaption("Ampere");
  };
  const uint64_t h = Scenes<TMeterPanelH>(setup, NewValue<TMeterPanelH>);
  const uint64_t v = Scenes<TMeterPanelV>(
      [&](TMeterPanelV& c, Dice& d, bool Loading) {
        setup(c, d, Loading);
        c.SetMeterStyle(static_cast<TMeterStyle>(d.In(0, 2)));
        c.SetDispEnable(!d.OneIn(3));
      },
      NewValue<TMeterPanelV>);
  EXPECT_EQ(h, 0x11c86d4829d9a2eULL);
  EXPECT_EQ(v, 0x70750c1fc53e25c9ULL);
}

TEST_F(InstrumentScenesTest, Potentiometers) {
  const auto rotary = [](auto& c, Dice& d, bool Loading) {
    c.SetBounds(5, 5, d.In(40, 300), d.In(40, 300));
    PickRange(c, d, Loading, 100);
    // Potentiometer values stay inside the range, unlike the meters' values.
    c.SetValue(d.Value(c.ValueStart(), c.ValueEnd()));
    c.SetScalaPart(d.In(1, 10));
    c.SetCaptEnable(d.OneIn(2));
    c.SetPresEnable(d.OneIn(2));
  };
  const uint64_t p270 = Scenes<TPoti270>(
      [&](TPoti270& c, Dice& d, bool Loading) {
        rotary(c, d, Loading);
        c.SetButtonSmall(d.OneIn(2));
      },
      NewValue<TPoti270>);
  const uint64_t p10 = Scenes<TPoti10T>(
      [&](TPoti10T& c, Dice& d, bool Loading) {
        rotary(c, d, Loading);
        c.SetLedEnable(d.OneIn(2));
        c.SetLedOn1(d.OneIn(2));
        c.SetDispEnable(d.OneIn(2));
      },
      NewValue<TPoti10T>);
  const uint64_t slide = Scenes<TPotiSlide>(
      [](TPotiSlide& c, Dice& d, bool Loading) {
        c.SetBounds(5, 5, d.In(30, 200), d.In(60, 400));
        PickRange(c, d, Loading, 1000);
        c.SetValue(d.Value(c.ValueStart(), c.ValueEnd()));
        c.SetScalaPart(d.In(1, 20));
        c.SetCaptEnable(d.OneIn(2));
      },
      NewValue<TPotiSlide>);
  const uint64_t slider = Scenes<TSlider>(
      [](TSlider& c, Dice& d, bool Loading) {
        // The orientation is drawn before the bounds, so it comes first in the dice sequence.
        c.SetOrientation(static_cast<TOrientation>(d.In(0, 1)));
        c.SetBounds(5, 5, d.In(30, 400), d.In(30, 400));
        const double a = d.Value(-1000, 1000);
        c.SetValueMin(a);
        // While loading, half the time max lies at or up to 5 below min; otherwise it lies 1 to
        // 2000 above.
        c.SetValueMax(Loading && d.OneIn(2) ? a - d.Value(0, 5) : a + d.Value(1, 2000));
        // The value is drawn from 10 below min to 100 above it, whatever max is.
        c.SetValue(d.Value(a - 10, a + 100));
        c.SetScalaPart(d.In(1, 30));
        c.SetScalaShow(!d.OneIn(3));
        c.SetCaptEna(d.OneIn(2));
      },
      [](TSlider& c, Dice& d) { c.SetValue(d.Value(c.ValueMin() - 5, c.ValueMax() + 5)); });
  EXPECT_EQ(p270, 0x8a47cdd1edc417d3ULL);
  EXPECT_EQ(p10, 0xd8ae9272c6ea9a66ULL);
  EXPECT_EQ(slide, 0xbf930c913ba53c8dULL);
  EXPECT_EQ(slider, 0x72f48f6538eaa569ULL);
}

}  // namespace
