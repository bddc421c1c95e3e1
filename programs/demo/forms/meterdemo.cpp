/*
 * Holds the shared item tables and the helpers that need no template: looking up an LED's item,
 * filling a slide switch with numbers, and making the peak reset and print buttons.
 */
#include "programs/demo/forms/meterdemo.h"

#include "platform/base/sysutils.h"
#include "programs/common/printnote.h"

const TItemValues<bool> kWithItems{{"ohne", "mit"}, {false, true}};
const TItemValues<TPeakPtrMode> kPeakModeItems{{"off", "drag", "peak"}, {ppNone, ppDrag, ppPeak}};

const TItemValues<TOrientType> kOrientItems{{"oben", "rechts", "unten", "links"},
                                            {orTop, orRight, orBottom, orLeft}};

const TItemValues<TShapeTypeT> kShapeItems{{"Kreis", "Recht.", "Quadrat", "rundR"},
                                           {sstCircle, sstRectangle, sstSquare, sstRoundrect}};

// A blinking LED is looked up with On cleared, so On true with Blink true looks for {false, true}.
int LedItemOf(bool On, bool Blink) { return ItemOf(kLedItems, TLedSetting{On && !Blink, Blink}); }

void SetNumberEntries(TSelectorSlide* Switch, const std::vector<int>& Numbers, bool WithInteger) {
  TStringList entries;
  // With WithInteger, 5 becomes "5|5", the text and its integer field; without it, just "5".
  for (int n : Numbers) entries.Add(WithInteger ? IntToStr(n) + "|" + IntToStr(n) : IntToStr(n));
  // One scale part fewer than numbers, so 4 numbers give 3 parts.
  Switch->SetScalaPart(int(Numbers.size()) - 1);
  Switch->SetPosText(&entries);
}

TLedCheck* AddPeakReset(TFormLoader& Loader, const TRect& Box, std::function<void()> Reset) {
  auto* button = Loader.Add<TLedCheck>("PeakReset");
  button->SetBoundsRect(Box);
  button->SetCheckMode(lcButton);
  button->SetCaption("PeakReset");
  // Reset is moved into the handler, which owns it for as long as the button keeps it.
  button->OnClick = [reset = std::move(Reset)](TObject*) { reset(); };
  return button;
}

TButton* AddPrintButton(TFormLoader& Loader, TForm* Form, const std::string& Caption,
                        const TRect& Box) {
  auto* button = Loader.Add<TButton>("PrintBtn");
  button->SetBoundsRect(Box);
  button->SetCaption(Caption);
  button->OnClick = [Form](TObject*) {
    // Once the form is printed, the new print file is reported.
    Form->Print();
    ReportNewPrintFile();
  };
  return button;
}
