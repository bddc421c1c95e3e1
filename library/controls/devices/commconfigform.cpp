/*
 * Builds and runs the port settings dialog. The constructor lays out five label-and-combo rows and
 * the OK and Cancel buttons through a TFormLoader. ShowSettings copies a DCB into the combos, and
 * TakeSettings reads them back. CommConfigDialog either answers through the dialog hook, passing
 * the settings as text, or runs the form modally.
 */
#include "library/controls/devices/commconfigform.h"

#include "library/controls/devices/commconfig.h"
#include "platform/base/sysutils.h"
#include "platform/forms/dialoghook.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/stdctrls/stdctrls.h"

namespace {

const char* const kBauds[] = {"75",   "110",   "300",   "600",   "1200",  "2400",  "4800",
                              "9600", "14400", "19200", "38400", "57600", "115000"};
const char* const kDataBits[] = {"5", "6", "7", "8"};
const char* const kParities[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const kStopBits[] = {"1", "1.5", "2"};
const char* const kFlows[] = {"None", "Xon / Xoff"};

// Row r sits at y = 16 + 32 r; labels start at x 12 and end 4 pixels before the boxes at 124.
constexpr int kRowTop = 16, kRowStep = 32, kLabelLeft = 12, kBoxLeft = 124, kBoxWidth = 132;

template <size_t N>
TComboBox* AddRow(TFormLoader& loader, int row, const char* name, const char* caption,
                  const char* const (&items)[N], TComboBoxStyle style) {
  auto* label = loader.Add<TLabel>(std::string(name) + "Label");
  label->SetCaption(caption);
  // The label sits 4 pixels below the top of its 24-pixel box so its text lines up with the box's
  // text.
  label->SetBounds(kLabelLeft, kRowTop + row * kRowStep + 4, kBoxLeft - kLabelLeft - 4, 16);
  auto* box = loader.Add<TComboBox>(name);
  box->SetStyle(style);
  box->SetBounds(kBoxLeft, kRowTop + row * kRowStep, kBoxWidth, 24);
  for (const char* item : items) box->Items()->Add(item);
  return box;
}

// The index of the item equal to text, -1 when there is none.
int IndexOfItem(const TComboBox* box, const std::string& text) {
  return box->Items()->IndexOf(text);
}

}  // namespace

TCommConfigForm::TCommConfigForm(TComponent* AOwner, const std::string& PortName) : TForm(AOwner) {
  TFormLoader loader(this);
  SetCaption(PortName + " Properties");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(kBoxLeft + kBoxWidth + 16);
  // The client area is 124 + 132 + 16 = 272 wide and 16 + 5 * 32 + 48 = 224 high: five rows plus
  // the button line.
  SetClientHeight(kRowTop + 5 * kRowStep + 48);
  // Only the baud box is an editable drop-down, so a rate not in the list can be typed; the other
  // boxes allow list choices only.
  BaudBox = AddRow(loader, 0, "BaudBox", "Bits per second:", kBauds, csDropDown);
  DataBitsBox = AddRow(loader, 1, "DataBitsBox", "Data bits:", kDataBits, csDropDownList);
  ParityBox = AddRow(loader, 2, "ParityBox", "Parity:", kParities, csDropDownList);
  StopBitsBox = AddRow(loader, 3, "StopBitsBox", "Stop bits:", kStopBits, csDropDownList);
  FlowBox = AddRow(loader, 4, "FlowBox", "Flow control:", kFlows, csDropDownList);
  const int button_top = kRowTop + 5 * kRowStep + 8;
  OkButton = loader.Add<TButton>("OkButton");
  OkButton->SetCaption("OK");
  OkButton->SetModalResult(mrOk);
  OkButton->SetDefault(true);
  // Both 76-pixel buttons sit at the right, OK at 272 - 168 = 104 and Cancel at 188, with 8 pixels
  // between them.
  OkButton->SetBounds(ClientWidth() - 2 * 84, button_top, 76, 26);
  CancelButton = loader.Add<TButton>("CancelButton");
  CancelButton->SetCaption("Cancel");
  CancelButton->SetModalResult(mrCancel);
  CancelButton->SetCancel(true);
  CancelButton->SetBounds(ClientWidth() - 84, button_top, 76, 26);
  loader.Finish();
}

void TCommConfigForm::ShowSettings(const DCB& Dcb) {
  const std::string baud = IntToStr(Dcb.BaudRate);
  BaudBox->SetItemIndex(IndexOfItem(BaudBox, baud));
  // The index is -1 for a rate not in the list; setting the text afterwards still shows that rate.
  BaudBox->SetText(baud);
  // Data bits are looked up by text, so 8 selects index 3; TakeSettings maps back with 5 + index.
  DataBitsBox->SetItemIndex(IndexOfItem(DataBitsBox, IntToStr(Dcb.ByteSize)));
  // Parity and stop-bit items are in DCB code order, so the code itself is the index; a code
  // beyond the list leaves nothing chosen.
  ParityBox->SetItemIndex(Dcb.Parity <= SPACEPARITY ? Dcb.Parity : -1);
  StopBitsBox->SetItemIndex(Dcb.StopBits <= TWOSTOPBITS ? Dcb.StopBits : -1);
  FlowBox->SetItemIndex(Dcb.fOutX || Dcb.fInX ? 1 : 0);
}

bool TCommConfigForm::TakeSettings(DCB& Dcb) const {
  int32_t baud;
  // The rate is checked before anything is written, so a failure leaves Dcb unchanged.
  if (!TryStrToInt(BaudBox->Text(), baud) || !BaudRateTaken(baud)) return false;
  Dcb.BaudRate = static_cast<uint32_t>(baud);
  // A choice left empty (index -1) keeps the field's current value.
  if (DataBitsBox->ItemIndex() >= 0)
    Dcb.ByteSize = static_cast<uint8_t>(5 + DataBitsBox->ItemIndex());
  if (ParityBox->ItemIndex() >= 0) Dcb.Parity = static_cast<uint8_t>(ParityBox->ItemIndex());
  if (StopBitsBox->ItemIndex() >= 0) Dcb.StopBits = static_cast<uint8_t>(StopBitsBox->ItemIndex());
  if (FlowBox->ItemIndex() >= 0) Dcb.fOutX = Dcb.fInX = FlowBox->ItemIndex() == 1;
  return true;
}

bool CommConfigDialog(const std::string& Name, HWND Parent, DCB& Dcb) {
  (void)Parent;
  if (DialogHookSet()) {
    TDialogRequest request;
    request.Kind = "TCommConfigDialog";
    request.Caption = Name;
    request.Text = CommSettingsText(Dcb);
    request.Buttons = {mrOk, mrCancel};
    const TDialogAnswer answer = AskDialogHook(request);
    // The text is parsed only when the hook answered OK; unparsable text gives false and leaves
    // Dcb untouched.
    return answer.Result == mrOk && ParseCommSettings(answer.Text, Dcb);
  }
  TCommConfigForm form(nullptr, Name);
  form.ShowSettings(Dcb);
  // Cancel or closing the form returns false before any setting is taken.
  if (form.ShowModal() != mrOk) return false;
  if (form.TakeSettings(Dcb)) return true;
  MessageBeep(MB_ICONHAND);  // a rate that is no number or out of range
  return false;
}
