#pragma once
// Internal: fonts realised from Qt's font engine at 96 dpi, without anti-aliasing, as byte-indexed
// advance tables and glyph masks kept as runs of ink. Only the implementation file sees Qt.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/font.h"

// A horizontal run of ink: row y from the top of the cell, columns [x0, x1) from the pen position.
struct GlyphRun {
  int y;
  int x0;
  int x1;
};

struct GlyphMask {
  // The box of the ink, from the pen position and the top of the cell; 0 x 0 without ink.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The ink, row by row from the top, each row's runs from the left, apart from one another.
  std::vector<GlyphRun> runs;
};

class RealizedFont {
 public:
  virtual ~RealizedFont() = default;
  const TTextMetric& Metric() const { return FMetric; }
  int Advance(unsigned char c) const { return FAdvances[c]; }
  // Rendered on first use and kept.
  const GlyphMask& Glyph(unsigned char C) const {
    if (!FReady[C]) {
      FGlyphs[C] = Render(C);
      FReady[C] = true;
    }
    return FGlyphs[C];
  }
  // Rows of the underline and strike-out bars, from the top of the cell.
  int UnderlineTop() const { return FUnderlineTop; }
  int StrikeOutTop() const { return FStrikeOutTop; }
  int LineThickness() const { return FLineThickness; }
  // The family the face is registered under (see QtFont), the file it is drawn from and its em
  // size in pixels.
  const std::string& Family() const { return FFamily; }
  const std::string& File() const { return FFile; }
  int EmPixels() const { return FEm; }

 protected:
  virtual GlyphMask Render(unsigned char C) const = 0;
  TTextMetric FMetric;
  std::array<int, 256> FAdvances{};
  int FUnderlineTop = 0;
  int FStrikeOutTop = 0;
  int FLineThickness = 1;
  std::string FFamily;
  std::string FFile;
  int FEm = 1;

 private:
  mutable std::array<GlyphMask, 256> FGlyphs;
  mutable std::array<bool, 256> FReady{};
};

// The realised form of the font (cached; valid for the life of the process). The faces are read
// from their files on first use: a program without them ends with a message.
const RealizedFont& RealizeFont(const TFont& font);

// A message naming the first face file that Folder (ending in '/') lacks or cannot be read, and
// the package that installs it; empty when every one can be read.
std::string UnreadableFaceFile(const std::string& Folder);
