/*
 * Builds the 180-degree meter's demo form the same way. A TFormLoader adds Meter, Meter2, the
 * value inputs, the selectors and a close button, and loader.Finish() ends the build. The
 * selectors are bound to Meter's setters through lambdas. The mode selector hands this form's own
 * linear zones to SetScaleMode when linear is chosen again.
 */
#include "programs/demo/forms/fmet180.h"

namespace {

const TItemValues<bool> kModusItems{{"linear", "logar."}, {false, true}};
const TItemValues<TmShapeType> kFormItems{{"rund", "eckig"}, {smtRoundrect, smtRectangle}};
// AddMeter and SelModusClick share these zones, so the meter's first linear zones and those
// restored after "logar." are the same.
constexpr TMeterZones kLinearZones{3, 3, 8, 8};

}  // namespace

TMeter180Demo::TMeter180Demo(TComponent* AOwner)
    : TRoundMeterDemo<TMeter180>(AOwner, "TMeter180Demo") {
  TFormLoader loader(this);

  AddMeter(loader, Bounds(436, 8, 146, 245), 3, kLinearZones, "U/min x100");
  Meter->SetOrientation(orLeft);
  // The zones a range of -10..10 gives when it is set (read from the form, it only stores).
  AddTestMeter(loader, Bounds(8, 8, 250, 144), 0, 2, "MN/qm", 30);
  Meter2->SetOrientation(orTop);
  AddValueInputs(loader, Bounds(8, 160, 56, 230), 12, Bounds(66, 160, 44, 230),
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false);

  SelLeds = AddLedsSelector(loader, Bounds(114, 156, 90, 54), Meter);
  SelDisp = AddDispSelector(loader, Bounds(114, 214, 90, 54), Meter);
  // Starts on item 0, "linear", whose value is false.
  SelModus = AddSelector<bool>(loader, "SelModus", "Modus", Bounds(114, 272, 90, 54), kModusItems,
                               0, [this](bool Log) { SelModusClick(Log); });
  // ItemOf finds the item whose value is Meter's current shape, so the group starts on the shape
  // the meter already has.
  SelForm = AddSelector<TmShapeType>(loader, "SelForm", "Form", Bounds(114, 330, 90, 54),
                                     kFormItems, ItemOf(kFormItems, Meter->Shape()),
                                     [this](TmShapeType S) { Meter->SetShape(S); });
  SelLed1 = AddLedSelector(loader, Bounds(208, 156, 90, 70), Meter, 1);
  SelLed2 = AddLedSelector(loader, Bounds(208, 230, 90, 70), Meter, 2);
  DragModes = AddPeakModeSelector(loader, Bounds(208, 304, 90, 70), Meter);

  SelOrient = AddOrientSelector(loader, Bounds(332, 258, 160, 54), Meter,
                                {Bounds(332, 0, 250, 144), Bounds(436, 0, 146, 245)});
  ItalicCheck = AddItalicCheck(loader, Bounds(332, 320, 80, 20), Meter, Meter2);
  PeakReset = AddPeakReset(loader, Bounds(498, 258, 84, 26), [this] { Meter->ResetPeak(); });
  PrintBtn = AddPrintButton(loader, this, "Print", Bounds(498, 292, 84, 25));
  CloseBtn = AddCloser(loader, 498, 367, 84, 25);

  AddTestTimer(loader, 3000);
  loader.Finish();
}

// As on the 120-degree form, with this form's own linear zones.
void TMeter180Demo::SelModusClick(bool Log) { SetScaleMode(Log, kLinearZones); }
