/*
 * Builds the slider demo form in its constructor through one TFormLoader, which is finished before
 * the first readout is shown. The helpers in the anonymous namespace set a slider's orientation
 * before its bounds, make captioned selector sliders, and make radio groups bound to item tables.
 * The big Slider is the target of every other control: the small sliders, groups, check boxes,
 * drag-delay spin and colour buttons each write one of its properties, and SollWert writes its
 * value. Slider's OnChanging handler and the constructor's last call keep ValFloat and ValPos
 * showing its value and position.
 */
#include "programs/demo/forms/fslider.h"

#include <string>

#include "platform/base/numbers.h"
#include "platform/base/sysutils.h"

namespace {

// Where the small sliders' captions start below the middle line: under the button's travel, not
// across the trench.
constexpr int kCaptionBelow = 5;
// The same for the big slider, whose square button is wider: its caption runs up beside the
// button's travel.
constexpr int kCaptionBeside = 9;

TSlider* AddSlider(TFormLoader& Loader, const std::string& Name, TOrientation Orientation, int Left,
                   int Top, int Width, int Height) {
  auto* slider = Loader.Add<TSlider>(Name);
  slider->SetOrientation(Orientation);  // before the size, so the length is not the thickness
  slider->SetBounds(Left, Top, Width, Height);
  return slider;
}

// A slider that switches among Positions positions, starting at Start.
TSlider* AddSelector(TFormLoader& Loader, const std::string& Name, const char* Caption,
                     int Positions, int Start, int Left, int Top) {
  // Every selector is the same 94 by 34 horizontal box, so the handlers below only read its
  // Position.
  TSlider* slider = AddSlider(Loader, Name, orHorizontal, Left, Top, 94, 34);
  slider->SetSelector(true);
  // The scale has one part fewer than the positions: 3 positions give 2 parts. The handlers then
  // add 1 to Position, so a 3-position selector yields 1 to 3.
  slider->SetScalaPart(Positions - 1);
  slider->SetPosition(Start);
  slider->SetCaption(Caption);
  slider->SetCaptEna(true);
  slider->SetCaptOffset(kCaptionBelow);
  return slider;
}

template <class V>
TRadioGroup* AddGroup(TFormLoader& Loader, const std::string& Name, const char* Caption,
                      const TItemValues<V>& Table, int Index, int Left, int Top,
                      std::function<void(const V&)> Apply) {
  auto* group = Loader.Add<TRadioGroup>(Name);
  group->SetBounds(Left, Top, 94, 72);
  group->SetCaption(Caption);
  BindSelector<V>(group, Table, Apply);
  // The index is set only after BindSelector has given the group the table, so Index refers to the
  // table's items.
  group->SetItemIndex(Index);
  return group;
}

const TItemValues<TButtonStyle> kBtnStyles{{" Auto", " Win31", " New"},
                                           {bsAutoDetect, bsWin31, bsNew}};
const TItemValues<TButtonDir> kButtonDirs{{" cross", " long", " square"},
                                          {btCrossWise, btLengthWise, btSquare}};
const TItemValues<TPanelBevel> kTrenchStyles{{"lowered", "none", "raised"},
                                             {bvLowered, bvNone, bvRaised}};

}  // namespace

TSliderDemo::TSliderDemo(TComponent* AOwner) : TDemoForm(AOwner, "TSliderDemo") {
  TFormLoader loader(this);

  // The square at the top left is the slider's room in both orientations.
  Slider = AddSlider(loader, "Slider", orVertical, 8, 8, 40, 180);
  Slider->SetValueMin(-100);
  Slider->SetValueMax(100);
  Slider->SetCaption("output gain");
  Slider->SetCaptEna(true);
  Slider->SetCaptOffset(kCaptionBeside);
  Slider->SetButtonDir(btSquare);
  Slider->SetScalaPart(10);
  Slider->SetPosition(5);
  // Runs while the slider is being dragged, so both readouts follow it live.
  Slider->OnChanging = [this](TObject*) { ShowValue(); };

  const TColor colours[] = {clBlack, clMaroon, clGreen, clNavy, clRed, clYellow};
  const int delays[] = {0, 1, 2, 4, 8, 15};
  // Six sliders side by side, named Slider4 to Slider9, take their drag delays and button colours
  // by index. At 21 pixels apart, each 20-pixel slider has a 1-pixel gap, and the last one (i = 5)
  // ends at 167 + 20 = 187, left of SollWert at 196.
  for (int i = 0; i < 6; ++i) {
    Sliders[i] =
        AddSlider(loader, "Slider" + std::to_string(i + 4), orVertical, 62 + i * 21, 58, 20, 130);
    Sliders[i]->SetValueMax(100);
    Sliders[i]->SetDragDelay(delays[i]);
    Sliders[i]->SetButtonColor(colours[i]);
  }

  SollWert = AddSlider(loader, "SollWert", orVertical, 196, 8, 26, 180);
  SollWert->SetValueMax(100);
  SollWert->SetDragDelay(2);
  SollWert->SetButtonColor(clAqua);
  SollWert->SetHint("Soll\rwert");
  SollWert->SetShowHint(true);
  // The set-point slider drives the big Slider by value, not by position.
  SollWert->OnChanging = [this](TObject*) { Slider->SetValue(SollWert->Value()); };

  TrenchWidth = AddSelector(loader, "TrenchWidth", "Trench", 3, 1, 228, 8);
  TrenchWidth->OnChanging = [this](TObject*) {
    // Selector positions 0 to 2 become trench widths 1 to 3.
    Slider->SetTrenchWidth(TrenchWidth->Position() + 1);
  };
  SliderWidth = AddSelector(loader, "SliderWidth", "Width", 9, 5, 326, 8);
  SliderWidth->OnChanging = [this](TObject*) { SetThickness(); };
  ScalaPart = AddSelector(loader, "ScalaPart", "Scala", 11, 10, 228, 46);
  // Positions 0 to 10 become 1 to 11 scale parts.
  ScalaPart->OnChanging = [this](TObject*) { Slider->SetScalaPart(ScalaPart->Position() + 1); };
  BtnSize = AddSlider(loader, "BtnSize", orHorizontal, 326, 46, 94, 34);
  BtnSize->SetValueMin(6);
  BtnSize->SetValueMax(18);
  BtnSize->SetValue(10);
  BtnSize->SetCaption("Button");
  BtnSize->SetCaptEna(true);
  BtnSize->SetCaptOffset(kCaptionBelow);
  // The value is rounded for the integer button size; with the range 6 to 18, a value of 12.6
  // gives 13.
  BtnSize->OnChanging = [this](TObject*) { Slider->SetButtonSize(int(Round(BtnSize->Value()))); };

  // The starting items match the Slider as built above: " Auto", " square" (btSquare) and
  // "lowered".
  BtnStyle = AddGroup<TButtonStyle>(loader, "BtnStyle", "BtnStyle", kBtnStyles, 0, 228, 86,
                                    [this](TButtonStyle v) { Slider->SetBtnStyle(v); });
  ButtonDir = AddGroup<TButtonDir>(loader, "ButtonDir", "ButtonDir", kButtonDirs, 2, 326, 86,
                                   [this](TButtonDir v) { Slider->SetButtonDir(v); });
  TrenchStyle = AddGroup<TPanelBevel>(loader, "TrenchStyle", "Trench", kTrenchStyles, 0, 228, 162,
                                      [this](TPanelBevel v) { Slider->SetTrenchStyle(v); });

  // Each row makes one check box, stores it in its member through Box, and binds Apply so that
  // toggling the box writes the Slider.
  struct Check {
    const char* Name;
    const char* Caption;
    TCheckBox** Box;
    bool Checked;
    std::function<void(bool)> Apply;
  };
  const Check checks[] = {
      {"Vertikal", "vertikal", &Vertikal, true,
       [this](bool on) { Slider->SetOrientation(on ? orVertical : orHorizontal); }},
      {"SkalaCheck", "Skala", &SkalaCheck, true, [this](bool on) { Slider->SetScalaShow(on); }},
      {"BevelCheck", "Bevel", &BevelCheck, Slider->BevelIn() != bvNone,
       [this](bool on) { Slider->SetBevelIn(on ? bvLowered : bvNone); }},
  };
  int top = 166;
  // The boxes stack 22 pixels apart, at tops 166, 188 and 210.
  for (const Check& c : checks) {
    TCheckBox* box = loader.Add<TCheckBox>(c.Name);
    box->SetBounds(332, top, 88, 20);
    box->SetCaption(c.Caption);
    box->SetChecked(c.Checked);
    BindCheckFollower(box, c.Apply);
    *c.Box = box;
    top += 22;
  }

  auto* label = loader.Add<TLabel>("DelayLabel");
  label->SetBounds(8, 200, 70, 16);
  label->SetCaption("DragDelay");
  DragDelaySel = loader.Add<TTextSpin>("DragDelaySel");
  DragDelaySel->SetBounds(8, 218, 70, 26);
  DragDelaySel->PosText()->SetText("0|0\n1|1\n2|2\n3|3\n4|4\n5|5\n10|10\n15|15\n20|20");
  DragDelaySel->SetLimiter(true);
  // The integer that PosInteger reads from the chosen line is used as the drag delay in whole
  // steps.
  DragDelaySel->onChanged = [this](TObject*) { Slider->SetDragDelay(DragDelaySel->PosInteger()); };

  ValFloat = loader.Add<TEdit>("ValFloat");
  ValFloat->SetBounds(88, 200, 70, 22);
  ValFloat->SetReadOnly(true);
  ValPos = loader.Add<TEdit>("ValPos");
  ValPos->SetBounds(88, 226, 70, 22);
  ValPos->SetReadOnly(true);

  TrenchBtn = loader.Add<TSpeedButton>("TrenchBtn");
  TrenchBtn->SetBounds(166, 200, 56, 24);
  TrenchBtn->SetCaption("Trench");
  TrenchBtn->OnClick = [this](TObject*) {
    // ChooseColor starts from the current colour and writes back through the setter only when it
    // hands a colour to the callback.
    ChooseColor(Slider->TrenchColor(), [this](TColor c) { Slider->SetTrenchColor(c); });
  };
  ScalaBtn = loader.Add<TSpeedButton>("ScalaBtn");
  ScalaBtn->SetBounds(166, 228, 56, 24);
  ScalaBtn->SetCaption("Scala");
  ScalaBtn->OnClick = [this](TObject*) {
    ChooseColor(Slider->ScalaColor(), [this](TColor c) { Slider->SetScalaColor(c); });
  };
  CloseBtn = loader.Add<TSpeedButton>("CloseBtn");
  CloseBtn->SetBounds(332, 232, 88, 24);
  CloseBtn->SetCaption("Close");
  CloseBtn->OnClick = [this](TObject*) { Close(); };

  loader.Finish();
  // Runs last, once the readout edits exist, so they show the starting value before any change.
  ShowValue();
}

void TSliderDemo::SetThickness() {
  // Positions 0 to 8 give thicknesses of 20 to 36 pixels (position 5 gives 30). Only the side
  // across the slider changes: the height when it is horizontal, the width when it is vertical.
  // Its place and length stay as they are.
  const int thickness = 2 * SliderWidth->Position() + 20;
  if (Slider->Orientation() == orHorizontal) {
    Slider->SetBounds(Slider->Left(), Slider->Top(), Slider->Width(), thickness);
  } else {
    Slider->SetBounds(Slider->Left(), Slider->Top(), thickness, Slider->Height());
  }
}

void TSliderDemo::ShowValue() {
  // Fixed format with 2 decimals, so -100 shows as "-100.00".
  ValFloat->SetText(FloatToStrF(Slider->Value(), ffFixed, 6, 2));
  ValPos->SetText(PositionText(Slider->Position()));
}
