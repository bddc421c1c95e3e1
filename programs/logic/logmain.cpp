/*
 * Builds the main window in code: a logic display filling the client area above a bottom panel,
 * where a label, a time-base spinner and six buttons are placed left to right. Each button is
 * routed to a handler that opens the setup, buffer-fill or about dialog, switches the display
 * mode, prints or closes. The about box comes up once after the first paint, through a posted
 * private message that WndProc catches, and again as the window closes. CreateLogicForms creates
 * the main form before the setup and buffer-fill dialogs, because both are given its Display.
 */
#include "programs/logic/logmain.h"

#include <algorithm>

#include "library/foundation/frame.h"
#include "platform/base/paths.h"
#include "platform/forms/dialoghook.h"
#include "platform/forms/stdctrls/printers.h"
#include "programs/common/printnote.h"
#include "programs/logic/loginfo.h"
#include "programs/logic/logini.h"
#include "programs/logic/scan.h"

TLogAna* LogAna = nullptr;

namespace {

// The smallest display a user can still work with: a few rows above the footer.
constexpr int kMinDisplayHeight = 200;

// A message number from the user range that this form posts to itself and WndProc consumes.
constexpr uint32_t WM_SHOWSPLASH = WM_USER + 1;

// Puts the printer's orientation back however printing ends.
class OrientationKeeper {
 public:
  // The orientation is read here, before the caller switches the printer to landscape.
  explicit OrientationKeeper(TPrinter& P) : FPrinter(P), FSaved(P.Orientation()) {}
  // Runs on scope exit, also when BeginDoc, a snapshot or StretchDraw throws: an unfinished job is
  // aborted first, then the saved orientation is put back.
  ~OrientationKeeper() {
    if (FPrinter.Printing()) FPrinter.Abort();
    FPrinter.SetOrientation(FSaved);
  }

 private:
  TPrinter& FPrinter;
  TPrinterOrientation FSaved;
};

}  // namespace

TLogAna::TLogAna(TComponent* AOwner) : TForm(AOwner) {
  TFormLoader loader(this);
  SetName("LogAna");
  SetCaption(kLogicCaption);
  SetColor(clSilver);
  Font()->SetStyle({fsBold});
  // These bounds are only the restored size; the window opens maximized.
  SetBounds(0, 0, 1024, 700);
  SetWindowState(wsMaximized);

  Panel1 = loader.Add<TPanel>("Panel1");
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(30);

  Display = loader.Add<TLogic>("Display");
  Display->SetAlign(alClient);
  Display->SetBevelOut(bvRaised);
  Display->SetBevWidth(2);
  Display->SetBordWidth(2);
  Display->SetColHead(0x000000);
  Display->SetColTxtHead(0x00FF00);
  Display->SetBufferSize(4000);
  Display->SetLogSize(TLogSize::Size32);
  Display->SetChanLast(7);
  Display->SetTimeBase(1e-5);
  Display->SetDispEndPos(29);
  Display->SetDispStartPos(4);
  Display->SetPointerPos(16);
  Display->SetMarkerPos(7);
  Display->SetColDisplay(0x000000);
  Display->SetColGrid(0x808080);
  Display->SetColCurve(0xFFFF00);
  Display->SetColPointer(0x00FF00);
  Display->SetColMarker(0x00FFFF);
  Display->SetColTrigger(0x0080FF);
  Display->SetColTextDisp(0xE8FFFF);
  Display->SetColText(0x000000);
  Display->ZoomEnable = true;
  // A zoom chosen inside the display is applied back to it through DisplayZoomSet.
  Display->onZoomSet = [this](TObject* s) { DisplayZoomSet(s); };

  // left is the x of the next control in the panel. place gives a control a 24-high box at y 3 and
  // moves left past it plus a 6 gap, so after the label (80) and the spinner (110) left goes 4,
  // 90, 206.
  int left = 4;
  const auto place = [&left](TControl* c, int width) {
    c->SetBounds(left, 3, width, 24);
    left += width + 6;
  };
  TimeBaseText = loader.Add<TBevel3D>("TimeBaseText", Panel1);
  place(TimeBaseText, 80);
  TimeBaseText->SetBevWidth(1);
  TimeBaseText->SetBordWidth(0);
  TimeBaseText->SetCaptEnable(true);
  TimeBaseText->SetColCaption(clWhite);
  TimeBaseText->SetCaption("Zeitbasis");
  TimeBase = loader.Add<TTextSpin>("TimeBase", Panel1);
  place(TimeBase, 110);
  TimeBase->SetBevWidth(1);
  TimeBase->SetBordWidth(0);
  TStringList items;
  for (const char* item : {"1 usec||1E-6", "10 usec||1E-5", "100 usec||1E-4", "1 msec||1E-3",
                           "10 msec||1E-2", "100 msec||1E-1"})
    items.Add(item);
  TimeBase->SetPosText(items);
  TimeBase->SetPosition(1);
  TimeBase->SetLimiter(true);
  TimeBase->SetRepSpeed(400);
  // TimeBaseChange hands the spinner's PosFloat to the display as its time base.
  TimeBase->onChanged = [this](TObject* s) { TimeBaseChange(s); };

  // From 216, six buttons of 84 plus a 6 gap each move left to 756, the width later given as the
  // minimum client width.
  left += 10;
  const struct {
    TButton** field;
    const char* name;
    const char* caption;
    void (TLogAna::*handler)(TObject*);
  } buttons[] = {
      {&PrintBtn, "PrintBtn", "Print", &TLogAna::PrintBtnClick},
      {&TextGraphBtn, "TextGraphBtn", "&Graph/Text", &TLogAna::TextGraphBtnClick},
      {&SetupBtn, "SetupBtn", "Set&Up", &TLogAna::SetupBtnClick},
      {&ScanBtn, "ScanBtn", "&Scan", &TLogAna::ScanBtnClick},
      {&HelpBtn, "HelpBtn", "&Help", &TLogAna::HelpBtnClick},
      {&CloseBtn, "CloseBtn", "&Ende", &TLogAna::CloseBtnClick},
  };
  for (const auto& b : buttons) {
    TButton* button = loader.Add<TButton>(b.name, Panel1);
    place(button, 84);
    button->SetCaption(b.caption);
    // The member pointer is copied into each lambda, so every button still calls its own handler
    // once the local table is gone.
    button->OnClick = [this, h = b.handler](TObject* s) { (this->*h)(s); };
    *b.field = button;
  }
  CloseBtn->SetDefault(true);
  // Every button of the bar stays reachable, above a display that still shows its footer.
  SetMinClientSize(left, Panel1->Height() + kMinDisplayHeight);

  OnPaint = [this](TObject* s) { FormPaint(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  loader.Finish();
  // Enter ends the program: no other button starts with the focus.
  SetActiveControl(CloseBtn);
}

void TLogAna::FormPaint(TObject*) {
  // FAboutShown makes this one-shot: only the first paint posts the message, and later repaints
  // return at once.
  if (FAboutShown) return;
  FAboutShown = true;
  // A modal box cannot run inside a paint: it comes once the paint is over.
  if (Loginfo::AboutBox != nullptr && !Loginfo::AboutBox->Visible())
    PostMessage(Handle(), WM_SHOWSPLASH, 0, 0);
}

void TLogAna::WndProc(TMessage& Message) {
  if (Message.Msg == WM_SHOWSPLASH) {
    // Visibility is checked again because the box may have been opened another way, such as Help,
    // between posting and delivery.
    if (Loginfo::AboutBox != nullptr && !Loginfo::AboutBox->Visible())
      Loginfo::AboutBox->ShowModal();
    // The private message stops here and is not passed on to the base form.
    return;
  }
  TForm::WndProc(Message);
}

// The close action is left as given; the about box is shown once more unless it is already up.
void TLogAna::FormClose(TObject*, TCloseAction&) {
  if (Loginfo::AboutBox != nullptr && !Loginfo::AboutBox->Visible()) Loginfo::AboutBox->ShowModal();
}

void TLogAna::HelpBtnClick(TObject*) {
  if (Loginfo::AboutBox != nullptr) Loginfo::AboutBox->ShowModal();
}

void TLogAna::CloseBtnClick(TObject*) { Close(); }

void TLogAna::ScanBtnClick(TObject*) {
  // BufferFill is created after the main form, so the pointer may still be null while this form
  // exists.
  if (BufferFill != nullptr) BufferFill->ShowModal();
}

void TLogAna::SetupBtnClick(TObject*) {
  if (Setup != nullptr) Setup->ShowModal();
}

void TLogAna::TextGraphBtnClick(TObject*) {
  Display->SetModus(Display->Modus() == TModus::Diagram ? TModus::TextDisp : TModus::Diagram);
}

void TLogAna::TimeBaseChange(TObject*) { Display->SetTimeBase(TimeBase->PosFloat()); }

void TLogAna::DisplayZoomSet(TObject*) { Display->ApplyZoom(); }

void TLogAna::ShowFileInCaption(const std::string& FileName) {
  // Cuts at the last '/', so "data/run.psr" shows as "[run.psr]"; a name with no slash is used
  // whole.
  const size_t slash = FileName.find_last_of('/');
  SetCaption(std::string(kLogicCaption) + " [" +
             PathToText(slash == std::string::npos ? FileName : FileName.substr(slash + 1)) + "]");
}

void TLogAna::PrintBtnClick(TObject*) {
  if (MessageDlg("HardCopy drucken ?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  // The display is refreshed before the snapshot, so the page shows what is on screen.
  Display->RefreshDisplay();
  TPrinter& printer = *Printer();
  {
    OrientationKeeper keep(printer);
    printer.SetOrientation(poLandscape);
    printer.BeginDoc();
    // Print selection index 1 takes the whole buffer through PrintAll; any other index, or no
    // setup dialog, takes the visible display.
    const bool all = Setup != nullptr && Setup->PrSelect->ItemIndex() == 1;
    TBitmap* shot = all ? Display->PrintAll() : Display->PrintDisp();
    // The shot keeps its own size at an offset of 100: an 800 x 400 shot gets the rectangle
    // 100,100 to 910,510.
    TRect target = Rect(100, 100, shot->Width() + 110, shot->Height() + 110);
    // Zoom index 1 stretches the shot over the printer canvas's whole clip rectangle instead.
    if (Setup != nullptr && Setup->PrZoom->ItemIndex() == 1) target = printer.Canvas()->ClipRect();
    printer.Canvas()->StretchDraw(target, shot);
    // EndDoc comes inside the keeper's scope, so the keeper finds no job running and only restores
    // the orientation.
    printer.EndDoc();
  }
  MessageBeep(0xFFFF);
  // The snapshot is given back only after the document is finished.
  Display->ReleasePrint();
  ReportNewPrintFile();
}

void CreateLogicForms() {
  // Framed buttons report a toggle's click at the press; chosen before any form exists.
  FrameClickRule = TFrameClickRule::ClickAtToggle;
  Application->SetTitle(kLogicCaption);
  // The main form comes first, since the setup and buffer-fill dialogs are built around its
  // Display.
  Application->CreateForm(LogAna);
  Setup = new TSetup(Application, LogAna->Display);
  Application->CreateForm(Loginfo::AboutBox);
  BufferFill = new TBufferFill(Application, LogAna->Display);
}
