/*
 * Main form of the curve program: a TCurveSynth fills the client area, and a 70-pixel panel on the
 * right holds axis switches, the mouse-function spin, four channel groups and buttons for print,
 * load, save, help and close. Build creates each control through one TFormLoader and wires its
 * events to members; the handlers pass the user's choices on to the curve component. After a load
 * they bring the point spins in line with the channels. The about box comes once after the first
 * paint, on Help and on close. Splash and close go through posted messages handled in WndProc.
 */
#include "programs/curves/curvmain.h"

#include <cerrno>

#include "platform/base/exceptions.h"
#include "platform/base/paths.h"
#include "platform/base/safefile.h"
#include "platform/base/stringlist.h"
#include "platform/base/strings.h"
#include "platform/base/sysutils.h"
#include "platform/forms/dialoghook.h"
#include "platform/forms/stdctrls/printers.h"
#include "programs/common/printnote.h"
#include "programs/curves/curvinfo.h"

using Curvinfo::AboutBox;

// The destructor clears this when it points at the form being destroyed.
TcurvForm* curvForm = nullptr;

namespace {

// Posted to the form: the splash after the first paint, and the close asked for by the close
// button (which must not free the form inside its own press).
constexpr uint32_t kShowSplash = WM_USER + 1;
// WndProc turns this into Close once the button's press is over.
constexpr uint32_t kCloseAfterPress = WM_USER + 2;

constexpr int kPanelWidth = 70;
// The plot keeps at least this width in the smallest window.
constexpr int kMinPlotWidth = 200;
// Text colours of channels 1 to 4, used for their buttons and spins.
constexpr TColor kChannelText[4] = {clRed, clBlue, clFuchsia, clGreen};
// Positions of the curve-type spins and the types they stand for.
constexpr TCurveTyp kSpinCurveTyp[3] = {ipLinear, ipBezier, ipSpline};
// Starting spin position of each channel, an index into kSpinCurveTyp: Linear, Bezier, Spline,
// Bezier.
constexpr int kInitialTypPosition[4] = {0, 1, 2, 1};
constexpr unsigned kDoneBeep = 0xFFFF;
// The file name and the closing "]" are appended to this prefix.
const std::string kCaption = "Vantreo Orvane CurveSynth-Demo  [";
// The save dialog's filter for bitmaps.
constexpr int kBitmapFilter = 2;

// The hourglass for as long as it lives, on every path out.
class THourGlass {
 public:
  // Keeps the cursor that was showing, to restore it in the destructor.
  THourGlass() : FOld(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
  ~THourGlass() { Screen->SetCursor(FOld); }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

 private:
  TCursor FOld;
};

// The component's snapshot for as long as it lives.
class TSnapshot {
 public:
  // Takes the component's hard copy on construction and resets it with SetHardCopy(nullptr) on
  // destruction, including when printing or writing throws.
  explicit TSnapshot(TCurveSynth& Curve) : FCurve(Curve), FBitmap(Curve.HardCopy()) {}
  ~TSnapshot() { FCurve.SetHardCopy(nullptr); }
  TSnapshot(const TSnapshot&) = delete;
  TSnapshot& operator=(const TSnapshot&) = delete;
  const TBitmap* Bitmap() const { return FBitmap; }

 private:
  TCurveSynth& FCurve;
  TBitmap* FBitmap;
};

// Splits at '/' only: "dir/a.wvr" gives "a.wvr".
std::string WithoutFolder(const std::string& Name) {
  const size_t slash = Name.find_last_of('/');
  return slash == std::string::npos ? Name : Name.substr(slash + 1);
}

// Looks at the last dot of the name without its folder, ignoring case: "curve.BMP" counts and
// "x.bmp/curve" does not.
bool IsBitmapName(const std::string& Name) {
  const std::string file = WithoutFolder(Name);
  const size_t dot = file.find_last_of('.');
  return dot != std::string::npos && SameText(file.substr(dot), ".bmp");
}

void SetLines(TCustomSpin* Spin, std::initializer_list<std::string> Lines) {
  TStringList list;
  for (const std::string& l : Lines) list.Add(l);
  Spin->SetPosText(list);
}

// "4 pts|4" .. "30 pts|30", from a lower first count where a channel has fewer points.
void SetPointLines(TCustomSpin* Spin, int First) {
  // Each line is "text|value"; a first count of 4 gives 27 lines, from "4 pts|4" to "30 pts|30".
  // ShowPointCount compares against that count.
  TStringList list;
  for (int n = First; n <= kMaxCurvePoints; ++n) {
    list.Add(std::to_string(n) + " pts|" + std::to_string(n));
  }
  Spin->SetPosText(list);
}

TSpeedButton* AddButton(TFormLoader& Loader, const std::string& Name, TWinControl* Parent,
                        const TRect& Bounds, const std::string& Caption) {
  auto* b = Loader.Add<TSpeedButton>(Name, Parent);
  b->SetBoundsRect(Bounds);
  b->SetCaption(Caption);
  return b;
}

TLabel* AddLabel(TFormLoader& Loader, const std::string& Name, TWinControl* Parent, int Left,
                 int Top, const std::string& Caption) {
  auto* l = Loader.Add<TLabel>(Name, Parent);
  l->SetBounds(Left, Top, 64, 13);
  l->SetCaption(Caption);
  return l;
}

}  // namespace

TcurvForm::TcurvForm(TComponent* AOwner) : TForm(AOwner) { Build(); }

TcurvForm::~TcurvForm() {
  if (curvForm == this) curvForm = nullptr;
}

void TcurvForm::Build() {
  TFormLoader loader(this);
  SetName("curvForm");
  SetClientWidth(560);
  SetClientHeight(453);
  SetPosition(poScreenCenter);
  SetColor(clSilver);
  Font()->SetName("Arial");
  Font()->SetSize(8);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnPaint = [this](TObject* s) { FormPaint(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  Panel1 = loader.Add<TPanel>("Panel1");
  Panel1->SetAlign(alRight);
  Panel1->SetWidth(kPanelWidth);
  Panel1->SetParentFont(true);

  // Linear x runs up to 200 Hz; both log axes span 0.1..1000, four decades.
  CurveSynth = loader.Add<TCurveSynth>("CurveSynth");
  CurveSynth->SetAlign(alClient);
  CurveSynth->SetUnitNameX("Hz");
  CurveSynth->SetUnitNameY("Volt");
  CurveSynth->SetLinEndX(200);
  CurveSynth->SetLogStartX(0.1);
  CurveSynth->SetLogEndX(1000);
  CurveSynth->SetLogStartY(0.1);
  CurveSynth->SetLogEndY(1000);
  CurveSynth->SetCaptBackCol(clBlack);
  CurveSynth->SetCaptionCol(clLime);
  CurveSynth->SetColZeroLine(clBlack);

  auto axis_button = [&](const std::string& name, int left, const std::string& up,
                         const std::string& down) {
    auto* b = loader.Add<TBevel3D>(name, Panel1);
    b->SetBounds(left, 4, 31, 22);
    b->SetButtonStyle(tsPushPull);
    b->SetBevWidth(1);
    b->SetBordWidth(0);
    b->SetCaptEnable(true);
    b->SetColCaptBack(clSilver);
    b->SetCaption(up);
    b->SetCaption1(down);
    b->SetColCaption(clBlue);
    b->SetColCaption1(clRed);
    b->SetFontAutom(false);
    b->Font()->SetName("Arial");
    b->Font()->SetSize(7);
    b->Font()->SetStyle({fsBold});
    return b;
  };
  // The axis buttons are push-pull: down switches the axis to log, up switches it back to linear.
  xBtn = axis_button("xBtn", 3, "x-Lin", "x-Log");
  xBtn->OnDown = [this](TObject* s) { xBtnDown(s); };
  xBtn->OnUp = [this](TObject* s) { xBtnUp(s); };
  yBtn = axis_button("yBtn", 36, "y-Lin", "y-Log");
  yBtn->OnDown = [this](TObject* s) { yBtnDown(s); };
  yBtn->OnUp = [this](TObject* s) { yBtnUp(s); };

  MouseLabel = AddLabel(loader, "MouseLabel", Panel1, 3, 30, "mouse act");
  MouseSel = loader.Add<TTextSpin>("MouseSel", Panel1);
  MouseSel->SetBounds(3, 44, 64, 20);
  // Positions 0, 1 and 2 become none, move and meas in MouseSelChanged.
  SetLines(MouseSel, {"none", "move", "meas"});
  MouseSel->SetColTxtBack(clWhite);
  MouseSel->Font()->SetColor(clBlack);
  MouseSel->onChanged = [this](TObject* s) { MouseSelChanged(s); };

  // The channel groups sit 58 pixels apart, at tops 70, 128, 186 and 244; the last one ends at
  // 300, above the print labels at 304.
  for (int c = 1; c <= 4; ++c) BuildChannel(loader, c, 70 + (c - 1) * 58);

  Print11Label = AddLabel(loader, "Print11Label", Panel1, 8, 304, "1:1");
  PrintFullLabel = AddLabel(loader, "PrintFullLabel", Panel1, 38, 304, "full");
  Print11Btn = AddButton(loader, "Print11Btn", Panel1, Rect(3, 318, 34, 342), "Print");
  Print11Btn->OnClick = [this](TObject* s) { Print11BtnClick(s); };
  PrintFullBtn = AddButton(loader, "PrintFullBtn", Panel1, Rect(36, 318, 67, 342), "Print");
  PrintFullBtn->OnClick = [this](TObject* s) { PrintFullBtnClick(s); };
  LoadBtn = AddButton(loader, "LoadBtn", Panel1, Rect(3, 348, 34, 372), "Load");
  LoadBtn->OnClick = [this](TObject* s) { LoadBtnClick(s); };
  SaveBtn = AddButton(loader, "SaveBtn", Panel1, Rect(36, 348, 67, 372), "Save");
  SaveBtn->OnClick = [this](TObject* s) { SaveBtnClick(s); };
  HelpBtn = AddButton(loader, "HelpBtn", Panel1, Rect(3, 378, 34, 418), "?");
  HelpBtn->Font()->SetStyle({fsBold});
  HelpBtn->OnClick = [this](TObject* s) { HelpBtnClick(s); };

  CloseBtn = loader.Add<TLedButton>("CloseBtn", Panel1);
  CloseBtn->SetBounds(36, 378, 31, 40);
  CloseBtn->SetButtonStyle(tsPushPull);
  CloseBtn->SetColLed(clLime);
  CloseBtn->SetLedShape(ledRectangle);
  CloseBtn->SetCaptType(ctBevel);
  CloseBtn->SetCaption("OFF");
  CloseBtn->SetCaption1("ON");
  CloseBtn->SetDown(true);
  CloseBtn->SetLedOn(true);
  CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
  // Every control of the panel stays reachable: the close button is its lowest.
  SetMinClientSize(kPanelWidth + kMinPlotWidth, CloseBtn->Top() + CloseBtn->Height() + 4);

  OpenDialog = loader.AddComponent<TOpenDialog>("OpenDialog");
  // Open offers curve files (*.wvr) or all files; the file must exist.
  OpenDialog->SetFilter("Wavorinehs|*.wvr|alle|*.*");
  OpenDialog->SetOptions({ofHideReadOnly, ofFileMustExist});
  SaveDialog = loader.AddComponent<TSaveDialog>("SaveDialog");
  SaveDialog->SetFilter("CurveSynths|*.wvr|Bitmap|*.bmp|alle|*.*");
  SaveDialog->SetOptions({ofHideReadOnly, ofOverwritePrompt, ofCreatePrompt});
  PrintDialog = loader.AddComponent<TPrintDialog>("PrintDialog");

  // Parented to the plot component; BitWinShow decides whether it shows and what it says.
  BitWin = loader.AddComponent<TBitWin>("BitWin");
  BitWin->SetParent(CurveSynth);
  BitWin->SetColor(TColor(0x80FFFF));
  BitWin->SetShowDelay(0);
  BitWin->SetOriginHor(bwhLeft);
  BitWin->SetOriginVert(bwvBottom);
  BitWin->OnShow = [this](TObject* s, TPoint& p, std::string& info, bool& show) {
    BitWinShow(s, p, info, show);
  };
  loader.Finish();
}

void TcurvForm::BuildChannel(TFormLoader& Loader, int C, int Top) {
  const std::string n = std::to_string(C);
  const TColor colour = kChannelText[C - 1];
  // Each toggle has a group of its own (succ 1..4, vis 5..8) and AllowAllUp, so it switches down
  // and up by itself alone.
  auto toggle = [&](const std::string& name, int left, int group, bool down) {
    TSpeedButton* b = AddButton(Loader, name, Panel1, Rect(left, Top, left + 31, Top + 17), "");
    b->SetGroupIndex(group);
    b->SetAllowAllUp(true);
    b->SetDown(down);
    b->Font()->SetColor(colour);
    b->Font()->SetStyle({fsBold});
    return b;
  };
  SuccBtn[C - 1] = toggle("SuccBtn" + n, 3, C, false);
  SuccBtn[C - 1]->SetCaption("succ");
  // C is captured by value, so each channel's buttons and spins report their own channel number.
  SuccBtn[C - 1]->OnClick = [this, C](TObject*) { SuccBtnClick(C); };
  ChVisBtn[C - 1] = toggle("Ch" + n + "VisBtn", 36, 4 + C, true);
  ChVisBtn[C - 1]->SetCaption("vis");
  ChVisBtn[C - 1]->OnClick = [this, C](TObject*) { ChVisBtnClick(C); };

  // Only the point counts stop at their ends; the curve types go round.
  auto spin = [&](const std::string& name, int top) {
    auto* s = Loader.Add<TTextSpin>(name, Panel1);
    s->SetBounds(3, top, 64, 18);
    s->SetColTxtBack(clWhite);
    s->Font()->SetColor(colour);
    return s;
  };
  PointSel[C - 1] = spin("PointSel" + n, Top + 19);
  SetPointLines(PointSel[C - 1], kMinCurvePoints);
  PointSel[C - 1]->SetLimiter(true);
  PointSel[C - 1]->onChanging = [this, C](TObject*) { PointSelChanging(C); };
  cTyp[C - 1] = spin("cTyp" + n, Top + 38);
  SetLines(cTyp[C - 1], {"Linear", "Bezier", "Spline"});
  cTyp[C - 1]->SetPosition(kInitialTypPosition[C - 1]);
  cTyp[C - 1]->onChanging = [this, C](TObject*) { cTypChanging(C); };
}

void TcurvForm::FormCreate(TObject*) {
  FFileName.clear();
  SetCaption(kCaption + " ]");
}

void TcurvForm::FormPaint(TObject*) {
  // Only the first paint posts the splash.
  if (FAboutShown) return;
  FAboutShown = true;
  // A modal box cannot run inside a paint: it comes once the paint is over.
  if (AboutBox != nullptr && !AboutBox->Visible()) PostMessage(Handle(), kShowSplash, 0, 0);
}

void TcurvForm::FormClose(TObject*, TCloseAction&) {
  // Shown modally, so the form does not go on closing until the box is dismissed.
  if (AboutBox != nullptr && !AboutBox->Visible()) AboutBox->ShowModal();
}

void TcurvForm::WndProc(TMessage& Message) {
  if (Message.Msg == kShowSplash) {
    // The box is checked again because it may have been opened between posting and handling.
    if (AboutBox != nullptr && !AboutBox->Visible()) AboutBox->ShowModal();
    return;
  }
  if (Message.Msg == kCloseAfterPress) {
    Close();
    return;
  }
  TForm::WndProc(Message);
}

void TcurvForm::HelpBtnClick(TObject*) {
  if (AboutBox != nullptr && !AboutBox->Visible()) AboutBox->ShowModal();
}

void TcurvForm::CloseBtnClick(TObject*) {
  // Button and LED are shown off at once; the form closes only when the posted message arrives.
  CloseBtn->SetDown(false);
  CloseBtn->SetLedOn(false);
  PostMessage(Handle(), kCloseAfterPress, 0, 0);
}

void TcurvForm::xBtnDown(TObject*) { CurveSynth->SetNonLinearX(true); }
void TcurvForm::xBtnUp(TObject*) { CurveSynth->SetNonLinearX(false); }
void TcurvForm::yBtnDown(TObject*) { CurveSynth->SetNonLinearY(true); }
void TcurvForm::yBtnUp(TObject*) { CurveSynth->SetNonLinearY(false); }

void TcurvForm::MouseSelChanged(TObject*) {
  static constexpr TMouseFunc kFunctions[3] = {TMouseFunc::none, TMouseFunc::mfDragPts,
                                               TMouseFunc::mfMeas};
  const int p = MouseSel->Position();
  // Positions outside 0..2 change nothing.
  if (p >= 0 && p < 3) CurveSynth->SetMouseFunct(kFunctions[p]);
}

void TcurvForm::ChVisBtnClick(int C) { CurveSynth->SetChanVis(C, ChVisBtn[C - 1]->Down()); }
void TcurvForm::SuccBtnClick(int C) { CurveSynth->SetChanX_Succ(C, SuccBtn[C - 1]->Down()); }

void TcurvForm::PointSelChanging(int C) {
  // PosInteger is the value after "|" in the spin's line, the point count itself.
  CurveSynth->SetChanCurvPts(C, PointSel[C - 1]->PosInteger());
  ShowPointCount(C);
}

void TcurvForm::cTypChanging(int C) {
  const int p = cTyp[C - 1]->Position();
  if (p >= 0 && p < 3) CurveSynth->SetChanCurvTyp(C, kSpinCurveTyp[p]);
}

void TcurvForm::ShowPointCount(int C) {
  const int count = CurveSynth->ChanCurvPts(C);
  TTextSpin* spin = PointSel[C - 1];
  // A file may give a channel fewer points than the spin offers: the spin then starts there, and
  // returns to its usual lines once the channel has 4 or more.
  const int first = std::min(count, kMinCurvePoints);
  // After a load with 2 points the list must start at 2 (29 lines, not 27): it is rebuilt and set
  // to position 0. Back at 5 points, the 27-line list is built again and set to position 1.
  if (spin->PosText()->Count() != kMaxCurvePoints - first + 1) SetPointLines(spin, first);
  spin->SetPosition(count - first);
}

void TcurvForm::ShowFileName() {
  // Only the name without its folder goes into the caption.
  SetCaption(kCaption + PathToText(WithoutFolder(FFileName)) + "]");
}

void TcurvForm::PrintCurves(bool FullPage) {
  if (!PrintDialog->Execute()) return;
  Application->ProcessMessages();
  {
    THourGlass hourglass;
    // Repainted first, so the snapshot shows the current curves.
    CurveSynth->Repaint();
    TSnapshot snapshot(*CurveSynth);
    TPrinter* printer = Printer();
    printer->SetTitle("Wavorine");
    printer->BeginDoc();
    try {
      // Full page fills the printer's clip rectangle; 1:1 starts at (100, 100) and is the
      // control's size plus 10 pixels each way: 490 wide gives Rect(100, 100, 600, ...).
      const TRect target =
          FullPage ? printer->Canvas()->ClipRect()
                   : Rect(100, 100, CurveSynth->Width() + 110, CurveSynth->Height() + 110);
      printer->Canvas()->StretchDraw(target, snapshot.Bitmap());
      printer->EndDoc();
    } catch (...) {
      // A throw aborts a document still printing and passes the exception on; the snapshot and the
      // hourglass end as it leaves.
      if (printer->Printing()) printer->Abort();
      throw;
    }
    MessageBeep(kDoneBeep);
  }
  // Runs after the hourglass is gone, so the message box shows the normal cursor.
  ReportNewPrintFile();
}

void TcurvForm::Print11BtnClick(TObject*) { PrintCurves(false); }
void TcurvForm::PrintFullBtnClick(TObject*) { PrintCurves(true); }

void TcurvForm::LoadBtnClick(TObject*) {
  // The open dialog always uses the curve folder.
  FCurveFolder.Prepare(*OpenDialog);
  if (!OpenDialog->Execute()) return;
  const std::string name = OpenDialog->FileName();
  FCurveFolder.Remember(name);
  {
    THourGlass hourglass;
    // A refused file has been reported by the component; caption and file name stay.
    if (CurveSynth->LoadFromFile(name)) {
      FFileName = name;
      ShowFileName();
    }
    // The spins are brought in line even when the file was refused.
    for (int c = 1; c <= 4; ++c) ShowPointCount(c);
  }
  // Redrawn after the hourglass has ended.
  CurveSynth->RedrawPlot();
}

void TcurvForm::SaveBtnClick(TObject*) {
  // The dialog opens where the kind of file its filter shows was chosen last.
  (SaveDialog->FilterIndex() == kBitmapFilter ? FBitmapFolder : FCurveFolder).Prepare(*SaveDialog);
  if (!SaveDialog->Execute()) return;
  const std::string name = SaveDialog->FileName();
  (IsBitmapName(name) ? FBitmapFolder : FCurveFolder).Remember(name);
  THourGlass hourglass;
  if (IsBitmapName(name)) {
    // Painted first, so the bitmap written is current.
    CurveSynth->ForcePaint();
    TSnapshot snapshot(*CurveSynth);
    const std::vector<uint8_t> bytes = snapshot.Bitmap()->SaveToBytes();
    // A failed write throws EInOutError with the errno of the failure, after the folder has
    // already been remembered.
    if (!SafeWriteFile(name, std::string(bytes.begin(), bytes.end()))) {
      throw EInOutError("Cannot write file " + PathToText(name), errno);
    }
    return;
  }
  // A failed save raises before the name and the caption change.
  if (CurveSynth->SaveToFile(name)) {
    FFileName = name;
    ShowFileName();
  }
}

void TcurvForm::BitWinShow(TObject*, TPoint& SMousePos, std::string& BwInfo, bool& BwShow) {
  // The window shows the value only with no mouse function, no about box visible, channel 3
  // visible and the mouse inside the plot.
  if (CurveSynth->MouseFunct() != TMouseFunc::none) return;
  if (AboutBox != nullptr && AboutBox->Visible()) return;
  if (!CurveSynth->Chan3Vis()) return;
  TRect plot;
  CurveSynth->GetPlotRect(plot);
  if (!PtInRect(plot, SMousePos)) return;
  double x, y;
  CurveSynth->PixelToValue(SMousePos.X, SMousePos.Y, x, y);
  // GetChan3CurveY decides whether the window shows; when it does, the window moves to the pixel
  // of x, y, made relative to the control by adding the plot's top left.
  BwShow = CurveSynth->GetChan3CurveY(x, y);
  if (!BwShow) return;
  const TPoint p = CurveSynth->ValueToPixel(x, y);
  SMousePos = TPoint{p.X + plot.Left, p.Y + plot.Top};
  // Both values have two decimals.
  BwInfo = "x: " + FloatToStrF(x, ffFixed, 4, 2) + "^My: " + FloatToStrF(y, ffFixed, 4, 2);
}
