// Painting: the footer with its buttons (held and let go) and readouts, the name column, the
// full redraw, the status readouts, the buffer bar and the print snapshots.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/base/numbers.h"
#include "platform/base/sysutils.h"
#include "programs/common/engineering.h"
#include "programs/logic/logic.h"
#include "programs/logic/logicdraw.h"

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kBarGrey = 0xC0C0C0;

// The sunken frame on the edges of Box, and its inside filled with Color.
void SunkenBox(TCanvas& C, const TRect& Box, TColor Color) {
  DrawSunkenFrame(C, Rect(Box.Left, Box.Top, Box.Right - 1, Box.Bottom - 1));
  C.Brush()->SetColor(Color);
  C.FillRect(Rect(Box.Left + 1, Box.Top + 1, Box.Right - 1, Box.Bottom - 1));
}

// The face of a button as DrawButtonFace leaves it: where the raised or sunken frame goes.
TRect Face(const TRect& R) { return Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1); }

}  // namespace

void TLogic::Paint() {
  TDisplay::Paint();
  FDrawn = Layout();
  Canvas()->SetFont(Font());
  FStatusShown.reset();
  FBufferBarShown.reset();
  if (HasFooter(DisplayTyp())) DrawFooter();
  RefreshDisplay();
}

void TLogic::DrawFooter() {
  TCanvas& c = *Canvas();
  const TFooterLayout& f = FDrawn.Footer;
  const auto& b = f.Buttons;
  for (int i = 0; i < 8; ++i) {
    TRect face = b[i];
    DrawButtonFace(c, face);
    const TRect upper = Rect(face.Left, face.Top, face.Right, (face.Top + face.Bottom) / 2);
    const TRect lower = Rect(face.Left, upper.Bottom, face.Right, face.Bottom);
    switch (i) {
      case 0:
        DrawArrowUp(c, upper, true);
        DrawArrowDown(c, lower, true);
        break;
      case 1:
        DrawArrowUp(c, face, false);
        break;
      case 2:
        DrawArrowDown(c, face, false);
        break;
      case 3: {
        DrawArrowLeft(c, upper, true);
        DrawArrowRight(c, lower, true);
        const int w = b[3].Width(), bh = b[3].Height();
        c.Brush()->SetColor(kRed);
        c.FillRect(Rect(b[3].Left + w / 3, b[3].Top + 4 * bh / 10, b[3].Right - w / 3,
                        b[3].Bottom - 4 * bh / 10));
        break;
      }
      case 4:
        DrawArrowLeft(c, face, false);
        break;
      case 5:
        DrawArrowLeft(c, face, true);
        break;
      case 6:
        DrawArrowRight(c, face, false);
        break;
      case 7:
        DrawArrowRight(c, face, true);
        break;
    }
  }

  for (const TRect& box : f.Boxes) SunkenBox(c, box, FColDisplay);
  SunkenBox(c, f.HexBox, FColDisplay);
  SunkenBox(c, f.BarBox, kBarGrey);

  c.Font()->SetName("Arial");
  c.Font()->SetSize(std::max(f.LetterSize, 1));
  c.Font()->SetStyle({fsBold});
  c.Font()->SetColor(clBlack);
  c.Brush()->SetStyle(bsClear);
  const char* letters[] = {"P", "M", "D"};
  for (int k = 0; k < 3; ++k) c.TextOut(f.Letters[k].X, f.Letters[k].Y, letters[k]);
  c.Brush()->SetStyle(bsSolid);
  c.Font()->SetStyle({});
}

// Drawn on what is left of the button's face: a button drawn later may start on its last
// column (B2 on B1's), and that black line belongs to both.
void TLogic::DrawButton(int Index, bool Held) {
  TCanvas& c = *Canvas();
  const auto& buttons = FDrawn.Footer.Buttons;
  const TRect face = Face(buttons[Index]);
  TRect own = Rect(face.Left, face.Top, face.Right + 1, face.Bottom + 1);
  for (int j = Index + 1; j < 8; ++j) {
    const TRect& later = buttons[j];
    const bool rows_meet = later.Top < own.Bottom && later.Bottom >= own.Top;
    if (rows_meet && later.Left > own.Left && later.Left < own.Right) own.Right = later.Left;
  }
  c.SelectClipRect(own);
  if (Held)
    DrawSunkenFrame(c, face);
  else
    DrawRaisedFrame(c, face);
  c.RemoveClip();
}

double TLogic::RowHeight() const {
  return double(FDrawn.DispHeight) / (FChanLast - FChanFirst + 1);
}

int TLogic::RowBaseline(int K) const {
  const double s = RowHeight();
  return FDrawn.Disp.Top + static_cast<int>(Round((K + 1) * s) - Round(0.1 * s));
}

void TLogic::DrawNameColumn() {
  TCanvas& c = *Canvas();
  const TRect& col = FDrawn.NameColumn;
  // The ticks reach over the gap beside the column onto the display's frame: a redraw with
  // other rows takes the old ones away there too.
  c.Brush()->SetColor(ColBgnd());
  c.FillRect(Rect(col.Left, col.Top, FDrawn.DispFrame.Left, col.Bottom));
  DrawSunkenFrame(c, FDrawn.DispFrame);
  const double s = RowHeight();
  c.Font()->SetName("Arial");
  c.Font()->SetSize(static_cast<int>(std::clamp<int64_t>(Round(0.6 * s), 1, 10)));
  c.Font()->SetStyle({});
  c.Font()->SetColor(clBlack);
  c.Pen()->SetColor(clBlack);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetMode(pmCopy);
  c.Brush()->SetStyle(bsClear);
  const int lift = std::abs(c.Font()->Height()) + static_cast<int>(Round(0.1 * s));
  for (int k = 0; k <= FChanLast - FChanFirst; ++k) {
    const int channel = FChanFirst + k;
    const int y = RowBaseline(k);
    c.MoveTo(FDrawn.Disp.Left, y);
    c.LineTo(FDrawn.Disp.Left - col.Width() / 8, y);
    const std::string& name = FChanNamen.Strings(channel);
    c.TextRect(col, col.Left, y - lift, name.empty() ? "Chan " + IntToStr(channel) : name);
  }
  c.Brush()->SetStyle(bsSolid);
}

void TLogic::RefreshDisplay() {
  if (!Painted()) return;
  SettleView();
  Redraw();
}

void TLogic::Redraw() {
  FRunAnchor = FDispStartPos;
  DrawStatus();
  DrawBufferBar();
  if (FModus == TModus::Diagram && DisplayTyp() != dispOnly) DrawNameColumn();
  FPointerDrawn = -1;
  FMarkerDrawn = -1;
  const TRect& d = FDrawn.Disp;
  if (FModus == TModus::Diagram) {
    DrawDiagram(d);
  } else {
    DrawTextView(d.Top, d.Bottom);  // with the rows of pointer and marker
    FPointerDrawn = FPointerPos;
    FMarkerDrawn = FMarkerPos;
  }
  UpdateMarks();
  if (onRefresh) onRefresh(this);
}

std::string TLogic::TimeText(double Seconds) const {
  if (Seconds > 60) return SecondsToHMS(false, Seconds);
  return FormatEngineering("Sec", true, true, Seconds);
}

void TLogic::DrawStatus() {
  if (!Painted() || !HasFooter(DisplayTyp()) || IsRectEmpty(FDrawn.Footer.HexField)) return;
  struct Readout {
    const TRect& Box;
    std::string Text;
    TColor Color;
  };
  const uint32_t sample = ReadSample(FPointerPos);
  const TStatusInputs inputs{FPointerPos, FMarkerPos, sample,    FLogSize,        FTimeBase,
                             FColPointer, FColMarker, FColCurve, DecimalSeparator};
  const int font_size =
      std::max<int>(1, static_cast<int>(Round(0.5 * FDrawn.Footer.BoxUpper[0].Height())));
  const bool whole = !FStatusShown || FStatusShown->Background != FColDisplay ||
                     FStatusShown->FontSize != font_size;
  // Most steps change none of the numbers shown: nothing to format then.
  if (!whole && FStatusShown->Inputs == inputs) return;
  // Right-aligned a little inside the box, so that no text touches its frame.
  constexpr int kMargin = 3;
  const double pointer = PointerTime(), marker = MarkerTime();
  std::string hex;
  switch (FLogSize) {
    case TLogSize::Size8:
      hex = IntToHex(sample, 2);
      break;
    case TLogSize::Size16:
      hex = IntToHex(sample, 4);
      break;
    case TLogSize::Size32:
      hex = IntToHex(sample, 8).insert(4, " ");
      break;
  }
  const Readout readouts[] = {
      {FDrawn.Footer.BoxUpper[0], IntToStr(FPointerPos) + "cyc", FColPointer},
      {FDrawn.Footer.BoxLower[0], TimeText(pointer), FColPointer},
      {FDrawn.Footer.HexField, hex + " hex", FColPointer},
      {FDrawn.Footer.BoxUpper[1], IntToStr(FMarkerPos) + "cyc", FColMarker},
      {FDrawn.Footer.BoxLower[1], TimeText(marker), FColMarker},
      {FDrawn.Footer.BoxUpper[2], IntToStr(int64_t(FPointerPos) - FMarkerPos) + "cyc", FColCurve},
      {FDrawn.Footer.BoxLower[2], TimeText(pointer - marker), FColCurve},
  };
  static_assert(std::size(readouts) == std::tuple_size_v<decltype(TReadoutsShown::Readouts)>);
  // A step that moves the pointer changes a few digits: each readout is drawn again only when it
  // changes, and only from the left of the wider of its old and new text (right-aligned) on; the
  // rest of its box keeps its background.
  if (whole) FStatusShown = TReadoutsShown{FColDisplay, font_size, {}, {}};
  FStatusShown->Inputs = inputs;
  TCanvas& c = *Canvas();
  bool font_set = false;
  for (size_t i = 0; i < std::size(readouts); ++i) {
    const Readout& r = readouts[i];
    const std::string text = r.Text.substr(0, 20);
    TReadoutShown& shown = FStatusShown->Readouts[i];
    if (!whole && shown.Text == text && shown.Color == r.Color) continue;
    if (!font_set) {
      c.Brush()->SetColor(FColDisplay);
      c.Brush()->SetStyle(bsSolid);
      c.Font()->SetName("Arial");
      c.Font()->SetSize(font_size);
      c.Font()->SetStyle({});
      font_set = true;
    }
    c.Font()->SetColor(r.Color);
    const int width = c.TextWidth(text);
    TRect area = r.Box;
    // A glyph may reach a little past its advance.
    constexpr int kOverhang = 2;
    if (!whole)
      area.Left =
          std::max(area.Left, r.Box.Right - kMargin - std::max(width, shown.Width) - kOverhang);
    c.TextRect(area, r.Box.Right - kMargin - width,
               r.Box.Top + (r.Box.Height() - c.TextHeight(text)) / 2, text);
    shown = {text, r.Color, width};
  }
}

void TLogic::DrawBufferBar() {
  const TRect& bar = FDrawn.Footer.BufferBar;
  if (!Painted() || !HasFooter(DisplayTyp()) || IsRectEmpty(bar)) return;
  const int64_t w = bar.Width();
  int from = static_cast<int>(w * FDispStartPos / FBufferCount);
  int to = static_cast<int>(w * FDispEndPos / FBufferCount);
  // Where both ends fall on one pixel the part is the pixel left of it; at the bar's left edge,
  // the pixel itself: the one further left lies on the bar's frame.
  if (from == to) {
    if (from > 0)
      --from;
    else
      ++to;
  }
  if (FBufferBarShown == std::pair(from, to)) return;
  FBufferBarShown = {from, to};
  TCanvas& c = *Canvas();
  c.Brush()->SetColor(kBarGrey);
  c.FillRect(bar);
  c.Brush()->SetColor(kRed);
  c.FillRect(Rect(bar.Left + from, bar.Top, bar.Left + to, bar.Bottom));
}

TBitmap* TLogic::PrintDisp() {
  FPrint = std::make_unique<TBitmap>();
  const TRect& d = FDrawn.Disp;
  FPrint->SetSize(std::max(d.Width(), 0), std::max(d.Height(), 0));
  FPrint->Canvas()->CopyRect(Rect(0, 0, d.Width(), d.Height()), Canvas(), d);
  return FPrint.get();
}

TBitmap* TLogic::PrintAll() {
  FPrint = std::make_unique<TBitmap>();
  FPrint->SetSize(Width(), Height());
  FPrint->Canvas()->CopyRect(Rect(0, 0, Width(), Height()), Canvas(),
                             Rect(0, 0, Width(), Height()));
  return FPrint.get();
}

void TLogic::ReleasePrint() { FPrint.reset(); }
