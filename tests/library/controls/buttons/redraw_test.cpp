// What a control draws again after its paint (a setter, a click) looks as the paint drew it: the
// routine sets the font, pen and brush it draws with instead of finding them on the canvas.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "buttons_fixture.h"
#include "library/controls/buttons/bevel3d.h"
#include "library/controls/buttons/boxline.h"
#include "library/controls/buttons/ledbutton.h"
#include "library/controls/buttons/ledcheck.h"
#include "library/controls/buttons/spin.h"

namespace {

// Makes Click, Pause and Make public, because the case lambdas below are not members and reach the
// fixture only through the RedrawTest& they are given. Made pairs the new control with the action
// that draws part of it again.
class RedrawTest : public TastenTest {
 public:
  using FormTest::Click;
  using FormTest::Pause;
  using TastenTest::Make;

 protected:
  using Made = std::pair<TCustomControl*, std::function<void()>>;
  // Reads the canvas row by row into one flat vector of Width * Height colours, so two reads of
  // the same control line up element for element.
  static std::vector<TColor> Pixels(TCustomControl* c) {
    std::vector<TColor> all;
    for (int y = 0; y < c->Height(); ++y) {
      for (int x = 0; x < c->Width(); ++x) all.push_back(c->Canvas()->Pixels(x, y));
    }
    return all;
  }
};

// Each case builds one control, shows the form, takes a snapshot, runs its redraw action and
// expects every pixel to be unchanged.
TEST_F(RedrawTest, PartsDrawnAgainLookAsPainted) {
  const struct {
    const char* name;
    // Makes the control; returns it and what draws its part again and leaves it as it was.
    std::function<Made(RedrawTest&)> make;
  } cases[] = {
      {"box line, a box switched on and off",
       [](RedrawTest& t) -> Made {
         auto* l = t.Make<TBoxLine>(10, 10, 85, 160);
         return {l, [l] {
                   l->Box(2)->SetStatus(true);
                   l->Box(2)->SetStatus(false);
                 }};
       }},
      {"LED button, the caption on the LED",
       [](RedrawTest& t) -> Made {
         auto* b = t.Make<TLedButton>(10, 10, 60, 40);
         // ctLed puts the caption on the LED, so switching the LED on and off redraws the caption
         // too.
         b->SetCaptType(ctLed);
         b->SetCaption("On");
         return {b, [b] {
                   b->SetLedOn(true);
                   b->SetLedOn(false);
                 }};
       }},
      {"LED button, the caption field",
       [](RedrawTest& t) -> Made {
         auto* b = t.Make<TLedButton>(10, 10, 60, 60);
         b->SetCaption("Go");
         // t is captured by reference so the action can click through the fixture later; the Pause
         // keeps the two clicks apart.
         return {b, [&t, b] {
                   // A toggle: pressed and released twice.
                   t.Click(b, 30, 50);
                   t.Pause();
                   t.Click(b, 30, 50);
                 }};
       }},
      {"plate, the caption",
       [](RedrawTest& t) -> Made {
         auto* p = t.Make<TBevel3D>(10, 10, 120, 50);
         p->SetCaptEnable(true);
         p->SetCaption("Plate");
         return {p, [&t, p] { t.Click(p, 60, 25); }};
       }},
      {"LED check box, the caption",
       [](RedrawTest& t) -> Made {
         auto* c = t.Make<TLedCheck>(10, 10, 120, 30);
         c->SetCaption("Check");
         return {c, [c] {
                   c->SetChecked(true);
                   c->SetChecked(false);
                 }};
       }},
      {"text spin, the field",
       [](RedrawTest& t) -> Made {
         auto* s = t.Make<TTextSpin>(10, 10, 100, 30);
         return {s, [s] {
                   s->SetPosition(1);
                   s->SetPosition(0);
                 }};
       }},
      {"serie spin, the field",
       [](RedrawTest& t) -> Made {
         auto* s = t.Make<TSerieSpin>(10, 10, 25, 46);
         return {s, [s] {
                   s->SetPosition(1);
                   s->SetPosition(0);
                 }};
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const auto [c, redraw] = k.make(*this);
    ShowForm();
    // Update forces the pending paint first, so the snapshot holds what the paint drew and not a
    // canvas that was never painted.
    c->Update();
    const std::vector<TColor> painted = Pixels(c);
    Pause();
    redraw();
    // Lets queued messages run, so the second read sees the state the redraw left behind.
    Pump();
    // Compares the whole vectors in one check, so a failure does not print each pixel.
    EXPECT_TRUE(Pixels(c) == painted);
    // The form is reused across cases, so each control is removed before the next case builds its
    // own.
    delete c;
  }
}

}  // namespace
