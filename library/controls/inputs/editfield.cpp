/*
 * Places a one-line edit field inside its frame, draws the field's one-pixel bevel and inverts a
 * cell for the caret. The fields call EditFieldRect first, let DrawEditFieldBevel shrink the
 * result by its bevel, then draw their text and caret inside that.
 */
#include "library/controls/inputs/editfield.h"

#include "library/foundation/helpers.h"
#include "platform/graphics/canvas_state.h"
#include "platform/graphics/draw_helpers.h"

TRect EditFieldRect(const TRect& Inner, int Width, int Height, TColor ColTxtBack) {
  TRect r = Inner;
  if (ColTxtBack == clSilver) return r;
  // The same inset comes off all four sides.
  const int inset = FieldInset(Inner, Width, Height);
  InflateRect(r, -inset, -inset);
  return r;
}

void DrawEditFieldBevel(TCanvas& C, TRect& R, TPanelBevel Bevel, TColor ColTxtBack) {
  if (Bevel == bvNone) return;
  TCanvasSaver keep(C, cpPen);
  // A lowered bevel swaps the two colours of the raised one.
  const bool white = ColTxtBack == clWhite;
  if (Bevel == bvRaised) {
    Frame3D(&C, R, white ? clGray : clWhite, white ? clBlack : clGray, 1);
  } else {
    Frame3D(&C, R, white ? clBlack : clGray, white ? clGray : clWhite, 1);
  }
}

void InvertCell(TCanvas& C, const TRect& R) {
  TCanvasSaver keep(C, cpPen | cpBrush);
  TPen& pen = *C.Pen();
  TBrush& brush = *C.Brush();
  pen.SetStyle(psSolid);
  // Xor with white, for the outline and the fill alike, turns each pixel into its complement.
  pen.SetMode(pmXor);
  pen.SetColor(clWhite);
  brush.SetStyle(bsSolid);
  brush.SetColor(clWhite);
  C.Rectangle(R);
}
