// Starts Pulsaric as the program does, on a real X server, and works it with the real mouse and
// keyboard (xdotool): dismisses the splash, fills the buffer at random, shows all channels with
// the first footer button, compares what the server shows of the display with the main form's
// image and counts the 32 name rows on it; places pointer and marker and steps with the footer
// buttons, through a window of the display's own that leaves no shared-memory segment behind,
// asking no word back on lost pixels while all of it shows; steps again as another window comes
// up over part of the diagram and while it is there, then in the text view, the
// screen matching the image after each (as far as the screen's depth shows it); then ends the
// program with Enter (the default button) and the about box that closing shows. Run through
// tests/x_session.sh; exit code 0 = all held, 2 = no X server.
//   pulsaric_screen_check [screenshot.png]

#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/frame.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "platform/forms/testing/qtwindows.h"
#include "programs/logic/loginfo.h"
#include "programs/logic/logini.h"
#include "programs/logic/logmain.h"
#include "programs/logic/scan.h"
#include "tests/programs/xdriver.h"

// After Qt's headers, whose names X's macros would break.
#include <xcb/xcb.h>

namespace {

// The logic display as the server shows it equals the form's image there, as far as the screen's
// depth can show it. (The panel's buttons are drawn by the toolkit's style, whose edges differ in
// a pixel here and there between a window and an image.)
// Pixels within Except (on the screen) are left out.
bool DisplayAsFormImage(const QImage& shot, const QRect& Except = {}) {
  const std::unique_ptr<TBitmap> image = LogAna->GetFormImage();
  if (shot.width() != LogAna->ClientWidth() || shot.height() != LogAna->ClientHeight())
    return false;
  const TLogic* d = LogAna->Display;
  const TPoint o = d->ClientOrigin(), f = LogAna->ClientOrigin();
  for (int y = o.Y - f.Y; y < o.Y - f.Y + d->Height(); ++y) {
    for (int x = o.X - f.X; x < o.X - f.X + d->Width(); ++x) {
      if (Except.contains(x + f.X, y + f.Y)) continue;
      if (!Shows(At(shot, x, y), image->Canvas()->Pixels(x, y))) return false;
    }
  }
  return true;
}

// The server's word on what moves of the display's pixels lost (GraphicsExposure) or did not
// (NoExposure): events it sends only when asked.
class MoveReports : public QAbstractNativeEventFilter {
 public:
  int Count = 0;
  bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
    if (Type != "xcb_generic_event_t" || LogAna == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    const auto display = static_cast<xcb_drawable_t>(qtwindows::WidgetOf(LogAna->Display)->winId());
    switch (event->response_type & ~0x80) {
      case XCB_GRAPHICS_EXPOSURE:
        Count += reinterpret_cast<const xcb_graphics_exposure_event_t*>(event)->drawable == display;
        break;
      case XCB_NO_EXPOSURE:
        Count += reinterpret_cast<const xcb_no_exposure_event_t*>(event)->drawable == display;
        break;
      default:
        break;
    }
    return false;
  }
};

// The name rows: each row's black tick runs left from the display area, so the column two
// pixels left of it crosses one tick per row.
int NameRows(const QImage& shot) {
  const TLogic* d = LogAna->Display;
  const TPoint o = d->ClientOrigin(), f = LogAna->ClientOrigin();
  const TRect r = d->GetDisplayRect();
  const int x = o.X - f.X + r.Left - 2;
  int rows = 0;
  bool in_tick = false;
  for (int y = o.Y - f.Y + r.Top; y < o.Y - f.Y + r.Bottom; ++y) {
    const bool black = At(shot, x, y) == clBlack;
    rows += black && !in_tick;
    in_tick = black;
  }
  return rows;
}

// System V shared-memory segments this process made that still exist. Such a segment outlives a
// program killed before it marked the segment for removal; a memory file ends with the program.
int SystemSegmentsOfOurs() {
  std::ifstream list("/proc/sysvipc/shm");
  std::string line;
  std::getline(list, line);  // the column names
  int ours = 0;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    long key = 0, id = 0, creator = 0;
    std::string perms, size;
    fields >> key >> id >> perms >> size >> creator;
    ours += creator == getpid();
  }
  return ours;
}

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  if (!OnXServer()) return 2;
  InitOrvaneUnit();
  CreateLogicForms();
  const std::string shot_file = argc > 1 ? argv[1] : "";

  QImage shot;
  int32_t start = 0;
  std::unique_ptr<QWidget> cover;
  MoveReports reports;
  QCoreApplication::instance()->installNativeEventFilter(&reports);
  std::vector<XStep> steps = {
      {"the splash after the first paint",
       [] { return Loginfo::AboutBox->Visible() && Loginfo::AboutBox->Active(); },
       [] { ClickAt(Loginfo::AboutBox->OKButton); }},
      {"the splash dismissed", [] { return !Loginfo::AboutBox->Visible(); },
       [] {
         // Samples at random: pixels the server moves differ from those beside them.
         BufferFill->RandomBtnClick(nullptr);
         Check(XPointerTo(1, 1), "pointer away");
         const TRect& b1 = LogAna->Display->Footer().Buttons[0];
         ClickAt(LogAna->Display, (b1.Left + b1.Right) / 2, (b1.Top + b1.Bottom) / 2);
       }},
      {"all 32 channels on the screen",
       [&] {
         // Enter goes to the window with the keyboard focus: wait until that is this form.
         if (LogAna->Display->ChanLast() != 31 || !LogAna->Active()) return false;
         Check(XPointerTo(1, 1), "pointer away");
         shot = GrabClient(LogAna);
         return DisplayAsFormImage(shot);
       },
       [&] {
         if (!shot_file.empty()) shot.save(QString::fromStdString(shot_file));
         const int rows = NameRows(shot);
         if (rows != 32) Fail("name rows on the screen: " + std::to_string(rows));
         // The pointer and the marker in the diagram, then steps forward and back.
         TLogic* d = LogAna->Display;
         const TRect r = d->GetDisplayRect();
         ClickAt(d, r.Left + r.Width() / 3, r.Top + 20);
         Check(XPointerTo(d->ClientOrigin().X + r.Left + 2 * r.Width() / 3,
                          d->ClientOrigin().Y + r.Top + 20) &&
                   Xdotool("click 3"),
               "right click");
         start = d->DispStartPos();
         for (int i : {6, 6, 6, 4}) {
           const TRect& b = d->Footer().Buttons[i];
           ClickAt(d, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
         }
       }},
      {"the stepped display with its marks on the screen",
       [&] {
         if (LogAna->Display->DispStartPos() != start + 2) return false;
         Check(XPointerTo(1, 1), "pointer away");
         return DisplayAsFormImage(GrabClient(LogAna));
       },
       [&] {
         // The steps went through a window of the display's own, on which the server moves the
         // pixels: whatever the server's depth and whether it shares memory with us.
         if (!qtwindows::WidgetOf(LogAna->Display)->testAttribute(Qt::WA_PaintOnScreen))
           Fail("the display's pixels do not go to the server directly");
         // Its large puts go through a memory file the server takes (as Xvfb does), which ends
         // with the program however it ends.
         if (const int left = SystemSegmentsOfOurs())
           Fail(std::to_string(left) + " System V segment(s) of ours: a program killed before " +
                "one is marked for removal leaves it behind");
         // Steps in a row, each moving pixels while the last one's are still to be shown, the
         // first of them under a mark drawn outside a paint. All of the display shows: its moves
         // need no word back on lost pixels.
         reports.Count = 0;
         TLogic* d = LogAna->Display;
         const TRect r = d->GetDisplayRect();
         d->Canvas()->Brush()->SetColor(clFuchsia);
         d->Canvas()->FillRect(Bounds(r.Left + r.Width() / 2, r.Top + 10, 20, 20));
         start = d->DispStartPos();
         d->StepForward();
         d->StepForward();
         d->StepBack();
       }},
      {"the marked steps on the screen",
       [&] {
         if (LogAna->Display->DispStartPos() != start + 1) return false;
         Check(XPointerTo(1, 1), "pointer away");
         return DisplayAsFormImage(GrabClient(LogAna));
       },
       [&] {
         Application->ProcessMessages();
         if (reports.Count != 0)
           Fail(std::to_string(reports.Count) +
                " word(s) on lost pixels asked for moves of a display that shows whole");
         // A window over the middle of the diagram, which takes neither the focus nor the
         // activation from the form.
         const TLogic* d = LogAna->Display;
         const TRect r = d->GetDisplayRect();
         cover = std::make_unique<QWidget>(
             nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
         cover->setAttribute(Qt::WA_ShowWithoutActivating);
         cover->setStyleSheet("background: rgb(255, 0, 255)");
         cover->setAutoFillBackground(true);
         cover->setGeometry(d->ClientOrigin().X + r.Left + r.Width() / 4,
                            d->ClientOrigin().Y + r.Top + r.Height() / 4, r.Width() / 2,
                            r.Height() / 2);
         cover->show();
         // Steps at once, before the server's word that the display is covered now can arrive:
         // moves of pixels it no longer shows, sent without asking what they lost.
         for (int i = 0; i < 3; ++i) LogAna->Display->StepForward();
         LogAna->Display->StepBack();
       }},
      {"a window over the diagram, the display round it as the image",
       [&] {
         const QRect g = cover->geometry();
         return At(XGrab(g.x(), g.y(), g.width(), g.height()), g.width() / 2, g.height() / 2) ==
                    0xFF00FF &&
                DisplayAsFormImage(GrabClient(LogAna), g);
       },
       [&] {
         // Steps the server cannot move all pixels of, which it must report.
         reports.Count = 0;
         for (int i = 0; i < 3; ++i) LogAna->Display->StepForward();
         LogAna->Display->StepBack();
       }},
      {"the display round the window as the image",
       [&] { return DisplayAsFormImage(GrabClient(LogAna), cover->geometry()); },
       [&] {
         if (reports.Count == 0) Fail("no word on lost pixels asked for moves under a window");
         cover.reset();
       }},
      {"the display uncovered as the image", [] { return DisplayAsFormImage(GrabClient(LogAna)); },
       [&] {
         // The text view, painted (which centres it) before its rows move up and down a step at
         // a time; not through its button, which would keep the focus from the default button.
         LogAna->Display->SetModus(TModus::TextDisp);
         LogAna->Display->Update();
         start = LogAna->Display->DispStartPos();
         for (int i : {6, 6, 4}) {
           const TRect& b = LogAna->Display->Footer().Buttons[i];
           ClickAt(LogAna->Display, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
         }
       }},
      {"the stepped text view on the screen",
       [&] {
         if (LogAna->Display->DispStartPos() != start + 1) return false;
         Check(XPointerTo(1, 1), "pointer away");
         return DisplayAsFormImage(GrabClient(LogAna));
       },
       [] { Check(Xdotool("key Return"), "Enter"); }},
      {"the about box on closing",
       [] { return Loginfo::AboutBox->Visible() && Loginfo::AboutBox->Active(); },
       [] { Check(Xdotool("key Return"), "Enter"); }},
  };
  const std::vector<std::string> failures = RunXSteps(steps);
  ExitOrvaneUnit();
  for (const std::string& f : failures) Fail(f);
  if (g_failures == 0) std::printf("Pulsaric ran on the X server as expected\n");
  return g_failures == 0 ? 0 : 1;
}
