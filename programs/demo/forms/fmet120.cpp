/*
 * Builds the 120-degree meter's demo form in its constructor. A TFormLoader adds Meter, the
 * timer-driven Meter2, the value inputs and the selector groups, and loader.Finish() ends the
 * build. Each selector is bound by a lambda to a setter of Meter. Meter must exist before anything
 * reads it, so AddMeter comes first.
 */
#include "programs/demo/forms/fmet120.h"

namespace {

// Captions pair with values by position: item 0 "linear" gives false and item 1 "logar." gives
// true, so start item 0 opens the mode group on linear.
const TItemValues<bool> kModusItems{{"linear", "logar."}, {false, true}};
const TItemValues<TmShapeType> kFormItems{{"rund", "eckig"}, {smtRoundrect, smtRectangle}};
// Both AddMeter and SelModusClick get these zones, so going back to linear restores the zones the
// meter started with.
constexpr TMeterZones kLinearZones{1, 5, 7.5, 7.5};

}  // namespace

TMeter120Demo::TMeter120Demo(TComponent* AOwner)
    : TRoundMeterDemo<TMeter120>(AOwner, "TMeter120Demo") {
  TFormLoader loader(this);

  AddMeter(loader, Bounds(440, 8, 118, 241), 0, kLinearZones, "l/min");
  Meter->SetLedEnable(true);
  Meter->SetDispEnable(true);
  Meter->SetOrientation(orLeft);
  AddTestMeter(loader, Bounds(8, 8, 250, 113), -2, 2, "m/sec", 50);
  Meter2->SetOrientation(orTop);
  AddValueInputs(loader, Bounds(8, 128, 56, 200), 12, Bounds(66, 128, 44, 200),
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false);

  SelLeds = AddLedsSelector(loader, Bounds(114, 124, 84, 54), Meter);
  SelDisp = AddDispSelector(loader, Bounds(114, 182, 84, 54), Meter);
  SelModus = AddSelector<bool>(loader, "SelModus", "Modus", Bounds(114, 240, 84, 54), kModusItems,
                               0, [this](bool Log) { SelModusClick(Log); });
  // The start item is looked up from Meter's present shape, so the group opens on the shape the
  // meter already has.
  SelForm = AddSelector<TmShapeType>(loader, "SelForm", "Form", Bounds(114, 298, 84, 54),
                                     kFormItems, ItemOf(kFormItems, Meter->Shape()),
                                     [this](TmShapeType S) { Meter->SetShape(S); });
  SelLed1 = AddLedSelector(loader, Bounds(202, 124, 84, 70), Meter, 1);
  SelLed2 = AddLedSelector(loader, Bounds(202, 198, 84, 70), Meter, 2);
  DragModes = AddPeakModeSelector(loader, Bounds(202, 272, 84, 70), Meter);

  SelOrient = AddOrientSelector(loader, Bounds(308, 256, 160, 54), Meter,
                                {Bounds(308, 0, 250, 113), Bounds(440, 0, 118, 241)});
  ItalicCheck = AddItalicCheck(loader, Bounds(308, 318, 80, 20), Meter, Meter2);
  PeakReset = AddPeakReset(loader, Bounds(472, 256, 86, 26), [this] { Meter->ResetPeak(); });
  PrintBtn = AddPrintButton(loader, this, "Print", Bounds(472, 290, 86, 25));

  AddTestTimer(loader, 4000);
  loader.Finish();
}

void TMeter120Demo::SelModusClick(bool Log) { SetScaleMode(Log, kLinearZones); }
