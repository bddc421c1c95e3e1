#pragma once
// What the text viewer shows, apart from how it shows it: the lines of a text file, or the first
// bytes of any file as hex lines, each line with a flag byte; the characters and bytes typed over
// them, and the search in them. No window and no canvas: TTextScroller lays the lines out, paints
// them, and keeps the caret and the selection.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/controls/textviewer/content.h"
#include "library/controls/textviewer/textlines.h"

// FindText options.
constexpr uint8_t ftBackwards = 0x02;
constexpr uint8_t ftMatchCase = 0x04;
constexpr uint8_t ftWholeText = 0x08;

// How hex lines are made from the bytes.
struct THexLook {
  tsHexSize Size = hsByte;
  int Offset = 0;  // added to every address shown
  char NonHex = '\x85';
};

class TtsDocument {
 public:
  // Lines made when they are asked for that stay valid (hex lines are made from the bytes).
  static constexpr int kHexLinesKept = 4;

  // The lines of a text file (ReadTextLines). Throws EInOutError; the document is then closed.
  void OpenText(const std::string& FileName);
  // The first BufLen bytes of any file, shown as hex lines once MakeHexLines has laid them out.
  // Throws EInOutError; the document is then closed.
  void OpenHex(const std::string& FileName, int BufLen);
  // The bytes read in hex mode stay readable (GetHexByte) until the next opening.
  void Close();
  bool IsOpen() const { return FOpen; }
  bool HexMode() const { return FHex; }

  // Hex mode: one line per 16 bytes read (at least one) and an empty last line, all flags 0,
  // made with Look.
  void MakeHexLines(const THexLook& Look);

  // Text mode: the file's lines and the empty line after the last; hex mode: the lines of
  // MakeHexLines. 0 while closed.
  int LineCount() const;
  // Empty out of range. A hex line stays valid while fewer than kHexLinesKept other hex lines
  // are asked for.
  std::string_view LineText(int Line) const;
  // 0 out of range; setting one out of range is ignored.
  uint8_t LineFlag(int Line) const;
  void SetLineFlag(int Line, uint8_t Flag);

  // Bytes read in hex mode.
  int ByteCount() const { return FByteCount; }
  // Whether a character or byte was typed over since the document was made.
  bool Changed() const { return FChanged; }
  // The byte a hex column addresses (+ 16 x Line), -1 for none.
  int HexByteIndex(int Col, int Line) const;
  // -1 beyond the bytes.
  int GetHexByte(int Index) const;
  // False (and nothing changes) beyond the bytes.
  bool SetHexByte(int Index, uint8_t B);
  // What the byte at Col of hex line Line becomes when C is typed there: a hex digit replaces the
  // nibble the column shows, any character the byte in the characters' part. -1 where the column
  // shows no byte or C is no hex digit; Index := the byte's index.
  int TypedHexByte(int Line, int Col, char C, int& Index) const;
  // Text mode: the character at Col of Line becomes C; false where the line is shorter.
  bool ReplaceChar(int Line, int Col, char C);

  // The text from Range.Start to Range.End, lines joined by CR LF; columns are clamped to the
  // lines.
  std::string Text(const TtsRange& Range) const;
  // Looks for the first 255 characters of Pattern from At (forwards, or backwards to a match
  // that ends at or before it), or through the whole text with ftWholeText; Found := the match.
  bool Find(const std::string& Pattern, uint8_t Options, TtsPos At, TtsRange& Found) const;

 private:
  void ForgetHexLines() const;
  std::string_view HexLineAt(int Line) const;

  bool FOpen = false;
  bool FHex = false;
  bool FChanged = false;
  std::unique_ptr<TtsStringList> FLines;
  std::vector<uint8_t> FHexBuf;
  std::vector<uint8_t> FHexFlags;
  int FByteCount = 0;
  THexLook FHexLook;
  struct HexLine {
    int Line = -1;
    std::string Text;
  };
  mutable std::array<HexLine, kHexLinesKept> FHexLines;
  mutable int FHexLineNext = 0;
};
