#pragma once
// The chainable spin demo: a number, a decade prefix and a unit turned like the digits of a
// counter make up a value shown in a numeric field; a fourth spin is resized by a slider and
// takes its bevels and colours from the buttons beside it.

#include "library/controls/buttons/ledbutton.h"
#include "library/controls/buttons/ledcheck.h"
#include "library/controls/buttons/spin.h"
#include "library/controls/inputs/numedit.h"
#include "library/instruments/potentiometers/potentiometers.h"
#include "programs/demo/demoform.h"

class TSerieSpinDemo : public TDemoForm {
 public:
  explicit TSerieSpinDemo(TComponent* AOwner);

  TSerieSpin* SpinNum;
  TSerieSpin* SpinPot;
  TSerieSpin* SpinUn;
  TSerieSpin* SerieSpin;
  TNumEdit* NumOut;
  TSlider* Sizer;
  TLedCheck* RaisedCheck;
  TLedCheck* LoweredCheck;
  TLedCheck* WidthCheck;
  TLedButton* BackBtn;
  TLedButton* TextBtn;

 private:
  void ShowProduct();
  void SizerChanging();
};
