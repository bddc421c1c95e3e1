#pragma once
// The 120-degree meter's demo form: Meter follows the slide potentiometer and can be turned to
// all four sides; Meter2 is swung by the timer between -11 and 11, just beyond its range.

#include "programs/demo/forms/roundmeterdemo.h"

class TMeter120Demo : public TRoundMeterDemo<TMeter120> {
 public:
  explicit TMeter120Demo(TComponent* AOwner);

  TRadioGroup* SelModus = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* SelOrient = nullptr;

 private:
  void SelModusClick(bool Log);
};
