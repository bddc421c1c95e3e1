/*
 * Tests the standard controls by placing them on the harness's form, showing it and driving it
 * with clicks and key presses. StdCtrlsTest's Put creates and places a control, and Log binds an
 * event that appends a name to events; the tests then compare that list and sampled screen pixels
 * with what the class library's rules give. KeyboardFocusTest builds one form of six controls in
 * SetUp, starts the focus on the button, and compares form images taken before and after Tab and
 * arrow keys. EditMaskTest checks TEditMask without a window, and FormImageTest builds its own
 * form.
 */
#include "platform/forms/stdctrls/stdctrls.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/stdctrls/buttons.h"
#include "platform/forms/stdctrls/colorgrd.h"
#include "platform/forms/stdctrls/extctrls.h"
#include "platform/forms/stdctrls/mask.h"
#include "platform/forms/testing/formtest.h"
#include "platform/forms/testing/qtwindows.h"
#include "platform/graphics/font_engine.h"

namespace {

// Each TEST_F gets a fresh fixture, so events starts empty in every test; inside a test it only
// grows, and tests clear it where they check just the later steps.
class StdCtrlsTest : public FormTest {
 protected:
  template <class T>
  T* Put(const std::string& name, TRect r, TWinControl* parent = nullptr) {
    // The owner is always the form, even when another parent is given.
    T* c = new T(form);
    c->SetName(name);
    // A null parent means the form itself.
    c->SetParent(parent != nullptr ? parent : form);
    c->SetBoundsRect(r);
    return c;
  }
  // Records "name" for every event bound with Log.
  TNotifyEvent Log(const std::string& name) {
    // name is captured by value, so the returned handler keeps its own copy of the label.
    return [this, name](TObject*) { events.push_back(name); };
  }
  std::vector<std::string> events;
  using Events = std::vector<std::string>;
};

// Check and radio boxes look like a piece of their parent: its colour behind them, and the face
// and size our canvas draws the same font with.
TEST_F(StdCtrlsTest, BoxesTakeTheParentColourAndTheCanvasFace) {
  auto* box = Put<TCheckBox>("box", Bounds(10, 10, 150, 20));
  box->SetCaption("Check");
  auto* radio = Put<TRadioButton>("radio", Bounds(10, 40, 150, 20));
  radio->SetCaption("Radio");
  form->Font()->SetName("Arial");
  form->Font()->SetSize(10);
  ShowForm();
  // ColorToRGB turns the form's colour, which may be a system colour, into the RGB that
  // ScreenPixel returns.
  const TColor face = ColorToRGB(form->Color());
  const RealizedFont& realized = RealizeFont(*form->Font());
  for (TWidgetControl* c : std::vector<TWidgetControl*>{box, radio}) {
    SCOPED_TRACE(c->Name());
    // The column three pixels in from the right edge lies past the short caption, so only the
    // background shows there.
    EXPECT_EQ(ScreenPixel(c, c->Width() - 3, c->Height() / 2), face);  // right of the text
    EXPECT_EQ(ScreenPixel(c, c->Width() - 3, 1), face);
    const QFont font = qtwindows::WidgetOf(c)->font();
    // The Qt widget's family and pixel size must equal the face and em size that RealizeFont gives
    // for the same font, so text matches canvas drawing.
    EXPECT_EQ(font.family().toStdString(), realized.Family());
    EXPECT_EQ(font.pixelSize(), realized.EmPixels());
  }
}

TEST_F(StdCtrlsTest, CheckBoxClickRuleForUserAndCode) {
  auto* box = Put<TCheckBox>("box", Bounds(10, 10, 100, 20));
  box->OnClick = Log("click");
  // Only a real change fires OnClick. Code sets true once (one click), the user then clicks it off
  // and on (two more), so three in all.
  box->SetChecked(true);  // from code: a click, as in the class library
  box->SetChecked(true);  // no change: nothing
  EXPECT_EQ(events, Events{"click"});
  ShowForm();
  Click(box, 5, 10);
  EXPECT_FALSE(box->Checked());
  Click(box, 5, 10);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(events, (Events{"click", "click", "click"}));
}

// ItemIndex clamps values above the range and clears below it, and fires OnClick only when a
// button becomes checked.
TEST_F(StdCtrlsTest, RadioGroupItemIndexAndTheClickRule) {
  auto* group = Put<TRadioGroup>("group", Bounds(10, 10, 200, 100));
  group->OnClick = Log("click");
  group->Items()->Add("stop");
  group->Items()->Add("one time");
  group->Items()->Add("continuous");
  EXPECT_EQ(group->ItemIndex(), -1);
  struct Case {
    int set;
    int index;
    bool click;
  };
  // Traced in order: 1 from -1 checks and clicks; 1 again does nothing; -1 clears with no click; 7
  // is past the last of three items, so it becomes 2 and clicks; 0 clicks; -5 clears to -1 and
  // does not click.
  for (const Case& c : {Case{1, 1, true}, Case{1, 1, false}, Case{-1, -1, false}, Case{7, 2, true},
                        Case{0, 0, true}, Case{-5, -1, false}}) {
    events.clear();
    group->SetItemIndex(c.set);
    EXPECT_EQ(group->ItemIndex(), c.index) << c.set;
    EXPECT_EQ(events.size(), c.click ? 1u : 0u) << c.set;
    // The buttons' checks always mirror ItemIndex; at -1 none of the three is checked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(group->Buttons(i)->Checked(), i == c.index) << c.set;
  }
  ShowForm();
  events.clear();
  TRadioButton* second = group->Buttons(1);
  Click(second, 5, second->Height() / 2);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(events, Events{"click"});
  // A click on the button that is already checked keeps the index and fires nothing.
  Click(second, 5, second->Height() / 2);  // already chosen: stays, no click
  EXPECT_TRUE(second->Checked());
  EXPECT_EQ(events, Events{"click"});
}

// Values set while a form loads are kept but fire no click, even where a handler is already bound,
// as the box's is before SetChecked.
TEST_F(StdCtrlsTest, LoadingStoresCheckedAndItemIndexWithoutClicks) {
  TForm* f = new TForm(nullptr);
  int clicks = 0;
  {
    TFormLoader loader(f);
    // ItemIndex 2 is set while the group has no items, yet it must still stand after Finish has
    // added the items.
    auto* group = loader.Add<TRadioGroup>("Mode");
    group->SetItemIndex(2);  // before the items, as a stored form may have it
    group->Items()->SetText("passive\nactive\noverwrite");
    group->OnClick = [&](TObject*) { ++clicks; };
    auto* box = loader.Add<TCheckBox>("Box");
    box->OnClick = [&](TObject*) { ++clicks; };
    box->SetChecked(true);
    loader.Finish();
    // These checks sit inside the loader's scope, so they run before the loader is destroyed.
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons(2)->Checked());
    EXPECT_TRUE(box->Checked());
  }
  EXPECT_EQ(clicks, 0);
  // The form has no owner, so the test frees it itself.
  delete f;
}

TEST_F(StdCtrlsTest, RadioButtonsBesideEachOtherAreExclusive) {
  auto* a = Put<TRadioButton>("a", Bounds(10, 10, 100, 20));
  // Both radio buttons share the form as parent, which makes them one exclusive set.
  auto* b = Put<TRadioButton>("b", Bounds(10, 40, 100, 20));
  a->OnClick = Log("a");
  b->OnClick = Log("b");
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  b->SetChecked(false);  // unchecking fires nothing
  // Checking b unchecked a without an event; only the two checks fired, so the list is a then b.
  EXPECT_EQ(events, (Events{"a", "b"}));
  ShowForm();
  Click(a, 5, 10);
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(events, (Events{"a", "b", "a"}));
}

TEST_F(StdCtrlsTest, ButtonGivesItsModalResultToTheFormThenClicks) {
  auto* ok = Put<TButton>("ok", Bounds(10, 10, 75, 25));
  ok->SetModalResult(mrOk);
  // The handler reads the form's ModalResult, so it shows whether the button set it before OnClick
  // ran; mrOk prints as 1.
  ok->OnClick = [this](TObject*) {
    events.push_back("modal " + std::to_string(form->ModalResult()));
  };
  ShowForm();
  Click(ok, 10, 10);
  EXPECT_EQ(events, Events{"modal 1"});
}

TEST_F(StdCtrlsTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  auto* ok = Put<TButton>("ok", Bounds(10, 40, 75, 25));
  auto* cancel = Put<TButton>("cancel", Bounds(100, 40, 75, 25));
  ok->SetDefault(true);
  cancel->SetCancel(true);
  ok->OnClick = Log("ok");
  cancel->OnClick = Log("cancel");
  ShowForm();
  edit->SetFocus();
  // With the edit focused, Enter goes to the default button and Escape to the cancel button.
  KeyPress(VK_RETURN, "\r");
  KeyPress(VK_ESCAPE, "\x1b");
  cancel->SetFocus();
  KeyPress(VK_RETURN, "\r");  // the focused button takes Enter
  EXPECT_EQ(events, (Events{"ok", "cancel", "cancel"}));
  // Neither Enter nor Escape reached the edit as a character.
  EXPECT_EQ(edit->Text(), "");
}

// The button that Enter would click wears the default outline: the focused button, else the
// default one; the default button looks the same with the focus as without.
TEST_F(StdCtrlsTest, TheButtonEnterClicksWearsTheDefaultOutline) {
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  auto* ok = Put<TButton>("ok", Bounds(10, 40, 75, 25));
  auto* other = Put<TButton>("other", Bounds(100, 40, 75, 25));
  // Both buttons carry the same caption, so their images can differ only by the outline.
  ok->SetCaption("Same");
  other->SetCaption("Same");
  ok->SetDefault(true);
  ShowForm();
  // grab renders the button's Qt widget into an image, and the images are compared whole.
  const auto look = [](TButton* b) { return qtwindows::WidgetOf(b)->grab().toImage(); };
  edit->SetFocus();
  Pump();
  const QImage outlined = look(ok), plain = look(other);
  EXPECT_NE(outlined, plain);
  other->SetFocus();
  Pump();
  EXPECT_EQ(look(other), outlined) << "the focused button takes Enter";
  EXPECT_EQ(look(ok), plain) << "the default button does not take Enter now";
  ok->SetFocus();
  Pump();
  EXPECT_EQ(look(ok), outlined);
  EXPECT_EQ(look(other), plain);
}

// A form that names no control to start on starts on the first of its tab order that takes the
// focus, passing over a read-only field, so that typing at once goes there; a control named
// before the form shows still comes first.
TEST_F(StdCtrlsTest, AFormStartsOnTheFirstControlOfItsTabOrder) {
  // The form is built twice: once naming no active control, once naming the button before Show.
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TForm f(nullptr);
    f.SetBounds(100, 100, 300, 200);
    auto* shown = new TEdit(&f);
    shown->SetParent(&f);
    // The read-only edit comes first in the tab order and must be passed over.
    shown->SetReadOnly(true);
    auto* name = new TEdit(&f);
    name->SetParent(&f);
    name->SetTop(30);
    auto* ok = new TButton(&f);
    ok->SetParent(&f);
    ok->SetTop(60);
    if (named) f.SetActiveControl(ok);
    f.Show();
    Pump();
    // The cast gives both arms of the conditional one pointer type; unnamed, the focus lands on
    // the second, writable edit.
    EXPECT_EQ(f.ActiveControl(), named ? static_cast<TWinControl*>(ok) : name);
    EXPECT_TRUE(f.ActiveControl()->Focused());
  }
  // Typed at once, without a Tab first.
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  // No SetFocus here: the keystroke must reach the edit through the form's own start.
  ShowForm();
  KeyPress('A', "a");
  EXPECT_EQ(edit->Text(), "a");
}

TEST_F(StdCtrlsTest, EditTypingMaxLengthReadOnlyAndChangeEvents) {
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  // With MaxLength 3, the fourth character, d, is refused and fires no OnChange.
  edit->SetMaxLength(3);
  edit->OnChange = [&](TObject*) { events.push_back(edit->Text()); };
  ShowForm();
  edit->SetFocus();
  // The virtual key is the upper-case letter of each lower-case character, for example 'b' gives
  // 'B'.
  for (char c : std::string("abcd")) KeyPress(uint16_t(c - 'a' + 'A'), std::string(1, c));
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(events, (Events{"a", "ab", "abc"}));
  EXPECT_TRUE(edit->Modified());
  // SetText from code fires OnChange as well; the byte stays as written, with no conversion.
  edit->SetText("x\xE4");  // code changes fire OnChange too; Windows-1252 text
  EXPECT_EQ(events.back(), "x\xE4");
  edit->SetReadOnly(true);
  KeyPress('B', "b");
  // Once the edit is read-only, the typed b leaves the text unchanged.
  EXPECT_EQ(edit->Text(), "x\xE4");
}

TEST_F(StdCtrlsTest, KeysTypedIntoAnEditPassTheMessageHooksFirst) {
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  std::vector<uint32_t> seen;
  // The hook sees each message for the edit before the edit does; setting handled stops it there.
  const int key = Application->AddMessageHandler([&](TMsg& msg, bool& handled) {
    if (msg.hwnd != edit->Handle()) return;
    seen.push_back(msg.message);
    // Only the character message for q is swallowed; its key-down and key-up still pass.
    handled = msg.message == WM_CHAR && msg.wParam == 'q';  // swallow 'q'
  });
  ShowForm();
  edit->SetFocus();
  KeyPress('Q', "q");
  KeyPress('W', "w");
  // The handler is removed before the checks, so it captures the test's locals only while they
  // live.
  Application->RemoveMessageHandler(key);
  EXPECT_EQ(edit->Text(), "w");
  // Each key press gives key-down, character and key-up in that order, the swallowed one included.
  EXPECT_EQ(seen,
            (std::vector<uint32_t>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}

TEST_F(StdCtrlsTest, KeyPressHandlerClearingTheKeyStopsIt) {
  auto* edit = Put<TEdit>("edit", Bounds(10, 10, 100, 21));
  edit->OnKeyPress = [](TObject*, char& key) {
    // Setting the key to 0 cancels it, so only digits reach the text.
    if (key < '0' || key > '9') key = 0;
  };
  ShowForm();
  edit->SetFocus();
  KeyPress('1', "1");
  KeyPress('X', "x");
  KeyPress('2', "2");
  EXPECT_EQ(edit->Text(), "12");
}

TEST_F(StdCtrlsTest, MemoLinesAndTextAreOneContent) {
  auto* memo = Put<TMemo>("memo", Bounds(10, 10, 150, 80));
  memo->Lines()->Add("eins");
  memo->Lines()->Add("zwei");
  // Lines are joined with CR LF and no trailing break.
  EXPECT_EQ(memo->Text(), "eins\r\nzwei");
  memo->SetText("a\r\nb\r\nc");
  // SetText splits on CR LF back into three lines.
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(2), "c");
  ShowForm();
  memo->SetFocus();
  KeyPress('X', "x");
  // A character typed into an existing line adds no line.
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_NE(memo->Text().find('x'), std::string::npos);
}

TEST_F(StdCtrlsTest, ScrollBarKeepsPositionInRangeAndReportsScrolls) {
  auto* bar = Put<TScrollBar>("bar", Bounds(10, 10, 150, 16));
  bar->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(bar->Position())); };
  // Max is set before Min, and raising Min to 60 pulls the position up to it with a change event.
  bar->SetMax(190);
  bar->SetMin(60);
  EXPECT_EQ(bar->Position(), 60);
  // 500 is clamped to Max 190; setting 190 again is no change and fires nothing.
  bar->SetPosition(500);
  EXPECT_EQ(bar->Position(), 190);
  bar->SetPosition(190);
  EXPECT_EQ(events, (Events{"change 60", "change 190"}));
  bar->SetSmallChange(5);
  // OnScroll runs before OnChange and may change pos; the bar then takes the changed value.
  bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    events.push_back("scroll " + std::to_string(int(code)) + " " + std::to_string(pos));
    // Holds a line-down step at 182 at most.
    if (code == scLineDown) pos = std::min(pos, 182);
  };
  events.clear();
  ShowForm();
  bar->SetFocus();
  KeyPress(VK_LEFT);
  KeyPress(VK_LEFT);
  // Each Left arrow steps back by SmallChange 5 with scroll code 0: 190 to 185, then 185 to 180.
  EXPECT_EQ(events, (Events{"scroll 0 185", "change 185", "scroll 0 180", "change 180"}));
  events.clear();
  KeyPress(VK_RIGHT);
  EXPECT_EQ(bar->Position(), 182);  // the handler held it back
  // Right proposes 180 + 5 = 185 with code 1 (scLineDown); the handler cuts it to 182, and
  // OnChange reports 182.
  EXPECT_EQ(events, (Events{"scroll 1 185", "change 182"}));
}

TEST_F(StdCtrlsTest, ListBoxSelectionEventsAndOwnerDrawnItems) {
  auto* list = Put<TListBox>("list", Bounds(10, 10, 120, 80));
  list->Items()->SetText("Errors\nOk");
  list->SetStyle(lbOwnerDrawFixed);
  // With items 11 pixels high, item 0 covers rows 0 to 10 and item 1 rows 11 to 21, so y 6 is red,
  // y 17 lime, and a click at y 16 picks item 1.
  list->SetItemHeight(11);
  list->OnClick = [&](TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
  // An index set from code fires no OnClick; 9 is out of range for two items and clears to -1.
  list->SetItemIndex(1);  // from code: no click
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetItemIndex(9);
  EXPECT_EQ(list->ItemIndex(), -1);
  std::vector<int> drawn;
  list->OnDrawItem = [&](TWinControl*, int index, TRect r, TOwnerDrawState) {
    drawn.push_back(index);
    list->Canvas()->Brush()->SetColor(index == 0 ? clRed : clLime);
    list->Canvas()->FillRect(r);
  };
  ShowForm();
  EXPECT_EQ(ScreenPixel(list, 20, 6), clRed);
  EXPECT_EQ(ScreenPixel(list, 20, 17), clLime);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 1), drawn.end());
  Click(list, 20, 16);
  EXPECT_EQ(events, Events{"click 1"});
  // With no handler the list draws the items itself, so the chosen item 0 fills with the highlight
  // colour.
  list->OnDrawItem = nullptr;  // the default drawing: the selection colour and the text
  list->SetItemIndex(0);
  Pump();
  EXPECT_EQ(ScreenPixel(list, 60, 5), ColorToRGB(clHighlight));
}

TEST_F(StdCtrlsTest, ComboBoxDropDownListShowsTheChosenItem) {
  auto* combo = Put<TComboBox>("combo", Bounds(10, 10, 120, 21));
  combo->SetStyle(csDropDownList);
  combo->Items()->SetText("links\nmitte\nrechts");
  combo->OnChange = Log("change");
  combo->OnClick = Log("click");
  // An index set from code puts that item in Text and fires neither event; -1 empties Text.
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), "rechts");
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_TRUE(events.empty());
  ShowForm();
  combo->SetFocus();
  // From no choice, Down picks item 0 and fires OnClick before OnChange.
  KeyPress(VK_DOWN);  // chooses the first item as the user would
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(combo->Text(), "links");
  EXPECT_EQ(events, (Events{"click", "change"}));
}

// --- Windowless controls ---

TEST_F(StdCtrlsTest, SpeedButtonGroupRules) {
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  auto* b = Put<TSpeedButton>("b", Bounds(50, 10, 30, 30));
  // Buttons with the same non-zero group index exclude each other.
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->OnClick = [&](TObject*) { events.push_back(std::string("a ") + (a->Down() ? "down" : "up")); };
  b->OnClick = [&](TObject*) { events.push_back(std::string("b ") + (b->Down() ? "down" : "up")); };
  ShowForm();
  Click(a, 5, 5);
  Click(b, 5, 5);
  EXPECT_FALSE(a->Down());
  // A click on the down button fires its click again and keeps it down, hence the second "b down".
  Click(b, 5, 5);  // without AllowAllUp the down button stays down
  EXPECT_TRUE(b->Down());
  // SetDown(false) is refused too, for the same rule.
  b->SetDown(false);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(events, (Events{"a down", "b down", "b down"}));
  // AllowAllUp set on one button applies to every button of its group.
  a->SetAllowAllUp(true);  // for the whole group
  EXPECT_TRUE(b->AllowAllUp());
  Click(b, 5, 5);
  EXPECT_FALSE(b->Down());
  auto* single = Put<TSpeedButton>("single", Bounds(90, 10, 30, 30));
  // A button of group index 0 has no group and does not stay down.
  single->SetDown(true);  // group index 0: never down
  EXPECT_FALSE(single->Down());
}

TEST_F(StdCtrlsTest, SpeedButtonIgnoresTheGroupNoticeOfOtherControls) {
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  a->SetGroupIndex(3);
  a->SetDown(true);
  auto* other = Put<TPanel>("other", Bounds(50, 10, 30, 30));
  // The notice carries group 3 and, as the sender, a panel rather than a speed button; a must keep
  // its down state.
  TMessage notice{CM_BUTTONPRESSED, 3,
                  int64_t(reinterpret_cast<intptr_t>(static_cast<TControl*>(other))), 0};
  form->Broadcast(notice);
  EXPECT_TRUE(a->Down());
}

TEST_F(StdCtrlsTest, SpeedButtonMayBeFreedByItsOwnClickHandler) {
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  // The handler frees the button that is running it; the click must finish without touching it,
  // and the form ends with no controls.
  a->OnClick = [&](TObject*) { delete a; };
  ShowForm();
  Click(a, 5, 5);
  EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(StdCtrlsTest, SpeedButtonFaceShowsUpAndDown) {
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  a->SetGroupIndex(1);
  ShowForm();
  // Up, the face's top-left pixel is the highlight colour of a raised edge.
  EXPECT_EQ(ScreenPixel(a, 0, 0), ColorToRGB(clBtnHighlight));
  a->SetDown(true);
  Pump();
  EXPECT_NE(ScreenPixel(a, 0, 0), ColorToRGB(clBtnHighlight));  // a sunken face
  // A held-down face is dithered, so neighbouring pixels differ.
  EXPECT_NE(ScreenPixel(a, 5, 5), ScreenPixel(a, 6, 5));        // held down: dithered
}

TEST_F(StdCtrlsTest, SpeedButtonGlyphWithoutCaptionIsCentred) {
  TBitmap glyph;
  glyph.SetSize(20, 20);
  // The glyph's bottom-left pixel stays olive and so names olive as the transparent colour.
  glyph.Canvas()->Brush()->SetColor(clOlive);  // the bottom-left pixel: transparent
  glyph.Canvas()->FillRect(Rect(0, 0, 20, 20));
  glyph.Canvas()->Brush()->SetColor(clRed);
  // Red columns at x 0 and x 19 over rows 0 to 18.
  glyph.Canvas()->FillRect(Rect(0, 0, 1, 19));
  glyph.Canvas()->FillRect(Rect(19, 0, 20, 19));
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  a->SetGlyph(&glyph);
  ShowForm();
  // The glyph's two red edges stand 19 pixels apart in the middle of the button.
  std::vector<int> red;
  for (int x = 0; x < 30; ++x) {
    if (ScreenPixel(a, x, 15) == clRed) red.push_back(x);
  }
  ASSERT_EQ(red.size(), 2u);
  // Centred in 30 pixels, the 20-pixel glyph starts at 5, so the red columns fall at 5 and 24: 19
  // apart, midpoint 14.5. Row 15 is glyph row 10, inside the red rows.
  EXPECT_EQ(red[1] - red[0], 19);
  EXPECT_NEAR((red[0] + red[1]) / 2.0, 14.5, 1.0);
}

TEST_F(StdCtrlsTest, MouseOverAControlGivesTheApplicationItsLongHintEvenWhenDisabled) {
  auto* a = Put<TSpeedButton>("a", Bounds(10, 10, 30, 30));
  auto* b = Put<TSpeedButton>("b", Bounds(50, 10, 30, 30));
  // The part after the bar is the long hint that Application->Hint takes.
  a->SetHint("A|the first");
  b->SetHint("B|the second");
  b->SetEnabled(false);
  ShowForm();
  Move(a, 5, 5);
  Move(a, 6, 6);  // the first move may only enter the window
  EXPECT_EQ(Application->Hint(), "the first");
  Move(b, 5, 5);
  EXPECT_EQ(Application->Hint(), "the second");
  // Over the bare form, with no hint of its own, the application's hint becomes empty.
  Move(form, 200, 200);
  EXPECT_EQ(Application->Hint(), "");
}

TEST_F(StdCtrlsTest, LabelSizesToItsCaptionAndFillsUnlessTransparent) {
  form->SetColor(clTeal);
  auto* label = Put<TLabel>("label", Bounds(200, 10, 10, 10));
  label->SetAlignment(taRightJustify);
  // The label sizes to its caption; right-justified, it grows leftward, keeping its right edge at
  // 200 + 10 = 210.
  label->SetCaption("Position");
  EXPECT_GT(label->Width(), 20);
  EXPECT_EQ(label->Left() + label->Width(), 210);  // the right edge stays
  // Until set, the label's colour is its parent's.
  EXPECT_EQ(label->Color(), clTeal);               // the parent's colour
  label->SetColor(clYellow);
  ShowForm();
  EXPECT_EQ(ScreenPixel(label, 0, 0), clYellow);
  label->SetTransparent(true);
  Pump();
  // Transparent, the label paints no background, so the form's teal shows.
  EXPECT_EQ(ScreenPixel(label, 0, 0), clTeal);
}

TEST_F(StdCtrlsTest, StandardControlsFollowTheFormsFont) {
  auto* label = Put<TLabel>("label", Bounds(10, 10, 50, 20));
  auto* edit = Put<TEdit>("edit", Bounds(10, 40, 50, 20));
  form->Font()->SetName("Courier New");
  EXPECT_EQ(label->Font()->Name(), "Courier New");
  EXPECT_EQ(edit->Font()->Name(), "Courier New");
  // Changing the label's font gives it a font of its own, which no longer follows the form.
  label->Font()->SetColor(clRed);  // its own font from now on
  form->Font()->SetName("Arial");
  EXPECT_EQ(label->Font()->Name(), "Courier New");
  EXPECT_EQ(edit->Font()->Name(), "Arial");
}

TEST_F(StdCtrlsTest, PanelPaintsBevelsFaceAndCaption) {
  // The panel is 100 by 40; the outer bevel is left at its default and expected raised from its
  // colours.
  auto* panel = Put<TPanel>("panel", Bounds(10, 10, 100, 40));
  panel->SetColor(clSilver);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  ShowForm();
  struct Case {
    int x, y;
    TColor color;
  };
  // Outer bevel at pixels 0 and 1: highlight top-left (0,0), shadow bottom-right (99,39). The
  // lowered inner bevel at 2 and 3 reverses them: shadow at (2,2), highlight at (96,36). (10,8)
  // lies on the face.
  for (const Case& c : {Case{0, 0, ColorToRGB(clBtnHighlight)},
                        Case{99, 39, ColorToRGB(clBtnShadow)}, Case{2, 2, ColorToRGB(clBtnShadow)},
                        Case{96, 36, ColorToRGB(clBtnHighlight)}, Case{10, 8, clSilver}}) {
    EXPECT_EQ(ScreenPixel(panel, c.x, c.y), c.color) << c.x << "," << c.y;
  }
}

TEST_F(StdCtrlsTest, ShapeAndBevelDrawWithTheirSettings) {
  auto* shape = Put<TShape>("shape", Bounds(10, 10, 40, 20));
  shape->Brush()->SetColor(clRed);
  // In a 40 by 20 bound a square has side 20, centred at x 10 to 29.
  shape->SetShape(stSquare);  // 20 x 20 in the middle
  auto* bevel = Put<TBevel>("bevel", Bounds(60, 10, 40, 20));
  bevel->SetShape(bsBottomLine);
  ShowForm();
  EXPECT_EQ(ScreenPixel(shape, 20, 10), clRed);
  // x 3 lies outside the square, where the form's face shows.
  EXPECT_EQ(ScreenPixel(shape, 3, 10), ColorToRGB(clBtnFace));
  // (10,0) is the square's top-left corner, drawn by the default pen.
  EXPECT_EQ(ScreenPixel(shape, 10, 0), clBlack);
  // A bottom-line bevel draws its last two rows: shadow on row 18, highlight on row 19 of 20.
  EXPECT_EQ(ScreenPixel(bevel, 5, 18), ColorToRGB(clBtnShadow));
  EXPECT_EQ(ScreenPixel(bevel, 5, 19), ColorToRGB(clBtnHighlight));
  shape->Brush()->SetColor(clBlue);
  Pump();
  EXPECT_EQ(ScreenPixel(shape, 20, 10), clBlue);
}

TEST_F(StdCtrlsTest, ImageDrawsOrStretchesItsPicture) {
  auto* image = Put<TImage>("image", Bounds(10, 10, 40, 40));
  TBitmap bmp;
  bmp.SetSize(2, 2);
  bmp.Canvas()->SetPixels(0, 0, clRed);
  bmp.Canvas()->SetPixels(1, 0, clLime);
  bmp.Canvas()->SetPixels(0, 1, clBlue);
  bmp.Canvas()->SetPixels(1, 1, clWhite);
  image->Picture()->SetBitmap(&bmp);
  ShowForm();
  // Unstretched, the 2 by 2 picture sits at the top-left, and the rest of the 40 by 40 shows the
  // form.
  EXPECT_EQ(ScreenPixel(image, 1, 0), clLime);
  EXPECT_EQ(ScreenPixel(image, 30, 30), ColorToRGB(clBtnFace));
  image->SetStretch(true);
  Pump();
  // Stretched to 40 by 40, each source pixel covers 20 by 20: (30,5) comes from pixel (1,0), lime,
  // and (30,30) from pixel (1,1), white.
  EXPECT_EQ(ScreenPixel(image, 30, 5), clLime);
  EXPECT_EQ(ScreenPixel(image, 30, 30), clWhite);
}

TEST_F(StdCtrlsTest, BitBtnKindsBringCaptionResultAndClose) {
  auto* close = Put<TBitBtn>("close", Bounds(10, 10, 80, 25));
  // A kind sets caption, glyph, modal result and Default together.
  close->SetKind(bkClose);
  EXPECT_EQ(close->Caption(), "&Close");
  auto* ok = Put<TBitBtn>("ok", Bounds(10, 40, 80, 25));
  ok->SetKind(bkOK);
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_TRUE(ok->Default());
  EXPECT_FALSE(ok->Glyph()->Empty());
  auto* help = Put<TBitBtn>("help", Bounds(10, 70, 80, 25));
  help->SetKind(bkHelp);
  // The caption can be changed after the kind is set without changing the kind's behaviour.
  help->SetCaption("&Info");
  help->OnClick = Log("info");
  bool closed = false;
  form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  ShowForm();
  Click(help, 10, 10);
  EXPECT_EQ(events, Events{"info"});
  // With a help context on the form, a help button opens help instead of calling OnClick, so the
  // list stays at one entry.
  form->SetHelpContext(100);  // a help context: the help (there is none) instead of OnClick
  Click(help, 10, 10);
  EXPECT_EQ(events, Events{"info"});
  // A close button closes the form, which fires OnClose.
  Click(close, 10, 10);
  EXPECT_TRUE(closed);
}

}  // namespace

namespace {

TEST(EditMaskTest, FormatTextAndCompleteness) {
  struct Case {
    const char* mask;
    const char* value;
    const char* shown;
    const char* text;
    bool complete;
  };
  // Taken from the cases: '0' positions must be filled for Complete, '9' positions may stay blank,
  // non-digits are dropped, and '>' upper-cases letters. The second field set to 1 keeps literals
  // in Text, 0 drops them; the third is the blank shown, which Text turns into spaces.
  const Case cases[] = {
      {"!00000;1;_", "9600", "9600_", "9600 ", false},
      {"!00000;1;_", "19200", "19200", "19200", true},
      {"!99999;0;_", "70", "70___", "70   ", true},
      {"!99999;0;_", "x7y0", "70___", "70   ", true},
      {"00/00/00;1;_", "24/12/99", "24/12/99", "24/12/99", true},
      {"00/00/00;0;*", "241299", "24/12/99", "241299", true},
      {">LL-000;1;_", "ab-12", "AB-12_", "AB-12 ", false},
  };
  for (const Case& c : cases) {
    TEditMask mask(c.mask);
    const std::string shown = mask.Format(c.value);
    EXPECT_EQ(shown, c.shown) << c.mask << " " << c.value;
    EXPECT_EQ(mask.TextOf(shown), c.text) << c.mask << " " << c.value;
    EXPECT_EQ(mask.Complete(shown), c.complete) << c.mask << " " << c.value;
  }
}

TEST_F(StdCtrlsTest, MaskedEditRefusesWhatItsMaskRefuses) {
  auto* edit = Put<TMaskEdit>("baud", Bounds(10, 10, 100, 21));
  // Under this mask, 9600 fills four of five places, and the blank shows in EditText.
  edit->SetEditMask("!99999;1;_");
  edit->SetText("9600");
  EXPECT_EQ(edit->EditText(), "9600_");
  ShowForm();
  edit->SetFocus();
  KeyPress(VK_END);
  // From the end, five Backspaces blank all five places.
  for (int i = 0; i < 5; ++i) KeyPress(VK_BACK);
  EXPECT_EQ(edit->EditText(), "_____");
  // x and - are refused by digit places, so only 1, 9 and 2 land.
  for (char c : std::string("1x9-2")) KeyPress(uint16_t(std::toupper(c)), std::string(1, c));
  EXPECT_EQ(edit->EditText(), "192__");
  EXPECT_EQ(edit->Text(), "192  ");
}

TEST_F(StdCtrlsTest, LeavingAnIncompleteMaskedEditKeepsTheFocus) {
  auto* edit = Put<TMaskEdit>("baud", Bounds(10, 10, 100, 21));
  auto* other = Put<TEdit>("other", Bounds(10, 40, 100, 21));
  // Five required digits; 70 leaves the mask incomplete.
  edit->SetEditMask("!00000;1;_");
  edit->SetText("70");
  edit->OnExit = Log("exit");
  ShowForm();
  edit->SetFocus();
  // Answers beforehand the message box that the refused exit raises.
  dialogs.Answer(mrOk);
  // The exit is refused, so the focus stays on the masked edit and OnExit does not fire.
  other->SetFocus();
  EXPECT_EQ(form->ActiveControl(), edit);
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_NE(dialogs.Asked()[0].Text.find("Invalid input value"), std::string::npos);
  edit->SetText("19200");
  // Complete now, so the move succeeds and fires the one OnExit.
  other->SetFocus();
  EXPECT_EQ(form->ActiveControl(), other);
  EXPECT_EQ(events, Events{"exit"});
}

}  // namespace

namespace {

TEST_F(StdCtrlsTest, ColorGridChoosesForegroundByLeftAndBackgroundByRightClick) {
  auto* grid = Put<TColorGrid>("grid", Bounds(10, 10, 160, 20));
  // Sixteen cells in one row over 160 pixels gives 10 pixels a cell; cell 9 is red and cell 10
  // lime.
  grid->SetGridOrdering(go16x1);
  grid->OnChange = [&](TObject*) { events.push_back("change"); };
  grid->OnClick = [&](TObject*) {
    events.push_back("click " + std::to_string(grid->ForegroundColor()));
  };
  ShowForm();
  EXPECT_EQ(ScreenPixel(grid, 9 * 10 + 2, 3), clRed);
  Click(grid, 9 * 10 + 5, 10);
  EXPECT_EQ(grid->ForegroundIndex(), 9);
  // A left click changes the foreground, firing OnChange and then OnClick.
  EXPECT_EQ(events, (Events{"change", "click " + std::to_string(clRed)}));
  Click(grid, 10 * 10 + 5, 10, mbRight);
  EXPECT_EQ(grid->BackgroundColor(), clLime);
  // There are 16 cells, so index 16 is out of range and the foreground keeps 9.
  grid->SetForegroundIndex(16);  // ignored
  EXPECT_EQ(grid->ForegroundIndex(), 9);
}

}  // namespace

TEST(FormImageTest, PushButtonCornersShowTheFormBeneath) {
  // A push button leaves the pixels of its rounded corners alone; on screen the form shows there,
  // and so it must in the form's image.
  TForm f(nullptr);
  f.SetBounds(50, 50, 200, 120);
  f.SetColor(clRed);
  auto* button = new TButton(&f);
  button->SetParent(&f);
  button->SetBounds(20, 30, 80, 26);
  button->SetCaption("OK");
  f.Show();
  PumpMessages();
  const std::unique_ptr<TBitmap> image = f.GetFormImage();
  const TPoint at = button->ClientOrigin();
  const TPoint form = f.ClientOrigin();
  // Both origins are in screen coordinates; their difference is the button's place in the
  // client-area image.
  const int left = at.X - form.X, top = at.Y - form.Y;
  EXPECT_EQ(image->Canvas()->Pixels(left, top), clRed);
  // Both corner pixels, top-left and bottom-right, must keep the form's red.
  EXPECT_EQ(image->Canvas()->Pixels(left + button->Width() - 1, top + button->Height() - 1), clRed);
  EXPECT_NE(image->Canvas()->Pixels(left + button->Width() / 2, top + button->Height() / 2), clRed);
}

namespace {

// The keyboard on a form of standard controls, as a user meets it: every Tab shows where the
// focus went, an edit entered by Tab has its text chosen so that typing replaces it, and the
// arrow keys move the choice inside a radio group.
class KeyboardFocusTest : public FormTest {
 protected:
  // The controls are created in the order button, check box, group, edit, list, scroll bar, and
  // the tests expect Tab to follow that order. The focus starts on the button, set from code.
  void SetUp() override {
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 90, 25);
    button->SetCaption("Button");
    check = new TCheckBox(form);
    check->SetParent(form);
    check->SetBounds(10, 45, 120, 20);
    check->SetCaption("Check");
    group = new TRadioGroup(form);
    group->SetParent(form);
    group->SetBounds(10, 75, 150, 90);
    group->SetCaption("Group");
    group->Items()->Add("one");
    group->Items()->Add("two");
    group->Items()->Add("three");
    // Item 0 is checked, so Tab enters the group at its first button.
    group->SetItemIndex(0);
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 175, 120, 22);
    edit->SetText("Text 2");
    list = new TListBox(form);
    list->SetParent(form);
    list->SetBounds(170, 10, 100, 60);
    for (const char* item : {"a", "b", "c"}) list->Items()->Add(item);
    bar = new TScrollBar(form);
    bar->SetParent(form);
    bar->SetBounds(170, 80, 120, 17);
    ShowForm();
    button->SetFocus();
    Pump();
  }
  std::unique_ptr<TBitmap> Picture() {
    // Pumps first so that repaints queued by the last key are in the image.
    Pump();
    return form->GetFormImage();
  }
  // R is in the form image's coordinates; BoundsRect of a control parented to the form is in those
  // too.
  static bool Same(const TBitmap& A, const TBitmap& B, const TRect& R) {
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x)
        if (A.Canvas()->Pixels(x, y) != B.Canvas()->Pixels(x, y)) return false;
    return true;
  }
  TButton* button = nullptr;
  TCheckBox* check = nullptr;
  TRadioGroup* group = nullptr;
  TEdit* edit = nullptr;
  TListBox* list = nullptr;
  TScrollBar* bar = nullptr;
};

TEST_F(KeyboardFocusTest, TabShowsTheFocusOnEachControl) {
  // Focused from code (as a form starts), the button shows no mark yet.
  const auto before = Picture();
  KeyPress(VK_TAB);
  ASSERT_TRUE(check->Focused());
  const auto on_check = Picture();
  // The check box region must have changed from the picture taken while the button had the focus
  // from code.
  EXPECT_FALSE(Same(*before, *on_check, check->BoundsRect())) << "no focus mark on the check box";
  KeyPress(VK_TAB, "", {ssShift});
  ASSERT_TRUE(button->Focused());
  const auto on_button = Picture();
  EXPECT_FALSE(Same(*before, *on_button, button->BoundsRect())) << "no focus mark on the button";
  // After Shift+Tab the check box region matches the start again, so its mark went with the focus.
  EXPECT_TRUE(Same(*before, *on_button, check->BoundsRect())) << "the check box kept its mark";
}

// A list with no item chosen shows the focus where the arrow keys start, without choosing an
// item; a scroll bar shows it on its thumb.
TEST_F(KeyboardFocusTest, TabShowsTheFocusOnAListAndAScrollBar) {
  edit->SetFocus();
  const auto before = Picture();
  KeyPress(VK_TAB);
  ASSERT_TRUE(list->Focused());
  const auto on_list = Picture();
  EXPECT_FALSE(Same(*before, *on_list, list->BoundsRect())) << "no focus mark on the list";
  // Showing the focus does not choose an item.
  EXPECT_EQ(list->ItemIndex(), -1);
  KeyPress(VK_TAB);
  ASSERT_TRUE(bar->Focused());
  const auto on_bar = Picture();
  EXPECT_FALSE(Same(*before, *on_bar, bar->BoundsRect())) << "no focus mark on the scroll bar";
  EXPECT_TRUE(Same(*before, *on_bar, list->BoundsRect())) << "the list kept its mark";
}

// On a chosen item the focus frame stands out from the item's highlight (by at least half the
// range of grey) as it does elsewhere.
TEST_F(KeyboardFocusTest, FocusOnAChosenListItemStandsOut) {
  list->SetItemIndex(1);
  edit->SetFocus();
  const auto before = Picture();
  KeyPress(VK_TAB);
  ASSERT_TRUE(list->Focused());
  const auto after = Picture();
  // Weights 11, 16 and 5 sum to 32, so grey spans 0 to 255; white gives 255 * 32 / 32 = 255. A
  // difference under 128 is less than half that range.
  const auto grey = [](TColor c) {
    return (11 * (c & 0xFF) + 16 * ((c >> 8) & 0xFF) + 5 * ((c >> 16) & 0xFF)) / 32;
  };
  int changed = 0, faint = 0;
  const TRect r = list->BoundsRect();
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      const TColor a = before->Canvas()->Pixels(x, y), b = after->Canvas()->Pixels(x, y);
      if (a == b) continue;
      ++changed;
      // Prints the first 39 changed pixels to help read a failure.
      if (changed < 40) printf("%d,%d %06x -> %06x\n", x, y, unsigned(a), unsigned(b));
      if (std::abs(grey(a) - grey(b)) < 128) ++faint;
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(faint, 0) << "of " << changed << " changed pixels";
}

TEST_F(KeyboardFocusTest, ArrowsMoveTheChoiceInsideARadioGroup) {
  // Button, then check box, then the group's checked button 0.
  KeyPress(VK_TAB);
  KeyPress(VK_TAB);
  ASSERT_TRUE(group->Buttons(0)->Focused());
  KeyPress(VK_DOWN);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(group->Buttons(1)->Focused());
  KeyPress(VK_DOWN);
  KeyPress(VK_DOWN);
  // Down from 1 goes to 2, then past the last back round to 0.
  EXPECT_EQ(group->ItemIndex(), 0);  // round to the first
  KeyPress(VK_UP);
  // Up from the first wraps to the last, 2.
  EXPECT_EQ(group->ItemIndex(), 2);
  // Tab leaves the group for the next control.
  KeyPress(VK_TAB);
  EXPECT_TRUE(edit->Focused());
}

// A group of radio buttons is one stop of the Tab key, reached at its checked button (at its
// first while none is checked), in both directions.
TEST_F(KeyboardFocusTest, TabStopsOnceInARadioGroup) {
  struct Case {
    int checked;  // -1: none
    int focused;  // the button Tab lands on
  };
  // With none checked (-1), Tab lands on button 0; otherwise on the checked one.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{-1, 0}}) {
    SCOPED_TRACE(c.checked);
    group->SetItemIndex(c.checked);
    check->SetFocus();
    KeyPress(VK_TAB);
    ASSERT_NE(group->Buttons(c.focused), nullptr);
    EXPECT_TRUE(group->Buttons(c.focused)->Focused());
    KeyPress(VK_TAB);
    EXPECT_TRUE(edit->Focused());
    KeyPress(VK_TAB, "", {ssShift});
    // Shift+Tab back from the edit lands on the same button, not on the group's last.
    EXPECT_TRUE(group->Buttons(c.focused)->Focused());
    KeyPress(VK_TAB, "", {ssShift});
    EXPECT_TRUE(check->Focused());
  }
}
TEST_F(KeyboardFocusTest, TabIntoAnEditChoosesItsTextSoThatTypingReplacesIt) {
  edit->SetFocus();
  // Stepping back and forth enters the edit by Tab rather than from code.
  KeyPress(VK_TAB, "", {ssShift});
  KeyPress(VK_TAB);
  ASSERT_TRUE(edit->Focused());
  KeyPress('Q', "Q");
  Pump();
  // Tab chose all of "Text 2", so Q replaced it.
  EXPECT_EQ(edit->Text(), "Q");
}

}  // namespace
