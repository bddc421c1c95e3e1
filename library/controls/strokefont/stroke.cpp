/*
 * Draws the laid-out stroke text. Paint asks the TStrokeSet for one point row per character, then
 * joins the points with the pen, clipped to the inner area. The setters store values and
 * invalidate.
 */
#include "library/controls/strokefont/stroke.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/graphics/canvas_state.h"

TStroke::TStroke(TComponent* AOwner) : TRahmen(AOwner), FStrokeSet(new TStrokeSet(this)) {}

void TStroke::SetsString(const std::string& Value) {
  FsString = Value.substr(0, kStrokeMaxChars);
  Invalidate();
}

void TStroke::SetFileABC(bool Value) {
  FStrokeSet->SetFileABC(Value);
  Invalidate();
}

void TStroke::SetSizeX(int Value) { StoreAndRepaint(FSizeX, std::clamp(Value, 1, 2000)); }

void TStroke::SetSizeY(int Value) { StoreAndRepaint(FSizeY, std::clamp(Value, 1, 2000)); }

void TStroke::SetRotate(int Value) {
  // The C++ remainder keeps the sign, so 370 gives 10 and -400 gives -40.
  FRotate = Value % 360;
  Invalidate();
}

void TStroke::SetBold(int Value) {
  FBold = std::clamp(Value, 1, 50);
  Invalidate();
}

void TStroke::Paint() {
  TRahmen::Paint();
  TCanvas* c = Canvas();
  {
    // Clip and pen are restored when this block ends, before OnRepaint runs.
    TCanvasSaver keep(*c, cpPen | cpClip);
    c->IntersectClipRect(InnerRect);
    c->Pen()->SetColor(FColor);
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetWidth(FBold);
    FStrokeSet->StrokeLayoutText(FsString, FJustifyHor, FItalic, FMirror, FJustifyVert, FSizeY,
                                 FSizeX, FRotate);
    for (int k = 0; k < FStrokeSet->LayoutCount(); ++k) {
      bool move = true;
      for (const TStrokePoint& p : FStrokeSet->LayoutRow(k)) {
        // A Mark of -1 means the glyph has no more points, so the row ends here.
        if (p.Mark == -1) break;
        // Glyph y grows upward while screen y grows downward, hence the subtraction from
        // PositionY.
        const int x = FPositionX + int(Round(p.X)), y = FPositionY - int(Round(p.Y));
        if (move) {
          c->MoveTo(x, y);
        } else {
          c->LineTo(x, y);
        }
        // A Mark of 0 ends a stroke, so the next point starts a new one with MoveTo.
        move = p.Mark == 0;
      }
    }
  }
  if (OnRepaint) OnRepaint(this);
}
