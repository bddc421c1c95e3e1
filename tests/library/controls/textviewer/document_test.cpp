// The viewer's document on its own: lines, flags, typing over, search and copying of a text file,
// and the hex lines of a file's first bytes; no window is made.
#include "library/controls/textviewer/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "tests/tempfolder.h"

namespace {

std::vector<std::string> Lines(const TtsDocument& doc) {
  std::vector<std::string> out;
  for (int i = 0; i < doc.LineCount(); ++i) out.emplace_back(doc.LineText(i));
  return out;
}

TEST(DocumentTest, TextLinesFlagsAndTypingOver) {
  TempFolder dir;
  TtsDocument doc;
  EXPECT_EQ(doc.LineCount(), 0);
  doc.OpenText(dir.Write("a.txt", "one\n\ttwo\r\nthree"));
  ASSERT_TRUE(doc.IsOpen());
  EXPECT_EQ(Lines(doc), (std::vector<std::string>{"one", "\ttwo", "three", ""}));
  EXPECT_EQ(doc.LineText(-1), "");
  EXPECT_EQ(doc.LineText(4), "");

  doc.SetLineFlag(1, 7);
  doc.SetLineFlag(4, 7);  // out of range: ignored
  EXPECT_EQ(doc.LineFlag(1), 7);
  EXPECT_EQ(doc.LineFlag(4), 0);

  EXPECT_FALSE(doc.Changed());
  EXPECT_FALSE(doc.ReplaceChar(0, 3, 'x'));  // past the line's end
  EXPECT_FALSE(doc.Changed());
  EXPECT_TRUE(doc.ReplaceChar(1, 0, '2'));
  EXPECT_TRUE(doc.Changed());
  EXPECT_EQ(doc.LineText(1), "2two");
  EXPECT_EQ(doc.LineFlag(1), 7);
  EXPECT_EQ(doc.HexByteIndex(kHexFirstCol, 0), -1);  // no bytes in text mode

  doc.Close();
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_EQ(doc.LineCount(), 0);
  EXPECT_EQ(doc.LineText(0), "");

  EXPECT_THROW(doc.OpenText(dir.Path("")), EInOutError);  // a folder
  EXPECT_FALSE(doc.IsOpen());
}

TEST(DocumentTest, FindsForwardsBackwardsWithAndWithoutCase) {
  TempFolder dir;
  TtsDocument doc;
  doc.OpenText(dir.Write("a.txt", "Alpha beta\ngamma ALPHA\nalpha"));
  struct Case {
    const char* name;
    std::string pattern;
    uint8_t options;
    TtsPos at;
    bool found;
    TtsRange range;
  };
  const Case cases[] = {
      {"from the start", "alpha", 0, {0, 0}, true, {{0, 0}, {0, 5}}},
      {"past the first", "alpha", 0, {0, 1}, true, {{1, 6}, {1, 11}}},
      {"with case", "alpha", ftMatchCase, {0, 0}, true, {{2, 0}, {2, 5}}},
      {"backwards, ending at the column", "alpha", ftBackwards, {1, 11}, true, {{1, 6}, {1, 11}}},
      {"backwards, before the column", "alpha", ftBackwards, {1, 10}, true, {{0, 0}, {0, 5}}},
      {"whole text backwards", "ALPHA", ftWholeText | ftBackwards, {0, 0}, true, {{2, 0}, {2, 5}}},
      {"whole text forwards", "beta", ftWholeText, {2, 5}, true, {{0, 6}, {0, 10}}},
      {"over a line break", "beta\r\ngamma", 0, {0, 0}, false, {}},
      {"nowhere", "delta", 0, {0, 0}, false, {}},
      {"empty", "", ftWholeText, {0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    TtsRange range{{-1, -1}, {-1, -1}};
    EXPECT_EQ(doc.Find(c.pattern, c.options, c.at, range), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(range, c.range) << c.name;
    }
  }
}

TEST(DocumentTest, TextOfARangeJoinsLinesByCrLf) {
  TempFolder dir;
  TtsDocument doc;
  doc.OpenText(dir.Write("a.txt", "first\nsecond\nthird"));
  EXPECT_EQ(doc.Text({{0, 2}, {0, 2}}), "");
  EXPECT_EQ(doc.Text({{0, 2}, {0, 4}}), "rs");
  EXPECT_EQ(doc.Text({{0, 3}, {2, 2}}), "st\r\nsecond\r\nth");
  EXPECT_EQ(doc.Text({{1, 50}, {2, 99}}), "\r\nthird");  // columns clamped to the lines
}

// The hex lines are made from the bytes when asked for; a byte typed over shows in its line at
// once, also in a line made before.
TEST(DocumentTest, HexLinesFollowTheBytes) {
  TempFolder dir;
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += char(i + 'A');
  TtsDocument doc;
  doc.OpenHex(dir.Write("a.bin", bytes), 64);
  doc.MakeHexLines({hsByte, 0x100, '.'});
  EXPECT_EQ(doc.ByteCount(), 40);
  ASSERT_EQ(doc.LineCount(), 4);  // three lines of bytes and the empty last one
  EXPECT_EQ(doc.LineText(1),
            HexLineText(std::vector<uint8_t>(bytes.begin(), bytes.end()), 1, 0x100, hsByte, '.'));
  EXPECT_EQ(doc.LineText(1).substr(0, 9), "000110 51");
  EXPECT_EQ(doc.LineText(3), "");
  EXPECT_EQ(doc.GetHexByte(39), 'A' + 39);
  EXPECT_EQ(doc.GetHexByte(50), 0);  // read room the file did not fill
  EXPECT_EQ(doc.GetHexByte(64), -1);
  EXPECT_EQ(doc.HexByteIndex(kHexFirstCol + 3, 1), 17);
  EXPECT_EQ(doc.HexByteIndex(kHexFirstCol, 4), -1);
  EXPECT_FALSE(doc.ReplaceChar(0, 0, 'x'));

  EXPECT_FALSE(doc.SetHexByte(64, 1));
  EXPECT_FALSE(doc.Changed());
  EXPECT_TRUE(doc.SetHexByte(17, 0xAB));
  EXPECT_TRUE(doc.Changed());
  EXPECT_EQ(doc.LineText(1).substr(0, 12), "000110 51 AB");

  doc.SetLineFlag(2, 1);
  doc.MakeHexLines({hsWord, 0, '.'});  // laid out anew: flags go
  EXPECT_EQ(doc.LineFlag(2), 0);
  EXPECT_EQ(doc.LineText(1).substr(0, 12), "000010 51AB ");
}

// A character typed over a hex line: a hex digit over the nibble its column shows, any
// character over the byte in the characters' part; nothing elsewhere.
TEST(DocumentTest, WhatATypedCharacterMakesOfAByte) {
  TempFolder dir;
  TtsDocument doc;
  doc.OpenHex(dir.Write("a.bin", std::string(20, '\x5A')), 64);
  doc.MakeHexLines({hsByte, 0, '.'});
  struct Case {
    const char* name;
    int line, col;
    char c;
    int byte, index;
  };
  const Case cases[] = {
      {"high nibble", 1, kHexFirstCol + 3, 'c', 0xCA, 17},
      {"low nibble", 0, kHexFirstCol + 1, '7', 0x57, 0},
      {"no hex digit", 0, kHexFirstCol, 'g', -1, 0},
      {"characters' part", 0, kHexFirstCol + 48 + 2, 'g', 'g', 2},
      {"the address", 0, 2, '1', -1, -1},
      {"beyond the lines", 3, kHexFirstCol, '1', -1, -1},
  };
  for (const Case& c : cases) {
    int index = -2;
    EXPECT_EQ(doc.TypedHexByte(c.line, c.col, c.c, index), c.byte) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
}

}  // namespace
