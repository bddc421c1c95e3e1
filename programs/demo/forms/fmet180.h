#pragma once
// The 180-degree meter's demo form: Meter follows the slide potentiometer and can be turned to
// all four sides; Meter2 is swung by the timer between -11 and 11, just beyond its range.

#include "programs/demo/forms/roundmeterdemo.h"

class TMeter180Demo : public TRoundMeterDemo<TMeter180> {
 public:
  explicit TMeter180Demo(TComponent* AOwner);

  TRadioGroup* SelModus = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* SelOrient = nullptr;
  TButton* CloseBtn = nullptr;

 private:
  void SelModusClick(bool Log);
};
