// The main form: buttons, status panel, memory readout, language switch, shading, splash, exit.

#include "programs/demo/mainform.h"

#include "library/controls/devices/playsound.h"
#include "library/foundation/tickservice.h"
#include "platform/base/sysutils.h"
#include "programs/demo/aboutbox.h"
#include "programs/demo/demoindex.h"
#include "tests/programs/demo/demo_fixture.h"

namespace {

// Fixture that records in events, as strings, what the main form does: each sound it plays, and
// each time the about box shows, together with whether the background was visible then.
class MainFormTest : public DemoTest {
 protected:
  MainFormTest() {
    // Swaps in a sound function that only logs "sound " plus the name and reports success; the
    // previous function is kept so the destructor can restore it.
    FPreviousSound = SetSoundFunction([this](const std::string& name, uint32_t) {
      events.push_back("sound " + name);
      return true;
    });
    // The about box is created before the main form, and its OnShow reads main->BackGround;
    // setting mrOk at once closes it, so the splash and exit paths never wait for a user.
    AboutBox = new TAboutBox(nullptr);
    // The user dismisses the about box as soon as it shows.
    AboutBox->OnShow = [this](TObject*) {
      events.push_back(std::string("about, background ") +
                       (main->BackGround->Visible() ? "shown" : "hidden"));
      AboutBox->SetModalResult(mrOk);
    };
    main = new TMainForm(nullptr);
  }
  // Deletes the main form before the about box and restores the previous sound function last, so
  // later tests do not log into a dead fixture.
  ~MainFormTest() override {
    delete main;
    delete AboutBox;
    AboutBox = nullptr;
    SetSoundFunction(FPreviousSound);
  }

  // Pumps after Show so pending paints and posted work, such as the splash, run before the test
  // checks anything.
  void ShowMain() {
    main->SetBounds(0, 0, 663, 453);
    main->Show();
    Pump();
  }

  TMainForm* main = nullptr;
  std::vector<std::string> events;

 private:
  TSoundFunction FPreviousSound;
};

TEST_F(MainFormTest, StartsWithSoundThenSplashOnceAfterTheFirstPaint) {
  main->SetBounds(0, 0, 663, 453);
  main->Show();
  // Update paints without pumping, which separates the paint from the posted splash it queues.
  main->Update();  // the first paint: it only posts the splash
  EXPECT_EQ(events, std::vector<std::string>{"sound rooster.Wav"});
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"sound rooster.Wav", "about, background shown"}));
  main->Invalidate();
  Pump();
  EXPECT_EQ(events.size(), 2u);  // later paints show no splash
  EXPECT_EQ(main->BackGround->Align(), alClient);
  // The background lies under every other child, the windowless eyes included.
  EXPECT_EQ(main->Controls(0), main->BackGround);
}

TEST_F(MainFormTest, ExitPlaysTheSoundHidesTheBackgroundThenShowsTheAboutBox) {
  ShowMain();
  events.clear();
  Click(main->Button("ExitBtn"), 15, 15);
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"sound dog1.Wav", "about, background hidden"}));
  EXPECT_FALSE(main->Visible());
}

TEST_F(MainFormTest, ButtonsOfFormsNotBuiltAreDisabled) {
  ASSERT_EQ(main->SpeedButtons.size(), MainButtons().size());
  for (size_t i = 0; i < main->SpeedButtons.size(); ++i) {
    const TSpeedButton* b = main->SpeedButtons[i];
    EXPECT_EQ(b->Name(), MainButtons()[i].Name);
    // About, Shade and Exit must be enabled whether or not DemoFactory knows them; every other
    // button is enabled only if a factory builds its form.
    const bool always =
        b->Name() == "AboutBtn" || b->Name() == "ShadeBtn" || b->Name() == "ExitBtn";
    EXPECT_EQ(b->Enabled(), always || DemoFactory(b->Name()) != nullptr) << b->Name();
    EXPECT_EQ(b->BoundsRect(), MainButtonRect(int(i))) << b->Name();
  }
  EXPECT_EQ(main->SpeedPanel->Height(), SpeedPanelHeight(int(MainButtons().size())));
  // Rows of 22 buttons, 30 pixels each, where the buttons of today's forms have always stood.
  EXPECT_EQ(main->Button("Bevel3DBtn")->BoundsRect(), Bounds(1, 4, 30, 30));
  EXPECT_EQ(main->Button("Meter360Btn")->BoundsRect(), Bounds(1 + 19 * 30, 4, 30, 30));
  EXPECT_EQ(main->Button("TextScrollBtn")->BoundsRect(), Bounds(1 + 20 * 30, 4, 30, 30));
  EXPECT_EQ(main->Button("KeyBrdBtn")->BoundsRect(), Bounds(1 + 2 * 30, 36, 30, 30));
}

// The rows follow from the index, however many buttons it has: each button has a place of its
// own on the speed panel, which grows by a row for every 22.
TEST(MainFormButtons, RowsFollowTheIndex) {
  const struct {
    int index;
    TRect rect;
  } places[] = {
      {0, Bounds(1, 4, 30, 30)},     {21, Bounds(631, 4, 30, 30)}, {22, Bounds(1, 36, 30, 30)},
      {43, Bounds(631, 36, 30, 30)}, {44, Bounds(1, 68, 30, 30)},  {66, Bounds(1, 100, 30, 30)},
  };
  // Worked example: index 21 lies at x 1 + 21 * 30 = 631 on the first row, and index 22 wraps to x
  // 1 on the second row at y 36, 32 pixels lower.
  for (const auto& p : places) EXPECT_EQ(MainButtonRect(p.index), p.rect) << p.index;
  const struct {
    int buttons, height;
  } panels[] = {{1, 37}, {22, 37}, {23, 69}, {44, 69}, {45, 101}, {66, 101}};
  for (const auto& p : panels) EXPECT_EQ(SpeedPanelHeight(p.buttons), p.height) << p.buttons;
  // For every count up to 70, each button's bottom must lie inside the panel and no two button
  // rectangles may intersect.
  for (int count = 1; count <= 70; ++count) {
    for (int i = 0; i < count; ++i) {
      const TRect r = MainButtonRect(i);
      EXPECT_LE(r.Bottom, SpeedPanelHeight(count) - 1) << i << " of " << count;
      for (int j = 0; j < i; ++j) {
        TRect overlap;
        EXPECT_FALSE(IntersectRect(overlap, r, MainButtonRect(j))) << i << " on " << j;
      }
    }
  }
}

TEST_F(MainFormTest, LongHintOfTheButtonUnderTheMouseReachesTheStatusPanel) {
  ShowMain();
  EXPECT_EQ(main->StatusBar->Caption(), "StatusBar");
  const struct {
    const char* button;
    bool enabled;
    const char* status;
  } cases[] = {
      {"Bevel3DBtn", true, "Bevel, Text, Label und Schaltfunktionen"},
      {"GameBtn", false, "TGamePort: Gameport Controller und Interface"},  // still tells
      {"AboutBtn", true, "Orvane Info"},  // no separator: the one text serves as both
      {"ExitBtn", true, ""},
  };
  // The mouse enters the window over the status bar first, so the later moves go from control to
  // control inside it.
  Move(main->StatusBar, 5, 5);  // into the window
  for (const auto& c : cases) {
    // GameBtn is disabled on purpose: its long hint must still reach the status panel.
    main->Button(c.button)->SetEnabled(c.enabled);
    Move(main->Button(c.button), 10, 10);
    Pump();
    EXPECT_EQ(main->StatusBar->Caption(), c.status) << c.button;
  }
  // The short hint is the part before the separator, and it keeps its line breaks.
  EXPECT_EQ(GetShortHint(main->Button("GameBtn")->Hint()), "TGamePort\rJoystick\rInterface");
}

TEST_F(MainFormTest, ShadeButtonStepsDirectionsThenColours) {
  ShowMain();
  const struct {
    TFillDirection direction;
    TColor colour;
  } steps[] = {
      {fdTopToBottom, 0xFF0000}, {fdRightToLeft, 0xFF0000}, {fdBottomToTop, 0xFF0000},
      {fdLeftToRight, 0x0000FF}, {fdTopToBottom, 0x0000FF}, {fdRightToLeft, 0x0000FF},
      {fdBottomToTop, 0x0000FF}, {fdLeftToRight, 0x00FF00},
  };
  // Each click moves on to the next direction; the click that returns to left to right also moves
  // to the next colour, 0xFF0000, then 0x0000FF, then 0x00FF00.
  EXPECT_EQ(main->BackGround->FillDirection(), fdLeftToRight);
  EXPECT_EQ(main->BackGround->BeginColor(), TColor(0xFF0000));
  int click = 0;
  for (const auto& s : steps) {
    Click(main->Button("ShadeBtn"), 15, 15);
    Pause();
    ++click;
    EXPECT_EQ(main->BackGround->FillDirection(), s.direction) << "click " << click;
    EXPECT_EQ(main->BackGround->BeginColor(), s.colour) << "click " << click;
  }
  // Green, and any colour not in the cycle, go back to blue.
  for (int i = 0; i < 4; ++i) main->ShadeBtnClick(nullptr);
  EXPECT_EQ(main->BackGround->BeginColor(), TColor(0xFF0000));
}

TEST_F(MainFormTest, LanguageSwitchSetsMessagesSeparatorAndDateFormat) {
  ShowMain();
  EXPECT_EQ(DecimalSeparator, '.');  // the library's start-up
  const struct {
    bool english;
    char separator;
    const char* date;
  } steps[] = {{true, '.', "mm/dd/yy"}, {false, ',', "dd.mm.yy"}, {true, '.', "mm/dd/yy"}};
  // LedCheck1 starts unchecked, so three clicks give English, German, English, each with its
  // separator and date format.
  for (const auto& s : steps) {
    Click(main->LedCheck1, 10, 10);
    Pause();
    EXPECT_EQ(main->LedCheck1->Checked(), s.english);
    EXPECT_EQ(EnglishTexts, s.english);
    EXPECT_EQ(DecimalSeparator, s.separator);
    EXPECT_EQ(ShortDateFormat, s.date);
  }
}

TEST_F(MainFormTest, MemoryReadoutCopiesTheSystemValuesEverySecond) {
  ShowMain();
  // Before the first timer tick the captions still hold their initial "%".
  EXPECT_EQ(main->MemTot->Caption(), "%");
  Ticks(18);  // 1000 ms
  EXPECT_NE(main->MemTot->Caption(), "%");
  // The test compares with SysInfo's own values, not fixed numbers, because the system's memory
  // differs from run to run.
  EXPECT_EQ(main->MemTot->Caption(), main->SysInfo->SysMem());
  EXPECT_EQ(main->MemFree->Caption(), main->SysInfo->SysMemFree());
  EXPECT_EQ(main->MemUsed->Caption(), main->SysInfo->SysMemUsed());
}

TEST_F(MainFormTest, AboutButtonShowsTheBoxWhoseInfoButtonShowsTheHelpText) {
  ShowMain();
  events.clear();
  // The fixture's OnShow closes the box at once, so one event is logged and the box is hidden
  // afterwards.
  Click(main->Button("AboutBtn"), 15, 15);
  EXPECT_EQ(events, std::vector<std::string>{"about, background shown"});
  EXPECT_FALSE(AboutBox->Visible());
  // Without the handler the box stays open when shown, so its Info and OK buttons can be clicked.
  AboutBox->OnShow = nullptr;
  AboutBox->Show();
  Pump();
  EXPECT_FALSE(AboutBox->HilfeText->Visible());
  Click(AboutBox->InfoBtn, 5, 5);
  EXPECT_TRUE(AboutBox->HilfeText->Visible());
  Click(AboutBox->OKButton, 5, 5);
  Pump();
  EXPECT_FALSE(AboutBox->HilfeText->Visible());
  EXPECT_FALSE(AboutBox->Visible());
  // Escape closes it as OK does.
  AboutBox->Show();
  Pump();
  Click(AboutBox->InfoBtn, 5, 5);
  // KeyPress delivers to the fixture's form, so form points at the about box for the Escape key
  // and is then set back.
  TForm* own = form;
  form = AboutBox;
  KeyPress(VK_ESCAPE, "\x1b");
  form = own;
  Pump();
  EXPECT_FALSE(AboutBox->HilfeText->Visible());
  EXPECT_FALSE(AboutBox->Visible());
}

}  // namespace
