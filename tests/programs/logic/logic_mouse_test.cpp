#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "logic_fixture.h"
#include "platform/base/sysutils.h"

namespace {

class LogicMouse : public LogicTest {
 protected:
  // 433 x 300 (a display 350 pixels wide: 7 per sample), channels 0..7 of 32-bit samples, the
  // view 0..50.
  void Make() {
    MakeLogic(433, 300, false);
    logic->SetChanLast(7);
    ShowForm();
    d = logic->GetDisplayRect();
    ASSERT_EQ(logic->Layout().DispWidth, 350);
  }
  TPoint Centre(int button) const {
    const TRect& r = logic->Footer().Buttons[button];
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void PressButton(int button, TMouseButton mouse = mbLeft, TShiftState keys = {}) {
    Press(logic, Centre(button).X, Centre(button).Y, mouse, keys);
  }
  void ReleaseButton(int button, TMouseButton mouse = mbLeft) {
    Release(logic, Centre(button).X, Centre(button).Y, mouse);
  }
  void ClickButton(int button, TMouseButton mouse = mbLeft, TShiftState keys = {}) {
    Pause();
    PressButton(button, mouse, keys);
    ReleaseButton(button, mouse);
  }
  // Row k's middle in the diagram.
  int RowY(int k) const {
    const double s =
        double(logic->Layout().DispHeight) / (logic->ChanLast() - logic->ChanFirst() + 1);
    return d.Top + int((k + 0.5) * s);
  }
  void DragZoom(int x1, int y1, int x2, int y2) {
    Pause();
    Press(logic, x1, y1, mbMiddle);
    Move(logic, (x1 + x2) / 2, (y1 + y2) / 2);
    Move(logic, x2, y2);
    Release(logic, x2, y2, mbMiddle);
  }
  // The whole control shows what a full repaint of it shows.
  void ExpectAsRepainted(const std::string& what) {
    Pump();
    const TRect all = Rect(0, 0, logic->Width(), logic->Height());
    const auto shown = Pixels(all);
    logic->Invalidate();
    Pump();
    const auto repainted = Pixels(all);
    size_t differ = 0, first = 0;
    for (size_t k = shown.size(); k-- > 0;) {
      if (shown[k] == repainted[k]) continue;
      ++differ;
      first = k;
    }
    EXPECT_EQ(differ, 0u) << what << ": the first at " << first % size_t(all.Width()) << ","
                          << first / size_t(all.Width());
  }
  std::vector<TColor> Pixels(const TRect& r) {
    std::vector<TColor> p;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) p.push_back(logic->Canvas()->Pixels(x, y));
    return p;
  }
  TRect d;
};

TEST_F(LogicMouse, AHeldScrollButtonRepeatsAfterElevenTicksThenEveryTick) {
  Make();
  PressButton(6);  // step forward
  EXPECT_EQ(logic->DispStartPos(), 1);
  Ticks(10);
  EXPECT_EQ(logic->DispStartPos(), 1);
  Ticks(1);
  EXPECT_EQ(logic->DispStartPos(), 2);
  Ticks(1);
  EXPECT_EQ(logic->DispStartPos(), 3);
  Ticks(3);
  EXPECT_EQ(logic->DispStartPos(), 6);
  ReleaseButton(6);
  Ticks(30);
  EXPECT_EQ(logic->DispStartPos(), 6);
  EXPECT_EQ(logic->DispEndPos(), 56);

  // Page forward and back keep the width; step back at the start does nothing.
  ClickButton(7);
  EXPECT_EQ(logic->DispStartPos(), 56);
  ClickButton(5);
  ClickButton(5);
  EXPECT_EQ(logic->DispStartPos(), 0);
  EXPECT_EQ(logic->DispEndPos(), 50);
  ClickButton(4);
  EXPECT_EQ(logic->DispStartPos(), 0);
}

TEST_F(LogicMouse, ChannelButtonsMoveTheWindowAsOne) {
  Make();
  logic->SetChanFirst(3);
  logic->SetChanLast(4);
  ClickButton(1);  // up: a window of two channels moves, it does not grow
  EXPECT_EQ(logic->ChanFirst(), 4);
  EXPECT_EQ(logic->ChanLast(), 5);
  ClickButton(2);
  ClickButton(2);
  EXPECT_EQ(logic->ChanFirst(), 2);
  EXPECT_EQ(logic->ChanLast(), 3);

  logic->SetChanLast(31);
  logic->SetChanFirst(30);
  ClickButton(1);  // at the highest channel: nothing
  EXPECT_EQ(logic->ChanLast(), 31);
  logic->SetChanFirst(0);
  logic->SetChanLast(1);
  ClickButton(2);  // at channel 0: nothing
  EXPECT_EQ(logic->ChanFirst(), 0);

  // B1: all channels, then the zoomed ones, then all again.
  ClickButton(0);
  Pump();
  EXPECT_EQ(logic->ChanLast(), 31);
  ClickButton(0);
  Pump();
  EXPECT_EQ(logic->ChanFirst(), 2);
  EXPECT_EQ(logic->ChanLast(), 5);
  ClickButton(0);
  Pump();
  EXPECT_EQ(logic->ChanFirst(), 0);
  EXPECT_EQ(logic->ChanLast(), 31);
}

TEST_F(LogicMouse, TheViewButtonSwitchesBetweenTheWholeBufferAndTheZoom) {
  Make();
  ClickButton(3);
  EXPECT_EQ(logic->DispStartPos(), 0);
  EXPECT_EQ(logic->DispEndPos(), 999);
  ClickButton(3);
  Pump();
  EXPECT_EQ(logic->DispStartPos(), 20);
  EXPECT_EQ(logic->DispEndPos(), 80);
  ClickButton(3);
  EXPECT_EQ(logic->DispEndPos(), 999);

  // Shift with it switches the view; in the text view only that works.
  ClickButton(3, mbLeft, {ssShift});
  Pump();
  EXPECT_EQ(logic->Modus(), TModus::TextDisp);
  const int32_t start = logic->DispStartPos(), first = logic->ChanFirst();
  for (int b : {0, 1, 2, 3}) ClickButton(b);
  Pump();
  EXPECT_EQ(logic->Modus(), TModus::TextDisp);
  EXPECT_EQ(logic->DispStartPos(), start);
  EXPECT_EQ(logic->ChanFirst(), first);
  ClickButton(3, mbMiddle);
  Pump();
  EXPECT_EQ(logic->Modus(), TModus::Diagram);
}

// Neighbouring buttons share their black outlines (B2 starts on B1's last column): a held button
// draws its sunken frame on its own face only, and its release gives the footer back as painted.
TEST_F(LogicMouse, AHeldButtonLeavesTheBlackLinesBetweenButtonsAlone) {
  Make();
  logic->SetModus(TModus::TextDisp);
  Pump();
  const auto& b = logic->Footer().Buttons;
  const TRect strip = Rect(b[0].Left, b[0].Top, b[7].Right + 1, b[7].Bottom + 1);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("button " + std::to_string(i + 1));
    const auto painted = Pixels(strip);
    Pause();
    PressButton(i);
    const auto held = Pixels(strip);
    EXPECT_NE(held, painted);
    for (size_t k = 0; k < painted.size(); ++k) {
      if (painted[k] != clBlack) continue;
      const int x = strip.Left + int(k) % strip.Width(), y = strip.Top + int(k) / strip.Width();
      EXPECT_EQ(held[k], clBlack) << x << "," << y;
    }
    ReleaseButton(i);
    EXPECT_EQ(Pixels(strip), painted);
  }
}

TEST_F(LogicMouse, PointerAndMarkerFollowTheMouseAndTheReadouts) {
  Make();
  const TRect p = logic->Footer().BoxUpper[0], m = logic->Footer().BoxUpper[1];
  const auto pointer_box = Pixels(p), marker_box = Pixels(m);
  const int x = d.Left + logic->Layout().DispWidth * 30 / 50;
  Click(logic, x, RowY(2));
  EXPECT_EQ(logic->PointerPos(), 30);
  EXPECT_NE(Pixels(p), pointer_box);
  Click(logic, d.Left + logic->Layout().DispWidth / 5, RowY(2), mbRight);
  EXPECT_EQ(logic->MarkerPos(), 10);
  EXPECT_NE(Pixels(m), marker_box);
  // Dragging with the left button moves the pointer along.
  Pause();
  Press(logic, x, RowY(1));
  Move(logic, d.Left + logic->Layout().DispWidth * 40 / 50, RowY(1));
  Release(logic, d.Left + logic->Layout().DispWidth * 40 / 50, RowY(1));
  EXPECT_EQ(logic->PointerPos(), 40);

  // In the text view the row under the mouse counts.
  logic->SetModus(TModus::TextDisp);
  Pump();
  Click(logic, d.Left + 50, d.Top + 13 * 3 + 2);
  EXPECT_EQ(logic->PointerPos(), logic->DispStartPos() + 3);
}

TEST_F(LogicMouse, ZoomRectangle) {
  Make();
  bool fired = false;
  logic->onZoomSet = [&](TObject*) { fired = true; };
  const int dw = logic->Layout().DispWidth;
  // Inside one channel row: the pending zoom changes, the event does not fire.
  DragZoom(d.Left + dw / 5, RowY(3) - 2, d.Left + dw * 2 / 5, RowY(3) + 2);
  EXPECT_FALSE(fired);
  EXPECT_EQ(logic->PendingZoom(), (TPendingZoom{3, 3, 10, 20}));
  // Less than one sample wide: nothing changes.
  DragZoom(d.Left + 100, RowY(1), d.Left + 102, RowY(6));
  EXPECT_FALSE(fired);
  EXPECT_EQ(logic->PendingZoom(), (TPendingZoom{3, 3, 10, 20}));
  // Over rows 2..5: the event fires and the main form would apply it.
  logic->onZoomSet = [&](TObject*) {
    fired = true;
    logic->ApplyZoom();
  };
  DragZoom(d.Left + dw / 2, RowY(2), d.Left + dw, RowY(5));
  EXPECT_TRUE(fired);
  EXPECT_EQ(logic->PendingZoom(), (TPendingZoom{2, 5, 25, 50}));
  Pump();
  EXPECT_EQ(logic->ChanFirst(), 2);
  EXPECT_EQ(logic->DispStartPos(), 25);
  // Dragged below the display: the last channel stays the last one shown.
  logic->SetChanLast(31);
  logic->SetChanFirst(24);
  DragZoom(d.Left + 10, RowY(5), d.Left + dw - 10, d.Bottom + 40);
  EXPECT_EQ(logic->PendingZoom().ChanFirst, 29);
  EXPECT_EQ(logic->PendingZoom().ChanLast, 31);
  // The rectangle is gone from the screen: XOR twice restores the picture.
  logic->onZoomSet = nullptr;
  const auto before = Pixels(d);
  DragZoom(d.Left + 30, RowY(1), d.Left + 200, RowY(4));
  EXPECT_EQ(Pixels(d), before);
}

// What steps draw, both ways and at the buffer's ends, in both views, with the pointer, the marker
// and the trigger mark on the screen, is what a full repaint of the whole control draws.
TEST_F(LogicMouse, StepsDrawWhatAFullRepaintDraws) {
  struct Scene {
    const char* name;
    TModus modus;
    TLogSize size;
    int32_t last_channel;
    int32_t start, end;                // the view; negative: from the buffer's end
    int32_t trigger, pointer, marker;  // from the view's start; negative: from its end
    // Counts of steps, forward (+) or back (-); at each '|' the picture is compared with a
    // full repaint.
    const char* steps;
  };
  const Scene scenes[] = {
      // 7 pixels per sample: moved dots of the baselines change their phase, a moved level
      // change lands on an edge column, the trigger band leaves and comes back.
      {"whole pixels per sample", TModus::Diagram, TLogSize::Size32, 7, 300, 350, 3, 40, 10,
       "+4 | -7 | +1 -1 |"},
      {"at the buffer's start", TModus::Diagram, TLogSize::Size32, 7, 0, 50, 2, 0, 1,
       "-2 | +3 | -5 |"},
      {"at the buffer's end", TModus::Diagram, TLogSize::Size32, 7, -51, -1, -1, -1, -3,
       "+2 | -3 | +5 |"},
      // 7/3 pixels per sample: three steps make whole pixels; back and forth, the picture
      // must not drift from where the samples lie.
      {"a third of a pixel over", TModus::Diagram, TLogSize::Size32, 7, 100, 250, 1, 70, 20,
       "+3 | -6 | +1 -1 +2 -2 | +9 |"},
      {"rows lower than their levels", TModus::Diagram, TLogSize::Size32, 31, 300, 350, 5, 30, 20,
       "+3 | -4 |"},
      // Accented letters reach above their row.
      {"text rows", TModus::TextDisp, TLogSize::Size8, 7, 400, 0, 1, 3, 5, "+7 | -2 | -9 |"},
      {"text rows at the buffer's start", TModus::TextDisp, TLogSize::Size8, 7, 2, 0, 0, -1, 0,
       "-4 | +3 |"},
      {"text rows at the buffer's end", TModus::TextDisp, TLogSize::Size8, 7, -30, 0, -1, 0, -2,
       "+40 | -3 |"},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    delete form;
    form = new TForm(nullptr);
    Make();
    logic->SetLogSize(scene.size);
    logic->SetChanLast(scene.last_channel);
    std::mt19937 rng(5);
    for (int32_t i = 0; i < logic->BufferCount(); ++i)
      logic->WriteSample(i, i % 3 == 0 ? 0xC1C1C1C1 : rng());  // 0xC1: an A with an accent
    const int32_t count = logic->BufferCount();
    if (scene.modus == TModus::TextDisp) {
      logic->SetPointerPos(scene.start < 0 ? count + scene.start : scene.start);
      logic->SetModus(TModus::TextDisp);
    } else {
      logic->SetDispEndPos(scene.end < 0 ? count + scene.end : scene.end);
      logic->SetDispStartPos(scene.start < 0 ? count + scene.start : scene.start);
    }
    Pump();
    const auto in_view = [&](int32_t at) {
      return at < 0 ? logic->DispEndPos() + 1 + at : logic->DispStartPos() + at;
    };
    logic->SetTriggerPos(in_view(scene.trigger));
    logic->SetPointerPos(in_view(scene.pointer));
    logic->SetMarkerPos(in_view(scene.marker));
    std::istringstream steps(scene.steps);
    std::string word, done;
    while (steps >> word) {
      if (word == "|") {
        ExpectAsRepainted("after steps" + done);
        continue;
      }
      const int n = std::stoi(word);
      for (int i = 0; i < std::abs(n); ++i) n > 0 ? logic->StepForward() : logic->StepBack();
      done += " " + word;
    }
  }
}

// A pointer line at the last sample stays off the frame, so nothing of it stays there when the
// pointer moves on after a redraw.
TEST_F(LogicMouse, MarkLinesStayOffTheFrame) {
  Make();
  Click(logic, d.Right - 1, RowY(1));
  EXPECT_EQ(logic->PointerPos(), logic->DispEndPos());
  ClickButton(1);  // the channel window up: a full redraw
  EXPECT_EQ(logic->ChanFirst(), 1);
  Pause();
  Press(logic, d.Right - 1, RowY(1));
  for (int x = d.Right - 1; x > d.Left + 100; x -= 20) Move(logic, x, RowY(1));
  Release(logic, d.Left + 100, RowY(1));
  ExpectAsRepainted("the pointer dragged from the last sample");
}

TEST_F(LogicMouse, AfterAStepTheFooterShowsWhatARepaintShows) {
  Make();
  logic->SetBufferSize(4000);
  const TRect footer = Rect(0, d.Bottom + 1, logic->Width(), logic->Height());
  // The pointer inside the view stays with its sample (the readouts stay); at the view's first
  // sample a step forward carries it along (they change). The buffer bar moves now and then.
  for (const bool atEdge : {false, true}) {
    logic->SetPointerPos(atEdge ? logic->DispStartPos() : logic->DispStartPos() + 20);
    Pump();
    for (int i = 0; i < 40; ++i) {
      logic->StepForward();
      Pump();
    }
    const auto stepped = Pixels(footer);
    logic->Invalidate();
    Pump();
    EXPECT_EQ(Pixels(footer), stepped) << (atEdge ? "pointer carried along" : "pointer kept");
  }
}

// Each number or colour the readouts show, changed on its own, shows in them as a repaint shows
// it, however the change reaches them.
TEST_F(LogicMouse, TheReadoutsShowEachChangeOfWhatTheyShow) {
  struct Change {
    const char* name;
    void (*apply)(TLogic&);
  };
  const Change changes[] = {
      {"time base", [](TLogic& l) { l.SetTimeBase(2.5e-4); }},
      {"sample under the pointer",
       [](TLogic& l) {
         l.WriteSample(l.PointerPos(), 0xA5);
         l.RefreshDisplay();
       }},
      {"sample size", [](TLogic& l) { l.SetLogSize(TLogSize::Size16); }},
      {"pointer colour", [](TLogic& l) { l.SetColPointer(0x4080C0); }},
      {"marker colour", [](TLogic& l) { l.SetColMarker(0xC08040); }},
      {"curve colour", [](TLogic& l) { l.SetColCurve(0x40C080); }},
      {"decimal separator",
       [](TLogic& l) {
         DecimalSeparator = ',';
         l.RefreshDisplay();
       }},
  };
  const char separator = DecimalSeparator;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    delete form;
    form = new TForm(nullptr);
    Make();
    change.apply(*logic);
    ExpectAsRepainted(change.name);
    DecimalSeparator = separator;
  }
}

TEST_F(LogicMouse, MarkerLinesOnlyWhereTheMarkerIs) {
  Make();
  logic->SetPointerEnable(false);
  const auto without = [&] {
    logic->SetMarkerEnable(false);
    const auto p = Pixels(d);
    logic->SetMarkerEnable(true);
    return p;
  };
  const auto plain = without();
  logic->SetMarkerPos(500);  // outside the view: no line
  EXPECT_EQ(Pixels(d), plain);
  logic->SetMarkerEnable(false);
  logic->SetMarkerEnable(true);
  EXPECT_EQ(Pixels(d), plain);
  logic->SetMarkerPos(25);  // back inside: one line, where it is
  const int x = d.Left + 1 + logic->Layout().DispWidth / 2;
  EXPECT_EQ(logic->Canvas()->Pixels(x, d.Top + 3), logic->ColMarker());
  logic->SetMarkerEnable(false);
  EXPECT_EQ(Pixels(d), plain);
}

TEST_F(LogicMouse, ATinyDisplayNeverDividesByZero) {
  for (int w : {40, 60, 66}) {
    delete form;
    form = new TForm(nullptr);
    MakeLogic(w, 60);
    const TRect r = logic->GetDisplayRect();
    for (TMouseButton b : {mbLeft, mbRight, mbMiddle}) {
      Pause();
      Press(logic, r.Left, r.Top, b);
      Move(logic, r.Left + 3, r.Top + 3);
      Release(logic, r.Left + 3, r.Top + 3, b);
    }
    logic->StepForward();
    logic->StepBack();
    logic->SetModus(TModus::TextDisp);
    Pump();
    logic->StepForward();
    logic->SetPointerPos(500);
  }
}

}  // namespace

// Steps at random in views of whole pixels per sample, with trigger, pointer and marker in the
// view, just outside it or on its edges, near the buffer's ends or anywhere, over samples that
// change in every column, now and then, or seldom. (It found the buffer bar's part drawn onto the
// bar's frame when the view lay at the buffer's start.)
TEST_F(LogicMouse, StepsAtRandomDrawWhatAFullRepaintDraws) {
  std::mt19937 pick(11);
  const int32_t widths[] = {5, 7, 10, 14, 25, 35, 50, 70, 175, 350};  // 70 to 1 pixels a sample
  for (int scene = 0; scene < 300; ++scene) {
    delete form;
    form = new TForm(nullptr);
    Make();
    logic->SetChanLast(int32_t(pick() % 32));
    std::mt19937 rng(scene);
    const uint32_t kind = pick() % 3;
    for (int32_t i = 0; i < logic->BufferCount(); ++i) {
      const uint32_t seldom = rng() % 7 == 0 ? rng() : 0u;
      logic->WriteSample(i, kind == 0 ? rng() : kind == 1 ? (i % 5 ? 0x55555555u : rng()) : seldom);
    }
    const int32_t count = logic->BufferCount();
    const int32_t w = widths[pick() % std::size(widths)];
    const uint32_t where = pick() % 4;
    const int32_t start = where == 0   ? int32_t(pick() % 3)
                          : where == 1 ? count - w - 1 - int32_t(pick() % 3)
                                       : 10 + int32_t(pick() % uint32_t(count - w - 40));
    logic->SetDispEndPos(start + w);
    logic->SetDispStartPos(start);
    Pump();
    const auto near = [&] { return start - 3 + int32_t(pick() % uint32_t(w + 7)); };
    logic->SetTriggerPos(near());
    logic->SetPointerPos(near());
    logic->SetMarkerPos(near());
    Pump();
    std::string done;
    for (int k = 0; k < 6; ++k) {
      const int n = int(pick() % 13) - 6;
      for (int i = 0; i < std::abs(n); ++i) n > 0 ? logic->StepForward() : logic->StepBack();
      done += " " + std::to_string(n);
      ExpectAsRepainted("scene " + std::to_string(scene) + ", steps" + done);
      if (HasFailure()) return;
    }
  }
}
