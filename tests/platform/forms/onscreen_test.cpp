// Dialogs and the keyboard focus as a user meets them on a real X server with a window manager
// (openbox): the page set-up without a printer. Run through tests/x_session.sh --openbox.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/stdctrls/dialogs.h"

namespace {

class OnScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // No printers, whatever the machine has (before the printer first asks CUPS for them).
    setenv("CUPS_SERVER", "/nonexistent/orvane-no-cups.sock", 1);
    Application->Initialize();
  }
};

// What Qt says on the terminal while a test runs.
std::vector<std::string> told;

void Record(QtMsgType, const QMessageLogContext&, const QString& Text) {
  told.push_back(Text.toStdString());
}

// The page set-up opens without a printer (the printer is a PDF file then) and says nothing on
// the terminal about it.
TEST_F(OnScreenTest, ThePageSetUpShowsWithoutAPrinterAndWithoutAWarning) {
  told.clear();
  const QtMessageHandler earlier = qInstallMessageHandler(Record);
  bool shown = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->inherits("QPageSetupDialog")) return;
    shown = true;
    dialog->reject();
  });
  answer.start(50);
  TPrinterSetupDialog setup(nullptr);
  EXPECT_FALSE(setup.Execute());
  answer.stop();
  qInstallMessageHandler(earlier);
  EXPECT_TRUE(shown);
  for (const std::string& line : told)
    EXPECT_EQ(line.find("QPageSetupDialog"), std::string::npos) << line;
}

}  // namespace
