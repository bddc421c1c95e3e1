// Pointer and marker: their XOR lines in the diagram, their rows in the text view; the zoom
// rectangle, in XOR too.
#include <algorithm>

#include "platform/graphics/canvas_state.h"
#include "programs/logic/logic.h"

// Kept inside the display: a line at the last sample would reach the frame, which no redraw
// of the display puts back.
void TLogic::DrawMarkLine(int X, TColor Color) {
  // Every line is drawn in XOR mode, so drawing the same line again in the same column and colour
  // removes it. Callers therefore keep the drawn column and draw there once more to erase it. The
  // clip region is saved by the TCanvasSaver and restored when it goes out of scope.
  TCanvas& c = *Canvas();
  const TCanvasSaver keep(c, cpClip);
  c.IntersectClipRect(FDrawn.Disp);
  TPen* pen = c.Pen();
  pen->SetMode(pmXor);
  pen->SetWidth(2);
  pen->SetStyle(psSolid);
  pen->SetColor(Color);
  c.MoveTo(X, FDrawn.Disp.Top);
  c.LineTo(X, FDrawn.Disp.Bottom - 2);
  // Only the mode and the width are put back to copy and 1, so later drawing does not XOR. The
  // style and the colour stay as set here.
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
}

void TLogic::UpdatePointer() {
  if (!Painted()) return;
  DrawStatus();
  PlacePointer();
}

void TLogic::UpdateMarker() {
  if (!Painted()) return;
  DrawStatus();
  PlaceMarker();
}

void TLogic::UpdateMarks() {
  if (!Painted()) return;
  DrawStatus();
  PlacePointer();
  PlaceMarker();
}

void TLogic::PlacePointer() {
  if (!FPointerEnable) return;
  if (FModus == TModus::TextDisp) {
    // In the text view FPointerDrawn holds a sample index, the highlighted row, not a pixel
    // column. Redrawing the old row and then the new one moves the highlight.
    const int old = FPointerDrawn;
    if (old == FPointerPos) return;
    FPointerDrawn = FPointerPos;
    if (old >= 0) RedrawTextRow(old);
    RedrawTextRow(FPointerPos);
    return;
  }
  // In the diagram FPointerDrawn is a pixel column. The old line is erased by XORing it a second
  // time, and then the new one is drawn.
  const int x = MarkColumn(FPointerPos);
  if (x == FPointerDrawn) return;
  if (FPointerDrawn >= 0) DrawMarkLine(FPointerDrawn, FColPointer);
  DrawMarkLine(x, FColPointer);
  FPointerDrawn = x;
}

void TLogic::PlaceMarker() {
  if (!FMarkerEnable) return;
  if (FModus == TModus::TextDisp) {
    const int old = FMarkerDrawn;
    if (old == FMarkerPos) return;
    FMarkerDrawn = FMarkerPos;
    if (old >= 0) RedrawTextRow(old);
    RedrawTextRow(FMarkerPos);
    return;
  }
  // Unlike the pointer, the marker may lie outside the view. A value of -1 in FMarkerDrawn means
  // no marker line is on the screen.
  const bool in_view = FMarkerPos >= FDispStartPos && FMarkerPos <= FDispEndPos;
  const int x = in_view ? MarkColumn(FMarkerPos) : -1;
  if (x == FMarkerDrawn) return;
  // Erased only where a line is on the screen; outside the view none is drawn.
  if (FMarkerDrawn >= 0) DrawMarkLine(FMarkerDrawn, FColMarker);
  if (x >= 0) DrawMarkLine(x, FColMarker);
  FMarkerDrawn = x;
}

void TLogic::SetPointerEnable(bool Value) {
  FPointerEnable = Value;
  if (!Painted()) return;
  if (FModus == TModus::TextDisp) {
    RedrawTextRow(FPointerPos);
  } else if (Value && FPointerDrawn < 0) {
    FPointerDrawn = MarkColumn(FPointerPos);
    DrawMarkLine(FPointerDrawn, FColPointer);
  } else if (!Value && FPointerDrawn >= 0) {
    DrawMarkLine(FPointerDrawn, FColPointer);
    FPointerDrawn = -1;
  }
  DrawStatus();
}

void TLogic::SetMarkerEnable(bool Value) {
  FMarkerEnable = Value;
  if (!Painted()) return;
  if (FModus == TModus::TextDisp) {
    RedrawTextRow(FMarkerPos);
  } else if (Value && FMarkerDrawn < 0) {
    const int x = MarkColumn(FMarkerPos);
    // When enabled, the marker is drawn only strictly between the display's left and right edges.
    const bool inside = FMarkerPos >= FDispStartPos && FMarkerPos <= FDispEndPos &&
                        x > FDrawn.Disp.Left && x < FDrawn.Disp.Right;
    if (inside) {
      FMarkerDrawn = x;
      DrawMarkLine(x, FColMarker);
    }
  } else if (!Value && FMarkerDrawn >= 0) {
    DrawMarkLine(FMarkerDrawn, FColMarker);
    FMarkerDrawn = -1;
  }
  DrawStatus();
}

void TLogic::DrawZoomRect() {
  // The rectangle is normalised, so the anchor may lie on any side of the corner. An empty
  // rectangle draws nothing on either call, so the paired draws stay in step.
  const TRect r = NormalizeRect(Rect(FZoomAnchor.X, FZoomAnchor.Y, FZoomCorner.X, FZoomCorner.Y));
  if (IsRectEmpty(r)) return;
  TCanvas& c = *Canvas();
  c.Pen()->SetColor(clWhite);
  c.Pen()->SetWidth(1);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetMode(pmXor);
  c.Brush()->SetStyle(bsClear);
  // XOR in white: drawing the same rectangle twice removes it, which lets MouseMove erase the old
  // rectangle before it draws the new one.
  c.Rectangle(r);
  c.Pen()->SetMode(pmCopy);
  c.Brush()->SetStyle(bsSolid);
}
