/*
 * Fills the display's sample buffer and runs the buffer-fill dialog. The fill helpers write
 * through WriteSample, sized by BufferCount and the bytes per sample for LogSize. Each button of
 * the dialog picks a file or makes data, takes the dialog off the screen through CloseFirst,
 * changes or saves the buffer, then names the source in the main form's caption. Only reads and
 * random fills refresh the display. Each file dialog opens in the folder a TLastFolder remembers
 * and records the chosen name afterwards; sample files and data files keep separate folders.
 */
#include "programs/logic/scan.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "platform/base/paths.h"
#include "platform/base/regularfile.h"
#include "platform/base/strings.h"
#include "programs/logic/logmain.h"

TBufferFill* BufferFill = nullptr;

namespace {

int BytesPerSample(TLogSize Size) {
  switch (Size) {
    case TLogSize::Size8:
      return 1;
    case TLogSize::Size16:
      return 2;
    case TLogSize::Size32:
      return 4;
  }
  // Reached only for a size outside the three cases; such a size is treated as four bytes.
  return 4;
}

}  // namespace

int32_t FillSamplesFromBytes(TLogic& Display, const std::string& Bytes) {
  const int k = BytesPerSample(Display.LogSize());
  const int32_t count = Display.BufferCount();
  int32_t i = 0;
  uint32_t accumulator = 0;
  size_t pos = 0;
  // Stops at whichever ends first, the bytes or the buffer. A sample is written after every k-th
  // byte: with k = 2 and five bytes, samples are written at pos 1 and 3, and the fifth byte is
  // left over.
  for (; pos < Bytes.size() && i < count; ++pos) {
    accumulator = accumulator << 8 | static_cast<unsigned char>(Bytes[pos]);
    if ((pos + 1) % k == 0) Display.WriteSample(i++, accumulator);
  }
  // Only complete samples are counted, before the zero-fill moves i on to count.
  const int32_t filled = i;
  // No sample keeps what an earlier fill left there.
  for (; i < count; ++i) Display.WriteSample(i, 0);
  return filled;
}

int32_t FillSamplesFromFile(TLogic& Display, const std::string& FileName) {
  // No more than the buffer takes is read: 4000 samples of 4 bytes read at most 16000 bytes.
  const size_t used = size_t(Display.BufferCount()) * BytesPerSample(Display.LogSize());
  return FillSamplesFromBytes(Display, TRegularFile(FileName).Read(used));
}

TBufferFill::TBufferFill(TComponent* AOwner, TLogic* Target) : TForm(AOwner), FDisplay(Target) {
  TFormLoader loader(this);
  SetName("BufferFill");
  SetCaption("Data simulate");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(250);
  SetClientHeight(206);
  const struct {
    TButton** field;
    const char* name;
    const char* caption;
  } buttons[] = {
      {&FileLoad, "FileLoad", "read file"}, {&RandomBtn, "RandomBtn", "fill random"},
      {&SaveBtn, "SaveBtn", "save Buffer"}, {&RestoreBtn, "RestoreBtn", "restore Buffer"},
      {&CancelBtn, "CancelBtn", "Cancel"},
  };
  // Buttons are stacked 38 apart from y 10, at tops 10, 48, 86, 124 and 162; the last ends at 192,
  // inside the client height of 206.
  int top = 10;
  for (const auto& b : buttons) {
    *b.field = loader.Add<TButton>(b.name);
    (*b.field)->SetBounds(45, top, 160, 30);
    (*b.field)->SetCaption(b.caption);
    top += 38;
  }
  // Cancel ends the modal run with mrCancel and also answers the Escape key.
  CancelBtn->SetModalResult(mrCancel);
  CancelBtn->SetCancel(true);
  FileLoad->OnClick = [this](TObject* s) { FileLoadClick(s); };
  RandomBtn->OnClick = [this](TObject* s) { RandomBtnClick(s); };
  SaveBtn->OnClick = [this](TObject* s) { SaveBtnClick(s); };
  RestoreBtn->OnClick = [this](TObject* s) { RestoreBtnClick(s); };

  OpenDialog1 = loader.AddComponent<TOpenDialog>("OpenDialog1");
  OpenDialog1->SetTitle("Restore Buffer from file");
  OpenDialog1->SetFilter("alle|*.*|logic|*.psr");
  OpenDialog1->SetDefaultExt("psr");
  OpenDialog1->SetOptions({ofHideReadOnly, ofFileMustExist});
  SaveDialog1 = loader.AddComponent<TSaveDialog>("SaveDialog1");
  SaveDialog1->SetTitle("Save Buffer to file");
  SaveDialog1->SetFilter("logic|*.psr");
  SaveDialog1->SetDefaultExt("psr");
  SaveDialog1->SetOptions({ofHideReadOnly, ofCreatePrompt});
  loader.Finish();
}

// The dialog goes off the screen before the work starts, so that a message the work shows (a
// refused file) does not stand over it.
void TBufferFill::CloseFirst() {
  // Close ends the modal run and Hide takes the window off at once; ProcessMessages then lets
  // pending repaints through before the work starts.
  if (Visible()) {
    Close();
    Hide();
  }
  Application->ProcessMessages();
}

void TBufferFill::NameInCaption(const std::string& Text) {
  if (LogAna != nullptr) LogAna->ShowFileInCaption(Text);
}

void TBufferFill::FileLoadClick(TObject*) {
  // The filter index counts from 1: index 1 is the *.* filter, since any file can be read as
  // samples, while RestoreBtnClick picks 2, the *.psr filter.
  OpenDialog1->SetFilterIndex(1);
  // The dialog is pointed at the remembered folder before it runs, and the chosen name is recorded
  // only after it returns a file.
  FSampleFolder.Prepare(*OpenDialog1);
  if (!OpenDialog1->Execute()) return;
  CloseFirst();
  const std::string name = OpenDialog1->FileName();
  FSampleFolder.Remember(name);
  FillSamplesFromFile(*FDisplay, name);
  NameInCaption(name);
  FDisplay->RefreshDisplay();
}

void TBufferFill::RandomBtnClick(TObject*) {
  // Each sample uniform over all 32 bits, so every channel is high half of the time.
  std::mt19937 rng(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Each sample is drawn as one full 32-bit value.
  for (int32_t i = 0; i < FDisplay->BufferCount(); ++i) FDisplay->WriteSample(i, rng());
  // No file is involved, so the caption is set directly instead of through NameInCaption.
  if (LogAna != nullptr) LogAna->SetCaption(std::string(kLogicCaption) + " [random]");
  CloseFirst();
  FDisplay->RefreshDisplay();
}

void TBufferFill::SaveBtnClick(TObject*) {
  FDataFolder.Prepare(*SaveDialog1);
  if (!SaveDialog1->Execute()) return;
  const std::string name = SaveDialog1->FileName();
  FDataFolder.Remember(name);
  std::error_code ec;
  // The error_code overload reports an error as false, so a name that cannot be checked is saved
  // without asking.
  if (std::filesystem::exists(name, ec) &&
      MessageDlg(PathToText(name) + Utf8ToCp1252(" existiert bereits.\nÜberschreiben?"),
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes) {
    return;
  }
  CloseFirst();
  // The buffer itself is unchanged by saving, so the display is not refreshed.
  FDisplay->SaveToFile(name);
  NameInCaption(name);
}

void TBufferFill::RestoreBtnClick(TObject*) {
  OpenDialog1->SetFilterIndex(2);
  FDataFolder.Prepare(*OpenDialog1);
  if (!OpenDialog1->Execute()) return;
  CloseFirst();
  const std::string name = OpenDialog1->FileName();
  FDataFolder.Remember(name);
  // A refused file leaves the buffer as it was, and so the caption.
  if (FDisplay->LoadFromFile(name)) NameInCaption(name);
}
