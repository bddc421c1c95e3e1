/*
 * Builds the programs' about boxes from a TInfoBoxText and draws the frame of a program's icon.
 * The constructor creates, through one TFormLoader, a lowered panel holding the caller's AddMore
 * controls, the product name in large bold italic Arial and one label per TInfoLine. It then adds
 * a read-only help memo that starts hidden, and OK and Info centred below the panel. Info shows
 * the memo over the panel; OK hides it again, and closes the form itself only when the box is not
 * shown modally.
 */
#include "programs/common/infobox.h"

#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_helpers.h"

// Draws a raised outer frame filled with silver over the whole 32 x 32 bitmap, then a sunken frame
// 3 pixels inside it filled with Plot, and hands back the inner rectangle for the caller's
// drawing.
TRect BeginProgramIcon(TBitmap* Bitmap, TColor Plot) {
  constexpr int kSize = 32;
  Bitmap->SetSize(kSize, kSize);
  TCanvas* c = Bitmap->Canvas();
  TRect r = Rect(0, 0, kSize, kSize);
  Frame3D(c, r, clWhite, clGray, 1);
  c->Brush()->SetColor(clSilver);
  c->FillRect(r);
  r = Rect(3, 3, kSize - 3, kSize - 3);
  Frame3D(c, r, clGray, clWhite, 1);
  c->Brush()->SetColor(Plot);
  c->FillRect(r);
  return r;
}

TInfoBox::TInfoBox(TComponent* AOwner, const TInfoBoxText& Text,
                   const std::function<void(TFormLoader&, TPanel*)>& AddMore)
    : TForm(AOwner) {
  TFormLoader loader(this);
  SetName("AboutBox");
  SetCaption("Infos");
  SetBorderStyle(bsDialog);
  SetBorderIcons({});
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(Text.ClientWidth);
  // 215 holds the panel (top 8, height 156, so down to 164) and the buttons (176 to 206) with a
  // margin under them.
  SetClientHeight(215);

  Panel1 = loader.Add<TPanel>("Panel1");
  Panel1->SetBounds(8, 8, Text.ClientWidth - 16, 156);
  Panel1->SetBevelOuter(bvLowered);
  // AddMore runs before the product name and the lines are added, so its controls are created on
  // the panel first.
  if (AddMore) AddMore(loader, Panel1);
  ProductName = loader.Add<TLabel>("ProductName", Panel1);
  ProductName->SetBounds(Text.ProductLeft, 10, Text.ProductWidth, 36);
  ProductName->Font()->SetName("Arial");
  ProductName->Font()->SetHeight(-31);
  ProductName->Font()->SetStyle({fsBold, fsItalic});
  ProductName->SetCaption(Text.Product);
  for (const TInfoLine& l : Text.Lines) {
    auto* label = loader.Add<TLabel>(l.Name, Panel1);
    label->SetBounds(l.Left, l.Top, Text.LineWidth, 16);
    // The texts are given as UTF-8 and converted to Cp1252 for the labels, like the help text
    // below.
    label->SetCaption(Utf8ToCp1252(l.Text));
  }

  // Added with no parent, the memo sits on the form itself; aligned to the top with height 164, it
  // covers the panel (8 to 164) while it is shown.
  HilfeText = loader.Add<TMemo>("HilfeText");
  HilfeText->SetAlign(alTop);
  HilfeText->SetHeight(164);
  HilfeText->SetReadOnly(true);
  HilfeText->SetScrollBars(ssVertical);
  HilfeText->SetWordWrap(true);
  HilfeText->Lines()->SetText(Utf8ToCp1252(Text.Help));
  HilfeText->SetVisible(false);

  // OK and Info side by side in the middle under the panel.
  const int ok_left = (Text.ClientWidth - 178) / 2;
  OKButton = loader.Add<TBitBtn>("OKButton");
  OKButton->SetBounds(ok_left, 176, 80, 30);
  OKButton->SetKind(bkOK);
  OKButton->SetCancel(true);  // Escape closes the box too: it only informs
  OKButton->OnClick = [this](TObject* s) { OKButtonClick(s); };
  InfoButton = loader.Add<TBitBtn>(Text.InfoButtonName);
  InfoButton->SetBounds(ok_left + 98, 176, 80, 30);
  InfoButton->SetCaption("&Info");
  InfoButton->SetKind(bkHelp);
  InfoButton->OnClick = [this](TObject* s) { InfoButtonClick(s); };
  loader.Finish();
}

void TInfoBox::OKButtonClick(TObject*) {
  HilfeText->Hide();
  // When modal, the box is not closed here.
  if (!Modal()) Close();
}

void TInfoBox::InfoButtonClick(TObject*) { HilfeText->Show(); }
