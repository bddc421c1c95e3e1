// The sample buffer, the properties with their limits, and the pattern search.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "library/foundation/tickservice.h"
#include "platform/base/numbers.h"
#include "programs/logic/logic.h"
#include "programs/logic/psrfile.h"

// WriteSample and ReadSample handle the byte order explicitly, but FindMatch copies raw bytes into
// T, which gives the same value only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "samples are kept little-endian");

namespace {

// The first sample in [from, count) with (sample & mask) == bits, or -1.
template <class T>
int32_t FindMatch(const uint8_t* P, int32_t From, int32_t Count, uint32_t Mask, uint32_t Bits) {
  // A negative From starts the search at sample 0. Sample i starts at byte i*sizeof(T), and memcpy
  // reads it without needing any alignment.
  for (int32_t i = std::max(From, 0); i < Count; ++i) {
    T v;
    std::memcpy(&v, P + size_t(i) * sizeof(T), sizeof(T));
    if ((v & Mask) == Bits) return i;
  }
  return -1;
}

}  // namespace

// The buffer starts as 4000 zero bytes, which is 4000 samples at Size8, 2000 at Size16 and 1000 at
// Size32.
TLogic::TLogic(TComponent* AOwner) : TDisplay(AOwner), FBuffer(4000, 0) {
  SetAlign(alNone);
  SetBounds(Left(), Top(), 300, 500);
  SetColTxtHead(0x00FF00);
  // One empty name is added per channel, so SetStrings always has an entry to replace. Any later
  // change to the list restyles the display through StyleChanged.
  for (int i = 0; i < kPsrChannels; ++i) FChanNamen.Add("");
  FChanNamen.OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
  // The repeat timer is registered once here and removed in the destructor. The mouse code only
  // sets its interval and stops it.
  FRepeatId = TimerRegister([this](TObject*) { RepeatTick(); });
}

TLogic::~TLogic() { TimerRemove(FRepeatId); }

uint32_t TLogic::CountFor(TLogSize Size) const {
  // The sample count is the byte count divided by the sample width; for example, 4000 bytes at
  // Size16 give 2000 samples. The final return covers values outside the enum.
  const auto bytes = static_cast<uint32_t>(FBuffer.size());
  switch (Size) {
    case TLogSize::Size8:
      return bytes;
    case TLogSize::Size16:
      return bytes / 2;
    case TLogSize::Size32:
      return bytes / 4;
  }
  return bytes / 4;
}

int32_t TLogic::HighestChannel() const {
  switch (FLogSize) {
    case TLogSize::Size8:
      return 7;
    case TLogSize::Size16:
      return 15;
    case TLogSize::Size32:
      return 31;
  }
  return 31;
}

void TLogic::Refresh() {
  if (FHoldRefresh == 0) RefreshDisplay();
}

void TLogic::NormaliseChannels() {
  // The last channel is clamped first so that the first channel's upper bound, FChanLast-1, is at
  // least 0. Afterwards first < last, so at least two channels are shown. Example at Size8: last
  // 12 becomes 7, then first 9 becomes 6.
  FChanLast = std::clamp(FChanLast, 1, HighestChannel());
  FChanFirst = std::clamp(FChanFirst, 0, FChanLast - 1);
}

void TLogic::NormaliseView() {
  // The view keeps at least two samples: start is at most last-1, and end lies in [start+1, last].
  // For example, with 1000 samples, start 995 and end 2000 become 995 and 999. A match address at
  // or past last-1 is reset to 0.
  const int32_t last = FBufferCount - 1;
  FDispStartPos = std::clamp(FDispStartPos, 0, last - 1);
  FDispEndPos = std::clamp(FDispEndPos, FDispStartPos + 1, last);
  FPointerPos = std::clamp(FPointerPos, 0, last);
  FMarkerPos = std::clamp(FMarkerPos, 0, last);
  if (FMatchAdr >= last - 1) FMatchAdr = 0;
}

void TLogic::SetBufferSize(int32_t Value) {
  Value = ClampBufferSize(Value);
  if (Value == BufferSize()) return;
  FBuffer.assign(static_cast<size_t>(Value), 0);
  FBufferCount = static_cast<int32_t>(CountFor(FLogSize));
  // The pointer is saved before NormaliseView clamps it. If it lay past the new end, the old value
  // is put back so that SetPointerPos sees a change and moves the view to the buffer's end.
  const int32_t pointer = FPointerPos;
  NormaliseView();
  if (pointer >= FBufferCount) {
    FPointerPos = pointer;
    SetPointerPos(FBufferCount - 1);
  }
  Refresh();
}

void TLogic::SetLogSize(TLogSize Value) {
  // Before the first paint, the size and count are only stored and the view clamped. The channels
  // are left for SettleView to normalise.
  if (!Painted()) {
    FLogSize = Value;
    FBufferCount = static_cast<int32_t>(CountFor(Value));
    NormaliseView();
    return;
  }
  if (FLogSize == Value) return;
  FLogSize = Value;
  FBufferCount = static_cast<int32_t>(CountFor(Value));
  // A narrower sample size pulls the channel window in; for example, going from Size32 to Size8
  // with last 20 gives last 7 and first at most 6.
  FChanLast = std::min(FChanLast, HighestChannel());
  if (FChanFirst >= FChanLast) FChanFirst = FChanLast - 1;
  NormaliseView();
  Refresh();
}

void TLogic::SetChanFirst(int32_t Value) {
  if (!Painted()) {
    // Unpainted values are stored as given; NormaliseChannels in SettleView clamps them later.
    FChanFirst = Value;
    return;
  }
  Value = std::max(std::min(Value, FChanLast - 1), 0);
  if (Value == FChanFirst) return;
  FChanFirst = Value;
  Refresh();
}

void TLogic::SetChanLast(int32_t Value) {
  if (!Painted()) {
    FChanLast = Value;
    return;
  }
  // The last channel stays above the first and at most the highest channel; for example, first 5
  // and Value 3 give 6.
  Value = std::max(Value, FChanFirst + 1);
  Value = Value > 0 ? std::min(Value, HighestChannel()) : 1;
  if (Value == FChanLast) return;
  FChanLast = Value;
  Refresh();
}

void TLogic::SetChanNamen(const TStringList& Value) {
  TStringList names;
  // The list always gets kPsrChannels entries. Missing names become empty and each name is cut to
  // 255 characters.
  for (int i = 0; i < kPsrChannels; ++i)
    names.Add(i < Value.Count() ? Value.Strings(i).substr(0, 255) : "");
  FChanNamen.Assign(names);
}

void TLogic::SetChanName(int Channel, const std::string& Name) {
  if (Channel < 0 || Channel >= kPsrChannels) return;
  FChanNamen.SetStrings(Channel, Name.substr(0, 255));
}

void TLogic::SetModus(TModus Value) {
  if (FModus == Value) return;
  FModus = Value;
  // FRecentre makes the next SettleView take the pending zoom in the diagram, or centre a text
  // page on the pointer.
  FRecentre = true;
  Invalidate();
}

void TLogic::SetTimeBase(double Value) {
  // A zero, negative, NaN or infinite time base becomes 1e-6; NaN fails the Value > 0 test.
  if (!(Value > 0) || !std::isfinite(Value)) Value = 1e-6;
  if (Value == FTimeBase) return;
  FTimeBase = Value;
  Refresh();
}

void TLogic::SetDispStartPos(int32_t Value) {
  Value = std::clamp(Value, 0, std::max(FBufferCount - 2, 0));
  if (Value == FDispStartPos) return;
  // In the text view the view spans exactly r rows after start and is pulled back so it ends at
  // the last sample. With 100 samples and r = 20, Value 90 gives start 79 and end 99.
  if (FModus == TModus::TextDisp) {
    const int32_t r = TextRows();
    if (Value + r >= FBufferCount - 1) Value = std::max(FBufferCount - 1 - r, 0);
    FDispEndPos = std::min(Value + r, FBufferCount - 1);
  } else if (Value >= FDispEndPos) {
    FDispEndPos = Value + 1;
  }
  FDispStartPos = Value;
  Refresh();
}

void TLogic::SetDispEndPos(int32_t Value) {
  if (Value <= 0) Value = 1;
  if (Value > FBufferCount - 1) Value = FBufferCount - 1;
  if (Value == FDispEndPos) return;
  if (FModus == TModus::TextDisp) {
    const int32_t r = TextRows();
    // In the text view an end below one page is raised to r; for example, Value 5 with r = 20
    // gives end 20 and start 0.
    if (Value < r) Value = std::min(r, FBufferCount - 1);
    FDispStartPos = std::max(Value - r, 0);
  } else if (FDispStartPos >= Value) {
    FDispStartPos = Value - 1;
  }
  FDispEndPos = Value;
  Refresh();
}

int32_t TLogic::TimeToIndex(double Time) const {
  // The time is divided by the time base and rounded: 2.5e-5 / 1e-6 gives 25. The result is capped
  // at the last sample and at INT32_MIN, and the setters then clamp it further.
  const int64_t index = Round(Time / FTimeBase);
  if (index >= FBufferCount) return FBufferCount - 1;
  return static_cast<int32_t>(std::max<int64_t>(index, INT32_MIN));
}

void TLogic::SetDispStartTime(double Value) { SetDispStartPos(TimeToIndex(Value)); }
void TLogic::SetDispEndTime(double Value) { SetDispEndPos(TimeToIndex(Value)); }
void TLogic::SetPointerTime(double Value) { SetPointerPos(TimeToIndex(Value)); }
void TLogic::SetMarkerTime(double Value) { SetMarkerPos(TimeToIndex(Value)); }

void TLogic::SetTriggerPos(int32_t Value) {
  if (Value == FTriggerPos) return;
  FTriggerPos = Value;
  Refresh();
}

void TLogic::SetPointerPos(int32_t Value) {
  Value = std::clamp(Value, 0, FBufferCount - 1);
  if (!Painted()) {
    FPointerPos = Value;
    return;
  }
  if (Value == FPointerPos) return;
  FPointerPos = Value;
  // Inside the view only the pointer line moves. Otherwise the view is recentred: with width 100
  // and 1000 samples, Value 980 gives 930..1030, which is shifted back to 899..999.
  if (Value >= FDispStartPos && Value <= FDispEndPos) {
    UpdatePointer();
    return;
  }
  // Outside the view: the view keeps its width and gets the pointer in its middle.
  const int32_t width = FDispEndPos - FDispStartPos;
  int32_t start = std::max(Value - width / 2, 0);
  int32_t end = start + width;
  if (end > FBufferCount - 1) {
    end = FBufferCount - 1;
    start = std::max(end - width, 0);
  }
  FDispStartPos = start;
  FDispEndPos = end;
  Refresh();
}

void TLogic::SetMarkerPos(int32_t Value) {
  if (Value == FMarkerPos) return;
  // The equality test uses the unclamped value. The view is never moved for the marker;
  // PlaceMarker hides its line when the marker is off view.
  FMarkerPos = std::clamp(Value, 0, FBufferCount - 1);
  UpdateMarker();
}

void TLogic::SetColDisplay(TColor Value) {
  if (Value == FColDisplay) return;
  FColDisplay = Value;
  Refresh();
}

void TLogic::SetColGrid(TColor Value) {
  if (Value == FColGrid) return;
  FColGrid = Value;
  Refresh();
}

void TLogic::SetColCurve(TColor Value) {
  if (Value == FColCurve) return;
  FColCurve = Value;
  Refresh();
}

void TLogic::SetColText(TColor Value) {
  if (Value == FColText) return;
  FColText = Value;
  // These text colours only show in the text view, so they repaint only there.
  if (FModus == TModus::TextDisp) Refresh();
}

void TLogic::SetColTextDisp(TColor Value) {
  if (Value == FColTextDisp) return;
  FColTextDisp = Value;
  if (FModus == TModus::TextDisp) Refresh();
}

void TLogic::SetColTrigger(TColor Value) {
  if (Value == FColTrigger) return;
  FColTrigger = Value;
  // A trigger colour change repaints only when the trigger lies strictly inside the view.
  if (FTriggerPos > FDispStartPos && FTriggerPos < FDispEndPos) Refresh();
}

void TLogic::SetColPointer(TColor Value) {
  if (Value == FColPointer) return;
  // With XOR, the old line must be erased in its old colour before the colour changes and is then
  // drawn in the new one.
  if (FPointerEnable) {
    SetPointerEnable(false);
    FColPointer = Value;
    SetPointerEnable(true);
  }
  FColPointer = Value;
}

void TLogic::SetColMarker(TColor Value) {
  if (Value == FColMarker) return;
  if (FMarkerEnable) {
    SetMarkerEnable(false);
    FColMarker = Value;
    SetMarkerEnable(true);
  }
  FColMarker = Value;
}

void TLogic::SetMatchValue(const std::string& Value) {
  if (Value == FMatchValue) return;
  FMatchValue = Value;
  FMatchMask = 0;
  FMatchBits = 0;
  std::string pattern = Value;
  // Each '0' sets a mask bit, each '1' sets the mask and value bits, and any other character
  // matches anything. The first character is bit 31. Short patterns are padded on the left with
  // 'x', so "10" gives mask 0b11 and bits 0b10. Only the first 32 characters count.
  if (pattern.size() < 32) pattern.insert(0, 32 - pattern.size(), 'x');
  for (int i = 0; i < 32; ++i) {
    const uint32_t bit = 1u << (31 - i);
    if (pattern[i] == '0') FMatchMask |= bit;
    if (pattern[i] == '1') {
      FMatchMask |= bit;
      FMatchBits |= bit;
    }
  }
}

void TLogic::SetMatchAdr(int32_t Value) {
  // Any address outside [0, count-2) resets the search start to 0.
  if (Value < 0 || Value >= FBufferCount - 2) Value = 0;
  FMatchAdr = Value;
}

int32_t TLogic::NextMatch() {
  if (!Painted()) return -1;
  const uint8_t* p = FBuffer.data();
  int32_t i = -1;
  switch (FLogSize) {
    case TLogSize::Size8:
      // The search includes FMatchAdr itself. A hit is stored as the new FMatchAdr and the pointer
      // is moved there, which recentres the view when the hit lies outside it.
      i = FindMatch<uint8_t>(p, FMatchAdr, FBufferCount, FMatchMask, FMatchBits);
      break;
    case TLogSize::Size16:
      i = FindMatch<uint16_t>(p, FMatchAdr, FBufferCount, FMatchMask, FMatchBits);
      break;
    case TLogSize::Size32:
      i = FindMatch<uint32_t>(p, FMatchAdr, FBufferCount, FMatchMask, FMatchBits);
      break;
  }
  if (i < 0) return -1;
  FMatchAdr = i;
  SetPointerPos(i);
  return i;
}

void TLogic::WriteSample(int32_t Index, uint32_t Value) {
  if (Index < 0 || Index >= FBufferCount) return;
  uint8_t* p = FBuffer.data();
  switch (FLogSize) {
    case TLogSize::Size8:
      // Bytes are stored little-endian on any host; bits above the sample width are dropped.
      p[Index] = static_cast<uint8_t>(Value);
      break;
    case TLogSize::Size16:
      p[2 * Index] = static_cast<uint8_t>(Value);
      p[2 * Index + 1] = static_cast<uint8_t>(Value >> 8);
      break;
    case TLogSize::Size32:
      for (int k = 0; k < 4; ++k) p[4 * Index + k] = static_cast<uint8_t>(Value >> (8 * k));
      break;
  }
}

uint32_t TLogic::ReadSample(int32_t Index) const {
  // An index outside the buffer reads as 0.
  if (Index < 0 || Index >= FBufferCount) return 0;
  const uint8_t* p = FBuffer.data();
  switch (FLogSize) {
    case TLogSize::Size8:
      return p[Index];
    case TLogSize::Size16:
      return p[2 * Index] | (uint32_t(p[2 * Index + 1]) << 8);
    case TLogSize::Size32:
      return p[4 * Index] | (uint32_t(p[4 * Index + 1]) << 8) | (uint32_t(p[4 * Index + 2]) << 16) |
             (uint32_t(p[4 * Index + 3]) << 24);
  }
  return 0;
}

void TLogic::TakeZoomedChannels() {
  // FPendingZoom is filled by FinishZoom, and the values are normalised here before use.
  FChanFirst = FPendingZoom.ChanFirst;
  FChanLast = FPendingZoom.ChanLast;
  NormaliseChannels();
}

void TLogic::TakeZoomedSamples() {
  FDispStartPos = FPendingZoom.Start;
  FDispEndPos = FPendingZoom.End;
  NormaliseView();
}

void TLogic::ApplyZoom() {
  TakeZoomedChannels();
  TakeZoomedSamples();
  Invalidate();
}

void TLogic::KeepPointerInView() {
  // The pointer is pulled into the current view window.
  FPointerPos = std::clamp(FPointerPos, FDispStartPos, FDispEndPos);
}

void TLogic::SettleView() {
  // In the diagram a pending recentre takes the zoomed window. In the text view it centres a page
  // on the pointer: pointer 500 with r = 20 and 1000 samples gives 490..510.
  NormaliseChannels();
  if (FModus == TModus::Diagram) {
    if (FRecentre) {
      TakeZoomedChannels();
      TakeZoomedSamples();
    } else {
      NormaliseView();
    }
  } else {
    // A page of the text view around the pointer; the view may end where it starts.
    const int32_t r = TextRows();
    if (FRecentre) {
      FDispStartPos = std::clamp(FPointerPos - r / 2, 0, std::max(FBufferCount - r - 1, 0));
      FDispEndPos = FDispStartPos + r;
    }
    FDispStartPos = std::clamp(FDispStartPos, 0, std::max(FBufferCount - 2, 0));
    FDispEndPos = std::clamp(FDispEndPos, FDispStartPos, FBufferCount - 1);
    FPointerPos = std::clamp(FPointerPos, 0, FBufferCount - 1);
    FMarkerPos = std::clamp(FMarkerPos, 0, FBufferCount - 1);
  }
  // FRecentre is cleared, so only the first settle after SetModus recentres the view.
  FRecentre = false;
  KeepPointerInView();
}
