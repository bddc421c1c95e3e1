#pragma once
// What the 120-, 180- and 270-degree meter demo forms share: Meter, which the slide potentiometer
// drives and the damping switch damps, with the inputs every round meter form has; and Meter2,
// swung by the timer between -11 and 11, just beyond its range of -10..10. Each form places them
// and adds its own inputs in its constructor, in the order its controls are created.

#include <string>
#include <vector>

#include "library/controls/buttons/ledcheck.h"
#include "library/foundation/smarttimer.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "library/instruments/round/roundmeters.h"
#include "programs/demo/forms/meterdemo.h"

// The inner bounds of a meter's colour zones; the outer ones are the scale's ends.
struct TMeterZones {
  double MinE;
  double MidA;
  double MidE;
  double MaxA;
};

template <class M>
class TRoundMeterDemo : public TDemoForm {
 public:
  M* Meter = nullptr;
  M* Meter2 = nullptr;
  TPotiSlide* Poti = nullptr;
  TSelectorSlide* SelDamp = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelDisp = nullptr;
  TRadioGroup* DragModes = nullptr;
  TCheckBox* ItalicCheck = nullptr;
  TLedCheck* PeakReset = nullptr;
  TButton* PrintBtn = nullptr;
  TSmartTimer* SmartTimer = nullptr;

 protected:
  using TDemoForm::TDemoForm;

  // Meter on a navy face over 0..10 with Zones, at Value, captioned Caption.
  void AddMeter(TFormLoader& Loader, const TRect& Box, double Value, const TMeterZones& Zones,
                const std::string& Caption) {
    Meter = Loader.Add<M>("Meter");
    Meter->SetBoundsRect(Box);
    Meter->SetColBack(clNavy);
    Meter->SetValue(Value);
    Meter->SetValueEnd(10);
    SetInnerZones(Zones);
    Meter->SetValueMaxE(10);
    Meter->SetCaption(Caption);
  }

  // Meter2 over -10..10 with Zones inside -10..-8 and 8..10, starting at -10, damped, with a
  // dragging peak pointer damped by DampPeak.
  void AddTestMeter(TFormLoader& Loader, const TRect& Box, double MidA, double MidE,
                    const std::string& Caption, int DampPeak) {
    Meter2 = Loader.Add<M>("Meter2");
    Meter2->SetBoundsRect(Box);
    Meter2->SetValue(-10);
    Meter2->SetValueStart(-10);
    Meter2->SetValueEnd(10);
    Meter2->SetValueMinA(-10);
    Meter2->SetValueMinE(-8);
    Meter2->SetValueMidA(MidA);
    Meter2->SetValueMidE(MidE);
    Meter2->SetValueMaxA(8);
    Meter2->SetValueMaxE(10);
    Meter2->SetCaption(Caption);
    Meter2->SetDamping(10);
    Meter2->SetDampPeak(DampPeak);
    Meter2->SetPeakMode(ppDrag);
  }

  // Poti sets Meter's value over -1..11 in PotiParts steps; SelDamp offers the Damping numbers
  // and sets Meter's damping to the chosen one (read from each position's integer field where
  // FromInteger, else the position is the number).
  void AddValueInputs(TFormLoader& Loader, const TRect& PotiBox, int PotiParts,
                      const TRect& DampBox, const std::vector<int>& Damping, bool FromInteger) {
    Poti = Loader.Add<TPotiSlide>("Poti");
    Poti->SetBoundsRect(PotiBox);
    Poti->SetValueStart(-1);
    Poti->SetValueEnd(11);
    Poti->SetScalaPart(PotiParts);
    Poti->onChanging = [this](TObject*) { Meter->SetValue(Poti->Value()); };

    SelDamp = Loader.Add<TSelectorSlide>("SelDamp");
    SelDamp->SetBoundsRect(DampBox);
    SetNumberEntries(SelDamp, Damping, FromInteger);
    SelDamp->onChanging = [this, FromInteger](TObject*) {
      Meter->SetDamping(FromInteger ? SelDamp->Posinteger() : SelDamp->Position());
    };
  }

  // The timer that swings Meter2 every Milliseconds.
  void AddTestTimer(TFormLoader& Loader, int Milliseconds) {
    SmartTimer = Loader.template AddComponent<TSmartTimer>("SmartTimer");
    SmartTimer->SetTime(Milliseconds);
    SmartTimer->SetTimerMode(tmTicking);
    SmartTimer->TimerEvent = [this](TObject*, bool) {
      FTestValue = FTestValue == -11 ? 11 : -11;
      Meter2->SetValue(FTestValue);
    };
  }

  // Meter's scale linear or logarithmic; the colour zones follow it: on the logarithmic scale
  // they move to its lower decades, on the linear one they take Linear.
  void SetScaleMode(bool Log, const TMeterZones& Linear) {
    Meter->SetNonLinear(Log);
    if (!Log) Meter->SetValueStart(0);
    SetInnerZones(Log ? TMeterZones{0.01, 0.3, 1, 1} : Linear);
  }

 private:
  void SetInnerZones(const TMeterZones& Zones) {
    Meter->SetValueMinE(Zones.MinE);
    Meter->SetValueMidA(Zones.MidA);
    Meter->SetValueMidE(Zones.MidE);
    Meter->SetValueMaxA(Zones.MaxA);
  }

  int FTestValue = -11;
};
