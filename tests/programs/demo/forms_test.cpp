// Every built demo form against the index: frame, layout, and nothing left behind when it closes.

#include <set>
#include <string>
#include <vector>

#include "programs/demo/demoindex.h"
#include "tests/programs/demo/demo_fixture.h"

namespace {

class DemoFormsTest : public DemoTest {};

TEST_F(DemoFormsTest, IndexNamesEveryDemoButtonOnce) {
  // The main form's buttons are the demo forms' in their order, then About, Shade and Exit.
  std::vector<std::string> expected;
  std::set<std::string> seen;
  for (const TDemoFormInfo& f : DemoForms()) {
    EXPECT_TRUE(seen.insert(f.Button).second) << f.Button << " twice";
    expected.push_back(f.Button);
  }
  for (const char* own : {"AboutBtn", "ShadeBtn", "ExitBtn"}) expected.push_back(own);
  std::vector<std::string> buttons;
  for (const TMainButton& b : MainButtons()) buttons.push_back(b.Name);
  EXPECT_EQ(buttons, expected);
}

TEST_F(DemoFormsTest, EveryBuiltFormFitsItsIndexAndLeavesNothingBehind) {
  for (const TDemoFormInfo& info : DemoForms()) {
    if (DemoFactory(info.Button) == nullptr) continue;
    SCOPED_TRACE(info.ClassName);
    const int records = TickRecords();
    {
      std::unique_ptr<TForm> demo = OpenDemoForm(info.Button);
      for (const std::string& fault : DemoFormFaults(*demo, info)) ADD_FAILURE() << fault;
      Ticks(40);
      Pump();
    }
    Pump();
    EXPECT_EQ(TickRecords(), records) << "tick records left behind";
  }
}

}  // namespace
