// The faces text is drawn with: digits that stay apart at the sizes the programs use, each style
// from its own file whatever else the machine has installed, and a clear word when a file is
// missing.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_engine.h"
#include "tests/tempfolder.h"

namespace {

TFont MakeFont(const std::string& Name, int Em, TFontStyles Style) {
  TFont f;
  f.SetName(Name);
  f.SetHeight(-Em);
  f.SetStyle(Style);
  return f;
}

// The pairs of neighbours in Text whose outlines leave a gap between them at the font's size, and
// that the glyphs as drawn join (no blank column left between their ink).
std::vector<std::string> JoinedPairs(const TFont& Font, const std::string& Text) {
  const RealizedFont& f = RealizeFont(Font);
  // The outlines at a size where the bounds Qt gives are exact, scaled to the font's.
  constexpr double kLarge = 2048;
  const QRawFont outline(QString::fromStdString(f.File()), kLarge, QFont::PreferNoHinting);
  const double scale = f.EmPixels() / kLarge;
  std::vector<std::string> joined;
  for (size_t i = 0; i + 1 < Text.size(); ++i) {
    const unsigned char a = Text[i], b = Text[i + 1];
    const GlyphMask& ga = f.Glyph(a);
    const GlyphMask& gb = f.Glyph(b);
    if (ga.runs.empty() || gb.runs.empty()) continue;
    const int last_a = ga.left + ga.width - 1;
    const int first_b = f.Advance(a) + gb.left;
    // The gap the outlines leave at this size: half a pixel or more shows as a blank column
    // when each glyph is rounded to its nearest pixels.
    const QRectF oa = outline.boundingRect(outline.glyphIndexesForString(QString(QChar(a)))[0]);
    const QRectF ob = outline.boundingRect(outline.glyphIndexesForString(QString(QChar(b)))[0]);
    const double advance =
        outline
            .advancesForGlyphIndexes(outline.glyphIndexesForString(QString(QChar(a))),
                                     QRawFont::UseDesignMetrics)[0]
            .x();
    const bool design_gap = (advance + ob.left() - oa.right()) * scale >= 0.5;
    if (design_gap && first_b - last_a < 2) joined.push_back(Text.substr(i, 2));
  }
  return joined;
}

// Every face, style and size the programs draw digits with (the sizes the forms, Wavorine and
// Pulsaric realise at their first sizes, and the rotated label's whole range). The condensed
// face's own hinting still joins a few pairs, listed: the bar of an f to a neighbouring 0 at some
// sizes, two bold f's at large ones, several digits at 7 pixels (four columns a digit), and the
// bold digits at 8 and 10 pixels, sizes the programs draw bold letters with (the rotated label,
// the time switch's captions). Any other join, or one of these at another size, is a fault.
TEST(FontFaces, DigitsKeepABlankColumnWhereTheFaceLeavesOne) {
  struct Use {
    const char* Name;
    TFontStyles Style;
    int From, To;
  };
  const Use uses[] = {
      {"Arial", {}, 7, 35},        {"MS Sans Serif", {}, 11, 11},
      {"Arial", {fsBold}, 8, 96},  {"Arial", {fsBold, fsItalic}, 31, 31},
      {"Courier New", {}, 11, 25},
  };
  struct Join {
    const char* Name;
    TFontStyles Style;
    std::string Pairs;
    std::vector<int> Ems;
  };
  const Join joins[] = {
      {"Arial", {}, "45 89 00 0f 00", {7}},
      {"Arial", {}, "0f", {9, 11, 13}},
      {"Arial", {}, "f0", {14, 17, 20, 23}},
      {"MS Sans Serif", {}, "0f", {11}},
      {"Arial", {fsBold}, "67 89 $f 00 10 00", {8}},
      {"Arial", {fsBold}, "34 89 $f 00 0f 10 00", {10}},
      {"Arial", {fsBold}, "0f", {13, 15, 18}},
      {"Arial", {fsBold}, "f0", {19, 24, 29, 34}},
      {"Arial", {fsBold}, "ff ff", {57, 59, 60, 62, 64, 65, 67, 69, 70, 72,
                                    74, 75, 77, 79, 80, 82, 83, 84, 85, 87}},
  };
  for (const Use& u : uses) {
    for (int em = u.From; em <= u.To; ++em) {
      const TFont font = MakeFont(u.Name, em, u.Style);
      std::string joined;
      for (const char* text : {"0123456789", "$ff00ff", "100"}) {
        for (const std::string& p : JoinedPairs(font, text))
          joined += (joined.empty() ? "" : " ") + p;
      }
      std::string known;
      for (const Join& j : joins) {
        const bool listed = std::find(j.Ems.begin(), j.Ems.end(), em) != j.Ems.end();
        if (std::string(j.Name) == u.Name && j.Style == u.Style && listed) known = j.Pairs;
      }
      EXPECT_EQ(joined, known) << u.Name << " " << em << " px, bold " << u.Style.Contains(fsBold)
                               << " italic " << u.Style.Contains(fsItalic);
    }
  }
}

// Each face and style comes from its own file, and Qt (which draws the standard controls) finds
// the registered family as that very file.
TEST(FontFaces, EachStyleIsDrawnFromItsOwnFile) {
  const TFontStyles styles[] = {{}, {fsBold}, {fsItalic}, {fsBold, fsItalic}};
  std::vector<std::string> files;
  for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
    for (const TFontStyles& style : styles) {
      const RealizedFont& f = RealizeFont(MakeFont(name, 13, style));
      SCOPED_TRACE(f.File());
      for (const std::string& other : files) EXPECT_NE(f.File(), other);
      files.push_back(f.File());
      QFont q(QString::fromStdString(f.Family()));
      q.setPixelSize(f.EmPixels());
      q.setBold(style.Contains(fsBold));
      q.setItalic(style.Contains(fsItalic));
      const QRawFont drawn = QRawFont::fromFont(q);
      const QRawFont file(QString::fromStdString(f.File()), 13);
      ASSERT_TRUE(file.isValid());
      EXPECT_EQ(drawn.fontTable("head"), file.fontTable("head"));
      // Every character of the code page has its glyph in the face: none is left to a fallback
      // face that depends on the machine.
      for (int c = 0x20; c < 0x100; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;
        const QString text = QString::fromStdString(Cp1252ToUtf8(std::string(1, char(c))));
        EXPECT_TRUE(file.supportsCharacter(text[0])) << c;
      }
    }
  }
}

TEST(FontFaces, AMissingFileIsNamedWithItsPackage) {
  const std::string message = UnreadableFaceFile("/nonexistent/");
  EXPECT_NE(message.find("/nonexistent/DejaVuSansCondensed.ttf"), std::string::npos) << message;
  EXPECT_NE(message.find("fonts-dejavu-extra"), std::string::npos) << message;
  const std::string file = RealizeFont(MakeFont("Arial", 11, {})).File();
  EXPECT_EQ(UnreadableFaceFile(file.substr(0, file.rfind('/') + 1)), "");
}

// A face file that is there but no font (cut short, overwritten) is named as a missing one is.
TEST(FontFaces, AFileThatIsNoFontIsNamed) {
  const std::string real = RealizeFont(MakeFont("Courier New", 11, {})).File();
  const std::string folder = real.substr(0, real.rfind('/') + 1);
  const std::string faces[] = {"DejaVuSansCondensed.ttf",
                               "DejaVuSansCondensed-Bold.ttf",
                               "DejaVuSansCondensed-Oblique.ttf",
                               "DejaVuSansCondensed-BoldOblique.ttf",
                               "DejaVuSerifCondensed.ttf",
                               "DejaVuSerifCondensed-Bold.ttf",
                               "DejaVuSerifCondensed-Italic.ttf",
                               "DejaVuSerifCondensed-BoldItalic.ttf",
                               "DejaVuSansMono.ttf",
                               "DejaVuSansMono-Bold.ttf",
                               "DejaVuSansMono-Oblique.ttf",
                               "DejaVuSansMono-BoldOblique.ttf"};
  for (const std::string& bad :
       {std::string("DejaVuSansCondensed-Bold.ttf"), std::string("DejaVuSansMono.ttf")}) {
    TempFolder dir;
    for (const std::string& face : faces) {
      if (face == bad) {
        dir.Write(face, std::string(4096, '\x5a'));
      } else {
        std::filesystem::create_symlink(folder + face, dir.Path(face));
      }
    }
    const std::string message = UnreadableFaceFile(dir.Path(""));
    EXPECT_NE(message.find(dir.Path(bad)), std::string::npos) << message;
  }
}

// What Qt draws of a line of digits with a family, as the engine asks for it: without smoothing,
// fully hinted.
QImage DrawnByName(const std::string& Family) {
  QFont font(QString::fromStdString(Family));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  QImage image(160, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(2, 15), QStringLiteral("100 0123456789 $ff00ff 9600"));
  return image;
}

// Run with a decoy configuration (ctest's *.WithDecoyFaces.*), the decoy must change what a
// family name gives, or the golden scenes and forms checked beside this would prove nothing:
// same-family and autohint-all change what the face's own family name draws, other-first the face
// that Arial resolves to. Without one, the face's own name draws what the engine registered.
TEST(FontFaces, DecoyIsInEffect) {
  const RealizedFont& f = RealizeFont(MakeFont("Arial", 11, {}));
  const QImage ours = DrawnByName(f.Family());
  const QImage named = DrawnByName("DejaVu Sans Condensed");
  const char* decoy = std::getenv("ORVANE_DECOY");
  if (decoy == nullptr) {
    EXPECT_EQ(named, ours);
  } else if (std::string(decoy) == "other-first") {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
              QStringLiteral("Liberation Serif"));
  } else {
    EXPECT_NE(named, ours) << decoy;
  }
}

}  // namespace
