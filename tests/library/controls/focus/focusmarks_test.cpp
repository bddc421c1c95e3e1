// The library's controls that take the keyboard focus show it as it arrives by Tab: the numeric
// field and the FIFO field invert their caret's cell, the text viewer shows its window caret.

#include <gtest/gtest.h>

#include <vector>

#include "library/controls/inputs/fifo.h"
#include "library/controls/inputs/numedit.h"
#include "library/controls/textviewer/textscroller.h"
#include "library/foundation/tickservice.h"
#include "platform/forms/caret.h"
#include "platform/forms/stdctrls/stdctrls.h"
#include "platform/forms/testing/formtest.h"

namespace {

class FocusMarksTest : public FormTest {
 protected:
  // The tick service is started before any control of a test is made and shut down only when the
  // fixture goes, so every control here lives between the two calls.
  FocusMarksTest() { TickServiceStartup(); }
  ~FocusMarksTest() override { TickServiceShutdown(); }

  // Every control gets the form as owner and parent, x 10 and width 200; callers pick Top and
  // Height so the rows do not overlap, e.g. 45 to 75 and 85 to 115.
  template <class T>
  T* Put(int Top, int Height) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(10, Top, 200, Height);
    return c;
  }
  template <class T>
  static std::vector<TColor> Pixels(T* Control) {
    std::vector<TColor> all;
    for (int y = 0; y < Control->Height(); ++y)
      for (int x = 0; x < Control->Width(); ++x) all.push_back(Control->Canvas()->Pixels(x, y));
    return all;
  }
};

TEST_F(FocusMarksTest, TabShowsTheFocusOfEachControlThatTakesIt) {
  auto* button = Put<TButton>(10, 25);
  auto* number = Put<TNumEdit>(45, 30);
  auto* fifo = Put<TFiFo>(85, 30);
  fifo->SetText("abc");
  auto* viewer = Put<TTextScroller>(125, 100);
  ShowForm();
  button->SetFocus();
  Pump();
  // Each call moves the focus one step, so the calls must follow the controls' creation order:
  // button, numeric field, FIFO field, viewer.
  const auto tab_shows = [this](auto* Control) {
    const std::vector<TColor> before = Pixels(Control);
    KeyPress(VK_TAB);
    Pump();
    EXPECT_TRUE(Control->Focused());
    return Pixels(Control) != before;
  };
  EXPECT_TRUE(tab_shows(number)) << "no mark on the numeric field";
  EXPECT_TRUE(tab_shows(fifo)) << "no mark on the FIFO field";
  const std::vector<TColor> fifo_focused = Pixels(fifo);
  KeyPress(VK_TAB);
  Pump();
  ASSERT_TRUE(viewer->Focused());
  // The viewer's mark is the window caret rather than its own pixels, so the caret's owner and a
  // nonzero area are checked instead of a snapshot.
  TCaretImage caret;
  ASSERT_TRUE(GetCaretImage(caret));
  EXPECT_EQ(caret.Owner, viewer);
  EXPECT_GT(caret.Area.Width() * caret.Area.Height(), 0);
  // Leaving takes each mark away again.
  EXPECT_NE(Pixels(fifo), fifo_focused);
  // Shift+Tab goes back one step to the FIFO field, and the caret must then have left the viewer.
  KeyPress(VK_TAB, "", {ssShift});
  Pump();
  ASSERT_TRUE(fifo->Focused());
  EXPECT_NE(GetCaretWindow(), viewer);
}

}  // namespace
