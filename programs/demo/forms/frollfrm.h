#pragma once
// The roll-up panel demo: a main panel holding three panels that roll up and down by themselves
// (a radio group, a drop-down list and a picture), and an arrow button whose direction, shape and
// light are chosen with spins.

#include "library/controls/buttons/arrowbtn.h"
#include "library/controls/buttons/spin.h"
#include "library/controls/panels/rollbar.h"
#include "programs/demo/demoform.h"

class TRollFormDemo : public TDemoForm {
 public:
  explicit TRollFormDemo(TComponent* AOwner);

  TArrowBtn* ArrowBtn;
  TTextSpin* OrSpin;
  TTextSpin* ShapeSpin;
  TTextSpin* BlinkSpin;
  TRollBar* MainBar;
  TRollBar* RollBar1;
  TRollBar* RollBar2;
  TRollBar* RollBar3;
  TRadioGroup* RadioGroup;
  TComboBox* ComboBox;
  TImage* Image;

 private:
  void BlinkChanging();
};
