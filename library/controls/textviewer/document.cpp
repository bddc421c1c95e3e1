/*
 * Holds the opened file either as text lines or as a byte buffer shown through hex lines, and
 * answers line, flag, byte and search queries for the viewer. An opening first closes, so a failed
 * read leaves the document closed. Hex mode needs MakeHexLines after OpenHex before it has any
 * lines. Hex line texts are built on demand into a four-slot cache, which SetHexByte and
 * MakeHexLines invalidate.
 */
#include "library/controls/textviewer/document.h"

#include <algorithm>
#include <cstdint>

void TtsDocument::OpenText(const std::string& FileName) {
  Close();
  FHex = false;
  FLines = ReadTextLines(FileName);
  FOpen = true;
}

void TtsDocument::OpenHex(const std::string& FileName, int BufLen) {
  Close();
  FHex = true;
  // Sized anew for every opening, so a changed length always gets a buffer of its size.
  FHexBuf.assign(size_t(BufLen), 0);
  FByteCount = ReadFileStart(FileName, FHexBuf);
  FOpen = true;
}

void TtsDocument::Close() {
  FOpen = false;
  FByteCount = 0;
  FLines.reset();
  FHexFlags = {};
  ForgetHexLines();
}

// The hex view keeps no line texts: a line takes more than four times the bytes it shows. Its
// lines are made from the bytes when they are asked for, and the last few are kept.
void TtsDocument::MakeHexLines(const THexLook& Look) {
  if (!FOpen || !FHex) return;
  FHexLook = Look;
  ForgetHexLines();
  int n = 0;
  // One line per 16 bytes rounded up, at least one: 0 or 16 bytes give 1 line, 17 give 2.
  do ++n;
  while (int64_t(n) * 16 < FByteCount);
  // The last line stays empty.
  FHexFlags.assign(size_t(n) + 1, 0);
}

int TtsDocument::LineCount() const {
  if (!FOpen) return 0;
  return FHex ? int(FHexFlags.size()) : FLines->Count();
}

std::string_view TtsDocument::LineText(int Line) const {
  if (Line < 0 || Line >= LineCount()) return {};
  if (FHex) return HexLineAt(Line);
  return FLines->GetNode(Line).Text();
}

uint8_t TtsDocument::LineFlag(int Line) const {
  if (Line < 0 || Line >= LineCount()) return 0;
  if (FHex) return FHexFlags[size_t(Line)];
  return FLines->GetNode(Line).Flag();
}

void TtsDocument::SetLineFlag(int Line, uint8_t Flag) {
  if (Line < 0 || Line >= LineCount()) return;
  if (FHex)
    FHexFlags[size_t(Line)] = Flag;
  else
    FLines->GetNode(Line).SetFlag(Flag);
}

std::string_view TtsDocument::HexLineAt(int Line) const {
  // The final empty line, and anything past it, yields an empty view.
  if (Line >= LineCount() - 1) return {};
  for (const HexLine& kept : FHexLines)
    if (kept.Line == Line) return kept.Text;
  // A miss overwrites the slot after the last one filled, so slots are reused in turn and a
  // returned view lasts until that slot comes round again.
  HexLine& made = FHexLines[size_t(FHexLineNext)];
  FHexLineNext = (FHexLineNext + 1) % kHexLinesKept;
  made.Text = HexLineText(FHexBuf, Line, FHexLook.Offset, FHexLook.Size, FHexLook.NonHex);
  made.Line = Line;
  return made.Text;
}

void TtsDocument::ForgetHexLines() const {
  for (HexLine& kept : FHexLines) kept.Line = -1;
}

int TtsDocument::HexByteIndex(int Col, int Line) const {
  if (!FHex || Line < 0 || Line >= LineCount()) return -1;
  const int byte = HexByteInLine(Col, FHexLook.Size);
  return byte < 0 ? -1 : byte + 16 * Line;
}

int TtsDocument::GetHexByte(int Index) const {
  // Bytes past those read but inside the buffer read as the zeros OpenHex filled in.
  if (Index < 0 || size_t(Index) >= FHexBuf.size()) return -1;
  return FHexBuf[size_t(Index)];
}

bool TtsDocument::SetHexByte(int Index, uint8_t B) {
  if (Index < 0 || size_t(Index) >= FHexBuf.size()) return false;
  FHexBuf[size_t(Index)] = B;
  FChanged = true;
  for (HexLine& kept : FHexLines)
    if (kept.Line == Index / 16) kept.Line = -1;
  return true;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

int TtsDocument::TypedHexByte(int Line, int Col, char C, int& Index) const {
  // Index is set even when the result is -1.
  Index = HexByteIndex(Col, Line);
  const int b = GetHexByte(Index), digit = HexDigit(C);
  if (b < 0) return -1;
  THexCharKind kind = hkNone;
  HexByteInLine(Col, FHexLook.Size, &kind);
  switch (kind) {
    case hkHighNibble:
      // Byte 0x3A becomes 0xFA when F is typed on its high digit, and 0x35 when 5 is typed on its
      // low one.
      return digit < 0 ? -1 : (b & 0x0F) | (digit << 4);
    case hkLowNibble:
      return digit < 0 ? -1 : (b & 0xF0) | digit;
    case hkAscii:
      return uint8_t(C);
    case hkNone:
      break;
  }
  return -1;
}

bool TtsDocument::ReplaceChar(int Line, int Col, char C) {
  const std::string_view text = LineText(Line);
  if (FHex || Col < 0 || Col >= int(text.size())) return false;
  std::string line(text);
  line[size_t(Col)] = C;
  // The line is copied, changed and stored back whole.
  FLines->SetText(Line, line);
  FChanged = true;
  return true;
}

std::string TtsDocument::Text(const TtsRange& Range) const {
  std::string out;
  if (Range.Empty()) return out;
  const auto part = [&](int line, int from, int to) {
    const std::string_view s = LineText(line);
    from = std::clamp(from, 0, int(s.size()));
    to = std::clamp(to, from, int(s.size()));
    out.append(s.substr(size_t(from), size_t(to - from)));
  };
  for (int line = Range.Start.Line; line < Range.End.Line; ++line) {
    part(line, line == Range.Start.Line ? Range.Start.Col : 0, INT32_MAX);
    out += "\r\n";
  }
  part(Range.End.Line, Range.Start.Line == Range.End.Line ? Range.Start.Col : 0, Range.End.Col);
  return out;
}

bool TtsDocument::Find(const std::string& Pattern, uint8_t Options, TtsPos At,
                       TtsRange& Found) const {
  std::string pattern = Pattern.substr(0, 255);
  const int count = LineCount();
  if (pattern.empty() || count <= 0) return false;
  const bool backwards = Options & ftBackwards;
  const bool match_case = Options & ftMatchCase;
  if (Options & ftWholeText)
    At = backwards ? TtsPos{count - 1, int(LineText(count - 1).size())} : TtsPos{0, 0};
  if (!match_case)
    for (char& c : pattern) c = char(AnsiUpperByte(uint8_t(c)));
  TBMTable table;
  BMSkipTable(pattern, table);
  const int m = int(pattern.size());
  const auto search = [&](const char* text, int len, int& pos) {
    return match_case ? BMSearch(text, len, table, pattern, pos)
                      : BMSearchNoCase(text, len, table, pattern, pos);
  };

  if (!backwards) {
    for (int line = At.Line, col = At.Col; line < count; ++line, col = 0) {
      const std::string_view s = LineText(line);
      col = std::clamp(col, 0, int(s.size()));
      int pos;
      // A match must fit within one line, so matches never span a line break.
      if (int(s.size()) - col >= m && search(s.data() + col, int(s.size()) - col, pos)) {
        Found = {{line, col + pos}, {line, col + pos + m}};
        return true;
      }
    }
  } else {
    for (int line = At.Line, col = At.Col; line >= 0; --line, col = INT32_MAX) {
      const std::string_view s = LineText(line);
      col = std::clamp(col, 0, int(s.size()));
      // hit is the last match start found; each search restarts one byte after the previous hit,
      // so overlaps count: "aaa" searched for "aa" up to column 3 finds 0, then 1, and reports 1.
      int hit = -1, pos;
      // The last occurrence that ends at or before the column.
      for (int from = 0; col - from >= m && search(s.data() + from, col - from, pos);
           from += pos + 1)
        hit = from + pos;
      if (hit >= 0) {
        Found = {{line, hit}, {line, hit + m}};
        return true;
      }
    }
  }
  return false;
}
