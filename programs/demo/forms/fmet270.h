#pragma once
// The 270-degree meter's demo form: Meter follows the slide potentiometer; Meter2 is swung by
// the timer between -11 and 11, just beyond its range.

#include "programs/demo/forms/roundmeterdemo.h"

class TMeter270Demo : public TRoundMeterDemo<TMeter270> {
 public:
  explicit TMeter270Demo(TComponent* AOwner);

  TRadioGroup* SelForm = nullptr;
  TButton* CloseBtn = nullptr;
};
