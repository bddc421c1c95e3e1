/*
 * Tests the forms control layer: painting and invalidation, drawing on a canvas outside Paint,
 * message delivery, mouse capture and clicks, focus and keys, sizing, modal loops and form
 * loading. Probe is a windowed control that fills itself with one colour, answers messages in the
 * WM_USER range itself and writes the notices it gets into the journal as short strings. Shape is
 * its windowless counterpart. ControlsTest points the file-wide journal at its events vector for
 * the life of each test. Its Put creates a control owned by the form, names, parents and places
 * it; Show shows the form and clears events, so checks see only what follows.
 */
#include "platform/forms/controls.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

#include "platform/forms/systimer.h"
#include "platform/forms/testing/formtest.h"
#include "platform/forms/testing/qtwindows.h"

namespace {

// Null outside a ControlsTest, so Note then records nothing.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& s) {
  if (journal != nullptr) journal->push_back(s);
}

// The letters come in a fixed order and the text is empty when no state is set, which gives the
// double space in expected strings such as "p:up 0  5,6".
std::string ShiftText(TShiftState s) {
  std::string out;
  if (s.Contains(ssLeft)) out += "L";
  if (s.Contains(ssRight)) out += "R";
  if (s.Contains(ssDouble)) out += "D";
  if (s.Contains(ssShift)) out += "S";
  return out;
}

// A windowed control that fills itself with one colour and records what reaches it.
class Probe : public TCustomControl {
 public:
  Probe(TComponent* owner, TColor fill) : TCustomControl(owner), FFill(fill) {}
  int paints = 0;
  std::vector<TMessage> user;
  using TCustomControl::Canvas;
  void SetFill(TColor fill) {
    FFill = fill;
    Invalidate();
  }

  void WndProc(TMessage& m) override {
    // WM_USER through WM_USER + 99 are recorded and answered with 7 without reaching the base
    // class; everything else is noted as needed and passed on. In WM_SIZE the low word of LParam
    // is the width and the high word the height.
    if (m.Msg >= WM_USER && m.Msg < WM_USER + 100) {
      user.push_back(m);
      m.Result = 7;
      return;
    }
    if (m.Msg == CM_BUTTONPRESSED) Note(Name() + ":pressed");
    if (m.Msg == WM_SIZE)
      Note(Name() + ":size " + std::to_string(LoWord(m.LParam)) + "x" +
           std::to_string(HiWord(m.LParam)));
    TCustomControl::WndProc(m);
  }

 protected:
  void Paint() override {
    // Counts Paint calls, so tests can see how many paints their invalidations cause.
    ++paints;
    Canvas()->Brush()->SetColor(FFill);
    Canvas()->FillRect(ClientRect());
  }
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    Note(Name() + ":down " + std::to_string(int(b)) + " " + ShiftText(s) + " " + std::to_string(x) +
         "," + std::to_string(y));
  }
  void MouseMove(TShiftState s, int x, int y) override {
    // Only moves with the left button held are noted, so moves before a press add nothing.
    if (s.Contains(ssLeft)) Note(Name() + ":move " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Note(Name() + ":up " + std::to_string(int(b)) + " " + ShiftText(s) + " " + std::to_string(x) +
         "," + std::to_string(y));
  }
  void DblClick() override { Note(Name() + ":dblclick"); }
  void Click() override { Note(Name() + ":click"); }
  void DoEnter() override { Note(Name() + ":enter"); }
  void DoExit() override {
    Note(Name() + ":exit");
    // Lets a test act inside the exit notice, as the focus test does to take the focus back.
    if (on_exit) on_exit();
  }
  void KeyDown(uint16_t& key, TShiftState s) override {
    Note(Name() + ":keydown " + std::to_string(key) + " " + ShiftText(s));
  }
  void KeyPress(char& key) override { Note(Name() + ":char " + std::to_string(int(key))); }
  void KeyUp(uint16_t& key, TShiftState) override {
    Note(Name() + ":keyup " + std::to_string(key));
  }

 public:
  std::function<void()> on_exit;

 private:
  TColor FFill;
};

class Shape : public TGraphicControl {
 public:
  Shape(TComponent* owner, TColor fill) : TGraphicControl(owner), FFill(fill) {}
  using TGraphicControl::Canvas;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(FFill);
    Canvas()->FillRect(ClientRect());
  }
  void MouseDown(TMouseButton, TShiftState, int x, int y) override {
    Note(Name() + ":down " + std::to_string(x) + "," + std::to_string(y));
  }

 private:
  TColor FFill;
};

class ControlsTest : public FormTest {
 protected:
  ControlsTest() { journal = &events; }
  ~ControlsTest() override { journal = nullptr; }

  template <class T>
  T* Put(TWinControl* parent, const std::string& name, TRect r, TColor fill) {
    // T's constructor must take (owner, fill). The form is the owner even when the parent is
    // another control, so the form frees it.
    T* c = new T(form, fill);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBoundsRect(r);
    return c;
  }

  void Show() {
    ShowForm();
    events.clear();
  }

  std::vector<std::string> events;
};

TEST_F(ControlsTest, CanvasDrawingOutsidePaintIsOnTheScreenAtOnce) {
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 30), clRed);
  p->Canvas()->Pixels(0, 0);  // before the window exists: nothing to draw on, no harm
  p->Canvas()->Brush()->SetColor(clBlue);
  p->Canvas()->FillRect(Rect(0, 0, 5, 5));
  Show();
  // The blue drawn before the window existed is not kept: the first paint fills red.
  EXPECT_EQ(ScreenPixel(p, 2, 2), clRed);
  p->Canvas()->Brush()->SetColor(clBlue);
  p->Canvas()->FillRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(p->Canvas()->Pixels(2, 2), clBlue);
  // Once the window exists, the fill is in the canvas and on the screen without any pump, and only
  // the 5x5 corner changes.
  EXPECT_EQ(ScreenPixel(p, 2, 2), clBlue);
  EXPECT_EQ(ScreenPixel(p, 6, 6), clRed);
}

// The pixel at client point (x, y) of a control as its window holds it to show (the window's
// backing store), as $00BBGGRR; clNone where there is none.
TColor WindowPixel(TWinControl* Control, int X, int Y) {
  QWidget* widget = qtwindows::WidgetOf(Control);
  QBackingStore* store = widget != nullptr ? widget->backingStore() : nullptr;
  // The backing store covers the whole top-level window, so the client point is mapped into window
  // coordinates. The colour packs red into the low byte: pure blue gives $00FF0000.
  auto* image = store != nullptr ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
  if (image == nullptr) return clNone;
  const QPoint at = widget->mapTo(widget->window(), QPoint(X, Y));
  const QRgb c = image->pixel(at);
  return TColor(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

// What several controls draw outside Paint in one pass reaches their windows by the next pass of
// the event loop, in one window and in two; a control freed before then is left out.
TEST_F(ControlsTest, DrawingOutsidePaintReachesEveryWindowAtTheNextPass) {
  auto* a = Put<Probe>(form, "a", Bounds(10, 10, 40, 30), clRed);
  auto* b = Put<Probe>(form, "b", Bounds(60, 10, 40, 30), clRed);
  auto* gone = Put<Probe>(form, "gone", Bounds(110, 10, 40, 30), clRed);
  TForm* other = new TForm(form);
  other->SetBounds(0, 0, 120, 80);
  auto* c = new Probe(other, clRed);
  c->SetParent(other);
  c->SetBounds(10, 10, 40, 30);
  Show();
  other->Show();
  Pump();
  for (Probe* p : {a, b, c}) ASSERT_EQ(WindowPixel(p, 2, 2), clRed) << p->Name();
  // gone is drawn on between a and b and then deleted before the event loop runs, so what it drew
  // is left out while a, b and c still get theirs.
  for (Probe* p : {a, gone, b, c}) {
    p->Canvas()->Brush()->SetColor(clBlue);
    p->Canvas()->FillRect(Rect(0, 0, 5, 5));
  }
  delete gone;
  // One pass of the event loop is enough to bring every control's drawing to its window.
  Application->ProcessMessages();
  for (Probe* p : {a, b, c}) {
    EXPECT_EQ(WindowPixel(p, 2, 2), clBlue) << p->Name();
    EXPECT_EQ(WindowPixel(p, 6, 6), clRed) << p->Name();
  }
}

TEST_F(ControlsTest, InvalidateMergesIntoOnePaintAtTheNextPass) {
  auto* p = Put<Probe>(form, "p", Bounds(0, 0, 20, 20), clRed);
  Show();
  const int before = p->paints;
  p->Invalidate();
  p->Invalidate();
  p->Invalidate();
  // Three invalidations cause no paint until the loop runs, then one paint, and the next pump
  // finds nothing left.
  EXPECT_EQ(p->paints, before);
  Pump();
  EXPECT_EQ(p->paints, before + 1);
  Pump();
  EXPECT_EQ(p->paints, before + 1);
}

TEST_F(ControlsTest, UpdatePaintsAPendingInvalidateNow) {
  auto* p = Put<Probe>(form, "p", Bounds(0, 0, 20, 20), clRed);
  Show();
  const int before = p->paints;
  p->Update();
  // Update paints only when something is pending. Repaint paints even with nothing pending.
  EXPECT_EQ(p->paints, before);  // nothing pending
  p->Invalidate();
  p->Update();
  EXPECT_EQ(p->paints, before + 1);
  Pump();
  EXPECT_EQ(p->paints, before + 1);
  p->Repaint();
  EXPECT_EQ(p->paints, before + 2);
}

// A control invalidated while it is off the screen (its form hidden, or a windowed parent)
// paints when it shows again, instead of showing what it showed before.
TEST_F(ControlsTest, WhatChangedOffTheScreenIsPaintedWhenItShows) {
  auto* panel = Put<Probe>(form, "panel", Bounds(60, 10, 60, 40), clWhite);
  auto* inner = Put<Probe>(panel, "inner", Bounds(5, 5, 20, 20), clRed);
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 30), clRed);
  Show();
  struct Case {
    const char* hidden;
    TControl* off;
    TColor fill;
  } cases[] = {{"the form", form, clBlue}, {"the panel", panel, clGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hidden);
    c.off->Hide();
    Pump();
    // SetFill invalidates while the control is off the screen; after it shows again, the new fill
    // must be on the screen, not the old image.
    p->SetFill(c.fill);
    inner->SetFill(c.fill);
    Pump();
    if (c.off == form)
      ShowForm();
    else
      c.off->Show();
    Pump();
    EXPECT_EQ(ScreenPixel(inner, 2, 2), c.fill);
    EXPECT_EQ(ScreenPixel(p, 2, 2), c.fill);
  }
}

TEST_F(ControlsTest, GraphicControlPaintsIntoItsParentUnderWindowedSiblings) {
  auto* shape = Put<Shape>(form, "shape", Bounds(10, 10, 50, 50), clLime);
  auto* win = Put<Probe>(form, "win", Bounds(30, 30, 50, 50), clBlue);
  Show();
  // The form's own image holds the shape everywhere, also under the windowed sibling.
  EXPECT_EQ(form->Canvas()->Pixels(15, 15), clLime);
  EXPECT_EQ(form->Canvas()->Pixels(40, 40), clLime);
  EXPECT_EQ(ScreenPixel(shape, 5, 5), clLime);
  EXPECT_EQ(ScreenPixel(shape, 30, 30), clBlue);
  EXPECT_EQ(ScreenPixel(win, 0, 0), clBlue);
  // Drawing on its canvas outside Paint lands in the parent's image, clipped to its bounds.
  shape->Canvas()->Brush()->SetColor(clRed);
  // In form coordinates the shape spans x 10 to 59 and y 10 to 59, so this fill covers rows 10 to
  // 12 there. Form pixel (12, 11) is shape pixel (2, 1) and turns red; x 9 and 61 lie outside the
  // shape and match the untouched form pixel (9, 20).
  shape->Canvas()->FillRect(Rect(-5, -5, 100, 3));
  EXPECT_EQ(form->Canvas()->Pixels(12, 11), clRed);
  EXPECT_EQ(form->Canvas()->Pixels(9, 11), form->Canvas()->Pixels(9, 20));
  EXPECT_EQ(form->Canvas()->Pixels(61, 11), form->Canvas()->Pixels(9, 20));
}

TEST_F(ControlsTest, PerformOfWmUserReachesTheHandlerAtOnceWithoutAWindow) {
  auto* p = Put<Probe>(form, "p", Bounds(0, 0, 20, 20), clRed);
  // Without a window, Perform still reaches WndProc at once and returns its 7. SendMessage is
  // handled before it returns; the posted message is only handled at the next pump.
  EXPECT_FALSE(p->HandleAllocated());
  EXPECT_EQ(p->Perform(WM_USER, 3, 0x1FF), 7);
  ASSERT_EQ(p->user.size(), 1u);
  EXPECT_EQ(p->user[0].WParam, 3);
  EXPECT_EQ(p->user[0].LParam, 0x1FF);
  EXPECT_EQ(SendMessage(p->Handle(), WM_USER + 1, 4, 5), 7);
  EXPECT_EQ(p->user.size(), 2u);
  PostMessage(p->Handle(), WM_USER + 2, 0, 0);
  EXPECT_EQ(p->user.size(), 2u);
  Pump();
  EXPECT_EQ(p->user.size(), 3u);
}

TEST_F(ControlsTest, BroadcastReachesEveryChildInChildOrder) {
  auto* a = Put<Probe>(form, "a", Bounds(0, 0, 10, 10), clRed);
  auto* s = Put<Shape>(form, "s", Bounds(0, 0, 10, 10), clRed);
  auto* b = Put<Probe>(form, "b", Bounds(0, 0, 10, 10), clRed);
  // Windowless children come first in the child order.
  ASSERT_EQ(form->ControlCount(), 3);
  // a, s and b were created in that order, but the windowless s comes first. Broadcast reaches all
  // three, and only the Probes note it.
  EXPECT_EQ(form->Controls(0), s);
  EXPECT_EQ(form->Controls(1), a);
  EXPECT_EQ(form->Controls(2), b);
  TMessage m{CM_BUTTONPRESSED, 1, 0, 0};
  form->Broadcast(m);
  EXPECT_EQ(events, (std::vector<std::string>{"a:pressed", "b:pressed"}));
  // BringToFront moves a behind b in the child order, so a now hears the broadcast last.
  a->BringToFront();
  events.clear();
  form->Broadcast(m);
  EXPECT_EQ(events, (std::vector<std::string>{"b:pressed", "a:pressed"}));
}

TEST_F(ControlsTest, DoubleClickSequence) {
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 40), clRed);
  Show();
  DoubleClick(p, 5, 6);
  // The second press comes as dblclick followed by a down with ssDouble. With the right button
  // there is no click and no dblclick, only the double flag.
  EXPECT_EQ(events, (std::vector<std::string>{"p:down 0 L 5,6", "p:click", "p:up 0  5,6",
                                              "p:dblclick", "p:down 0 LD 5,6", "p:up 0  5,6"}));
  events.clear();
  DoubleClick(p, 5, 6, mbRight);
  EXPECT_EQ(events, (std::vector<std::string>{"p:down 1 R 5,6", "p:up 1  5,6", "p:down 1 RD 5,6",
                                              "p:up 1  5,6"}));
  events.clear();
  Click(p, 5, 6);
  // After a pause the second click is a plain press: six events, down, click and up twice.
  Pause();
  Click(p, 5, 6);
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(events[3], "p:down 0 L 5,6");  // slow second click: a plain press
}

TEST_F(ControlsTest, CaptureDeliversMovesAndTheReleaseOutside) {
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 40), clRed);
  auto* other = Put<Probe>(form, "other", Bounds(100, 10, 40, 40), clBlue);
  Show();
  Press(p, 5, 5);
  Move(other, 5, 5);
  // While p holds the capture, moves over other arrive at p in p's coordinates: other starts at x
  // 100 and p at x 10, so other's (5, 5) becomes (95, 5), and the release at (1, 1) becomes (91,
  // 1).
  Move(p, -8, 100);
  Release(other, 1, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"p:down 0 L 5,5", "p:move 95,5", "p:move -8,100",
                                              "p:move 91,1", "p:up 0  91,1"}));
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(ControlsTest, DisabledControlsGetNoMouse) {
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 40), clRed);
  auto* shape = Put<Shape>(form, "shape", Bounds(100, 10, 40, 40), clRed);
  Show();
  form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int x, int y) {
    Note("form:down " + std::to_string(x) + "," + std::to_string(y));
  };
  p->SetEnabled(false);
  // A click on the disabled windowed control is noted nowhere, not even by the form. The disabled
  // Shape passes its press to the form below, at form point (105, 15).
  Click(p, 5, 5);
  shape->SetEnabled(false);
  Click(shape, 5, 5);  // the form below it gets the press instead
  shape->SetEnabled(true);
  Click(shape, 5, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"form:down 105,15", "shape:down 5,5"}));
  events.clear();
  p->SetEnabled(true);
  // A disabled form blocks its child, while the child's own Enabled still reads true.
  form->SetEnabled(false);  // a parent's state blocks the child, its own flag stays
  Click(p, 5, 5);
  EXPECT_TRUE(p->Enabled());
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, ExitOnlyWhenTheFocusMovesInsideTheForm) {
  auto* a = Put<Probe>(form, "a", Bounds(0, 0, 10, 10), clRed);
  auto* b = Put<Probe>(form, "b", Bounds(20, 0, 10, 10), clRed);
  Show();
  a->SetFocus();
  EXPECT_EQ(form->ActiveControl(), a);
  TForm other(nullptr);
  other.Show();
  Activate(&other);
  // Moving activation to another form and back brings no exit and no enter; only a change of focus
  // inside the form does.
  Activate(form);
  EXPECT_EQ(events, (std::vector<std::string>{"a:enter"}));
  b->SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"a:enter", "a:exit", "b:enter"}));
  // An exit handler that takes the focus back keeps it, without another exit or enter.
  events.clear();
  // The exit handler takes the focus back: b keeps it, with no enter for a and no second exit for
  // b.
  b->on_exit = [b] { b->SetFocus(); };
  a->SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"b:exit"}));
  EXPECT_EQ(form->ActiveControl(), b);
}

// A form's creator may choose the control with the focus before the form shows: it has the focus
// (and its enter notice) once the form is on the screen. One freed before then is forgotten.
TEST_F(ControlsTest, ControlChosenBeforeTheFormShowsHasTheFocusOnceItShows) {
  auto* a = Put<Probe>(form, "a", Bounds(0, 0, 10, 10), clRed);
  auto* b = Put<Probe>(form, "b", Bounds(20, 0, 10, 10), clRed);
  // Keeps only the enter and exit notices and clears events, so each check sees what happened
  // since the one before.
  const auto enters = [this] {
    std::vector<std::string> seen;
    for (const std::string& e : events)
      if (e.ends_with(":enter") || e.ends_with(":exit")) seen.push_back(e);
    events.clear();
    return seen;
  };
  form->SetActiveControl(b);
  EXPECT_EQ(form->ActiveControl(), b);
  // Choosing b before the form shows makes it the active control but sends no enter until the form
  // is shown.
  EXPECT_TRUE(enters().empty());
  ShowForm();
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(enters(), (std::vector<std::string>{"b:enter"}));
  form->Hide();
  form->SetActiveControl(a);
  // a is chosen while the form is hidden and then freed, so when the form shows again b is still
  // the active control and nothing enters.
  delete a;
  ShowForm();
  EXPECT_EQ(form->ActiveControl(), b);
  EXPECT_TRUE(enters().empty());
}

TEST_F(ControlsTest, KeysReachTheFocusedControlWithLayoutFreeCodes) {
  auto* a = Put<Probe>(form, "a", Bounds(0, 0, 10, 10), clRed);
  auto* b = Put<Probe>(form, "b", Bounds(20, 0, 10, 10), clRed);
  a->SetTabStop(true);
  b->SetTabStop(true);
  Show();
  a->SetFocus();
  events.clear();
  // KeyDown and KeyUp get the key code (65 for A, 51 for 3, with Shift only in KeyDown's state),
  // KeyPress gets the typed character (97, then 35 for '#'). Tab moves the focus, so only b's
  // keyup 9 follows.
  KeyPress('A', "a");
  KeyPress('3', "#", {ssShift});  // Shift+3 on a US keyboard
  KeyPress(VK_TAB, "\t");         // moves the focus, never typed
  EXPECT_EQ(events, (std::vector<std::string>{"a:keydown 65 ", "a:char 97", "a:keyup 65",
                                              "a:keydown 51 S", "a:char 35", "a:keyup 51", "a:exit",
                                              "b:enter", "b:keyup 9"}));
}

TEST_F(ControlsTest, SizeMessageIsSynchronousAndMayNest) {
  class MinHeight : public Probe {
   public:
    using Probe::Probe;
    void WndProc(TMessage& m) override {
      Probe::WndProc(m);
      // WM_SIZE is handled before SetHeight returns: SetHeight(5) sends 30x5, and inside that the
      // handler's SetHeight(20) sends 30x20, so both notices come from the one call.
      if (m.Msg == WM_SIZE && HiWord(m.LParam) < 20) SetHeight(20);
    }
  };
  auto* p = new MinHeight(form, clRed);
  p->SetName("p");
  p->SetParent(form);
  p->SetBounds(0, 0, 30, 30);
  EXPECT_TRUE(events.empty());  // no window yet: no size message
  ShowForm();
  EXPECT_EQ(events, (std::vector<std::string>{"p:size 30x30"}));
  events.clear();
  p->SetHeight(5);
  EXPECT_EQ(events, (std::vector<std::string>{"p:size 30x5", "p:size 30x20"}));
  EXPECT_EQ(p->Height(), 20);
}

// A shown form that is moved and sized at once takes the new size, no smaller than its minimum
// client size.
TEST_F(ControlsTest, AShownFormTakesNewBoundsDownToItsMinimumClientSize) {
  struct Case {
    int min_width, min_height, width, height, want_width, want_height;
  };
  // A minimum above the asked size raises both sides; in the third case the width 300 is kept and
  // only the height is raised to 180.
  const Case cases[] = {
      {0, 0, 150, 120, 150, 120},
      {200, 180, 150, 120, 200, 180},
      {200, 180, 300, 100, 300, 180},
  };
  Show();
  for (const Case& c : cases) {
    form->SetMinClientSize(c.min_width, c.min_height);
    // Moving by 10 together with the new size checks that both take effect at once.
    form->SetBounds(form->Left() + 10, form->Top() + 10, c.width, c.height);
    Pump();
    EXPECT_EQ(form->Width(), c.want_width) << c.width << "x" << c.height;
    EXPECT_EQ(form->Height(), c.want_height) << c.width << "x" << c.height;
  }
}

TEST_F(ControlsTest, TimerKeepsFiringWhileAModalFormRuns) {
  TForm dialog(nullptr);
  int ticks = 0;
  uintptr_t id = SetTimer(1, [&] {
    // The timer's calls go on inside the modal loop; the third one ends it, after which ShowModal
    // returns mrOk and the dialog is hidden.
    if (++ticks == 3) dialog.SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  KillTimer(id);
  EXPECT_GE(ticks, 3);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(ControlsTest, AModalFormOpenedByAPostedMessageEndsOnItsOwnResult) {
  // A modal loop inside a posted message's handler gets no further posted events, so the wake
  // that its result sends cannot arrive; the loop must not wait for some later event anyway.
  struct Opener : Probe {
    using Probe::Probe;
    TModalResult result = mrNone;
    std::chrono::steady_clock::duration took{};
    void WndProc(TMessage& m) override {
      if (m.Msg != WM_USER + 50) return Probe::WndProc(m);
      TForm dialog(nullptr);
      // The result is set while the dialog shows, so ShowModal must return without waiting for the
      // 10-second timer; took below 5 seconds shows it did.
      dialog.OnShow = [&dialog](TObject*) { dialog.SetModalResult(mrOk); };
      // The later event a waiting loop would need: without it, it would wait for good.
      const uintptr_t later = SetTimer(10000, [] {});
      const auto start = std::chrono::steady_clock::now();
      result = dialog.ShowModal();
      took = std::chrono::steady_clock::now() - start;
      KillTimer(later);
    }
  };
  auto* p = Put<Opener>(form, "p", Bounds(0, 0, 20, 20), clRed);
  PostMessage(p->Handle(), WM_USER + 50, 0, 0);
  Pump();
  EXPECT_EQ(p->result, mrOk);
  EXPECT_LT(p->took, std::chrono::seconds(5));
}

TEST_F(ControlsTest, ExceptionInAMouseHandlerIsShownAndInputGoesOn) {
  auto* p = Put<Probe>(form, "p", Bounds(10, 10, 40, 40), clRed);
  Show();
  p->OnClick = nullptr;
  form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
    throw std::runtime_error("Wert zu gross");
  };
  dialogs.Answer(mrOk);
  // The form's OnMouseDown throws; its box takes the mrOk, and the next click on p still reaches
  // p.
  Click(form, 200, 200);
  Click(p, 1, 1);
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].Text, "Wert zu gross");
  EXPECT_EQ(events.front(), "p:down 0 L 1,1");
}

class LoadProbe : public Probe {
 public:
  explicit LoadProbe(TComponent* owner) : Probe(owner, clRed) {}
  void Loaded() override {
    // Notes whether csReading is still set when Loaded runs; SetValue notes stored while reading
    // and set afterwards, and whether a parent is already there.
    Note(Name() + std::string(ComponentState().Contains(csReading) ? ":reading" : "") + ":loaded");
    Probe::Loaded();
  }
  void SetValue(int) {
    Note(Name() + (ComponentState().Contains(csReading) ? ":stored" : ":set") +
         (Parent() != nullptr ? " on parent" : ""));
  }
};

TEST_F(ControlsTest, FormLoaderReadsThenCallsLoadedInCreationOrder) {
  TFormLoader loader(form);
  auto* a = loader.Add<LoadProbe>("a");
  // While the loader reads, each value is stored with the parent already set, a on the form and b
  // on a. Finish then calls Loaded in creation order with csReading cleared, and a later set is a
  // plain set.
  a->SetValue(1);
  auto* b = loader.Add<LoadProbe>("b", a);
  b->SetValue(2);
  EXPECT_TRUE(a->ComponentState().Contains(csLoading));
  loader.Finish();
  b->SetValue(3);
  EXPECT_EQ(events, (std::vector<std::string>{"a:stored on parent", "b:stored on parent",
                                              "a:loaded", "b:loaded", "b:set on parent"}));
  EXPECT_EQ(b->Parent(), a);
  EXPECT_TRUE(a->ComponentState().Empty());
  EXPECT_TRUE(form->ComponentState().Empty());
}

TEST_F(ControlsTest, FormFreesItsControlsWithIt) {
  auto* panel = Put<Probe>(form, "panel", Bounds(0, 0, 100, 100), clRed);
  Put<Probe>(panel, "inner", Bounds(0, 0, 10, 10), clRed);
  Put<Shape>(form, "shape", Bounds(0, 0, 10, 10), clRed);
  Show();
  EXPECT_EQ(form->ComponentCount(), 3);
  // Deleting the form frees all three components, including inner, which the form owns though it
  // lies on the panel. The pump afterwards runs any events left queued for the freed controls.
  delete form;
  form = nullptr;
  Pump();
}

TEST(Hints, ShortAndLongParts) {
  // The part before the bar is the short hint and the part after it the long one; text without a
  // bar is returned whole by both.
  EXPECT_EQ(GetShortHint("Resolution|Timer Resolution"), "Resolution");
  EXPECT_EQ(GetLongHint("Resolution|Timer Resolution"), "Timer Resolution");
  EXPECT_EQ(GetShortHint("plain"), "plain");
  EXPECT_EQ(GetLongHint("plain"), "plain");
}

}  // namespace
