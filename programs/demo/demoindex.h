#pragma once
// The index of the demo: one row per demo form, with everything the program knows of it — its
// main-form button with hint and glyph, the factory that makes it, and its frame (class, caption,
// client size, font, help context, on top, the control that ends it). The main form builds its
// buttons from here, the forms read their frame, the asset generator draws the glyphs, and the
// tests check each built form against its row.
//
// Adding a demo form takes its own module and one row:
//  1. forms/<unit>.h and .cpp: a class deriving from TDemoForm, constructed as
//     TBevelDemo(TComponent* AOwner) : TDemoForm(AOwner, "TBevelDemo"), which builds its
//     components with a TFormLoader (AddCloser makes the row's closing button); its handlers are
//     member functions. forms/<unit>.cpp goes into DEMO_FORMS of programs/demo/CMakeLists.txt.
//  2. Its row in demoindex.cpp, where its button is to stand on the main form.
// The shared checks (tests/programs/demo/forms_test.cpp) then open every form, compare it with
// its row, check its layout and that closing it leaves no tick record behind. Tests of a form's
// own behaviour: tests/programs/demo/forms/<unit>_test.cpp on the DemoTest fixture
// (demo_fixture.h), listed in DEMO_FORM_TESTS of tests/programs/demo/CMakeLists.txt.

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "programs/demo/assets/glyphs.h"

// Makes a demo form, owned by AOwner.
using TDemoFactory = TForm* (*)(TComponent* AOwner);
template <class T>
TForm* NewDemoForm(TComponent* AOwner) {
  return new T(AOwner);
}

// The control that ends a demo form's modal state, besides the window's close box.
enum class TDemoCloser {
  CloseButton,   // a button of the close kind (Caption: its caption where not the default)
  Button,        // a push button with Caption and ModalResult
  CloseBoxOnly,  // none
  SpeedButton,   // a speed button with Caption
  LedCheck,      // an LED check box with Caption
  BitmapButton,  // a bitmap-strip button
};

struct TDemoFormInfo {
  const char* Button;     // the main form's speed button that opens it
  std::string Hint;       // that button's hint ("short|long")
  glyphs::Drawer Glyph;   // that button's picture
  TDemoFactory Factory;   // makes the form
  const char* ClassName;  // "TBevelDemo"
  const char* Unit;       // module name, lower case: programs/demo/forms/<Unit>.cpp
  std::string Caption;
  int ClientWidth;
  int ClientHeight;
  const char* FontName;  // "System" -13 unless the form has its own
  int FontHeight;
  int HelpContext;  // 0: none
  bool OnTop;
  TDemoCloser Closer;
  std::string CloserCaption;  // "" where the closing control keeps its default caption
  TModalResult CloserResult;  // for Button
  TColor Color;               // the form's colour
  bool Centred;               // false: at its design position
};

// All demo forms, in the order of their buttons on the main form.
const std::vector<TDemoFormInfo>& DemoForms();
// The row of a class ("TBevelDemo") or of a main-form button ("Bevel3DBtn"); nullptr if none.
const TDemoFormInfo* FindDemoForm(const std::string& ClassOrButton);
// The factory of the form a main-form button opens; nullptr for a button that opens none.
TDemoFactory DemoFactory(const std::string& Button);

// One speed button of the main form: its name, its hint ("short|long", or one text for both) and
// its picture.
struct TMainButton {
  const char* Name;
  std::string Hint;
  glyphs::Drawer Glyph;
};
// The buttons in their order, which the main form fills its rows with: the demo forms' buttons,
// then the main form's own (About, Shade, Exit).
const std::vector<TMainButton>& MainButtons();
