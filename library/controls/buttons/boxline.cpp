/*
 * Implements the line of eight boxes. TBoxLine owns the boxes, places them in LayoutBoxes at every
 * Paint and draws their bevelled faces; each box then draws its content and captions into the
 * rectangle that remains. A box's Status and Enabled setters copy the value into the box's bit of
 * FBoxStatByte or FBoxEnaByte and redraw that box alone, while the line's byte setters pass each
 * bit back through those same setters. Box drawing waits for the first Paint, because only Paint
 * sets FPainted and the rectangles, and clicks are matched against the rectangles of the last
 * Paint.
 */
#include "library/controls/buttons/boxline.h"

#include <algorithm>

#include "library/foundation/store.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

namespace {

// Sets or clears the bits of Mask and keeps the others: Byte 0x05 with Mask 0x02 and On gives
// 0x07, and with Mask 0x04 and Off gives 0x01.
void SetBit(uint8_t& Byte, uint8_t Mask, bool On) {
  Byte = On ? uint8_t(Byte | Mask) : uint8_t(Byte & ~Mask);
}

// One point smaller, whichever way the size is given (a negative size is a cell height).
int SmallerSize(int Size) { return Size < 0 ? Size + 1 : Size - 1; }

// Positive width and height; DrawCaptions skips a cell or area whose sides crossed, as when the
// control is too narrow for the long caption.
bool HasRoom(const TRect& R) { return R.Right > R.Left && R.Bottom > R.Top; }

}  // namespace

// --- TBoxLBox ---

TBoxLBox::TBoxLBox(TBoxLine* Owner, int Index)
    : FLine(Owner),
      FGlyph{std::make_unique<TBitmap>(), std::make_unique<TBitmap>()},
      FDisabled{std::make_unique<TBitmap>(), std::make_unique<TBitmap>()},
      FMask(uint8_t(1u << Index)) {}

TBoxLBox::~TBoxLBox() = default;

// The setters act only on a changed value, so only changed properties touch the line's masks or
// redraw; the glyphs are always copied and their disabled forms rebuilt. Copying a box onto itself
// is skipped.
void TBoxLBox::Assign(const TBoxLBox& Source) {
  if (&Source == this) return;
  SetStatus(Source.FStatus);
  SetEnabled(Source.FEnabled);
  SetCharOn(Source.FCharOn);
  SetCharOff(Source.FCharOff);
  SetCaptShort(Source.FCaptShort);
  SetCaptLong(Source.FCaptLong);
  SetNumGlyphs(Source.FNumGlyphs);
  SetGlyphOn(Source.FGlyph[1].get());
  SetGlyphOff(Source.FGlyph[0].get());
  SetVisible(Source.FVisible);
}

// Acts only when StoreChanged reports a change; the box's bit in the line's status byte follows
// before the box is redrawn.
void TBoxLBox::SetStatus(bool Value) {
  if (!StoreChanged(FStatus, Value)) return;
  SetBit(FLine->FBoxStatByte, FMask, Value);
  Draw();
}

void TBoxLBox::SetEnabled(bool Value) {
  if (!StoreChanged(FEnabled, Value)) return;
  SetBit(FLine->FBoxEnaByte, FMask, Value);
  Draw();
}

// Draw returns for an invisible box and would leave its old face, so the whole line is repainted,
// and Paint then draws no face for it.
void TBoxLBox::SetVisible(bool Value) {
  if (StoreChanged(FVisible, Value)) FLine->Invalidate();
}

void TBoxLBox::SetCharOn(char Value) {
  if (StoreChanged(FCharOn, Value)) Draw();
}

void TBoxLBox::SetCharOff(char Value) {
  if (StoreChanged(FCharOff, Value)) Draw();
}

void TBoxLBox::SetCaptShort(char Value) {
  if (StoreChanged(FCaptShort, Value)) DrawCaptions();
}

void TBoxLBox::SetCaptLong(const std::string& Value) {
  if (StoreChanged(FCaptLong, Value)) DrawCaptions();
}

// Clamped before the comparison: 0 or less becomes 1, and 3 or more becomes 2.
void TBoxLBox::SetNumGlyphs(int Value) {
  if (StoreChanged(FNumGlyphs, std::clamp(Value, 1, 2))) Draw();
}

void TBoxLBox::SetGlyphOn(const TBitmap* Value) { SetGlyph(1, Value); }
void TBoxLBox::SetGlyphOff(const TBitmap* Value) { SetGlyph(0, Value); }

void TBoxLBox::SetGlyph(int State, const TBitmap* Value) {
  FGlyph[State]->Assign(Value);
  // The system colours of the embossed form do not change while the program runs, so the form
  // is built here once rather than at every paint.
  CreateDisabledGlyph(FGlyph[State].get(), FDisabled[State].get());
  Draw();
}

// Picks one of three looks: the state's glyph drawn whole when NumGlyphs is 1, one half of it when
// NumGlyphs is 2, or else the state's character on the box colour. Brush and font are restored on
// return.
void TBoxLBox::Draw() {
  const TBoxLine& line = *FLine;
  if (!line.FPainted || !FVisible) return;
  TCanvas& c = *line.Canvas();
  TCanvasSaver keep(c, cpBrush | cpFont);
  c.Brush()->SetStyle(bsSolid);
  const TBitmap* glyph = FGlyph[FStatus].get();
  if (!glyph->Empty()) {
    if (FNumGlyphs == 1) {
      c.StretchDraw(FRect, FEnabled ? glyph : FDisabled[FStatus].get());
      return;
    }
    // A 32-pixel glyph gives columns 0..16 for the enabled picture and 16..32 for the disabled
    // one; an odd width drops its last column.
    const int half = glyph->Width() / 2;
    const TRect source =
        FEnabled ? Rect(0, 0, half, glyph->Height()) : Rect(half, 0, 2 * half, glyph->Height());
    c.Brush()->SetColor(FEnabled ? line.FColorEnable : line.FColorDisable);
    c.FillRect(FRect);
    // Olive in the glyph stands for the background, so the box colour is laid down first.
    c.BrushCopy(FRect, glyph, source, clOlive);
    return;
  }
  // A disabled box takes the disabled colours whatever its Status; an enabled one takes the on or
  // the enabled colours by Status.
  TColor back = line.FColorDisable, ink = line.FColorFontDis;
  if (FEnabled) {
    back = FStatus ? line.FColorOn : line.FColorEnable;
    ink = FStatus ? line.FColorFontOn : line.FColorFontEna;
  }
  c.Brush()->SetColor(back);
  line.SetBoxFont(c);
  c.Font()->SetColor(ink);
  // The character starts 2 pixels in and 2 up, in a font as high as the box less 2 (SetBoxFont).
  c.TextRect(FRect, FRect.Left + 2, FRect.Top - 2, std::string(1, FStatus ? FCharOn : FCharOff));
}

// The short caption goes into a box-sized cell on one side of the box, and the long one into the
// area on the other side, which reaches the control's edge less the gap. Vertical, captions on the
// right, BoxWidth 15 and BoxSpace 4: a box rectangle at x 19..34 gets the cell 0..15 and the area
// 38..Width-4.
void TBoxLBox::DrawCaptions() {
  const TBoxLine& line = *FLine;
  if (!line.FPainted || !FVisible) return;
  const int b = line.FBoxWidth, s = line.FBoxSpace;
  const TRect& box = FRect;
  TRect cell = box, area = box;
  if (line.FOrientation == orVertical) {
    if (!line.FCaptLeft) {
      cell.Right = box.Left - s;
      cell.Left = cell.Right - b;
      area.Left = box.Right + s;
      area.Right = line.Width() - s;
    } else {
      cell.Left = box.Right + s;
      cell.Right = cell.Left + b;
      area.Left = s;
      area.Right = box.Left - s;
    }
  } else if (!line.FCaptLeft) {
    cell.Top = box.Bottom + s;
    cell.Bottom = cell.Top + b;
    area.Top = s;
    area.Bottom = box.Top - s;
  } else {
    cell.Bottom = box.Top - s;
    cell.Top = cell.Bottom - b;
    area.Top = box.Bottom + s;
    area.Bottom = line.Height() - s;
  }
  TCanvas& c = *line.Canvas();
  TCanvasSaver keep(c, cpBrush | cpFont);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clSilver);
  line.SetBoxFont(c);
  c.Font()->SetColor(clBlack);
  if (HasRoom(cell)) c.TextRect(cell, cell.Left + 2, cell.Top - 2, std::string(1, FCaptShort));
  if (!HasRoom(area)) return;
  if (line.FOrientation == orVertical) {
    // Vertical long captions are one point smaller; on the left side they are right-aligned, so
    // they end next to the box.
    c.Font()->SetSize(SmallerSize(c.Font()->Size()));
    const int x = line.FCaptLeft ? area.Right - c.TextWidth(FCaptLong) : area.Left;
    c.TextRect(area, x, area.Top - 2, FCaptLong);
  } else {
    // Horizontal long captions use the rotated font and run upward from y. Below the box the start
    // is moved down by the text's width, so the text ends at the area's top; above the box it
    // starts at the area's bottom.
    c.SetFont(line.FRotatedFont.get());
    const int y = line.FCaptLeft ? area.Top + c.TextWidth(FCaptLong) : area.Bottom;
    c.TextRect(area, area.Left - 2, y, FCaptLong);
  }
}

// --- TBoxLine ---

TBoxLine::TBoxLine(TComponent* AOwner)
    : TCustomControl(AOwner), FRotatedFont(std::make_unique<TFont>()) {
  // A vertical line of 85 by 160 pixels; SetOrientation swaps the sides.
  SetBounds(Left(), Top(), 85, 160);
  SetColor(clSilver);
  Font()->SetName("Arial");
  Font()->SetSize(9);
  // The horizontal long captions use this copy of the control's font, taken here and then set to
  // black and rotated.
  FRotatedFont->Assign(*Font());
  FRotatedFont->SetColor(clBlack);
  FRotatedFont->SetOrientation(900);
  // Each box takes its mask bit from its index: box 3 has 0x08.
  for (int i = 0; i < TBoxLBox::kCount; ++i) FBoxes[i] = std::make_unique<TBoxLBox>(this, i);
}

TBoxLine::~TBoxLine() = default;

// Indices outside 0..7 give nullptr, which SetBox treats as no change.
TBoxLBox* TBoxLine::Box(int Index) const {
  return Index >= 0 && Index < TBoxLBox::kCount ? FBoxes[Index].get() : nullptr;
}

void TBoxLine::SetBox(int Index, const TBoxLBox* Value) {
  TBoxLBox* box = Box(Index);
  if (box != nullptr && Value != nullptr) box->Assign(*Value);
}

void TBoxLine::SetOrderUp(bool Value) { StoreAndRepaint(FOrderUp, Value); }
void TBoxLine::SetCaptLeft(bool Value) { StoreAndRepaint(FCaptLeft, Value); }
void TBoxLine::SetColorEnable(TColor Value) { StoreAndRepaint(FColorEnable, Value); }
void TBoxLine::SetColorOn(TColor Value) { StoreAndRepaint(FColorOn, Value); }
void TBoxLine::SetColorDisable(TColor Value) { StoreAndRepaint(FColorDisable, Value); }
void TBoxLine::SetColorFontEna(TColor Value) { StoreAndRepaint(FColorFontEna, Value); }
void TBoxLine::SetColorFontOn(TColor Value) { StoreAndRepaint(FColorFontOn, Value); }
void TBoxLine::SetColorFontDis(TColor Value) { StoreAndRepaint(FColorFontDis, Value); }

// A control lying the wrong way for the new orientation swaps its sides: 85 by 160 becomes 160 by
// 85 for horizontal. A square control keeps its size.
void TBoxLine::SetOrientation(TOrientation Value) {
  if (!StoreChanged(FOrientation, Value)) return;
  const bool wide = Width() > Height(), tall = Height() > Width();
  if ((Value == orVertical && wide) || (Value == orHorizontal && tall)) {
    SetBounds(Left(), Top(), Height(), Width());
  }
  Invalidate();
}

// Clamped before the comparison: 5 becomes 10, and 40 becomes 30.
void TBoxLine::SetBoxWidth(int Value) {
  if (StoreChanged(FBoxWidth, std::clamp(Value, 10, 30))) Invalidate();
}

void TBoxLine::SetBoxSpace(int Value) {
  if (StoreChanged(FBoxSpace, std::clamp(Value, 0, 20))) Invalidate();
}

// The byte is stored first. Each box's SetEnabled then sets its own bit again to the same value
// and redraws only a box whose state changed.
void TBoxLine::SetBoxEnaByte(uint8_t Value) {
  if (!StoreChanged(FBoxEnaByte, Value)) return;
  for (auto& box : FBoxes) box->SetEnabled((Value & box->FMask) != 0);
}

void TBoxLine::SetBoxStatByte(uint8_t Value) {
  if (!StoreChanged(FBoxStatByte, Value)) return;
  for (auto& box : FBoxes) box->SetStatus((Value & box->FMask) != 0);
}

// Recomputes each box's outer rectangle from BoxWidth b and BoxSpace s, one step of b+s apart.
// With b 15 and s 4 on a vertical line, box i's top is 2 + 19·i, so box 7 spans 135..150; with
// OrderUp, box 0 ends 2 pixels above the bottom.
void TBoxLine::LayoutBoxes() {
  const int b = FBoxWidth, s = FBoxSpace, step = b + s;
  for (int i = 0; i < TBoxLBox::kCount; ++i) {
    TRect& r = FBoxes[i]->FRect;
    if (FOrientation == orVertical) {
      if (FOrderUp) {
        r.Bottom = Height() - s / 2 - i * step;
        r.Top = r.Bottom - b;
      } else {
        r.Top = s / 2 + i * step;
        r.Bottom = r.Top + b;
      }
      // The box leaves room for the short-caption cell on its left; with CaptLeft the cell moves
      // to the right, and the box starts at Width-(s+b)-b, which is 51 for a width of 85.
      r.Left = FCaptLeft ? Width() - (s + b) - b : s + b;
      r.Right = r.Left + b;
    } else {
      if (FOrderUp) {
        r.Left = s / 2 + i * step;
        r.Right = r.Left + b;
      } else {
        // Box 0 keeps half a box, not half a gap, from the right edge.
        r.Right = Width() - b / 2 - i * step;
        r.Left = r.Right - b;
      }
      // The same rule for rows: the cell lies below the box, or above it with CaptLeft.
      r.Top = FCaptLeft ? s + b : Height() - (s + b) - b;
      r.Bottom = r.Top + b;
    }
  }
}

// Set first, because the box drawing below returns without it.
void TBoxLine::Paint() {
  FPainted = true;
  LayoutBoxes();
  TCanvas& c = *Canvas();
  {
    TCanvasSaver keep(c, cpPen | cpBrush);
    for (auto& box : FBoxes) {
      // The rectangle DrawButtonFace returns replaces FRect. Content, captions and hit tests use
      // it until the next LayoutBoxes. An invisible box keeps its laid-out rectangle but gets no
      // face.
      if (box->FVisible) box->FRect = DrawButtonFace(&c, box->FRect, 1, bsNew, false, true, false);
    }
  }
  for (auto& box : FBoxes) {
    box->Draw();
    box->DrawCaptions();
  }
  if (OnRepaint) OnRepaint(this);
}

// BoxWidth 15 gives a font height of 13.
void TBoxLine::SetBoxFont(TCanvas& C) const {
  C.SetFont(Font());
  C.Font()->SetHeight(FBoxWidth - 2);
}

// Index is not range-checked here; MouseDown passes only 0..7.
TNotifyEvent& TBoxLine::BoxClickEvent(int Index) {
  TNotifyEvent* events[] = {&OnBox0Click, &OnBox1Click, &OnBox2Click, &OnBox3Click,
                            &OnBox4Click, &OnBox5Click, &OnBox6Click, &OnBox7Click};
  return *events[Index];
}

// The first box from 0 whose rectangle holds the point, an invisible one included; a disabled box
// ends the search without events.
void TBoxLine::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  for (int i = 0; i < TBoxLBox::kCount; ++i) {
    TBoxLBox& box = *FBoxes[i];
    if (!PtInRect(box.FRect, {X, Y})) continue;
    if (!box.FEnabled) return;
    // The flip goes through SetStatus before the events, so the status byte, the drawing and
    // OnClick's State already show the new value.
    if (FToggle) box.SetStatus(!box.FStatus);
    if (TNotifyEvent& event = BoxClickEvent(i)) event(this);
    if (OnClick) OnClick(this, i, box.FStatus);
    return;
  }
}
