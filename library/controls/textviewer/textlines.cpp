/*
 * Keeps a view's lines as 8-byte records in one growing block. Each record points either into a
 * taken file image or into a block of texts added later; that block follows the file in one
 * position space. Readers take the file first, then add lines one by one or write records straight
 * into FileLineRoom. GetNode trims records that reach past bytes the file has lost since it was
 * read. ShrinkToFit gives back large spare room at the end.
 */
#include "library/controls/textviewer/textlines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/base/exceptions.h"

namespace {

constexpr size_t kFirstTextSize = size_t(4) << 10;
constexpr size_t kFirstRecords = 512;

}  // namespace

// A limit below one becomes one: MaxLines 0 gives a list of at most 1 line.
TtsStringList::TtsStringList(int MaxLines) : FMaxLines(std::max(1, MaxLines)) {}
TtsStringList::~TtsStringList() = default;

void TtsStringList::TakeFile(TFileImage File) {
  // Text positions start at the file's size, so a file is taken only while no text is stored and
  // no file bytes are held; otherwise the image passed in is simply dropped.
  if (FUsed == 0 && FFile.Size() == 0) FFile = std::move(File);
}

void TtsStringList::ReserveLines(size_t Lines) {
  const size_t records = std::min(size_t(FCount) + Lines, size_t(FMaxLines));
  if (records * 8 > FRecords.Size()) FRecords.Resize(records * 8);
}

uint64_t* TtsStringList::FileLineRoom(size_t Lines) {
  // FCount never passes FMaxLines, so the difference is not negative; asking for more than is left
  // gives nullptr, and the caller adds lines one at a time instead.
  if (Lines > size_t(FMaxLines - FCount)) return nullptr;
  const size_t records = size_t(FCount) + Lines;
  // The room becomes the larger of the need and double the room, but never more than FMaxLines
  // records: with 1000 records held and 1010 needed, room for 2000.
  if (records * 8 > FRecords.Size())
    FRecords.Resize(std::min(std::max(records * 8, 2 * FRecords.Size()), size_t(FMaxLines) * 8));
  return Record(FCount);
}

void TtsStringList::AddOddFileLine(size_t Offset, size_t Length) {
  // An offset past the file's end adds no line; a length reaching past the end is cut to it.
  if (Offset > FFile.Size()) return;
  AddRecord(Offset, std::min(Length, FFile.Size() - Offset));
}

void TtsStringList::AddRecord(size_t Offset, size_t Length) {
  if (FCount == FMaxLines)
    throw EStringListError("More than " + std::to_string(FMaxLines) + " lines");
  // When full, the room doubles, to at least 512 records and at most FMaxLines records.
  if (size_t(FCount) * 8 == FRecords.Size())
    FRecords.Resize(
        std::min(std::max(2 * FRecords.Size(), kFirstRecords * 8), size_t(FMaxLines) * 8));
  *Record(FCount) = MakeRecord(Offset, std::min(Length, size_t(kMaxLineLength)), 0);
  ++FCount;
}

void TtsStringList::ShrinkToFit() {
  // Less than a page is kept: giving it back could mean copying a small block.
  const auto trim = [](TLargeBlock& block, size_t keep) {
    if (block.Size() - keep >= kFirstTextSize) block.Resize(keep);
  };
  trim(FText, FUsed);
  trim(FRecords, size_t(FCount) * 8);
}

size_t TtsStringList::Store(std::string_view Text) {
  const size_t offset = FFile.Size() + FUsed;
  if (Text.empty()) return offset;
  // A text of this list itself is found again after growing may have moved the texts.
  const uintptr_t at = uintptr_t(Text.data()), base = uintptr_t(FText.Data());
  // The offset of such a text is taken before the resize below, because the resize may move the
  // block that Text.data() points into.
  const bool own = base != 0 && at >= base && at < base + FUsed;
  // Doubling keeps texts added one by one from moving more than a few times.
  if (Text.size() > FText.Size() - FUsed)
    FText.Resize(std::max({FUsed + Text.size(), 2 * FText.Size(), kFirstTextSize}));
  // A worked case: with room for 4096 bytes, 4000 used and 200 more to add, the block is resized
  // to 8192.
  std::memcpy(FText.Data() + FUsed, own ? FText.Data() + (at - base) : Text.data(), Text.size());
  FUsed += Text.size();
  return offset;
}

void TtsStringList::Add(std::string_view Text) {
  Text = Text.substr(0, kMaxLineLength);
  AddRecord(Store(Text), Text.size());
}

const char* TtsStringList::TextAt(uint64_t Record) const {
  const size_t position = size_t(Record >> kPositionShift);
  return position < FFile.Size() ? FFile.Data() + position
                                 : FText.Data() + (position - FFile.Size());
}

void TtsStringList::TrimToValid(uint64_t& Record) const {
  const size_t position = size_t(Record >> kPositionShift), valid = FFile.Valid();
  const size_t length = size_t(Record >> TStringNode::kLengthShift) & 0xFFFF;
  // Only a file line that reaches past the valid bytes changes, and its flag is kept. At position
  // 100 with length 50 and 120 valid bytes, it becomes length 20; at position 130, length 0.
  if (position < FFile.Size() && position + length > valid)
    Record = MakeRecord(position, position < valid ? valid - position : 0, uint8_t(Record));
}

TStringNode TtsStringList::GetNode(int Index) {
  if (Index < 0 || Index >= FCount) return {};
  uint64_t* record = Record(Index);
  // The trim rewrites the stored record, so later reads see the shorter length too.
  if (FFile.Valid() < FFile.Size()) TrimToValid(*record);
  return {record, TextAt(*record)};
}

const TStringNode TtsStringList::GetNode(int Index) const {
  // Shares the non-const path, so it too may rewrite a trimmed record.
  return const_cast<TtsStringList*>(this)->GetNode(Index);
}

void TtsStringList::SetText(int Index, std::string_view Text) {
  if (Index < 0 || Index >= FCount) return;
  uint64_t& record = *Record(Index);
  Text = Text.substr(0, kMaxLineLength);
  const uint8_t flag = uint8_t(record);
  // A text that fits is written over the old one; edits keep a line's length.
  if (Text.size() <= size_t(GetNode(Index).Length())) {
    // memmove, since Text may lie in the list's own bytes and overlap the target; the record keeps
    // the old position with the new length.
    if (!Text.empty()) std::memmove(const_cast<char*>(TextAt(record)), Text.data(), Text.size());
    record = MakeRecord(record >> kPositionShift, Text.size(), flag);
  } else {
    // A longer text is appended and the record points there; the old bytes stay unused.
    record = MakeRecord(Store(Text), Text.size(), flag);
  }
}
