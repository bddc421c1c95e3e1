// A number that is not finite must not reach an instrument or operating element: once stored, a
// NaN spreads through the damping average and the peak and leaves the control broken for good.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "library/foundation/tickservice.h"
#include "library/instruments/panel/panelmeters.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "library/instruments/round/roundmeters.h"
#include "platform/forms/testing/formtest.h"

namespace {

// The three values each setter is fed in turn: a quiet NaN, then plus and minus infinity; a setter
// passes only if its getter reads the same after all three as before.
constexpr double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};

// One double property of one control, as a label "control.Property" with closures that write and
// read it, so that properties of unrelated classes can be checked in a single loop.
struct Setter {
  std::string name;
  std::function<void(double)> set;
  std::function<double()> get;
};

class NonFiniteTest : public FormTest {
 protected:
  // The tick service runs for the fixture's whole life because the damping test drives the meters
  // with TickServiceCallback.
  NonFiniteTest() { TickServiceStartup(); }
  ~NonFiniteTest() override { TickServiceShutdown(); }

  // Every double setter of the instruments and operating elements, on fresh controls made
  // through Loader while the form is read, or placed directly otherwise.
  std::vector<Setter> AllSetters(TFormLoader* Loader) {
    // New reads FLoader, so it has to be set before any control is made; null means the controls
    // go straight onto the form.
    FLoader = Loader;
    std::vector<Setter> s;
    // All three round meter types get the same nine setters, through TRoundMeter member pointers.
    for (TRoundMeter* m : {static_cast<TRoundMeter*>(New<TMeter120>("TMeter120")),
                           static_cast<TRoundMeter*>(New<TMeter180>("TMeter180")),
                           static_cast<TRoundMeter*>(New<TMeter270>("TMeter270"))}) {
      Add(s, m, "Value", &TRoundMeter::SetValue, &TRoundMeter::Value);
      Add(s, m, "ValueStart", &TRoundMeter::SetValueStart, &TRoundMeter::ValueStart);
      Add(s, m, "ValueEnd", &TRoundMeter::SetValueEnd, &TRoundMeter::ValueEnd);
      Add(s, m, "ValueMinA", &TRoundMeter::SetValueMinA, &TRoundMeter::ValueMinA);
      Add(s, m, "ValueMinE", &TRoundMeter::SetValueMinE, &TRoundMeter::ValueMinE);
      Add(s, m, "ValueMidA", &TRoundMeter::SetValueMidA, &TRoundMeter::ValueMidA);
      Add(s, m, "ValueMidE", &TRoundMeter::SetValueMidE, &TRoundMeter::ValueMidE);
      Add(s, m, "ValueMaxA", &TRoundMeter::SetValueMaxA, &TRoundMeter::ValueMaxA);
      Add(s, m, "ValueMaxE", &TRoundMeter::SetValueMaxE, &TRoundMeter::ValueMaxE);
    }
    // TMeter360 has two scales, each with its own value and range, so every numbered setter is
    // listed.
    auto* m360 = New<TMeter360>("TMeter360");
    Add(s, m360, "Value1", &TMeter360::SetValue1, &TMeter360::Value1);
    Add(s, m360, "Value2", &TMeter360::SetValue2, &TMeter360::Value2);
    Add(s, m360, "ValueStart1", &TMeter360::SetValueStart1, &TMeter360::ValueStart1);
    Add(s, m360, "ValueEnd1", &TMeter360::SetValueEnd1, &TMeter360::ValueEnd1);
    Add(s, m360, "ValueStart2", &TMeter360::SetValueStart2, &TMeter360::ValueStart2);
    Add(s, m360, "ValueEnd2", &TMeter360::SetValueEnd2, &TMeter360::ValueEnd2);
    for (TPanelMeter* m : {static_cast<TPanelMeter*>(New<TMeterPanelH>("TMeterPanelH")),
                           static_cast<TPanelMeter*>(New<TMeterPanelV>("TMeterPanelV"))}) {
      Add(s, m, "Value", &TPanelMeter::SetValue, &TPanelMeter::Value);
      Add(s, m, "ValueStart", &TPanelMeter::SetValueStart, &TPanelMeter::ValueStart);
      Add(s, m, "ValueEnd", &TPanelMeter::SetValueEnd, &TPanelMeter::ValueEnd);
      Add(s, m, "UpperLimit", &TPanelMeter::SetUpperLimit, &TPanelMeter::UpperLimit);
      Add(s, m, "LowerLimit", &TPanelMeter::SetLowerLimit, &TPanelMeter::LowerLimit);
    }
    // A second vertical panel meter for the two setters TPanelMeter lacks; its labels differ from
    // the first one's only by property name.
    auto* pv = New<TMeterPanelV>("TMeterPanelV");
    Add(s, pv, "ValueMin", &TMeterPanelV::SetValueMin, &TMeterPanelV::ValueMin);
    Add(s, pv, "ValueMid", &TMeterPanelV::SetValueMid, &TMeterPanelV::ValueMid);
    auto* gauge = New<TGaugeGp>("TGaugeGp");
    Add(s, gauge, "Value", &TGaugeGp::SetValue, &TGaugeGp::Value);
    Add(s, gauge, "Percent", &TGaugeGp::SetPercent, &TGaugeGp::Percent);
    Add(s, gauge, "ValueMin", &TGaugeGp::SetValueMin, &TGaugeGp::ValueMin);
    Add(s, gauge, "ValueMax", &TGaugeGp::SetValueMax, &TGaugeGp::ValueMax);
    Add(s, gauge, "PntrPercent", &TGaugeGp::SetPntrPercent, &TGaugeGp::PntrPercent);
    auto* eye = New<TMagicEye>("TMagicEye");
    Add(s, eye, "StartValue", &TMagicEye::SetStartValue, &TMagicEye::StartValue);
    Add(s, eye, "EndValue", &TMagicEye::SetEndValue, &TMagicEye::EndValue);
    Add(s, eye, "StartPos", &TMagicEye::SetStartPos, &TMagicEye::StartPos);
    Add(s, eye, "EndPos", &TMagicEye::SetEndPos, &TMagicEye::EndPos);
    // AddRange lists Value, ValueStart and ValueEnd, which the three potentiometers share.
    AddRange(s, New<TPoti270>("TPoti270"));
    AddRange(s, New<TPotiSlide>("TPotiSlide"));
    AddRange(s, New<TPoti10T>("TPoti10T"));
    auto* slider = New<TSlider>("TSlider");
    Add(s, slider, "Value", &TSlider::SetValue, &TSlider::Value);
    Add(s, slider, "ValueMin", &TSlider::SetValueMin, &TSlider::ValueMin);
    Add(s, slider, "ValueMax", &TSlider::SetValueMax, &TSlider::ValueMax);
    // A slider in selector mode, so SetValue is also checked on that path; the "(selector)" suffix
    // keeps its label apart from the plain slider's.
    auto* selector = New<TSlider>("TSlider");
    selector->SetSelector(true);
    Add(s, selector, "Value (selector)", &TSlider::SetValue, &TSlider::Value);
    return s;
  }

 private:
  // Name labels the control's setters.
  template <class T>
  T* New(const std::string& Name) {
    T* c;
    if (FLoader != nullptr) {
      // FCount keeps counting across calls, so controls from either pass get distinct component
      // names C1, C2 and so on.
      c = FLoader->Add<T>("C" + std::to_string(++FCount));
    } else {
      c = new T(form);
      c->SetParent(form);
    }
    // Every control gets the same 200x160 bounds at the origin, because only properties are
    // compared here, never pixels.
    c->SetBounds(0, 0, 200, 160);
    // Add looks the label up with at(), which throws for a control that New did not make.
    FLabels[c] = Name;
    return c;
  }
  // type_identity_t keeps T out of deduction from the member pointers, so T comes from C alone and
  // a pointer to a member inherited from a base converts to T's member pointer instead of failing
  // to deduce.
  template <class T>
  void Add(std::vector<Setter>& Out, T* C, const std::string& Name,
           void (std::type_identity_t<T>::*Set)(double),
           double (std::type_identity_t<T>::*Get)() const) {
    // The closures hold the raw control pointer and are usable only until the pass deletes its
    // controls.
    Out.push_back({FLabels.at(C) + "." + Name, [C, Set](double V) { (C->*Set)(V); },
                   [C, Get] { return (C->*Get)(); }});
  }
  template <class T>
  void AddRange(std::vector<Setter>& Out, T* C) {
    Add(Out, C, "Value", &T::SetValue, &T::Value);
    Add(Out, C, "ValueStart", &T::SetValueStart, &T::ValueStart);
    Add(Out, C, "ValueEnd", &T::SetValueEnd, &T::ValueEnd);
  }

  TFormLoader* FLoader = nullptr;
  // Keyed by address as const void*, so controls of any type share one map.
  std::map<const void*, std::string> FLabels;
  int FCount = 0;
};

TEST_F(NonFiniteTest, EverySetterIgnoresNonFiniteNumbers) {
  // The first pass sets on a shown form; the second sets while the loader is alive, where the
  // setters only store.
  for (bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "while the form is read" : "on a shown form");
    std::vector<Setter> setters;
    if (reading) {
      // The loader is scoped to this block and every check runs inside it, so the checks exercise
      // the reading path.
      TFormLoader loader(form);
      setters = AllSetters(&loader);
      for (const Setter& s : setters) {
        const double before = s.get();
        for (double v : kNonFinite) s.set(v);
        EXPECT_EQ(s.get(), before) << s.name;
      }
    } else {
      setters = AllSetters(nullptr);
      ShowForm();
      for (const Setter& s : setters) {
        const double before = s.get();
        for (double v : kNonFinite) s.set(v);
        EXPECT_EQ(s.get(), before) << s.name;
      }
    }
    // Deletes every control of the pass, so the second pass starts from an empty form.
    for (TControl* c : form->ComponentsOf<TControl>()) delete c;
  }
}

// The damped meters with a peak pointer, fed a NaN and then a number: the pointer and the peak
// reach the number as if the NaN had never come.
TEST_F(NonFiniteTest, DampedPointerAndPeakRecoverAfterNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // How to feed a value to each of three unlike classes, and how to read its damped shown value
  // and its peak.
  struct Meter {
    std::function<void(double)> set;
    std::function<double()> shown, peak;
  };
  auto* m120 = new TMeter120(form);
  auto* panel = new TMeterPanelV(form);
  auto* m360 = new TMeter360(form);
  const Meter meters[] = {
      {[&](double v) { m120->SetValue(v); }, [&] { return m120->ShownValue(); },
       [&] { return m120->PeakValue(); }},
      {[&](double v) { panel->SetValue(v); }, [&] { return panel->ShownValue(); },
       [&] { return panel->PeakValue(); }},
      {[&](double v) { m360->SetValue2(v); }, [&] { return m360->ShownValue2(); },
       [&] { return m360->PeakValue(); }},
  };
  m120->SetBounds(0, 0, 250, 113);
  panel->SetBounds(0, 120, 80, 360);
  m360->SetBounds(250, 0, 200, 200);
  for (TControl* c : {static_cast<TControl*>(m120), static_cast<TControl*>(panel),
                      static_cast<TControl*>(m360)}) {
    c->SetParent(form);
  }
  // With damping the shown value moves toward the set value over ticks rather than jumping, which
  // is where a stored NaN would linger.
  m120->SetDamping(3);
  m120->SetPeakMode(ppDrag);
  panel->SetDamping(3);
  // The panel uses ppPeak and the other two use ppDrag, so both peak modes are covered.
  panel->SetPeakMode(ppPeak);
  m360->SetDamping2(3);
  m360->SetPeakMode(ppDrag);
  ShowForm();
  for (const Meter& m : meters) {
    // The NaN is followed at once by 40, with no tick between them.
    m.set(nan);
    m.set(40);
  }
  // 200 ticks, after which damping 3 is expected to have settled within 0.01 of the set value.
  for (int i = 0; i < 200; ++i) TickServiceCallback();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(meters[i].shown(), 40, 0.01);
    // Only the peak's finiteness is checked, not where it stands.
    EXPECT_TRUE(std::isfinite(meters[i].peak()));
  }
}

}  // namespace
