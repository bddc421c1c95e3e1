// The text view: one row per sample with its number, hexadecimal, binary and character text;
// a step of one sample moves the rows and draws the one that came in.
#include <algorithm>
#include <array>

#include "platform/base/sysutils.h"
#include "platform/graphics/canvas_state.h"
#include "programs/logic/logic.h"
#include "programs/logic/logicdraw.h"

namespace {

// Eight binary digits per group, groups apart by one blank.
std::string Grouped(const std::string& Bits) {
  std::string out;
  for (size_t i = 0; i < Bits.size(); i += 8) {
    if (i > 0) out += ' ';
    out += Bits.substr(i, 8);
  }
  return out;
}

// How far a row's text reaches above and below the row's top: the text is higher than a row,
// and accents reach above it.
constexpr int kReachAbove = TLogic::kRowHeight;
constexpr int kReachBelow = 2 * TLogic::kRowHeight;

}  // namespace

void TLogic::TextRowTexts(int32_t Sample, std::string& A, std::string& B, std::string& C) const {
  const uint32_t v = ReadSample(Sample);
  int bytes = 4;
  std::string hex, bin;
  switch (FLogSize) {
    case TLogSize::Size8:
      bytes = 1;
      hex = IntToHex(v, 2);
      bin = ByteToBin(uint8_t(v));
      break;
    case TLogSize::Size16:
      bytes = 2;
      hex = IntToHex(v, 4);
      bin = WordToBin(uint16_t(v));
      break;
    case TLogSize::Size32:
      hex = IntToHex(v, 8);
      bin = LongToBin(v);
      break;
  }
  A = " " + IntToHex(Sample, 4) + ": " + " hex: " + hex;
  B = "  bin: " + Grouped(bin);
  C = "  '";
  for (int k = bytes - 1; k >= 0; --k) C += char((v >> (8 * k)) & 0xFF);
  C += "'";
}

void TLogic::DrawTextView(int Top, int Bottom) {
  TCanvas& c = *Canvas();
  const TRect& d = FDrawn.Disp;
  const TRect area = Rect(d.Left, std::max(Top, d.Top), d.Right, std::min(Bottom, d.Bottom));
  if (IsRectEmpty(area)) return;
  const TCanvasSaver keep(c, cpClip);
  c.IntersectClipRect(area);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(FColTextDisp);
  c.FillRect(area);
  // The rows of marker and pointer (the pointer's colour where both are) are marked behind
  // their texts as high as a row: the text is higher, and a background as high as the text
  // would hide the accents and dots of the row below.
  const int32_t last = std::min(FDispStartPos + FDrawn.TextRows, FBufferCount - 1);
  const auto mark = [&](bool Enabled, int32_t Sample, TColor Color) {
    if (!Enabled || Sample < FDispStartPos || Sample > last) return;
    const int y = d.Top + kRowHeight * (Sample - FDispStartPos);
    std::string a, b, t;
    const int width = LayOutTextRow(Sample, a, b, t);
    c.Brush()->SetColor(Color);
    c.FillRect(Rect(d.Left, y, d.Left + width, y + kRowHeight));
  };
  mark(FMarkerEnable, FMarkerPos, FColMarker);
  mark(FPointerEnable, FPointerPos, FColPointer);
  for (int32_t j = FDispStartPos; j <= last; ++j) {
    const int y = d.Top + kRowHeight * (j - FDispStartPos);
    if (y - kReachAbove < area.Bottom && y + kReachBelow > area.Top) DrawTextRow(j);
  }
  c.Brush()->SetStyle(bsSolid);
  c.Font()->SetName("Arial");
}

void TLogic::RedrawTextRow(int32_t Sample) {
  const int y = FDrawn.Disp.Top + kRowHeight * (Sample - FDispStartPos);
  DrawTextView(y - kReachAbove, y + kReachBelow);
}

int TLogic::LayOutTextRow(int32_t Sample, std::string& A, std::string& B, std::string& C) {
  TCanvas& c = *Canvas();
  c.Font()->SetName("Courier New");
  c.Font()->SetSize(10);
  c.Font()->SetStyle({});
  TextRowTexts(Sample, A, B, C);
  const int wa = c.TextWidth(A), wb = c.TextWidth(B);
  if (wa + wb + c.TextWidth("        ") > FDrawn.DispWidth) C.clear();
  return wa + wb + (C.empty() ? 0 : c.TextWidth(C));
}

// Over the row's background, clipped by the caller.
void TLogic::DrawTextRow(int32_t Sample) {
  TCanvas& c = *Canvas();
  const TRect& d = FDrawn.Disp;
  const int y = d.Top + kRowHeight * (Sample - FDispStartPos);
  if (Sample == FTriggerPos) {
    c.Pen()->SetColor(FColTrigger);
    c.Pen()->SetMode(pmCopy);
    c.Pen()->SetStyle(psSolid);
    c.Pen()->SetWidth(1);
    c.Brush()->SetColor(FColTrigger);
    c.Brush()->SetStyle(bsSolid);
    const std::array<TPoint, 3> corners{Point(d.Left, y), Point(d.Left, y + 14),
                                        Point(d.Left + 9, y + 6)};
    c.Polygon(corners);
  }
  std::string a, b, t;
  LayOutTextRow(Sample, a, b, t);
  c.Font()->SetColor(FColText);
  c.Brush()->SetStyle(bsClear);
  const int wa = c.TextWidth(a), wb = c.TextWidth(b);
  c.TextOut(d.Left, y, a);
  c.TextOut(d.Left + wa, y, b);
  if (!t.empty()) c.TextOut(d.Left + wa + wb, y, t);
}

void TLogic::ShiftText(bool Down) {
  TCanvas& c = *Canvas();
  const TRect& d = FDrawn.Disp;
  const int h = kRowHeight * FDrawn.TextRows;
  const int from = Down ? d.Top : d.Top + kRowHeight;
  if (h > 0) c.MoveRect(Rect(d.Left, from, d.Right, from + h), 0, Down ? kRowHeight : -kRowHeight);
  // What the moved rows cannot give: the row that came in, and where a row that left, or one
  // cut at the display's edge before, reached.
  DrawTextView(d.Top, d.Top + kReachBelow);
  DrawTextView(d.Top + h - kReachAbove, d.Bottom);
}
