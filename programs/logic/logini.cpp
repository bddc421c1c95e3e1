/*
 * A setup dialog that edits a TLogic display in place: colours, channel names, display type and
 * print choices. Each change goes to the display as soon as it is made. FormShow takes a snapshot
 * of the colours, names and display type and sets FRestore. FormClose writes that snapshot back
 * unless the OK button cleared FRestore first, so Cancel or closing the window undoes the edits.
 * kColours ties each index of the colour choice (0 to 7) to a getter and setter pair, so the
 * snapshot, the grid and the restore all address the same property through the same index.
 */
#include "programs/logic/logini.h"

#include <algorithm>
#include <memory>

#include "platform/base/sysutils.h"

// Starts out null, and nothing in this file assigns it.
TSetup* Setup = nullptr;

namespace {

// The colour properties in the order of the colour choice's items.
struct ColourProperty {
  TColor (TLogic::*get)() const;
  void (TLogic::*set)(TColor);
};
// The index follows FarbWahl's items: 0 Signal, 1 Display, 2 Text, 3 the second Display (the text
// view's background, ColTextDisp), 4 Raster, 5 Marke, 6 Zeiger, 7 Trigger.
constexpr ColourProperty kColours[8] = {
    {&TLogic::ColCurve, &TLogic::SetColCurve},     {&TLogic::ColDisplay, &TLogic::SetColDisplay},
    {&TLogic::ColText, &TLogic::SetColText},       {&TLogic::ColTextDisp, &TLogic::SetColTextDisp},
    {&TLogic::ColGrid, &TLogic::SetColGrid},       {&TLogic::ColMarker, &TLogic::SetColMarker},
    {&TLogic::ColPointer, &TLogic::SetColPointer}, {&TLogic::ColTrigger, &TLogic::SetColTrigger},
};

// Returns an owning pointer, so when a call uses it as a temporary, the list lives only until the
// end of that statement.
std::unique_ptr<TStringList> Lines(std::initializer_list<std::string> Items) {
  auto l = std::make_unique<TStringList>();
  for (const std::string& s : Items) l->Add(s);
  return l;
}

}  // namespace

// Creates every control through the loader and wires its handler. loader.Finish() runs last, after
// all controls and the form's own events are in place.
TSetup::TSetup(TComponent* AOwner, TLogic* Target) : TForm(AOwner), FDisplay(Target) {
  TFormLoader loader(this);
  SetName("Setup");
  SetCaption("Vantreo Demo-Logic-Analyzer Setup");
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(520);
  SetClientHeight(330);

  ColorGrid = loader.Add<TColorGrid>("ColorGrid");
  ColorGrid->SetBounds(10, 10, 500, 36);
  ColorGrid->SetGridOrdering(go16x1);
  ColorGrid->SetBackgroundEnabled(false);
  ColorGrid->OnClick = [this](TObject* s) { ColorGridClick(s); };

  FarbWahl = loader.Add<TRadioGroup>("FarbWahl");
  FarbWahl->SetBounds(10, 54, 500, 70);
  FarbWahl->SetCaption("Farbe");
  FarbWahl->SetColumns(4);
  FarbWahl->SetItems(
      Lines({"Signal", "Display", "Text", "Display", "Raster", "Marke", "Zeiger", "Trigger"})
          .get());
  FarbWahl->SetItemIndex(0);

  KanalWahl = loader.Add<TTextSpin>("KanalWahl");
  KanalWahl->SetBounds(10, 140, 130, 26);
  TStringList channels;
  // There are 32 items, so the Position values that every handler clamps to 0..31 match them.
  for (int i = 0; i < 32; ++i) channels.Add("Kanal " + IntToStr(i));
  KanalWahl->SetPosText(channels);
  KanalWahl->SetLimiter(true);
  KanalWahl->SetRepSpeed(200);
  KanalWahl->onChanged = [this](TObject* s) { KanalWahlChange(s); };
  KanalEdit = loader.Add<TEdit>("KanalEdit");
  KanalEdit->SetBounds(150, 140, 200, 26);
  KanalEdit->SetMaxLength(20);
  NameStore = loader.Add<TButton>("NameStore");
  NameStore->SetBounds(358, 140, 30, 26);
  NameStore->SetCaption("S");
  NameStore->OnClick = [this](TObject* s) { NameStoreClick(s); };

  Bevel3D1 = loader.Add<TBevel3D>("Bevel3D1");
  Bevel3D1->SetBounds(10, 180, 130, 26);
  Bevel3D1->SetBevWidth(1);
  Bevel3D1->SetBordWidth(0);
  Bevel3D1->SetCaptEnable(true);
  Bevel3D1->SetColCaption(clWhite);
  Bevel3D1->SetCaption("Display");
  DispTyp = loader.Add<TTextSpin>("DispTyp");
  DispTyp->SetBounds(150, 180, 200, 26);
  DispTyp->SetPosText(*Lines({"komplett", "Vollbild", "Bildoben", "Bildmitte", "Bildunten"}));
  DispTyp->SetLimiter(true);
  DispTyp->onChanged = [this](TObject* s) { DispTypChange(s); };

  PrSelect = loader.Add<TRadioGroup>("PrSelect");
  PrSelect->SetBounds(10, 220, 160, 56);
  PrSelect->SetCaption("Print Select");
  PrSelect->SetColumns(2);
  PrSelect->SetItems(Lines({"Display", "Alles"}).get());
  PrSelect->SetItemIndex(0);
  PrZoom = loader.Add<TRadioGroup>("PrZoom");
  PrZoom->SetBounds(180, 220, 160, 56);
  PrZoom->SetCaption("Print Zoom");
  PrZoom->SetColumns(2);
  PrZoom->SetItems(Lines({"1:1", "DIN A4"}).get());
  PrZoom->SetItemIndex(1);
  PrSetup = loader.Add<TButton>("PrSetup");
  PrSetup->SetBounds(350, 236, 80, 28);
  PrSetup->SetCaption("Setup");
  PrSetup->OnClick = [this](TObject* s) { PrSetupClick(s); };
  PrinterSetupDialog1 = loader.AddComponent<TPrinterSetupDialog>("PrinterSetupDialog1");

  StoreBtn = loader.Add<TButton>("StoreBtn");
  StoreBtn->SetBounds(330, 292, 80, 28);
  StoreBtn->SetCaption("OK");
  StoreBtn->SetModalResult(mrOk);
  StoreBtn->SetDefault(true);
  StoreBtn->OnClick = [this](TObject* s) { StoreBtnClick(s); };
  CancelBtn = loader.Add<TButton>("CancelBtn");
  CancelBtn->SetBounds(420, 292, 90, 28);
  CancelBtn->SetCaption("Cancel");
  CancelBtn->SetCancel(true);
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  loader.Finish();
}

void TSetup::FormCreate(TObject*) { FNames.Assign(FDisplay->ChanNamen()); }

void TSetup::FormShow(TObject*) {
  // In the text view the choice starts on item 2 (Text); otherwise it starts on item 0 (Signal).
  FarbWahl->SetItemIndex(FDisplay->Modus() == TModus::TextDisp ? 2 : 0);
  // The snapshot that FormClose writes back unless OK was pressed.
  for (int i = 0; i < 8; ++i) FColours[i] = (FDisplay->*kColours[i].get)();
  FNames.Assign(FDisplay->ChanNamen());
  FDisplayTyp = FDisplay->DisplayTyp();
  // The clamp keeps a Position outside 0..31 from reading past the channel names.
  KanalEdit->SetText(FNames.Strings(std::clamp(KanalWahl->Position(), 0, 31)));
  MarkChosenColour();
  // From here on, any close that OK did not precede restores the snapshot.
  FRestore = true;
}

// The grid marks the colour that the chosen target has, where the grid holds it.
void TSetup::MarkChosenColour() {
  // ItemIndex can be -1 when no item is chosen; then the grid keeps its mark.
  const int target = FarbWahl->ItemIndex();
  if (target < 0 || target > 7) return;
  const TColor colour = (FDisplay->*kColours[target].get)();
  // All 16 grid colours are scanned. If several equal the colour, the last one wins; if none does,
  // the mark stays where it was.
  for (int i = 0; i < 16; ++i) {
    if (TColorGrid::ColorOf(i) == colour) ColorGrid->SetForegroundIndex(i);
  }
}

void TSetup::ColorGridClick(TObject*) {
  const int target = FarbWahl->ItemIndex();
  // The colour goes to the display at once; only FormClose takes it back.
  if (target < 0 || target > 7) return;
  (FDisplay->*kColours[target].set)(ColorGrid->ForegroundColor());
}

void TSetup::KanalWahlChange(TObject*) {
  // Reads the display's current names, not the FNames snapshot, so a name stored earlier in this
  // session shows up.
  KanalEdit->SetText(FDisplay->ChanNamen().Strings(std::clamp(KanalWahl->Position(), 0, 31)));
}

void TSetup::NameStoreClick(TObject*) {
  const int channel = std::clamp(KanalWahl->Position(), 0, 31);
  // The setter is called only when the edited text differs from the stored name.
  if (KanalEdit->Text() != FDisplay->ChanNamen().Strings(channel))
    FDisplay->SetChanName(channel, KanalEdit->Text());
}

void TSetup::DispTypChange(TObject*) {
  // The order follows DispTyp's items, komplett to Bildunten; the clamp keeps the index inside the
  // five entries.
  static constexpr tdispType kTypes[] = {complete, dispOnly, dispTop, dispCenter, dispBottom};
  FDisplay->SetDisplayTyp(kTypes[std::clamp(DispTyp->Position(), 0, 4)]);
}

void TSetup::PrSetupClick(TObject*) { PrinterSetupDialog1->Execute(); }

// Clearing FRestore before the form closes (through mrOk) makes FormClose keep every change.
void TSetup::StoreBtnClick(TObject*) { FRestore = false; }

// FRestore is still set here, so FormClose puts the snapshot back.
void TSetup::CancelBtnClick(TObject*) { Close(); }

void TSetup::FormClose(TObject*, TCloseAction&) {
  // Runs at most once per showing: the flag is cleared before restoring.
  if (!FRestore) return;
  FRestore = false;
  // The choice is reset just as FormShow sets it, so MarkChosenColour below marks the restored
  // colour.
  FarbWahl->SetItemIndex(FDisplay->Modus() == TModus::TextDisp ? 2 : 0);
  // Pointer and marker last: their lines are drawn on the restored picture.
  for (int i : {0, 1, 2, 3, 4, 7, 5, 6}) (FDisplay->*kColours[i].set)(FColours[i]);
  FDisplay->SetChanNamen(FNames);
  FDisplay->SetDisplayTyp(FDisplayTyp);
  // Moves the spin back to the restored type, so that it matches the display the next time the
  // dialog is shown.
  DispTyp->SetPosition(static_cast<int>(FDisplayTyp));
  MarkChosenColour();
  // Asks for a repaint of the whole display with the restored settings.
  FDisplay->Invalidate();
}
