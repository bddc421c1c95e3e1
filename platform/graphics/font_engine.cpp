// Glyphs and metrics from Qt's font engine. A QGuiApplication is needed for fonts; when the
// program has none yet (tests, tools), one is created on first use, headless when there is no
// display. A program that wants a QApplication must create it before its first text call.

#include "platform/graphics/font_engine.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace {

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char name[] = "orvane";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

QChar ToUnicode(unsigned char C) {
  const QString s = QString::fromStdString(Cp1252ToUtf8(std::string(1, char(C))));
  return s.isEmpty() ? QChar(u'?') : s[0];
}

// The faces a font can map to.
enum class Face { Sans, Mono, Serif };

// The name each face is registered under: one that no font of the machine has, so that Qt, our
// engine and the standard controls alike draw with the files below and nothing fontconfig finds.
const char* RegisteredFamily(Face F) {
  switch (F) {
    case Face::Mono:
      return "Orvane Mono";
    case Face::Serif:
      return "Orvane Serif";
    case Face::Sans:
      break;
  }
  return "Orvane Sans";
}

// A name against a plain ASCII name, ignoring case: no letter of the 8-bit code pages beyond ASCII
// folds into ASCII, so folding A to Z is the whole comparison.
bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  const auto lower = [](char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; };
  for (size_t i = 0; i < A.size(); ++i) {
    if (lower(A[i]) != lower(B[i])) return false;
  }
  return true;
}

// A name counts up to its first NUL. The registered names come back from the font dialog.
Face FaceFor(const TFont& Font) {
  const std::string_view n(Font.Name().c_str());
  if (Font.Pitch() == fpFixed || SameName(n, "Courier New") || SameName(n, "Courier") ||
      SameName(n, "Liberation Mono") || SameName(n, RegisteredFamily(Face::Mono))) {
    return Face::Mono;
  }
  if (SameName(n, "Times New Roman") || SameName(n, "Times") || SameName(n, "Liberation Serif") ||
      SameName(n, RegisteredFamily(Face::Serif))) {
    return Face::Serif;
  }
  return Face::Sans;
}

// The files of Debian's DejaVu packages. Drawn without smoothing and fully hinted, they keep a
// blank column between neighbouring digits at the small sizes forms use, where the faces with
// Arial's widths do not: Liberation Sans 2 is hinted automatically and runs zeros together, the
// 1.07 one reaches a following digit with the foot of its one at 10 and 11 pixels. The condensed
// sans has Arial's widths within a pixel or two on a line of digits (DejaVu Sans is a seventh
// wider, and layouts made for Arial overflow), the condensed serif comes nearer Times New Roman
// than the plain one, and DejaVu Sans Mono has Courier New's advance.
constexpr char kFaceFolder[] = "/usr/share/fonts/truetype/dejavu/";

struct FaceFile {
  Face Kind;
  bool Bold;
  bool Italic;
  const char* Name;
  const char* Package;
};

constexpr char kCore[] = "fonts-dejavu-core";
constexpr char kExtra[] = "fonts-dejavu-extra";
constexpr FaceFile kFaceFiles[] = {
    {Face::Sans, false, false, "DejaVuSansCondensed.ttf", kExtra},
    {Face::Sans, true, false, "DejaVuSansCondensed-Bold.ttf", kExtra},
    {Face::Sans, false, true, "DejaVuSansCondensed-Oblique.ttf", kExtra},
    {Face::Sans, true, true, "DejaVuSansCondensed-BoldOblique.ttf", kExtra},
    {Face::Serif, false, false, "DejaVuSerifCondensed.ttf", kExtra},
    {Face::Serif, true, false, "DejaVuSerifCondensed-Bold.ttf", kExtra},
    {Face::Serif, false, true, "DejaVuSerifCondensed-Italic.ttf", kExtra},
    {Face::Serif, true, true, "DejaVuSerifCondensed-BoldItalic.ttf", kExtra},
    {Face::Mono, false, false, "DejaVuSansMono.ttf", kCore},
    {Face::Mono, true, false, "DejaVuSansMono-Bold.ttf", kCore},
    {Face::Mono, false, true, "DejaVuSansMono-Oblique.ttf", kExtra},
    {Face::Mono, true, true, "DejaVuSansMono-BoldOblique.ttf", kExtra},
};

const FaceFile& FileOf(Face F, bool Bold, bool Italic) {
  for (const FaceFile& f : kFaceFiles) {
    if (f.Kind == F && f.Bold == Bold && f.Italic == Italic) return f;
  }
  return kFaceFiles[0];
}

// Big-endian table fields.
int U16(const QByteArray& T, int O) {
  return O + 1 < T.size() ? (uint8_t(T[O]) << 8) | uint8_t(T[O + 1]) : 0;
}
int I16(const QByteArray& T, int O) { return int16_t(U16(T, O)); }

void Put16(QByteArray& T, int O, int V) {
  T[O] = char(V >> 8);
  T[O + 1] = char(V);
}
void Put32(QByteArray& T, int O, uint32_t V) {
  Put16(T, O, int(V >> 16));
  Put16(T, O + 2, int(V & 0xFFFF));
}

// The face with a name table of its own that calls it Family (style Style): a table appended to
// the data, which the table directory then points at. Empty when the data holds no table
// directory with a name table.
QByteArray Renamed(QByteArray Data, const QString& Family, const QString& Style) {
  const int tables = U16(Data, 4);
  int record = -1;
  for (int i = 0; i < tables && 12 + 16 * (i + 1) <= Data.size(); ++i) {
    if (Data.mid(12 + 16 * i, 4) == "name") record = 12 + 16 * i;
  }
  if (record < 0) return {};
  // Family, style, full name and PostScript name, for Windows in Unicode (US English).
  const QString names[][2] = {{QStringLiteral("1"), Family},
                              {QStringLiteral("2"), Style},
                              {QStringLiteral("4"), Family + u' ' + Style},
                              {QStringLiteral("6"), QString(Family + u'-' + Style).remove(u' ')}};
  const int count = int(std::size(names));
  QByteArray table(6 + 12 * count, '\0');
  Put16(table, 2, count);
  Put16(table, 4, 6 + 12 * count);
  QByteArray strings;
  for (int i = 0; i < count; ++i) {
    QByteArray text;
    for (QChar c : names[i][1]) {
      text.append(char(c.unicode() >> 8));
      text.append(char(c.unicode() & 0xFF));
    }
    const int o = 6 + 12 * i;
    Put16(table, o, 3);
    Put16(table, o + 2, 1);
    Put16(table, o + 4, 0x409);
    Put16(table, o + 6, names[i][0].toInt());
    Put16(table, o + 8, int(text.size()));
    Put16(table, o + 10, int(strings.size()));
    strings += text;
  }
  table += strings;
  while (Data.size() % 4 != 0) Data.append('\0');
  Put32(Data, record + 8, uint32_t(Data.size()));
  Put32(Data, record + 12, uint32_t(table.size()));
  return Data + table;
}

// Qt asks fontconfig how to render each face, and a desktop setting that turns on the automatic
// hinter for all fonts would change our glyphs and their widths. A rule after all of the
// machine's and the user's keeps the faces' own hinting for the families registered below.
void KeepOwnHinting() {
  std::string rules =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n";
  for (Face f : {Face::Sans, Face::Serif, Face::Mono}) {
    rules += std::string("<match target=\"font\"><test name=\"family\"><string>") +
             RegisteredFamily(f) +
             "</string></test><edit name=\"autohint\" mode=\"assign\" binding=\"strong\">"
             "<bool>false</bool></edit></match>\n";
  }
  rules += "</fontconfig>\n";
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                 reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue);
}

// Reads and registers every face file once; a file that cannot be read ends the program with a
// message, since no text could be drawn as it should.
void RegisterFaces() {
  static const bool registered = [] {
    const std::string missing = UnreadableFaceFile(kFaceFolder);
    if (!missing.empty()) {
      std::fprintf(stderr, "%s\n", missing.c_str());
      std::fflush(nullptr);
      std::_Exit(EXIT_FAILURE);
    }
    KeepOwnHinting();
    for (const FaceFile& f : kFaceFiles) {
      QFile file(QString::fromStdString(std::string(kFaceFolder) + f.Name));
      if (!file.open(QIODevice::ReadOnly)) continue;  // gone since the check: drawn by a fallback
      const QString style = f.Bold && f.Italic ? QStringLiteral("Bold Italic")
                            : f.Bold           ? QStringLiteral("Bold")
                            : f.Italic         ? QStringLiteral("Italic")
                                               : QStringLiteral("Regular");
      const int id = QFontDatabase::addApplicationFontFromData(
          Renamed(file.readAll(), QString::fromLatin1(RegisteredFamily(f.Kind)), style));
      if (id < 0) {
        std::fprintf(stderr, "Cannot draw text: the font file %s%s is no font Qt can read.\n",
                     kFaceFolder, f.Name);
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
      }
    }
    return true;
  }();
  (void)registered;
}

// Sizes beyond this are drawn at this size (a glyph is rendered on an image of a few em squares).
constexpr int kMaxEm = 1024;

class QtFont final : public RealizedFont {
 public:
  explicit QtFont(const TFont& Font) {
    EnsureGuiApplication();
    RegisterFaces();
    const bool bold = Font.Style().Contains(fsBold);
    const bool italic = Font.Style().Contains(fsItalic);
    const Face face = FaceFor(Font);
    FQfont = QFont(QString::fromLatin1(RegisteredFamily(face)));
    FQfont.setBold(bold);
    FQfont.setItalic(italic);
    FQfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    FQfont.setHintingPreference(QFont::PreferFullHinting);
    FQfont.setKerning(false);

    // The face's Windows ascent and descent decide the cell, as on the original system.
    QFont probe = FQfont;
    probe.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(probe);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    double upm = U16(head, 18);
    double win_ascent = U16(os2, 74), win_descent = U16(os2, 76);
    double avg_width = I16(os2, 2);
    if (upm <= 0 || win_ascent + win_descent <= 0) {
      upm = 100;
      win_ascent = raw.ascent();
      win_descent = raw.descent();
      avg_width = raw.averageCharWidth();
    }
    const int height = Font.Height() == 0 ? 16 : Font.Height();
    int em, ascent, descent;
    if (height < 0) {
      em = std::min(-height, kMaxEm);
      ascent = static_cast<int>(Round(win_ascent * em / upm));
      descent = static_cast<int>(Round(win_descent * em / upm));
    } else {
      const int cell = std::min(height, kMaxEm);
      em = std::max(1, static_cast<int>(Round(cell * upm / (win_ascent + win_descent))));
      ascent = static_cast<int>(Round(cell * win_ascent / (win_ascent + win_descent)));
      descent = cell - ascent;
    }
    em = std::max(em, 1);
    FQfont.setPixelSize(em);
    FFamily = RegisteredFamily(face);
    FFile = std::string(kFaceFolder) + FileOf(face, bold, italic).Name;
    FEm = em;
    const QFontMetrics fm(FQfont);

    TTextMetric& m = FMetric;
    m.tmAscent = ascent;
    m.tmDescent = descent;
    m.tmHeight = ascent + descent;
    m.tmInternalLeading = std::max(0, m.tmHeight - em);
    m.tmAveCharWidth = std::max(1, static_cast<int>(Round(avg_width * em / upm)));
    m.tmMaxCharWidth = fm.maxWidth();
    m.tmWeight = bold ? 700 : 400;
    m.tmItalic = italic;
    m.tmUnderlined = Font.Style().Contains(fsUnderline);
    m.tmStruckOut = Font.Style().Contains(fsStrikeOut);
    m.tmFixedPitch = face == Face::Mono;
    for (int c = 0; c < 256; ++c) FAdvances[c] = fm.horizontalAdvance(ToUnicode(uint8_t(c)));

    FLineThickness = std::max(1, static_cast<int>(Round(em / 14.0)));
    FUnderlineTop = std::min(m.tmHeight - 1, ascent + std::max(1, fm.underlinePos()) - 1);
    FStrikeOutTop = std::max(0, ascent - std::max(1, fm.strikeOutPos()));
  }

 private:
  GlyphMask Render(unsigned char C) const override {
    GlyphMask g;
    const int margin = FMetric.tmHeight / 2 + 2;
    const int w = FAdvances[C] + 2 * margin;
    const int h = FMetric.tmHeight + 2 * margin;
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return g;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      p.setFont(FQfont);
      p.setPen(Qt::black);
      p.drawText(QPointF(margin, margin + FMetric.tmAscent), QString(ToUnicode(C)));
    }
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        if (qAlpha(row[x]) >= 128) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
      }
    }
    if (x1 < 0) return g;
    g.left = x0 - margin;
    g.top = y0 - margin;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    const auto inked = [](const QRgb* Row, int X) { return qAlpha(Row[X]) >= 128; };
    for (int y = y0; y <= y1; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = x0; x <= x1;) {
        if (!inked(row, x)) {
          ++x;
          continue;
        }
        const int from = x;
        while (x <= x1 && inked(row, x)) ++x;
        g.runs.push_back({y - margin, from - margin, x - margin});
      }
    }
    return g;
  }

  QFont FQfont;
};

}  // namespace

std::string UnreadableFaceFile(const std::string& Folder) {
  for (const FaceFile& f : kFaceFiles) {
    const std::string path = Folder + f.Name;
    QFile file(QString::fromStdString(path));
    // A file without a table directory naming its faces (cut short, overwritten) would leave the
    // text to whatever face fontconfig offers for our family names.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 12 ||
        Renamed(file.readAll(), QStringLiteral("Check"), QStringLiteral("Regular")).isEmpty()) {
      return "Cannot draw text: the font file " + path + " is missing, unreadable or no font " +
             "file (the Debian package " + f.Package + " installs it).";
    }
  }
  return {};
}

const RealizedFont& RealizeFont(const TFont& Font) {
  // What decides the realised font, in one number: the face, the style bits and the height.
  const TFontStyles style = Font.Style();
  const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(Font.Height())) |
                       static_cast<uint64_t>(FaceFor(Font)) << 32 |
                       static_cast<uint64_t>(style.Contains(fsBold)) << 34 |
                       static_cast<uint64_t>(style.Contains(fsItalic)) << 35 |
                       static_cast<uint64_t>(style.Contains(fsUnderline)) << 36 |
                       static_cast<uint64_t>(style.Contains(fsStrikeOut)) << 37;
  // Text is mostly drawn and measured again and again with one font: the last one is looked up
  // first. Never destroyed: Qt font objects must not outlive the application object at exit.
  static auto& cache = *new std::map<uint64_t, std::unique_ptr<QtFont>>;
  static uint64_t last_key = 0;
  static const QtFont* last = nullptr;
  if (last && key == last_key) return *last;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, std::make_unique<QtFont>(Font)).first;
  last_key = key;
  last = it->second.get();
  return *last;
}
