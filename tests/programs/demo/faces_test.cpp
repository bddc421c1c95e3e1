// The faces the demo's forms draw text with: digits that read as digits, and pixels that do not
// depend on which fonts the machine has installed.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "programs/demo/forms/fspintxt.h"
#include "tests/programs/demo/demo_fixture.h"
#include "tests/scene_dice.h"

namespace {

class DemoFacesTest : public DemoTest {};

bool IsInk(TColor C) {
  return (C & 0xFF) < 0x80 && ((C >> 8) & 0xFF) < 0x80 && ((C >> 16) & 0xFF) < 0x80;
}

// The list of the text spin demo shows its rows in the memo; in "100 usec" and "100 msec" each
// digit of 100 must be a run of ink of its own (the zeros of some faces run together at this
// size, and "100" reads as "10").
TEST_F(DemoFacesTest, TheHundredsOfTheTextSpinListAreThreeDigits) {
  std::unique_ptr<TForm> demo = OpenDemoForm("TextSpinBtn");
  auto* f = static_cast<TTextSpinDemo*>(demo.get());
  const Shot shot = ScreenShot(f->Memo);
  TBitmap measure;
  measure.Canvas()->Font()->Assign(*f->Memo->Font());
  const int hundred = measure.Canvas()->TextWidth("100");

  // The rows' bands of ink in a strip at the left, inside the memo's frame: digits alone, no
  // letter of a row reaches a neighbouring row there.
  constexpr int kInset = 4;
  const int strip = kInset + hundred + 4;
  struct Band {
    int Top, Bottom;
  };
  std::vector<Band> bands;
  bool in_band = false;
  for (int y = kInset; y < f->Memo->Height() - kInset; ++y) {
    bool ink = false;
    for (int x = kInset; x < strip && !ink; ++x) ink = IsInk(shot.Pixel(x, y));
    if (ink && !in_band) bands.push_back({y, y});
    if (ink) bands.back().Bottom = y;
    in_band = ink;
  }
  ASSERT_GE(bands.size(), 6u) << "rows of the list shown";

  for (int row : {2, 5}) {
    SCOPED_TRACE("row " + std::to_string(row));
    auto column_has_ink = [&](int x) {
      for (int y = bands[row].Top; y <= bands[row].Bottom; ++y) {
        if (IsInk(shot.Pixel(x, y))) return true;
      }
      return false;
    };
    int first = kInset;
    while (first < strip && !column_has_ink(first)) ++first;
    ASSERT_LT(first, strip);
    // The runs of inked columns over the width of "100" from its first ink on: the space after
    // it is wider than the one's left bearing, so nothing of the next word falls in.
    int runs = 0;
    bool was_ink = false;
    for (int x = first; x < first + hundred; ++x) {
      const bool ink = column_has_ink(x);
      if (ink && !was_ink) ++runs;
      was_ink = ink;
    }
    EXPECT_EQ(runs, 3);
  }
}

// Forms with many digits and texts, drawn both by our engine and by the standard controls.
const char* const kFormsWithText[] = {"TextSpinBtn", "SerieSpinBtn", "Schalt270Btn", "RotLabelBtn",
                                      "NumEditBtn",  "FiFoBtn",      "LedCheckBtn",  "Spin7sBtn"};

// ctest runs this once to keep each form's fingerprint in ORVANE_FORM_PIXELS, then again under
// each decoy fontconfig configuration (ORVANE_DECOY; see tests/data/fonts), where every form must
// show the very same pixels.
TEST_F(DemoFacesTest, FormPixelsDoNotDependOnTheMachinesFonts) {
  const char* file = std::getenv("ORVANE_FORM_PIXELS");
  if (file == nullptr) GTEST_SKIP() << "run through ctest's DemoFormPixels.*";
  std::map<std::string, uint64_t> prints;
  for (const char* button : kFormsWithText) {
    std::unique_ptr<TForm> demo = OpenDemoForm(button);
    const Shot shot = ScreenShot(demo.get());
    scene::Fingerprint print;
    for (int y = 0; y < demo->ClientHeight(); ++y) {
      for (int x = 0; x < demo->ClientWidth(); ++x) print.Add(uint32_t(shot.Pixel(x, y)));
    }
    prints[button] = print.Value();
  }

  if (std::getenv("ORVANE_DECOY") == nullptr) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [button, value] : prints) out << button << ' ' << value << '\n';
    ASSERT_TRUE(out.flush()) << file;
    return;
  }
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::map<std::string, uint64_t> kept;
  std::string button;
  uint64_t value = 0;
  while (in >> button >> value) kept[button] = value;
  for (const auto& [name, print] : prints) {
    EXPECT_EQ(print, kept[name]) << name << " under the decoy " << std::getenv("ORVANE_DECOY");
  }
}

}  // namespace
