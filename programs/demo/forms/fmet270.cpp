/*
 * Builds the 270-degree meter's demo form. A TFormLoader adds Meter, Meter2 and their value
 * inputs, and loader.Finish() ends the build. Lambdas bind the selectors to Meter's setters. The
 * shape selector offers the kShapeItems list.
 */
#include "programs/demo/forms/fmet270.h"

TMeter270Demo::TMeter270Demo(TComponent* AOwner)
    : TRoundMeterDemo<TMeter270>(AOwner, "TMeter270Demo") {
  TFormLoader loader(this);

  AddMeter(loader, Bounds(8, 8, 196, 196), 3, {6, 5, 8, 8}, "U/min x100");
  // This comes before the shape selector is built, because ItemOf reads Meter->Shape() there. The
  // group therefore opens on the round rectangle.
  Meter->SetShape(sstRoundrect);
  AddTestMeter(loader, Bounds(208, 8, 196, 196), -4, 4, "m/min", 50);
  // Each damping position carries its number as its integer field, which is what the damping is
  // read from.
  AddValueInputs(loader, Bounds(410, 8, 56, 196), 6, Bounds(470, 8, 44, 196), {0, 2, 4, 6, 8, 10},
                 true);

  ItalicCheck = AddItalicCheck(loader, Bounds(518, 8, 74, 20), Meter, Meter2);
  CloseBtn = AddCloser(loader, 518, 294, 74, 25);

  SelLeds = AddLedsSelector(loader, Bounds(8, 210, 80, 54), Meter);
  SelDisp = AddDispSelector(loader, Bounds(8, 266, 80, 54), Meter);
  SelLed1 = AddLedSelector(loader, Bounds(92, 210, 80, 70), Meter, 1);
  SelLed2 = AddLedSelector(loader, Bounds(176, 210, 80, 70), Meter, 2);
  DragModes = AddPeakModeSelector(loader, Bounds(260, 210, 80, 70), Meter);
  SelForm = AddSelector<TShapeTypeT>(
      loader, "SelForm", "Form", Bounds(344, 210, 170, 54), kShapeItems,
      ItemOf(kShapeItems, Meter->Shape()), [this](TShapeTypeT S) { Meter->SetShape(S); }, 2);
  PeakReset = AddPeakReset(loader, Bounds(344, 270, 96, 24), [this] { Meter->ResetPeak(); });
  PrintBtn = AddPrintButton(loader, this, "Print", Bounds(444, 270, 70, 24));

  AddTestTimer(loader, 4000);
  loader.Finish();
}
