/*
 * Draws a square-dial button face that shows either a stretched symbol bitmap or up to three text
 * rows, each in its own font. Paint lays out a virtual plane on the face through Layout, draws the
 * shape, divides it into row bands, then fits and writes each shown row. Text positions are cached
 * per row, so blinking can redraw the text without fitting it again. Fitting writes the chosen
 * size back into the row's font, and FWritingBack keeps that write-back from repainting through
 * the control font's change handler.
 */
#include "library/controls/buttons/pictbutton.h"

#include <cstdlib>

#include "library/foundation/helpers.h"
#include "library/foundation/squaredial.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/graphics/canvas_state.h"

namespace {

// Half the side of the virtual plane: non-square shapes span -1000..1000 on both axes, and the row
// bands are given in these units.
constexpr int kUnit = 1000;

bool IsSquareShape(TShapeTypeT Shape) {
  return Shape == sstSquare || Shape == sstRoundSquare || Shape == sstCircle;
}

TRect Span(TPoint TopLeft, TPoint BottomRight) {
  return Rect(TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y);
}

}  // namespace

TPictButton::TPictButton(TComponent* AOwner)
    : TGroupButton(AOwner),
      FSymbol(std::make_unique<TBitmap>()),
      FFont1(std::make_unique<TFont>()),
      FFont2(std::make_unique<TFont>()),
      FBlink(TTickKind::Blink, [this] { BlinkTick(); }) {
  SetBounds(Left(), Top(), 100, 100);
  SetColBack(clBlack);
  Font()->SetColor(clAqua);
  FFont1->SetName("Arial");
  FFont1->SetColor(clLime);
  FFont2->SetName("Arial");
  FFont2->SetColor(clRed);
  // A change of the control font repaints; the destructor unhooks this handler before the control
  // goes.
  Font()->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
}

TPictButton::~TPictButton() { Font()->OnChange = nullptr; }

bool TPictButton::IsOwnClass(const TComponent& Other) const {
  return dynamic_cast<const TPictButton*>(&Other) != nullptr;
}

void TPictButton::StyleChanged(TObject*) {
  // One change made by DrawRow's write-back passes without a repaint; the flag is cleared either
  // way.
  if (!FWritingBack) Invalidate();
  FWritingBack = false;
}

void TPictButton::SetFont1(const TFont* Value) {
  // A null font keeps the current one but still repaints.
  if (Value != nullptr) FFont1->Assign(*Value);
  Invalidate();
}

void TPictButton::SetFont2(const TFont* Value) {
  if (Value != nullptr) FFont2->Assign(*Value);
  Invalidate();
}

void TPictButton::SetSymbol(const TBitmap* Value) {
  // The bitmap is copied without a repaint.
  if (Value != nullptr) FSymbol->Assign(Value);
}

void TPictButton::SetPictStyle(TPictStyle Value) { StoreAndRepaint(FPictStyle, Value); }
void TPictButton::SetShape(TShapeTypeT Value) { StoreAndRepaint(FShape, Value); }
void TPictButton::SetColBorder(TColor Value) { StoreAndRepaint(FColBorder, Value); }

void TPictButton::SetBlinkOn(bool Value) {
  // Switching on blanks the face at once; switching off writes it again.
  if (StoreChanged(FBlinkOn, Value)) DrawFace(!Value);
}

void TPictButton::SetText(const string20& Value) {
  // In Picture style the text is dropped, not stored.
  if (FPictStyle != TPictStyle::Picture) SetRowText(0, Value);
}
void TPictButton::SetText1(const string20& Value) { SetRowText(1, Value); }
void TPictButton::SetText2(const string20& Value) { SetRowText(2, Value); }

void TPictButton::SetRowText(int Row, const string20& Value) {
  // Before the first paint any row's text is stored; after it, only a shown row takes new text,
  // and only that row is fitted and drawn again.
  if (!FPainted) {
    FText[Row] = Value;
    return;
  }
  if (!RowShown(Row) || FText[Row] == Value) return;
  FText[Row] = Value;
  DrawRow(Row, kText | kFill | kFit);
}

bool TPictButton::RowShown(int Row) const {
  switch (Row) {
    case 0:
      return FPictStyle != TPictStyle::Picture;
    case 1:
      return FPictStyle == TPictStyle::twoRow || FPictStyle == TPictStyle::threeRow;
    default:
      return FPictStyle == TPictStyle::threeRow;
  }
}

TFont* TPictButton::RowFont(int Row) const {
  return Row == 0 ? Font() : Row == 1 ? FFont1.get() : FFont2.get();
}

void TPictButton::Paint() {
  TGroupButton::Paint();
  FPainted = true;
  Layout();
  if (FMapped) {
    DrawShape(*Canvas());
    if (FPictStyle == TPictStyle::Picture) {
      DrawSymbol();
    } else {
      for (int row = 0; row < 3; ++row) {
        if (RowShown(row)) DrawRow(row, kText | kFill | kFit);
      }
    }
  }
  SetStatus(Down());
  if (OnRepaint) OnRepaint(this);
}

void TPictButton::Layout() {
  TRect inner = InnerRect;
  // An overhang of 0 or less means the face has no room, and FMap then goes unused.
  const int overhang = LayoutSquareDial(FMap, inner, Width(), Height());
  // A face without room draws nothing (and divides by nothing).
  FMapped = overhang > 0;
  if (!FMapped) return;
  FOverhang = overhang;
  // Only the square shapes keep the plane square; the others stretch it over the whole face.
  if (!IsSquareShape(FShape)) {
    // The plane's corner is (-1000, 1000) and it is 2000 wide and high, so its centre is 0,0; the
    // bands below put row 0 at the larger Y values.
    FMap.VirtOrigin = {-kUnit, kUnit};
    FMap.VirtExtent = {2 * kUnit, 2 * kUnit};
  }
}

void TPictButton::DrawShape(TCanvas& C) {
  TCanvasSaver keep(C, cpPen | cpBrush);
  C.Pen()->SetStyle(psSolid);
  C.Pen()->SetMode(pmCopy);
  C.Pen()->SetWidth(1);
  C.Pen()->SetColor(FColBorder);
  C.Brush()->SetStyle(bsSolid);
  C.Brush()->SetColor(ColBack());
  // A silver background skips the face, and with it the circle's row reduction; the bands below
  // are set in either case.
  if (ColBack() != clSilver) {
    DrawSquareDialFace(C, FMap, FShape, FOverhang, BorderSides(*this));
    if (FShape == sstCircle &&
        (FPictStyle == TPictStyle::twoRow || FPictStyle == TPictStyle::threeRow)) {
      // A circle cannot hold two or three rows, so the style itself becomes oneRow and stays that
      // way.
      FPictStyle = TPictStyle::oneRow;
    }
  }
  const auto band = [this](int L, int T, int R, int B) {
    return Span(FMap.MapDistance(L, T), FMap.MapDistance(R, B));
  };
  if (FPictStyle == TPictStyle::twoRow) {
    // Bands in plane units: two rows split at ±40 around the centre, three rows leave 20-unit gaps
    // at ±270..290, and all of them keep 100 units from the edge.
    FRows[0] = band(-900, 900, 900, 40);
    FRows[1] = band(-900, -40, 900, -900);
  } else if (FPictStyle == TPictStyle::threeRow) {
    FRows[0] = band(-900, 900, 900, 290);
    FRows[1] = band(-900, 270, 900, -270);
    FRows[2] = band(-900, -290, 900, -900);
  } else {
    // A single row or the symbol uses ±700 inside a circle so that it stays within the round edge,
    // and ±900 for other shapes.
    FRows[0] = FShape == sstCircle ? band(-700, 700, 700, -700) : band(-900, 900, 900, -900);
  }
}

void TPictButton::DrawSymbol() { Canvas()->StretchDraw(FRows[0], FSymbol.get()); }

void TPictButton::DrawRow(int Row, int How) {
  if (!FPainted || !FMapped) return;
  TCanvas& c = *Canvas();
  TCanvasSaver keep(c, cpBrush | cpFont);
  TFont* font = RowFont(Row);
  c.SetFont(font);
  const TRect& band = FRows[Row];
  const std::string& text = FText[Row];
  // kFit picks the font size (when automatic) and the text position, kFill clears the band, and
  // kText writes the text. DrawFace passes kText alone, so the positions from the last fit are
  // used again.
  if ((How & kFit) != 0) {
    if (FontAutom()) FitFontToRect(c, band, text);
    const int fh = std::abs(c.Font()->Height());
    // Centred across; vertically the text top sits 0.6 font heights above the band's centre for
    // row 0 and 2/3 for the other rows. A band starting at 10, 40 high, with a 20-pixel font gives
    // 10 + 20 - 12 = 18 for row 0 and 10 + 20 - 13 = 17 for the others.
    FTextPos[Row] = {band.Left + band.Width() / 2 - c.TextWidth(text) / 2,
                     band.Top + band.Height() / 2 - (Row == 0 ? fh * 6 / 10 : fh * 2 / 3)};
  }
  if ((How & kFill) != 0) {
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(ColBack());
    c.FillRect(band);
  }
  if ((How & kText) != 0) {
    // A clear brush keeps the band's fill behind the text, also when the fill step was skipped.
    c.Brush()->SetStyle(bsClear);
    c.TextRect(band, FTextPos[Row].X, FTextPos[Row].Y, text);
  }
  // The row's font keeps the fitted size. Row 1's font is the control's Font, whose change
  // would repaint: that one change is let pass (only a real change notifies at all).
  const int size = c.Font()->Size();
  if (font->Size() == size) return;
  // Only row 0 uses the control Font, whose change handler would repaint; the flag makes
  // StyleChanged skip that one notice.
  FWritingBack = Row == 0;
  font->SetSize(size);
  FWritingBack = false;
}

void TPictButton::DrawFace(bool Content) {
  if (!FPainted || !FMapped) return;
  if (!Content) {
    TCanvas& c = *Canvas();
    TCanvasSaver keep(c, cpBrush);
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(ColBack());
    for (int row = 0; row < 3; ++row) {
      // The symbol sits in row 0's band, so that band is cleared in every style, and the other
      // bands only when shown.
      if (row == 0 || RowShown(row)) c.FillRect(FRows[row]);
    }
  } else if (FPictStyle == TPictStyle::Picture) {
    DrawSymbol();
  } else {
    for (int row = 0; row < 3; ++row) {
      // Text only, at the cached positions, over the bands blanked in the previous phase.
      if (RowShown(row)) DrawRow(row, kText);
    }
  }
}

void TPictButton::BlinkTick() {
  // Blank in the high phase, content in the low one.
  if (!FPainted || !FBlinkOn) return;
  DrawFace(!BlinkPhase);
  TickHook();
}
