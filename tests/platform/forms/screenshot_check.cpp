// Shows a real window with a custom control and standard controls (a button, a check box, a radio
// button, an edit) on an X server and checks that what the server shows is the form's image: the
// custom control's screen image and the standard controls as Qt renders them into an image of our
// own. On a server of 16-bit colour the image is compared at the screen's precision. Run through
// tests/x_session.sh [--depth 16]; exit code 0 = match.

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/forms/forms.h"
#include "platform/forms/stdctrls/stdctrls.h"
#include "platform/forms/testing/dialogscript.h"
#include "platform/forms/testing/qtwindows.h"
#include "platform/graphics/bitmap.h"

namespace {

class Pattern : public TCustomControl {
 public:
  using TCustomControl::Canvas;
  using TCustomControl::TCustomControl;

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clNavy);
    c->FillRect(ClientRect());
    c->Pen()->SetColor(clYellow);
    c->Brush()->SetColor(clRed);
    c->Ellipse(5, 5, Width() - 5, Height() - 5);
    c->MoveTo(0, 0);
    c->LineTo(Width(), Height());
  }
};

// Runs the event loop until done() holds; false after a minute, a bound for a hang (the server
// shows a window within a second or two on a machine loaded with sanitizer runs).
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 60000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

// True when the screen shows the colour drawn as well as a screen of that depth can: one of 16
// bits keeps 5, 6 and 5 bits of red, green and blue, and Qt blends the edges of smoothed text in
// those at a coarser weight, up to two steps off what blending in 8 bits comes to.
bool Shows(TColor Seen, TColor Drawn, int Depth) {
  if (Depth != 16) return (Seen & 0xFFFFFF) == (Drawn & 0xFFFFFF);
  // The bit each channel starts at, and how many of its bits the screen keeps.
  const struct { int at, kept; } channels[] = {{0, 5}, {8, 6}, {16, 5}};
  const auto step = [](TColor c, int at, int kept) { return int((c >> at) & 0xFF) >> (8 - kept); };
  for (const auto& [at, kept] : channels) {
    if (std::abs(step(Seen, at, kept) - step(Drawn, at, kept)) > 2) return false;
  }
  return true;
}

// Where the screen's picture of the form's client area differs from the form's own image.
int Differences(const QImage& Shot, const TBitmap& Image, int Depth, QPoint& First) {
  int count = 0;
  for (int y = 0; y < Shot.height(); ++y) {
    for (int x = 0; x < Shot.width(); ++x) {
      const QRgb p = Shot.pixel(x, y);
      const TColor seen = TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
      if (Shows(seen, Image.Canvas()->Pixels(x, y), Depth)) continue;
      if (count++ == 0) First = QPoint(x, y);
    }
  }
  return count;
}

}  // namespace

int main() {
  Application->Initialize();
  if (QGuiApplication::platformName() != "xcb") {
    std::fprintf(stderr, "needs an X server (platform is %s)\n",
                 qPrintable(QGuiApplication::platformName()));
    return 2;
  }
  TForm form(nullptr);
  form.SetBorderStyle(bsNone);
  form.SetBounds(40, 30, 360, 150);
  auto* control = new Pattern(&form);
  control->SetParent(&form);
  control->SetBounds(20, 10, 120, 90);
  // The standard controls' texts, in the bold face Pulsaric's buttons have.
  form.Font()->SetStyle({fsBold});
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(160, 10, 90, 25);
  button->SetCaption("Graph/Text");
  auto* check = new TCheckBox(&form);
  check->SetParent(&form);
  check->SetBounds(160, 45, 90, 20);
  check->SetCaption("Data simulate");
  auto* radio = new TRadioButton(&form);
  radio->SetParent(&form);
  radio->SetBounds(160, 70, 90, 20);
  radio->SetCaption("Set&Up");
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(160, 100, 90, 24);
  edit->SetText("Zeitbasis 10");
  form.Show();
  QWindow* window = qtwindows::WidgetOf(&form)->windowHandle();
  if (!WaitFor([&] { return window->isExposed(); })) {
    std::fprintf(stderr, "window never shown\n");
    return 1;
  }
  PumpMessages();
  // Drawing outside Paint must show as well.
  control->Canvas()->Brush()->SetColor(clLime);
  control->Canvas()->FillRect(Rect(0, 0, 15, 15));
  const TPoint origin = form.ClientOrigin();
  const int depth = QGuiApplication::primaryScreen()->depth();
  QImage shot;
  std::unique_ptr<TBitmap> image;
  int differ = -1;
  QPoint first;
  // The server shows the window after a few round trips; compare until it matches or time is up.
  WaitFor([&] {
    PumpMessages();
    shot = QGuiApplication::primaryScreen()
               ->grabWindow(0, origin.X, origin.Y, form.ClientWidth(), form.ClientHeight())
               .toImage()
               .convertToFormat(QImage::Format_RGB32);
    image = form.GetFormImage();
    if (shot.width() != image->Width() || shot.height() != image->Height()) return false;
    differ = Differences(shot, *image, depth, first);
    return differ == 0;
  });
  if (differ != 0) {
    std::fprintf(
        stderr,
        "at depth %d the screen differs from the form's image in %d pixels, first at %d,%d\n",
        depth, differ, first.x(), first.y());
    if (const char* keep = std::getenv("SCREENSHOT_KEEP")) {
      shot.save(QString(keep) + "/screen.png");
      QImage own(image->Width(), image->Height(), QImage::Format_RGB32);
      for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
          const TColor c = image->Canvas()->Pixels(x, y);
          own.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
      own.save(QString(keep) + "/image.png");
    }
    return 1;
  }
  std::printf("at depth %d the screen shows the form's image\n", depth);
  return 0;
}
