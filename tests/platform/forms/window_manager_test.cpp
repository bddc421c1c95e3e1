// Forms on a real X server with a window manager (openbox): maximising and restoring, windows
// larger than the screen, the frame hints of each border style, a minimised modal form, dialogs
// over a form that stays on top, a message box as wide as its title, the default button's look,
// Alt with a caption's accelerator pressed on the real keyboard (xdotool), and the pointer's
// place whoever moves it. Run through tests/x_session.sh --openbox; the maximising and restoring
// ones also under IceWM (--icewm).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/input.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/stdctrls/buttons.h"
#include "platform/forms/stdctrls/dialogs.h"
#include "platform/forms/stdctrls/stdctrls.h"
#include "platform/forms/testing/qtwindows.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/forms/xwindows.h"

namespace {

unsigned long XWindowOf(const QWidget* widget) { return widget->winId(); }
unsigned long XWindowOf(const TCustomForm* form) { return XWindowOf(qtwindows::WidgetOf(form)); }

// How long the window manager may take to act before the test takes it for hung: far more than
// it takes on a machine loaded with sanitizer runs; each wait ends as soon as it has acted.
constexpr int kHangMs = 60000;

// Runs the event loop until ready() holds; false after kHangMs.
bool WaitFor(const std::function<bool()>& ready) {
  QElapsedTimer clock;
  clock.start();
  while (!ready()) {
    if (clock.elapsed() > kHangMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    Application->ProcessMessages();
  }
  return true;
}

class WindowManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Application->Initialize(); }
  void TearDown() override {
    for (TForm* f : FForms) delete f;
    Application->ProcessMessages();
  }
  TForm* NewForm(int width, int height) {
    auto* f = new TForm(nullptr);
    f->SetBounds(0, 0, width, height);
    f->SetPosition(poScreenCenter);
    FForms.push_back(f);
    return f;
  }
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The form's client area on the screen, and with the frame the window manager gives it.
  static QRect Client(const TCustomForm* f) {
    const QWidget* w = qtwindows::WidgetOf(f);
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  static QRect Frame(const TCustomForm* f) {
    std::vector<unsigned long> e = XProperty(XWindowOf(f), "_NET_FRAME_EXTENTS");
    e.resize(4);
    return Client(f).adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
  }
  static std::string Where(const TCustomForm* f) {
    const QRect r = Frame(f);
    return std::string(XMaximised(XWindowOf(f)) ? "maximised" : "not maximised") + ", form " +
           std::to_string(f->Width()) + "x" + std::to_string(f->Height()) + ", frame " +
           std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
  }
  // Maximised: the window with its frame fills the free area of the screen, its client area
  // inside it (IceWM puts the frame's outer borders beyond the screen's edges).
  static bool FillsTheScreen(const TCustomForm* f) {
    const QRect frame = Frame(f);
    return XMaximised(XWindowOf(f)) && Area().contains(Client(f)) &&
           frame.width() >= Area().width() - 2 && frame.height() >= Area().height() - 2 &&
           f->Width() == Client(f).width() && f->Height() == Client(f).height();
  }
  // Restored: the design size, the window in the middle of the screen (give or take its frame).
  static bool AtCentre(const TCustomForm* f, int width, int height) {
    const QPoint off = Frame(f).center() - Area().center();
    return !XMaximised(XWindowOf(f)) && f->Width() == width && f->Height() == height &&
           Client(f).width() == width && std::abs(off.x()) <= 2 && std::abs(off.y()) <= 12;
  }

 private:
  std::vector<TForm*> FForms;
};

TEST_F(WindowManagerTest, MaximisedFormFillsTheScreenAndIsRestoredToItsCentredDesignSize) {
  TForm* f = NewForm(400, 300);
  f->SetWindowState(wsMaximized);
  f->Show();
  ASSERT_TRUE(WaitFor([&] { return FillsTheScreen(f); })) << Where(f);
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_GE(f->Width(), Area().width() - 2);

  f->SetWindowState(wsNormal);
  ASSERT_TRUE(WaitFor([&] { return AtCentre(f, 400, 300); })) << Where(f);
  EXPECT_EQ(f->WindowState(), wsNormal);

  f->SetWindowState(wsMaximized);
  EXPECT_TRUE(WaitFor([&] { return FillsTheScreen(f); })) << Where(f);
}

TEST_F(WindowManagerTest, FormFollowsTheWindowManagersMaximiseAndRestore) {
  TForm* f = NewForm(300, 200);
  f->Show();
  ASSERT_TRUE(WaitFor([&] { return f->Active() && AtCentre(f, 300, 200); }));

  XAskToMaximise(XWindowOf(f), true);
  ASSERT_TRUE(WaitFor([&] { return FillsTheScreen(f) && f->Width() >= Area().width() - 2; }))
      << Where(f);
  EXPECT_EQ(f->WindowState(), wsMaximized);

  XAskToMaximise(XWindowOf(f), false);
  ASSERT_TRUE(WaitFor([&] { return AtCentre(f, 300, 200); })) << Where(f);
  EXPECT_EQ(f->WindowState(), wsNormal);
}

// A window designed larger than the screen fits the free area of the screen when it shows and
// when it is restored from maximised, frame and all, so that its title bar's buttons and its
// edges can be reached; a sizeable one is made smaller, down to its least client size.
TEST_F(WindowManagerTest, AWindowLargerThanTheScreenFitsTheFreeArea) {
  const auto fits = [](const TCustomForm* f) {
    return !XMaximised(XWindowOf(f)) && Area().contains(Frame(f)) &&
           f->Width() == Client(f).width() && f->Height() == Client(f).height();
  };
  for (const TWindowState state : {wsNormal, wsMaximized}) {
    SCOPED_TRACE(state == wsNormal ? "shown normal" : "shown maximised, then restored");
    TForm* f = NewForm(Area().width() + 200, Area().height() + 150);
    f->SetPosition(poDesigned);
    f->SetMinClientSize(300, 200);
    f->SetWindowState(state);
    f->Show();
    if (state == wsMaximized) {
      ASSERT_TRUE(WaitFor([&] { return FillsTheScreen(f); })) << Where(f);
      XAskToMaximise(XWindowOf(f), false);
    }
    EXPECT_TRUE(WaitFor([&] { return fits(f); })) << Where(f);
    EXPECT_GE(f->Width(), 300);
    f->Hide();
  }
}

// The application's icon is what the window manager shows for every window of the program, those
// shown before it was set as well; a new picture replaces the old, and without one the window
// manager shows its own.
TEST_F(WindowManagerTest, EveryWindowShowsTheApplicationsIcon) {
  // Not square and no two pixels alike, so that a swapped size, a flipped row order or mixed-up
  // colour channels show.
  const auto picture = [](int width, int height, uint32_t seed) {
    auto p = std::make_unique<TBitmap>();
    p->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) p->ScanLine(y)[x] = 0xFF000000 | (seed + y * 0x0100 + x);
    }
    return p;
  };
  // _NET_WM_ICON: the width, the height, then the pixels as ARGB, row by row.
  const auto shows = [](const TCustomForm* f, const TBitmap& p) {
    const std::vector<unsigned long> icon = XProperty(XWindowOf(f), "_NET_WM_ICON");
    if (icon.size() != 2 + size_t(p.Width() * p.Height()) || icon[0] != unsigned(p.Width()) ||
        icon[1] != unsigned(p.Height()))
      return false;
    for (int y = 0; y < p.Height(); ++y) {
      for (int x = 0; x < p.Width(); ++x) {
        if (uint32_t(icon[2 + y * p.Width() + x]) != p.ScanLine(y)[x]) return false;
      }
    }
    return true;
  };
  struct Forget {
    ~Forget() { Application->Icon()->Assign(nullptr); }
  } forget;

  TForm* before = NewForm(200, 100);
  before->Show();
  ASSERT_TRUE(WaitFor([&] { return before->Active(); }));
  // The window manager's own (openbox puts one on a window that has none).
  const std::vector<unsigned long> own = XProperty(XWindowOf(before), "_NET_WM_ICON");
  const auto none = [&](const TCustomForm* f) {
    return XProperty(XWindowOf(f), "_NET_WM_ICON") == own;
  };

  const auto first = picture(24, 16, 0xC00000);
  Application->Icon()->Assign(first.get());
  EXPECT_TRUE(WaitFor([&] { return shows(before, *first); }));
  TForm* after = NewForm(200, 100);
  after->Show();
  EXPECT_TRUE(WaitFor([&] { return after->Active() && shows(after, *first); }));

  const auto second = picture(32, 32, 0x0040C0);
  Application->Icon()->Assign(second.get());
  EXPECT_TRUE(WaitFor([&] { return shows(before, *second) && shows(after, *second); }));

  Application->Icon()->Assign(nullptr);
  EXPECT_TRUE(WaitFor([&] { return none(before) && none(after); }));
}

// The Motif hints: which functions the window offers and which parts its frame has.
constexpr unsigned long kMove = 4, kResize = 2, kClose = 32, kMin = 8, kMax = 16;
constexpr unsigned long kBorder = 2, kTitle = 8, kResizeH = 4, kMenu = 16, kMinBox = 32,
                        kMaxBox = 64;

TEST_F(WindowManagerTest, FrameHintsFollowBorderStyleAndIcons) {
  const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
  const struct {
    const char* what;
    TFormBorderStyle style;
    TBorderIcons icons;
    unsigned long functions, decorations;
  } cases[] = {
      {"dialog without icons", bsDialog, {}, kMove, kBorder | kTitle},
      {"dialog: only the close box", bsDialog, all, kMove | kClose, kBorder | kTitle | kMenu},
      {"sizeable with all icons", bsSizeable, all, kMove | kResize | kClose | kMin | kMax,
       kBorder | kTitle | kResizeH | kMenu | kMinBox | kMaxBox},
      {"single without maximise", bsSingle, TBorderIcons{biSystemMenu, biMinimize},
       kMove | kClose | kMin, kBorder | kTitle | kMenu | kMinBox},
      {"no boxes without the system menu", bsSizeable, TBorderIcons{biMinimize, biMaximize},
       kMove | kResize, kBorder | kTitle | kResizeH},
      {"tool window: only the close box", bsToolWindow, all, kMove | kClose,
       kBorder | kTitle | kMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TForm* f = NewForm(200, 120);
    f->SetBorderStyle(c.style);
    f->SetBorderIcons(c.icons);
    f->Show();
    ASSERT_TRUE(WaitFor([&] { return f->Showing(); }));
    const std::vector<unsigned long> hints = XProperty(XWindowOf(f), "_MOTIF_WM_HINTS");
    ASSERT_GE(hints.size(), 3u);
    EXPECT_EQ(hints[0], 3u);  // functions and decorations both given
    EXPECT_EQ(hints[1], c.functions);
    EXPECT_EQ(hints[2], c.decorations);
    f->Hide();
  }
}

TEST_F(WindowManagerTest, DialogsOpenedFromAFormThatStaysOnTopComeAboveIt) {
  TForm* top = NewForm(360, 260);
  top->SetBorderStyle(bsDialog);
  top->SetFormStyle(fsStayOnTop);
  TForm* modal = NewForm(200, 150);
  modal->SetBorderStyle(bsDialog);
  top->Show();
  ASSERT_TRUE(WaitFor([&] { return top->Active(); }));

  // Each opener runs a modal dialog; while it is up, the dialog's place in the stacking order is
  // noted and the dialog closed.
  const struct {
    const char* what;
    std::function<void()> open;
    std::function<void()> close;
  } cases[] = {
      {"message box", [] { MessageDlg("Above?", mtInformation, {mbOK}, 0); },
       [] { QApplication::activeModalWidget()->close(); }},
      {"printer set-up",
       [] {
         TPrinterSetupDialog setup(nullptr);
         setup.Execute();
       },
       [] { QApplication::activeModalWidget()->close(); }},
      {"modal form", [&] { modal->ShowModal(); }, [&] { modal->Close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int dialog_at = -1, top_at = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || dialog == qtwindows::WidgetOf(top)) return;
      dialog_at = XStackingIndex(XWindowOf(dialog));
      top_at = XStackingIndex(XWindowOf(top));
      // Until the window manager has stacked it and given it the focus, as a user would find it
      // before closing it, for at most kHangMs (a dialog closed before it had the focus can leave
      // the manager with no window to give the focus back to).
      const bool settled =
          dialog_at >= 0 && dialog_at > top_at && QApplication::activeWindow() == dialog->window();
      if (!settled && clock.elapsed() < kHangMs) return;
      watch.stop();
      c.close();
    });
    // Opened as by a click on the form: while it is the active window.
    ASSERT_TRUE(WaitFor([&] { return top->Active(); }));
    watch.start(20);
    c.open();
    EXPECT_GT(dialog_at, top_at);
  }
}

// Openbox offers a minimise box on a modal form whatever its hints say. Minimised, the form must
// not leave the windows it blocks dead: a click on its owner, or the owner made the active window
// (by Alt+Tab or a task bar), brings it back, restored, above the owner and active. Openbox gives
// the focus to the owner as it minimises the active form, which brings the form back at once.
TEST_F(WindowManagerTest, AMinimisedModalFormComesBackWhenItsOwnerIsClickedOrActivated) {
  TForm* owner = NewForm(500, 400);
  owner->Show();
  ASSERT_TRUE(WaitFor([&] { return owner->Active(); }));
  const QRect owner_area = Client(owner);
  const auto click = [](QPoint at) {
    return "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
           " click 1";
  };
  // Another program's window, to have the focus while the form is minimised.
  XForeignWindow other;
  const struct {
    const char* what;
    TFormBorderStyle style;
    bool other_active;  // the other program's window is active as the form is minimised
    std::string act;
  } cases[] = {
      {"dialog minimised while active", bsDialog, false, ""},
      {"dialog, owner clicked", bsDialog, true, click(owner_area.topLeft() + QPoint(20, 20))},
      {"dialog, owner activated", bsDialog, true,
       "xdotool windowactivate " + std::to_string(XWindowOf(owner))},
      {"sizeable form, owner clicked", bsSizeable, true,
       click(owner_area.bottomRight() - QPoint(20, 20))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TForm* modal = NewForm(200, 150);
    modal->SetBorderStyle(c.style);
    const auto minimised = [&] {
      return XHasAtom(XWindowOf(modal), "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN");
    };
    // Active as the window manager has it: Qt passes the focus on to a minimised modal form and
    // takes it for the active window all the while.
    const auto active = [&](unsigned long window) {
      const std::vector<unsigned long> active = XProperty(0, "_NET_ACTIVE_WINDOW");
      return !active.empty() && active[0] == window;
    };
    // The form went minimised, however briefly.
    bool hidden = false;
    QObject watch;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &watch, [&] { hidden = hidden || minimised(); });
    bool back = false;
    QTimer::singleShot(0, [&] {
      poll.start(1);
      if (WaitFor([&] { return active(XWindowOf(modal)); })) {
        if (c.other_active) {
          EXPECT_EQ(std::system(("xdotool windowactivate " + std::to_string(other.Id())).c_str()),
                    0);
          EXPECT_TRUE(WaitFor([&] { return active(other.Id()); }));
        }
        EXPECT_EQ(
            std::system(("xdotool windowminimize " + std::to_string(XWindowOf(modal))).c_str()), 0);
        if (WaitFor([&] { return hidden; }) && !c.act.empty()) {
          EXPECT_TRUE(minimised()) << "came back without the owner";
          EXPECT_EQ(std::system(c.act.c_str()), 0);
        }
        back = WaitFor([&] {
          return !minimised() && modal->WindowState() == wsNormal && active(XWindowOf(modal)) &&
                 XStackingIndex(XWindowOf(modal)) > XStackingIndex(XWindowOf(owner));
        });
      }
      modal->Close();
    });
    modal->ShowModal();
    EXPECT_TRUE(hidden) << "the window manager did not minimise the form";
    EXPECT_TRUE(back);
  }
}

// A message box with a short text is made as wide as its title with the frame's buttons beside
// it (the window manager's icon, minimise, maximise and close, each about as wide as the title
// bar is high), so that the title is not cut short.
TEST_F(WindowManagerTest, AMessageBoxIsAtLeastAsWideAsItsTitleWithTheFramesButtons) {
  const std::string title = "Wavorine Demo: a title much longer than the text";
  int width = 0, title_width = 0, bar_height = 0;
  QElapsedTimer clock;
  clock.start();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    std::vector<unsigned long> extents = XProperty(XWindowOf(box), "_NET_FRAME_EXTENTS");
    if (extents.size() < 4 && clock.elapsed() < kHangMs) return;  // not framed yet
    extents.resize(4);
    watch.stop();
    width = box->width();
    title_width = QFontMetrics(box->font()).horizontalAdvance(QString::fromStdString(title));
    bar_height = int(extents[2]);
    box->close();
  });
  watch.start(20);
  Application->MessageBox("Ok?", title, MB_OK);
  ASSERT_GT(bar_height, 0);
  EXPECT_GE(width, title_width + 4 * bar_height);
}

// The default button looks the default one whether or not it has the focus (until the keyboard
// moves the focus, which adds a dotted frame), as long as Enter would click it; a plain button
// that takes the focus takes Enter and the default look with it.
TEST_F(WindowManagerTest, TheDefaultButtonKeepsItsLookWithTheFocus) {
  TForm* f = NewForm(300, 100);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  edit->SetBounds(10, 50, 80, 22);
  auto* plain = new TButton(f);
  plain->SetParent(f);
  plain->SetBounds(10, 10, 80, 25);
  plain->SetCaption("Nein");
  auto* ende = new TButton(f);
  ende->SetParent(f);
  ende->SetBounds(110, 10, 80, 25);
  ende->SetCaption("Nein");
  ende->SetDefault(true);
  f->Show();
  ASSERT_TRUE(WaitFor([&] { return f->Active(); }));
  const auto look = [](TButton* b) { return qtwindows::WidgetOf(b)->grab().toImage(); };
  edit->SetFocus();
  const QImage outlined = look(ende), without = look(plain);
  EXPECT_NE(outlined, without);
  ende->SetFocus();
  ASSERT_TRUE(ende->Focused());
  EXPECT_EQ(look(ende), outlined);
  EXPECT_EQ(look(plain), without);
  plain->SetFocus();
  ASSERT_TRUE(plain->Focused());
  EXPECT_EQ(look(plain), outlined);
  EXPECT_EQ(look(ende), without);
}

// Alt with the caption's accelerator, typed on the X server's keyboard, presses the control:
// buttons of both kinds and speed buttons click, a check box toggles, a radio button is checked,
// a label gives the focus to its control; a disabled button and a doubled '&' do nothing.
TEST_F(WindowManagerTest, AltWithACaptionsAcceleratorPressesTheControl) {
  TForm* f = NewForm(420, 140);
  std::map<const TControl*, int> clicks;
  const auto place = [&](TControl* c, const char* caption, int left, int top, int width) {
    c->SetParent(f);
    c->SetBounds(left, top, width, 26);
    c->SetCaption(caption);
    c->OnClick = [&clicks, c](TObject*) { ++clicks[c]; };
  };
  auto* button = new TButton(f);
  place(button, "&Graph/Text", 8, 8, 96);
  auto* bitbtn = new TBitBtn(f);
  place(bitbtn, "Set&Up", 108, 8, 96);
  auto* speed = new TSpeedButton(f);
  place(speed, "&Scan", 208, 8, 60);
  auto* check = new TCheckBox(f);
  place(check, "&Ende", 272, 8, 80);
  auto* radio = new TRadioButton(f);
  place(radio, "&Radio", 8, 40, 96);
  auto* disabled = new TButton(f);
  place(disabled, "&Disabled", 108, 40, 96);
  disabled->SetEnabled(false);
  auto* doubled = new TButton(f);
  place(doubled, "Tom&&Jerry", 208, 40, 96);
  auto* label = new TLabel(f);
  place(label, "&Name", 8, 80, 50);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  edit->SetBounds(70, 76, 120, 24);
  label->SetFocusControl(edit);
  f->Show();
  ASSERT_TRUE(WaitFor([&] { return f->Active(); }));

  const struct {
    const char* keys;
    std::function<bool()> done;
  } cases[] = {
      {"alt+g", [&] { return clicks[button] == 1; }},
      {"alt+u", [&] { return clicks[bitbtn] == 1; }},
      {"alt+S", [&] { return clicks[speed] == 1; }},
      {"alt+e", [&] { return check->Checked() && clicks[check] == 1; }},
      {"alt+n", [&] { return edit->Focused(); }},
      // From here the focus is in the edit field, a widget of Qt's.
      {"alt+e", [&] { return !check->Checked() && clicks[check] == 2; }},
      {"alt+g", [&] { return clicks[button] == 2; }},
      // Nothing to wait for: the keys after them show that they have gone through.
      {"alt+d", {}},
      {"alt+j", {}},
      {"alt+r", [&] { return radio->Checked() && radio->Focused(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_EQ(std::system((std::string("xdotool key ") + c.keys).c_str()), 0);
    if (c.done) {
      EXPECT_TRUE(WaitFor(c.done));
    }
  }
  // Each control was pressed only as often as its accelerator was typed.
  EXPECT_EQ(clicks[button], 2);
  EXPECT_EQ(clicks[bitbtn], 1);
  EXPECT_EQ(clicks[speed], 1);
  EXPECT_EQ(clicks[disabled], 0);
  EXPECT_EQ(clicks[doubled], 0);
}

// GetCursorPos reads the pointer wherever it went and whoever moved it: a device (xdotool moves it
// as the mouse does), the program itself, another program; the program's own move shows at once.
TEST_F(WindowManagerTest, TheCursorPositionFollowsThePointerWhoeverMovesIt) {
  const auto device = [](int x, int y) {
    EXPECT_EQ(
        std::system(("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y)).c_str()),
        0);
  };
  const struct {
    const char* what;
    std::function<void(int, int)> move;
    int x, y;
    bool at_once;
  } cases[] = {
      {"moved by a device", device, 200, 150, false},
      {"put by the program", [](int x, int y) { SetCursorPos(x, y); }, 300, 250, true},
      {"moved by a device after that", device, 120, 90, false},
      {"put by another program", XWarpPointerElsewhere, 400, 350, false},
      {"moved by a device back", device, 200, 150, false},
      {"put by the program where it is", [](int x, int y) { SetCursorPos(x, y); }, 200, 150, true},
  };
  TPoint at{};
  ASSERT_TRUE(GetCursorPos(at));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.move(c.x, c.y);
    const auto there = [&] { return GetCursorPos(at) && at.X == c.x && at.Y == c.y; };
    if (c.at_once)
      EXPECT_TRUE(there()) << at.X << "," << at.Y;
    else
      EXPECT_TRUE(WaitFor(there)) << at.X << "," << at.Y;
  }
}

}  // namespace
