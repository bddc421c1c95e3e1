// The whole control's pixels, and the view it shows, through the ways a user works it: every
// layout in both views, the footer's buttons held and let go, scroll steps and pages in both
// views, zooming by rectangle and by button, the readouts at the three sample sizes and past a
// minute, and channel rows too low for their levels. Each scene folds a fingerprint of the picture
// and the view after every action and compares it with the value recorded from known-good
// output: a change to the layout, the redraw, the steps or the readouts that moves a single pixel
// or position shows up. When output changes on purpose, check the pictures by eye and record the
// new fingerprints.

#include <cstdint>
#include <functional>
#include <random>

#include "tests/programs/logic/logic_fixture.h"
#include "tests/scene_dice.h"

namespace {

class LogicPictures : public LogicTest {
 protected:
  // A display of w x h with 32-bit random samples, named channels, trigger, pointer and marker.
  void Make(int w, int h) {
    delete form;
    form = new TForm(nullptr);
    MakeLogic(w, h, false);
    std::mt19937 rng(11);
    for (int32_t i = 0; i < logic->BufferCount(); ++i) {
      const uint32_t bits = rng();
      logic->WriteSample(i, bits & (rng() & 1 ? 0xFFFFFFFFu : 0x00FF0F0Fu));
    }
    logic->SetChanName(1, "Clock");
    logic->SetChanName(4, "A long name for a narrow column");
    logic->SetNameHead("Bus");
    logic->SetTriggerPos(30);
    logic->SetPointerPos(25);
    logic->SetMarkerPos(12);
    ShowForm();
  }
  // The control's pixels and its view, folded into the scene's fingerprint.
  void Snap() {
    Pump();
    TCanvas& c = *logic->Canvas();
    for (int y = 0; y < logic->Height(); ++y) {
      for (int x = 0; x < logic->Width(); ++x) print.Add(uint32_t(c.Pixels(x, y)));
    }
    for (int32_t v :
         {logic->ChanFirst(), logic->ChanLast(), logic->DispStartPos(), logic->DispEndPos(),
          logic->PointerPos(), logic->MarkerPos(), int32_t(logic->Modus())})
      print.Add(uint32_t(v));
  }
  TPoint Centre(int Button) const {
    const TRect& r = logic->Footer().Buttons[Button];
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // A footer button pressed (snapped while held) and let go.
  void Button(int Index, TMouseButton Mouse = mbLeft, TShiftState Keys = {}) {
    Pause();
    Press(logic, Centre(Index).X, Centre(Index).Y, Mouse, Keys);
    Snap();
    Release(logic, Centre(Index).X, Centre(Index).Y, Mouse);
    Snap();
  }
  // A zoom rectangle dragged with the middle button, snapped halfway.
  void Drag(int X1, int Y1, int X2, int Y2) {
    Pause();
    Press(logic, X1, Y1, mbMiddle);
    Move(logic, (X1 + X2) / 2, (Y1 + Y2) / 2);
    Snap();
    Move(logic, X2, Y2);
    Release(logic, X2, Y2, mbMiddle);
    Snap();
  }
  void Steps(bool Forward, int N) {
    for (int i = 0; i < N; ++i) {
      Forward ? logic->StepForward() : logic->StepBack();
      Snap();
    }
  }

  scene::Fingerprint print;
};

TEST_F(LogicPictures, ScenesMatchTheirFingerprints) {
  struct Scene {
    const char* name;
    std::function<void()> run;
    uint64_t expected;
  };
  const Scene scenes[] = {
      {"every layout in both views",
       [&] {
         Make(560, 380);
         for (TModus m : {TModus::Diagram, TModus::TextDisp}) {
           logic->SetModus(m);
           for (tdispType t : {complete, dispOnly, dispTop, dispCenter, dispBottom}) {
             logic->SetDisplayTyp(t);
             Snap();
           }
         }
       },
       0xf8c1bf142804f0b9},
      {"rows too low for their levels",
       [&] {
         Make(300, 150);
         logic->SetChanFirst(0);
         logic->SetChanLast(31);
         Snap();
         Steps(true, 4);
         Steps(false, 6);
       },
       0x314d1ee385990d2a},
      {"diagram steps with the footer",
       [&] {
         Make(600, 400);
         logic->SetChanFirst(3);
         logic->SetChanLast(12);
         logic->SetDispEndPos(157);
         logic->SetDispStartPos(120);
         logic->SetPointerPos(121);
         logic->SetMarkerPos(150);
         Snap();
         Steps(false, 5);
         Steps(true, 12);
         logic->SetDispEndPos(900);
         logic->SetDispStartPos(300);
         Snap();
         Steps(true, 3);
         Steps(false, 3);
       },
       0x69cb02e115e2fef8},
      {"text view steps and pages",
       [&] {
         Make(620, 400);
         logic->SetPointerPos(200);
         logic->SetModus(TModus::TextDisp);
         Snap();
         Steps(true, 4);
         Steps(false, 7);
         logic->SetMarkerPos(logic->DispStartPos() + 2);
         Snap();
         logic->SetPointerPos(logic->DispStartPos() + 5);
         Snap();
         logic->PageForward();
         Snap();
         logic->PageBack();
         Snap();
         logic->SetTriggerPos(logic->DispStartPos() - 1);
         Steps(false, 2);
         for (TLogSize size : {TLogSize::Size16, TLogSize::Size8}) {
           logic->SetLogSize(size);
           Snap();
         }
         logic->SetDispStartPos(logic->BufferCount() - 3);
         Snap();
         Steps(true, 1);
         logic->SetModus(TModus::Diagram);
         Snap();
       },
       0x78b0c762ef007bf2},
      {"footer buttons",
       [&] {
         Make(600, 400);
         for (int b : {0, 0, 0, 1, 1, 2, 3, 3, 3, 4, 5, 6, 7, 7}) Button(b);
         Button(3, mbLeft, {ssShift});
         for (int b : {0, 3, 4, 5, 6, 7}) Button(b);
         Button(3, mbMiddle);
       },
       0x101d0ddd9199d03d},
      {"zoom rectangle and buttons",
       [&] {
         Make(600, 400);
         logic->onZoomSet = [this](TObject*) { logic->ApplyZoom(); };
         const TRect d = logic->GetDisplayRect();
         const int row = d.Height() / 16;
         Drag(d.Left + 40, d.Top + 3 * row + 2, d.Left + 90, d.Top + 3 * row + 5);
         Drag(d.Left + 100, d.Top + 2 * row, d.Left + 300, d.Top + 7 * row);
         Drag(d.Left + 10, d.Top + row, d.Right - 10, d.Bottom + 30);
         for (int b : {0, 0, 3, 3}) Button(b);
       },
       0xc3dffb227d068b1e},
      {"readouts",
       [&] {
         Make(900, 300);
         for (TLogSize size : {TLogSize::Size32, TLogSize::Size16, TLogSize::Size8}) {
           logic->SetLogSize(size);
           logic->SetPointerPos(logic->BufferCount() - 7);
           logic->SetMarkerPos(3);
           Snap();
         }
         logic->SetTimeBase(0.1);
         Snap();
         logic->SetPointerPos(2);
         Snap();
         logic->SetPointerEnable(false);
         logic->SetMarkerEnable(false);
         Snap();
       },
       0xd25cabf649b47910},
      {"pages and held buttons",
       [&] {
         Make(500, 320);
         logic->PageForward();
         Snap();
         logic->PageForward();
         Snap();
         logic->PageBack();
         Snap();
         Pause();
         Press(logic, Centre(6).X, Centre(6).Y);
         for (int i = 0; i < 14; ++i) {
           Ticks(1);
           Snap();
         }
         Release(logic, Centre(6).X, Centre(6).Y);
         Snap();
       },
       0x7a7cf8800f24cda1},
  };
  for (const Scene& s : scenes) {
    print = scene::Fingerprint();
    s.run();
    EXPECT_EQ(print.Value(), s.expected) << s.name << ": 0x" << std::hex << print.Value();
  }
}

}  // namespace
