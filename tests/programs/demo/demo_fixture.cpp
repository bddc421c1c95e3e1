/*
 * Sets up the demo tests and checks their forms. Before each test the fixture fixes the number and
 * date formats and the text language, and it starts the tick service. The destructor frees the
 * held form before stopping the service, then restores those settings. Ticks and TickRecords drive
 * and inspect the service directly. DemoFormFaults compares a form with its index entry and walks
 * its controls for misplaced or overlapping children.
 */
#include "tests/programs/demo/demo_fixture.h"

#include <algorithm>

#include "library/controls/panels/rollbar.h"
#include "library/foundation/segments.h"
#include "library/foundation/tickservice.h"
#include "platform/base/sysutils.h"
#include "programs/demo/demoindex.h"
#include "programs/demo/magiceyestate.h"

DemoTest::DemoTest() {
  DecimalSeparator = '.';
  ShortDateFormat = "dd.mm.yy";
  EnglishTexts = false;
  BuildSegmentTables();
  TickServiceStartup();
  MagicEyeDemoInit();
}

DemoTest::~DemoTest() {
  delete form;  // the controls go before the service they are registered with
  form = nullptr;
  TickServiceShutdown();
  DecimalSeparator = '.';
  ShortDateFormat = "dd.mm.yy";
  EnglishTexts = false;
}

void DemoTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) TickServiceCallback();
}

// Counts from index 0 up to the first null: with entries at 0, 1 and 2 and none at 3, it returns
// 3.
int DemoTest::TickRecords() {
  int n = 0;
  while (TimerListItem(n) != nullptr) ++n;
  return n;
}

std::unique_ptr<TForm> DemoTest::OpenDemoForm(const std::string& Button) {
  TDemoFactory factory = DemoFactory(Button);
  // An unknown button name gives nullptr. The caller owns the form; one freed in a test body goes
  // before the destructor stops the tick service.
  if (factory == nullptr) return nullptr;
  std::unique_ptr<TForm> demo(factory(nullptr));
  demo->Show();
  Pump();
  return demo;
}

int DemoTest::CaptionPixelsOnTheTravel(TSlider* Slider) {
  const bool shown = Slider->CaptEna();
  Slider->SetCaptEna(true);
  Pump();
  const Shot with = ScreenShot(Slider);
  Slider->SetCaptEna(false);
  Pump();
  const Shot without = ScreenShot(Slider);
  Slider->SetCaptEna(shown);
  Pump();
  // Only a band is compared: the button's rectangle stretched over the whole travel. A horizontal
  // slider 200 wide with its button at y 10 to 30 gives 0..200 by 10..30.
  TRect band = Slider->ButtonRect();
  if (Slider->Orientation() == orVertical) {
    band.Top = 0;
    band.Bottom = Slider->Height();
  } else {
    band.Left = 0;
    band.Right = Slider->Width();
  }
  int pixels = 0;
  for (int y = band.Top; y < band.Bottom; ++y) {
    for (int x = band.Left; x < band.Right; ++x) pixels += with.Pixel(x, y) != without.Pixel(x, y);
  }
  return pixels;
}

namespace {

std::string Where(const TControl* c) { return c->Name().empty() ? "(unnamed)" : c->Name(); }

void CheckChildren(const TWinControl* parent, std::vector<std::string>& faults) {
  TRect client = parent->ClientRect();
  // What a roll-up panel holds lies under its caption bar while it is rolled up; it must fit the
  // panel rolled down.
  if (auto* bar = dynamic_cast<const TRollBar*>(parent)) {
    client.Bottom = std::max(client.Bottom, client.Top + bar->HeightMax());
  }
  std::vector<const TWinControl*> windowed;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    const TControl* c = parent->Controls(i);
    if (!c->Visible()) continue;
    // Edges may touch the client rectangle's edges. Invisible controls are skipped along with
    // everything inside them.
    const TRect r = c->BoundsRect();
    if (r.Left < client.Left || r.Top < client.Top || r.Right > client.Right ||
        r.Bottom > client.Bottom) {
      faults.push_back(Where(c) + " lies outside the client area of " + Where(parent));
    }
    if (auto* w = dynamic_cast<const TWinControl*>(c)) {
      for (const TWinControl* other : windowed) {
        const TRect o = other->BoundsRect();
        // The comparisons are strict, so a rectangle ending at x 10 and one starting at 10 do not
        // overlap. Only windowed children are compared, each with those before it.
        if (r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom) {
          faults.push_back(Where(c) + " overlaps " + Where(other));
        }
      }
      windowed.push_back(w);
      CheckChildren(w, faults);
    }
  }
}

}  // namespace

std::vector<std::string> DemoFormFaults(const TForm& Form, const TDemoFormInfo& Info) {
  std::vector<std::string> faults;
  if (Form.ClientWidth() != Info.ClientWidth || Form.ClientHeight() != Info.ClientHeight) {
    faults.push_back("client size " + std::to_string(Form.ClientWidth()) + " x " +
                     std::to_string(Form.ClientHeight()) + ", the index says " +
                     std::to_string(Info.ClientWidth) + " x " + std::to_string(Info.ClientHeight));
  }
  if (Form.Caption() != Info.Caption) faults.push_back("caption \"" + Form.Caption() + "\"");
  if (Form.BorderStyle() != bsDialog) faults.push_back("no dialog border");
  if ((Form.FormStyle() == fsStayOnTop) != Info.OnTop) faults.push_back("on-top flag");
  CheckChildren(&Form, faults);
  return faults;
}
