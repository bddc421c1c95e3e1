// Starts Pulsaric as the program does, on a real X server, and steps its display with the footer
// buttons through the real mouse (xdotool): the diagram both ways, at the buffer's ends, with the
// pointer on the last and the first sample and the marker on the screen; the pointer dragged
// after the channel window moved; the text view with accented letters forward and back. After
// each, what the server shows of the display must be the display's image (at the screen's colour
// depth), and must not change when the display is then repainted whole. Run through
// tests/x_session.sh, at any depth; exit code 0 = all held, 2 = no X server.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/frame.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "programs/logic/loginfo.h"
#include "programs/logic/logini.h"
#include "programs/logic/logmain.h"
#include "programs/logic/scan.h"
#include "tests/programs/xdriver.h"

namespace {

// The bits of a colour that a screen of the depth keeps.
TColor Kept(TColor C) {
  const int depth = QGuiApplication::primaryScreen()->depth();
  if (depth == 16) return C & 0xF8FCF8;
  if (depth == 15) return C & 0xF8F8F8;
  return C;
}

// The display's pixels in a grab of the main form's client area, as colours the screen keeps.
std::vector<TColor> DisplayIn(const QImage& Shot) {
  const TLogic* d = LogAna->Display;
  const TPoint o = d->ClientOrigin(), f = LogAna->ClientOrigin();
  std::vector<TColor> p;
  for (int y = o.Y - f.Y; y < o.Y - f.Y + d->Height(); ++y) {
    for (int x = o.X - f.X; x < o.X - f.X + d->Width(); ++x) p.push_back(Kept(At(Shot, x, y)));
  }
  return p;
}

// How many of two pictures of the display differ, and where the first is ("" when none).
std::string Differences(const std::vector<TColor>& A, const std::vector<TColor>& B) {
  if (A.size() != B.size()) return "pictures of different sizes";
  size_t n = 0, first = 0;
  for (size_t i = A.size(); i-- > 0;) {
    if (A[i] == B[i]) continue;
    ++n;
    first = i;
  }
  if (n == 0) return "";
  const size_t w = size_t(LogAna->Display->Width());
  return std::to_string(n) + " pixels, the first at " + std::to_string(first % w) + "," +
         std::to_string(first / w) + " of the display";
}

// The display's pixels in the main form's image, as colours the screen keeps.
std::vector<TColor> Image() {
  const std::unique_ptr<TBitmap> image = LogAna->GetFormImage();
  const TLogic* d = LogAna->Display;
  const TPoint o = d->ClientOrigin(), f = LogAna->ClientOrigin();
  std::vector<TColor> p;
  for (int y = o.Y - f.Y; y < o.Y - f.Y + d->Height(); ++y) {
    for (int x = o.X - f.X; x < o.X - f.X + d->Width(); ++x)
      p.push_back(Kept(image->Canvas()->Pixels(x, y)));
  }
  return p;
}

void ClickButton(int Index) {
  const TRect& b = LogAna->Display->Footer().Buttons[Index];
  ClickAt(LogAna->Display, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
}

// A view from Start as many samples wide as make a whole number of pixels each, near Wanted:
// where a sample takes a fraction of a pixel more, a step moves the picture by whole pixels and a
// repaint of the view stepped to lays the samples out anew, a pixel apart here and there.
void ViewOfWholePixels(int32_t Start, int32_t Wanted) {
  TLogic* d = LogAna->Display;
  const int dw = d->PaintedLayout().DispWidth;
  int32_t width = Wanted;
  while (width > 2 && dw % width != 0) --width;
  d->SetDispEndPos(Start + width);
  d->SetDispStartPos(Start);
  d->SetDispEndPos(Start + width);
}

// The footer's buttons that step back and forward.
constexpr int kBack = 4, kForward = 6, kChannelsUp = 1;

void Clicks(int Button, int Times) {
  for (int i = 0; i < Times; ++i) ClickButton(Button);
}

}  // namespace

int main() {
  Application->Initialize();
  if (!OnXServer()) return 2;
  InitOrvaneUnit();
  CreateLogicForms();
  TLogic* d = LogAna->Display;

  // What the screen showed last, and how it differed from the image then.
  std::vector<TColor> shown, kept;
  std::string mismatch;
  const auto screen_is_image = [&] {
    Check(XPointerTo(1, 1), "pointer away");
    shown = DisplayIn(GrabClient(LogAna));
    mismatch = Differences(shown, Image());
    return mismatch.empty();
  };
  int32_t start = 0;
  std::vector<XStep> steps = {
      {"the splash after the first paint",
       [] { return Loginfo::AboutBox->Visible() && Loginfo::AboutBox->Active(); },
       [] { ClickAt(Loginfo::AboutBox->OKButton); }},
      {"the splash dismissed", [] { return !Loginfo::AboutBox->Visible(); },
       [&] {
         std::mt19937 rng(9);
         for (int32_t i = 0; i < d->BufferCount(); ++i)
           d->WriteSample(i, i % 3 == 0 ? 0xC1C1C1C1 : rng());  // 0xC1: an A with an accent
         ViewOfWholePixels(d->DispStartPos(), 30);
         d->SetTriggerPos(d->DispStartPos() + 3);
         d->RefreshDisplay();
         const TRect r = d->GetDisplayRect();
         ClickAt(d, r.Right - 1, r.Top + 20);  // the pointer on the last sample
         Check(XPointerTo(d->ClientOrigin().X + r.Left + r.Width() / 3,
                          d->ClientOrigin().Y + r.Top + 20) &&
                   Xdotool("click 3"),
               "right click");
         start = d->DispStartPos();
         Clicks(kForward, 3);
         Clicks(kBack, 1);
       }},
  };
  // Once Moved holds and the screen shows the display's image, what it shows is kept and the
  // display repainted whole; once the screen shows that, it must be what was kept. Then Next.
  const auto against_repaint = [&](const std::string& What, std::function<bool()> Moved,
                                   std::function<void()> Next) {
    steps.push_back({What + " on the screen",
                     [&, Moved] {
                       // The last button let go: a held one shows pressed.
                       return Moved() && QGuiApplication::mouseButtons() == Qt::NoButton &&
                              screen_is_image();
                     },
                     [&] {
                       kept = shown;
                       d->Invalidate();
                       d->Update();
                     }});
    steps.push_back({What + ", repainted, on the screen", screen_is_image, [&, What, Next] {
                       const std::string differ = Differences(kept, shown);
                       if (!differ.empty()) Fail(What + " differs from its repaint: " + differ);
                       Next();
                     }});
  };
  against_repaint(
      "the diagram stepped forward and back", [&] { return d->DispStartPos() == start + 2; },
      [&] {
        // The button held: steps repeat until it is let go.
        start = d->DispStartPos();
        const TRect& b = d->Footer().Buttons[kForward];
        const TPoint o = d->ClientOrigin();
        Check(XPointerTo(o.X + (b.Left + b.Right) / 2, o.Y + (b.Top + b.Bottom) / 2) &&
                  Xdotool("mousedown 1"),
              "press");
      });
  steps.push_back({"steps repeated while the button is held",
                   [&] { return d->DispStartPos() >= start + 12; },
                   [&] { Check(Xdotool("mouseup 1"), "release"); }});
  against_repaint(
      "the diagram stepped by a held button", [] { return true; },
      [&] {
        // The pointer on the last sample, the channel window up, the pointer dragged left.
        const TRect r = d->GetDisplayRect();
        ClickAt(d, r.Right - 1, r.Top + 20);
        ClickButton(kChannelsUp);
        const TPoint o = d->ClientOrigin();
        Check(XPointerTo(o.X + r.Right - 1, o.Y + r.Top + 20) && Xdotool("mousedown 1"), "press");
        for (int x = r.Right - 1; x > r.Left + r.Width() / 2; x -= r.Width() / 10)
          Check(XPointerTo(o.X + x, o.Y + r.Top + 20), "drag");
        Check(Xdotool("mouseup 1"), "release");
      });
  against_repaint(
      "the pointer dragged from the last sample",
      [&] { return d->ChanFirst() == 1 && d->PointerPos() < d->DispEndPos() - 2; },
      [&] {
        // At the buffer's end: a step forward does nothing there.
        const int32_t width = d->DispEndPos() - d->DispStartPos();
        ViewOfWholePixels(d->BufferCount() - 1 - width, width);
        start = d->DispStartPos();
        Clicks(kForward, 1);
        Clicks(kBack, 2);
        Clicks(kForward, 1);
      });
  against_repaint(
      "the diagram stepped at the buffer's end", [&] { return d->DispStartPos() == start - 1; },
      [&] {
        // At the buffer's start, the pointer on the first sample: a step back does nothing.
        ViewOfWholePixels(0, d->DispEndPos() - d->DispStartPos());
        const TRect r = d->GetDisplayRect();
        ClickAt(d, r.Left, r.Top + 20);
        Clicks(kBack, 1);
        Clicks(kForward, 3);
        Clicks(kBack, 1);
      });
  against_repaint(
      "the diagram stepped at the buffer's start", [&] { return d->DispStartPos() == 2; },
      [&] {
        // The text view, painted (which centres it) before its rows move.
        d->SetLogSize(TLogSize::Size8);
        d->SetPointerPos(300);
        d->SetModus(TModus::TextDisp);
        d->Update();
        start = d->DispStartPos();
        d->SetMarkerPos(start + 4);
        Clicks(kForward, 7);
        Clicks(kBack, 2);
      });
  against_repaint(
      "the text view stepped forward and back", [&] { return d->DispStartPos() == start + 5; },
      [] { Check(Xdotool("key Return"), "Enter"); });
  steps.push_back({"the about box on closing",
                   [] { return Loginfo::AboutBox->Visible() && Loginfo::AboutBox->Active(); },
                   [] { Check(Xdotool("key Return"), "Enter"); }});
  const std::vector<std::string> failures = RunXSteps(steps, [&] {
    return mismatch.empty() ? "" : "the screen differs from the image: " + mismatch;
  });
  ExitOrvaneUnit();
  for (const std::string& f : failures) Fail(f);
  if (g_failures == 0) std::printf("Pulsaric's steps on the X server showed their repaints\n");
  return g_failures == 0 ? 0 : 1;
}
