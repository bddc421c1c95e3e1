/*
 * Free functions that lay out hex-dump lines. Each line shows 16 bytes: a six-digit address, the
 * hex digits grouped by byte, word or long with a blank after each group, and then 16 ASCII cells.
 * HexByteInLine and IsHexGroupBlank map a screen column back onto this layout. Layout supplies the
 * group sizes that all four functions share.
 */
#include "library/controls/textviewer/content.h"
#include "platform/base/sysutils.h"

namespace {

struct HexLayout {
  int bytes_per_group;
  int group_cols;  // hex digits and the blank after them
  int digit_cols;  // width of the whole hex area
};

HexLayout Layout(tsHexSize Size) {
  switch (Size) {
    case hsWord:
      // digit_cols is 32 digits plus one blank per group: word 32+8=40, long 32+4=36, byte
      // 32+16=48.
      return {2, 5, 40};
    case hsLong:
      return {4, 9, 36};
    case hsByte:
    default:
      return {1, 3, 48};
  }
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::string HexLineText(const std::vector<uint8_t>& Buffer, int n, int Offset, tsHexSize Size,
                        char NonHex) {
  const HexLayout layout = Layout(Size);
  uint8_t bytes[16];
  for (int k = 0; k < 16; ++k) {
    const size_t index = size_t(n) * 16 + size_t(k);
    // Cells past the end of the buffer show as zero bytes.
    bytes[k] = index < Buffer.size() ? Buffer[index] : 0;
  }
  // The address is the line number times 16, plus Offset.
  std::string line = IntToHex(int64_t(n) * 16 + Offset, 6) + ' ';
  line.reserve(size_t(kHexFirstCol + layout.digit_cols + 16));
  for (int k = 0; k < 16; ++k) {
    line.push_back(kHexDigits[bytes[k] >> 4]);
    line.push_back(kHexDigits[bytes[k] & 15]);
    if ((k + 1) % layout.bytes_per_group == 0) line.push_back(' ');
  }
  // Codes from 32 to 127 show as themselves; any other byte shows as NonHex.
  for (uint8_t b : bytes) line.push_back(b >= 32 && b <= 127 ? char(b) : NonHex);
  return line;
}

std::string HexHeaderText(tsHexSize Size) {
  const HexLayout layout = Layout(Size);
  std::string header = "adress ";
  for (int i = 0; i < 16; i += layout.bytes_per_group)
    header += IntToHex(i, 2) + std::string(size_t(layout.group_cols - 2), ' ');
  return header + "ascii";
}

int HexByteInLine(int Col, tsHexSize Size, THexCharKind* Kind) {
  const HexLayout layout = Layout(Size);
  THexCharKind kind = hkNone;
  int byte = -1;
  const int c = Col - kHexFirstCol;
  if (c >= 0 && c < layout.digit_cols) {
    // Removes the group blanks before counting digits. Word layout, c=6: d=6-1=5, so byte 2, low
    // nibble. A group's blank (c=4) yields d=4, which is byte 2's high nibble.
    const int d = c - c / layout.group_cols;
    byte = d / 2;
    kind = d % 2 ? hkLowNibble : hkHighNibble;
  } else if (c >= layout.digit_cols && c < layout.digit_cols + 16) {
    // The ASCII cells follow the hex area directly, one per byte.
    byte = c - layout.digit_cols;
    kind = hkAscii;
  }
  if (Kind) *Kind = kind;
  return byte;
}

bool IsHexGroupBlank(int Col, tsHexSize Size) {
  if (Col < kHexFirstCol) return false;
  const HexLayout layout = Layout(Size);
  const int c = Col - kHexFirstCol;
  // The blank is the last column of each group.
  return c < layout.digit_cols && c % layout.group_cols == layout.group_cols - 1;
}
