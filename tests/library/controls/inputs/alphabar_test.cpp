/*
 * Tests the alpha bar, which turns each non-blank character of its lines into a speed button laid
 * out row by row, with spaces and empty lines adding gaps. A click sets ActiveButton and fires
 * OnValueChange; with RastButtons the clicked button latches, and AllowAllUp lets it come up
 * again. Changing a layout setting rebuilds every child, and a bar being loaded builds once, when
 * loading finishes.
 */
#include "library/controls/inputs/alphabar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/testing/formtest.h"

namespace {

class AlphaBarTest : public FormTest {
 protected:
  // Spacing 1 makes positions exact, and the handler appends ActiveButton to seen on each change,
  // so a 0 shows up as '\0'.
  TAlphaBar* Make(std::vector<std::string> lines) {
    auto* bar = new TAlphaBar(form);
    bar->SetParent(form);
    bar->SetBounds(10, 10, 300, 120);
    bar->SetButtonXSpacing(1);
    bar->SetButtonYSpacing(1);
    TStringList list;
    for (const std::string& l : lines) list.Add(l);
    bar->SetAlphaButtons(&list);
    bar->OnValueChange = [this, bar](TObject*) { seen += bar->ActiveButton(); };
    return bar;
  }
  void ClickButton(TAlphaBar* bar, char c) {
    TSpeedButton* b = bar->FindButton(c);
    ASSERT_NE(b, nullptr) << c;
    Click(b, 5, 5);
  }
  std::string seen;
};

TEST_F(AlphaBarTest, LayoutOfTheDemoKeyboard) {
  TAlphaBar* bar = Make({"1234567890", " qwertzuiop", "asdfghjkl", " yxcvbnm +-*/"});
  struct Case {
    char c;
    int x, y;
  };
  // The pitch is width 18 plus spacing 1 = 19, and rows start at y 2, 21, 40, 59; a space adds 9,
  // so 'q' is at 2+9 = 11, 'm' at 11+6*19 = 125, '+' at 125+19+9 = 153 and '/' at 153+3*19 = 210.
  for (Case k : {Case{'1', 2, 2}, Case{'q', 11, 21}, Case{'a', 2, 40}, Case{'m', 125, 59},
                 Case{'+', 153, 59}, Case{'/', 210, 59}}) {
    TSpeedButton* b = bar->FindButton(k.c);
    ASSERT_NE(b, nullptr) << k.c;
    EXPECT_EQ(b->Left(), k.x) << k.c;
    EXPECT_EQ(b->Top(), k.y) << k.c;
    EXPECT_EQ(b->Width(), 18);
    EXPECT_EQ(b->Caption(), std::string(1, k.c));
  }
  // 40 buttons, one per non-space character, so spaces make none.
  EXPECT_EQ(bar->ControlCount(), 10 + 10 + 9 + 11);
}

TEST_F(AlphaBarTest, BlankAndEmptyLinesAdvanceTheRows) {
  TAlphaBar* bar = Make({"a", " ", "b", "", "c"});
  // 'b' lies one row step below 'a' (2+19+1 = 22), and 'c' lies 19+9+1 below 'b', so the empty
  // line adds 9 more than a plain row step.
  EXPECT_EQ(bar->FindButton('b')->Top(), 2 + 19 + 1);
  EXPECT_EQ(bar->FindButton('c')->Top(), 2 + 19 + 1 + 19 + 9 + 1);
}

TEST_F(AlphaBarTest, AClickGivesTheLetter) {
  TAlphaBar* bar = Make({"abc"});
  ShowForm();
  ClickButton(bar, 'b');
  ClickButton(bar, 'c');
  EXPECT_EQ(seen, "bc");
  EXPECT_EQ(bar->ActiveButton(), 'c');
  // Without latching, a button comes up again after its click.
  EXPECT_FALSE(bar->FindButton('b')->Down());
  EXPECT_FALSE(bar->FindButton('c')->Down());
}

TEST_F(AlphaBarTest, LatchingButtons) {
  TAlphaBar* bar = Make({"abc"});
  bar->SetRastButtons(true);
  ShowForm();
  ClickButton(bar, 'a');
  ClickButton(bar, 'b');
  EXPECT_FALSE(bar->FindButton('a')->Down());
  EXPECT_TRUE(bar->FindButton('b')->Down());
  ClickButton(bar, 'b');  // stays down without AllowAllUp
  EXPECT_TRUE(bar->FindButton('b')->Down());
  // A second click on the latched 'b' still fires the handler.
  EXPECT_EQ(seen, "abb");
  bar->SetAllowAllUp(true);
  ClickButton(bar, 'b');
  EXPECT_FALSE(bar->FindButton('b')->Down());
  EXPECT_EQ(bar->ActiveButton(), 0);
}

TEST_F(AlphaBarTest, ActiveButtonSetter) {
  TAlphaBar* bar = Make({"abc", "c"});
  bar->SetRastButtons(true);
  bar->SetActiveButton('c');  // two 'c' buttons: the later one
  EXPECT_TRUE(bar->FindButton('c')->Down());
  // Row 1 at y 21 shows that the 'c' of the second line was pressed.
  EXPECT_EQ(bar->FindButton('c')->Top(), 21);
  bar->SetActiveButton('z');  // no such button: stored, nothing pressed
  EXPECT_EQ(bar->ActiveButton(), 'z');
  EXPECT_TRUE(bar->FindButton('c')->Down());
  bar->SetActiveButton('a');
  bar->SetActiveButton(0);  // a latched button comes up even without AllowAllUp
  EXPECT_FALSE(bar->FindButton('a')->Down());
  EXPECT_EQ(bar->ActiveButton(), 0);
  // Setting 'z' fired the handler even though no button matched.
  EXPECT_EQ(seen, std::string("cza") + '\0');
}

TEST_F(AlphaBarTest, RebuildFromTheValueHandlerIsSafe) {
  TAlphaBar* bar = Make({"ab"});
  ShowForm();
  bar->OnValueChange = [bar](TObject*) {
    if (bar->ActiveButton() == 'a') bar->SetButtonWidth(20);  // frees the clicked button
  };
  ClickButton(bar, 'a');
  Pump();
  // Width 20 is found on a button of the new build, and a count of 2 shows that the old buttons
  // are gone.
  EXPECT_EQ(bar->FindButton('a')->Width(), 20);
  EXPECT_EQ(bar->ControlCount(), 2);
  ClickButton(bar, 'b');
  EXPECT_EQ(bar->ActiveButton(), 'b');
}

TEST_F(AlphaBarTest, OtherChildrenAreFreedByARebuild) {
  TAlphaBar* bar = Make({"ab"});
  auto* stranger = new TSpeedButton(form);
  stranger->SetParent(bar);
  // The stranger counts as a child of the bar until the rebuild that SetBlankXSize starts.
  EXPECT_EQ(bar->ControlCount(), 3);
  bar->SetBlankXSize(5);
  EXPECT_EQ(bar->ControlCount(), 2);
}

TEST_F(AlphaBarTest, ALoadedBarBuildsOnce) {
  TFormLoader loader(form);
  auto* bar = loader.Add<TAlphaBar>("AlphaBar1");
  TStringList list;
  list.Add("xy");
  bar->SetAlphaButtons(&list);
  bar->SetButtonWidth(30);
  // While loading, setters build nothing; Finish builds once, with width 30, placing 'y' at 2+30-1
  // = 31.
  EXPECT_EQ(bar->ControlCount(), 0);
  loader.Finish();
  ASSERT_EQ(bar->ControlCount(), 2);
  EXPECT_EQ(bar->FindButton('y')->Left(), 2 + 30 - 1);
}

}  // namespace
