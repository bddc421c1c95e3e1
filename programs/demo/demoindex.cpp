/*
 * Holds the demo's catalogue as a table built in code. Each TDemoFormInfo row names one demo
 * form's main-form button and gives a lambda that draws that button's glyph with a Pen, in
 * coordinates from 0 to 24. It also gives the factory that makes the form and the frame values the
 * form is checked against. DemoForms builds the table once and hands out a reference to it,
 * FindDemoForm and DemoFactory search it by name, and MainButtons copies the rows' buttons and
 * then appends the main form's own three. Both lists live in function-local statics, so every
 * pointer and reference handed out stays valid until the program ends.
 */
#include "programs/demo/demoindex.h"

#include "platform/base/strings.h"
#include "programs/demo/forms/fboxline.h"
#include "programs/demo/forms/fcomport.h"
#include "programs/demo/forms/fctrltim.h"
#include "programs/demo/forms/fdisp7s.h"
#include "programs/demo/forms/ffifo.h"
#include "programs/demo/forms/fgameprt.h"
#include "programs/demo/forms/fgaugegp.h"
#include "programs/demo/forms/finifile.h"
#include "programs/demo/forms/fjoystck.h"
#include "programs/demo/forms/fkeybrd.h"
#include "programs/demo/forms/fledchk.h"
#include "programs/demo/forms/flftrght.h"
#include "programs/demo/forms/fmageye.h"
#include "programs/demo/forms/fmet120.h"
#include "programs/demo/forms/fmet180.h"
#include "programs/demo/forms/fmet270.h"
#include "programs/demo/forms/fmet360.h"
#include "programs/demo/forms/fmultbmp.h"
#include "programs/demo/forms/fnumedit.h"
#include "programs/demo/forms/formbev.h"
#include "programs/demo/forms/formledt.h"
#include "programs/demo/forms/fpanelh.h"
#include "programs/demo/forms/fpanelv.h"
#include "programs/demo/forms/fplaysnd.h"
#include "programs/demo/forms/fpoti270.h"
#include "programs/demo/forms/fpotilin.h"
#include "programs/demo/forms/frollfrm.h"
#include "programs/demo/forms/frotlab.h"
#include "programs/demo/forms/fscha270.h"
#include "programs/demo/forms/fschaltl.h"
#include "programs/demo/forms/fschalts.h"
#include "programs/demo/forms/fserspin.h"
#include "programs/demo/forms/fslider.h"
#include "programs/demo/forms/fsmrttim.h"
#include "programs/demo/forms/fspin7s.h"
#include "programs/demo/forms/fspintxt.h"
#include "programs/demo/forms/fsysinf.h"
#include "programs/demo/forms/ftaster.h"
#include "programs/demo/forms/ftextscrol.h"
#include "programs/demo/forms/fupdown.h"
#include "programs/demo/forms/strokdlg.h"

namespace {

using namespace glyphs;
using C = TDemoCloser;
// Font names shared by the rows; each row pairs one of them with its own FontHeight, so the same
// name appears with -13, -12 or -11 depending on the form.
constexpr const char* kSystem = "System";
constexpr const char* kArial = "Arial";
constexpr const char* kSans = "MS Sans Serif";

// One row per form: button, hint, glyph, factory, class, unit, caption, client size, font, help
// context, on top, closing control, its caption and modal result, colour, centred.
std::vector<TDemoFormInfo> BuildIndex() {
  // Each row is positional aggregate initialisation, so its values must follow the field order of
  // TDemoFormInfo exactly; inserting a field there shifts every later value of all rows. The
  // vector's order is the order of the buttons on the main form, and CloserResult only matters for
  // rows whose Closer is Button.
  return {
      {"Bevel3DBtn", "TBevel3D|Bevel, Text, Label und Schaltfunktionen",
       [](Pen& p) {
         // Every glyph is painted in call order, each call over the ones before it, so the
         // background fill comes first and the bevels and text go on top; a fill moved after a
         // bevel would cover it.
         p.Fill(1, 4, 23, 20, kSilver);
         p.Bevel(1, 4, 23, 20, true);
         p.Bevel(4, 7, 20, 17, false);
         p.Text(6, 6, "3D", kNavy, 10, true);
       },
       NewDemoForm<TBevelDemo>, "TBevelDemo", "formbev", "Bevel 3D", 427, 309, kArial, -12, 1,
       false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"LedCheckBtn", "TLedCheck|TLedCheck: Led Button als LED, Button, CheckBox und RadioButton",
       [](Pen& p) {
         p.Circle(2, 7, 12, 17, kRed);
         p.Line(4, 9, 6, 9, kWhite);
         p.Box(14, 7, 23, 16, kWhite);
         p.Line(15, 11, 17, 14, kBlack, 2);
         p.Line(17, 14, 22, 8, kBlack, 2);
       },
       NewDemoForm<TLedCheckDemo>, "TLedCheckDemo", "fledchk", "LedCheck Demo", 427, 273, kArial,
       -12, 0, false, C::LedCheck, "Exit", mrNone, clBtnFace, true},
      {"LedTastBtn", "TLedButton|rechteckige und runde Led, blinkend und Schaltfunktion",
       [](Pen& p) {
         p.Fill(1, 1, 23, 23, kSilver);
         p.Bevel(1, 1, 23, 23, true);
         p.Circle(4, 4, 12, 12, kLime);
         p.Box(14, 5, 21, 11, kRed);
         p.Text(5, 13, "ON", kBlack, 8, true);
       },
       NewDemoForm<TLedTastDemo>, "TLedTastDemo", "formledt", "Led-Tasten Demo", 466, 314, kSystem,
       -13, 2, false, C::Button, "&Schließen"_ansi, mrCancel, clBtnFace, true},
      {"SchiebeSchBtn", "TSlideButton|Schiebeschalter mit 2 Stellungen",
       [](Pen& p) {
         p.Fill(2, 8, 22, 16, kDark);
         p.Bevel(2, 8, 22, 16, false);
         p.Fill(12, 5, 21, 19, kSilver);
         p.Bevel(12, 5, 21, 19, true);
         p.Line(16, 7, 16, 17, kGrey);
       },
       NewDemoForm<TSchalterDemo>, "TSchalterDemo", "fschalts", "Schiebeschalter Demo", 408, 280,
       kSystem, -13, 3, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"TasterBtn",
       "TPictButton|Schalter mit 1, 2, oder 3 Textzeilen, alternativ 1 Bitmap. Beleuchtet und "
       "blinkend.",
       [](Pen& p) {
         p.Fill(2, 2, 22, 22, kYellow);
         p.Bevel(2, 2, 22, 22, true);
         p.Line(6, 8, 18, 8, kMaroon, 2);
         p.Line(6, 12, 18, 12, kMaroon, 2);
         p.Line(6, 16, 14, 16, kMaroon, 2);
       },
       NewDemoForm<TTasterDemo>, "TTasterDemo", "ftaster", "Leucht-Taster Demo", 517, 318, kSystem,
       -13, 4, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"TextSpinBtn",
       "TTextSpin|Spin-Element mit belibig vielen Positionen. Jede Position hat eigenen Text. "
       "Konvertierung von Integer, Float und Color",
       [](Pen& p) {
         p.Box(1, 6, 16, 18, kWhite);
         p.Text(2, 6, "Ab", kBlack, 10);
         p.Fill(16, 6, 23, 18, kSilver);
         p.ArrowUp(19, 7, 3, kBlack);
         p.ArrowDown(19, 17, 3, kBlack);
       },
       NewDemoForm<TTextSpinDemo>, "TTextSpinDemo", "fspintxt", "TextSpin Demo", 484, 274, kSystem,
       -13, 5, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"SliderBtn", "TSlider|TSlider Poti oder Schalter/Selector",
       [](Pen& p) {
         p.Fill(10, 1, 14, 23, kDark);
         p.Fill(5, 12, 19, 18, kSilver);
         p.Bevel(5, 12, 19, 18, true);
         p.Line(6, 15, 18, 15, kRed);
       },
       NewDemoForm<TSliderDemo>, "TSliderDemo", "fslider", "Slider Demo", 427, 260, kArial, -12, 0,
       false, C::SpeedButton, "Close", mrNone, clBtnFace, true},
      {"SchaltLinBtn",
       "TSelectorSlide|Schiebeschalter mit bis zu 20 Positionen. Jede Position mit eigenem Text. "
       "Konvertierung von Integer, Float und Color",
       [](Pen& p) {
         // Seven scale ticks along the top, at x = 3, 6, 9 … 21, above the track and knob.
         for (int x = 3; x <= 21; x += 3) p.Line(x, 4, x, 8, kBlack);
         p.Fill(2, 12, 22, 15, kDark);
         p.Fill(8, 9, 14, 20, kSilver);
         p.Bevel(8, 9, 14, 20, true);
         p.Line(11, 10, 11, 19, kBlack);
       },
       NewDemoForm<TSchaltLinDemo>, "TSchaltLinDemo", "fschaltl", "Schiebeschalter Demo", 504, 292,
       kSystem, -13, 6, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"Schalt270Btn",
       "TSelector270|Drehschalter mit bis zu 20 Positionen. Jede Position mit eigenem Text. "
       "Konvertierung von Integer, Float und Color",
       [](Pen& p) {
         // Six needles at 225, 171, 117, 63, 9 and -45 degrees, a 54-degree step that spreads them
         // over 270 degrees. The knob circle drawn next covers their inner part (radius about 8.5
         // against needle length 11), so only short ticks stay visible around the rim.
         for (int i = 0; i <= 5; ++i) p.Needle(12, 12, 225 - i * 54, 11, kBlack);
         p.Circle(4, 4, 21, 21, kSilver);
         // The pointer is drawn last so that it sits on the knob; at 135 degrees it lies inside
         // the 225 to -45 range of the ticks.
         p.Needle(12, 12, 135, 7, kBlack, 2);
       },
       NewDemoForm<TSchalt270Demo>, "TSchalt270Demo", "fscha270", "Drehschalter Demo", 480, 316,
       kSystem, -13, 7, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"PotiLinBtn",
       "TPotiSlide|SchiebePoti mit linearer oder logarithmischer Funktion bzw. Skalenteilung",
       [](Pen& p) {
         // Six ticks on the left, at y = 2, 6, 10, 14, 18, 22, beside the track.
         for (int y = 2; y <= 22; y += 4) p.Line(2, y, 6, y, kBlack);
         p.Fill(12, 1, 15, 23, kDark);
         p.Fill(8, 8, 20, 14, kSilver);
         p.Bevel(8, 8, 20, 14, true);
         p.Line(9, 11, 19, 11, kBlack);
       },
       NewDemoForm<TPotiLinDemo>, "TPotiLinDemo", "fpotilin", "Schiebepoti Demo", 479, 336, kSystem,
       -13, 8, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"Poti270Btn",
       "TPoti270|DrehPoti mit linearer oder logarithmischer Funktion bzw. Skalenteilung",
       [](Pen& p) {
         p.ArcDeg(12, 12, 11, 315, 225, kBlue);
         p.Circle(3, 3, 22, 22, kDark);
         p.Circle(6, 6, 19, 19, kSilver);
         p.Needle(12, 12, 60, 6, kRed, 2);
       },
       NewDemoForm<TPoti270Demo>, "TPoti270Demo", "fpoti270", "Drehpoti Demo", 470, 315, kSystem,
       -13, 9, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"Spin7sBtn",
       "TSpin7Seg|Daumenradschalter mit dezimaler, hexadezimaler und aplhabet. Anzeige. "
       "Mit/ohne Anschlag",
       [](Pen& p) {
         p.Fill(5, 1, 19, 23, kBlack);
         // The black body is filled first so the red segments stand on it; the silver strips drawn
         // next cover its left and right edges.
         p.Segments(8, 4, 8, 16, "abc", kRed);
         p.Fill(1, 1, 5, 23, kSilver);
         p.Fill(19, 1, 23, 23, kSilver);
         p.Line(1, 12, 4, 12, kBlack);
         p.Line(20, 12, 23, 12, kBlack);
       },
       NewDemoForm<TSpin7SegDemo>, "TSpin7SegDemo", "fspin7s", "Daumenrad-Schalter Demo", 409, 327,
       kSystem, -13, 10, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"Disp7sBtn", "TDisp7Seg|7Segment Display mit 1..8 Stellen und 2 abschaltbare Leds",
       [](Pen& p) {
         p.Fill(0, 3, 24, 21, kBlack);
         // Segments are named with the usual a–g letters: the left digit lights all seven, the
         // right one only b, c, f and g.
         p.Segments(2, 5, 7, 14, "abcdefg", kRed);
         p.Segments(13, 5, 7, 14, "bcfg", kRed);
       },
       NewDemoForm<TDisp7sDemo>, "TDisp7sDemo", "fdisp7s", "7-Segment Display Demo", 513, 289,
       kSystem, -13, 11, false, C::CloseButton, "&Close", mrNone, clBtnFace, true},
      {"MagicEyeBtn",
       "TMagicEye|Bargraph/Gauge (Fuellstand Anzeige) mit variablen Anfangs- und Endwerten.",
       [](Pen& p) {
         p.Circle(1, 1, 23, 23, kDark);
         p.Circle(3, 3, 21, 21, kLime, kGreen);
         // Pie takes no colours of its own, so the canvas pen and brush are set directly through
         // p.c first; the pie is drawn on top of the lit circle and the centre circle is drawn
         // over it last.
         p.c->Pen()->SetColor(kGreen);
         p.c->Brush()->SetColor(kBlack);
         p.c->Pie(3, 3, 21, 21, 18, 0, 6, 0);
         p.Circle(9, 9, 15, 15, kGreen);
       },
       NewDemoForm<TMagicEyeDemo>, "TMagicEyeDemo", "fmageye", "MagicEye (Gauge) Demo", 484, 342,
       kSystem, -13, 12, false, C::CloseButton, "close", mrNone, clBtnFace, true},
      {"MeterHBtn",
       "TMeterPanelH|Anzeigeinstrument linear oder logarithmisch mit 2 abschaltbaren Leds. "
       "Overrange Detector mit Anzeige.",
       [](Pen& p) {
         p.Box(0, 5, 24, 19, kWhite);
         // Ticks at x = 3, 6 … 21; where x % 6 == 3 (x = 3, 9, 15, 21) they run down to 11, the
         // others (6, 12, 18) only to 9, giving long and short marks.
         for (int x = 3; x <= 21; x += 3) p.Line(x, 7, x, x % 6 == 3 ? 11 : 9, kBlack);
         p.Fill(2, 14, 15, 17, kGreen);
         p.Fill(15, 14, 22, 17, kRed);
         p.Line(14, 6, 14, 14, kRed);
       },
       NewDemoForm<TMeterHDemo>, "TMeterHDemo", "fpanelh", "Panelmeter horizontal Demo", 563, 352,
       kSystem, -13, 13, false, C::CloseBoxOnly, "", mrNone, clBtnFace, true},
      {"MeterVBtn",
       "TMeterPanelV|Anzeigeinstrument linear/logarithmisch. Umschaltbar: Skala, Bargraph, "
       "Ledbar. 2 abschaltb. Leds. Overr. Detector mit Anzeige.",
       [](Pen& p) {
         p.Box(6, 0, 18, 24, kWhite);
         // Seven bar segments stacked upwards: segment i spans y = 20-3i to 22-3i, so i = 0 sits
         // at 20..22 and i = 6 at 2..4. The first five are lime and the top two red.
         for (int i = 0; i < 7; ++i) p.Fill(9, 20 - i * 3, 15, 22 - i * 3, i < 5 ? kLime : kRed);
       },
       NewDemoForm<TMeterVDemo>, "TMeterVDemo", "fpanelv", "Panel-Meter vertikal Demo", 475, 370,
       kSystem, -13, 14, false, C::Button, "close", mrAbort, clBtnFace, true},
      {"Meter120Btn",
       "TMeter120|Instrument linear/logarithmisch. 120grad Skala. In 90grad-Schritten drehbar. "
       "2 abschaltb. Leds. Overr. Detector mit Anzeige.",
       [](Pen& p) { p.Dial(120, 70); }, NewDemoForm<TMeter120Demo>, "TMeter120Demo", "fmet120",
       "Meter 120grad Demo", 562, 365, kSystem, -13, 15, false, C::CloseBoxOnly, "", mrNone,
       clBtnFace, true},
      {"Meter180Btn",
       "TMeter180|Instrument. 180grad Skala. In 90grad-Schritten drehbar. 2 abschaltb. Leds. "
       "Abschb. dig. Anzeige. Overr. Detector mit Anzeige.",
       [](Pen& p) { p.Dial(180, 45); }, NewDemoForm<TMeter180Demo>, "TMeter180Demo", "fmet180",
       "Meter 180grad Demo", 586, 400, kSystem, -13, 16, false, C::CloseButton, "close", mrNone,
       clBtnFace, true},
      {"Meter270Btn",
       "TMeter270|Instrument 270grad Skala.  Abschaltb. Digital Anz. 2 abschaltb. Leds. Overr. "
       "Detector mit Anzeige.",
       [](Pen& p) { p.Dial(270, 150); }, NewDemoForm<TMeter270Demo>, "TMeter270Demo", "fmet270",
       "Meter 270grad Demo", 598, 326, kSystem, -13, 17, false, C::CloseButton, "Close", mrNone,
       clBtnFace, true},
      {"Meter360Btn",
       "TMeter360|Instrument 360grad Skala.  Abschaltb. Digital Anz. 2 abschaltb. Leds. "
       "Lin/Log",
       [](Pen& p) { p.Dial(360, 30); }, NewDemoForm<TMeter360Demo>, "TMeter360Demo", "fmet360",
       "Meter 360grad Demo", 612, 346, kSystem, -13, 17, false, C::CloseButton, "close", mrNone,
       clBtnFace, true},
      {"TextScrollBtn", "TTextSrcoll|TTextSrcoll",
       [](Pen& p) {
         p.Box(1, 1, 23, 23, kWhite);
         // Five text lines at y = 5, 8, 11, 14, 17; the middle one (y == 11) is blue to stand out
         // from the black ones.
         for (int y = 5; y <= 19; y += 3) p.Line(3, y, 16, y, y == 11 ? kBlue : kBlack);
         p.Fill(18, 2, 22, 22, kSilver);
         p.Fill(18, 8, 22, 13, kGrey);
       },
       NewDemoForm<TTextSrcollDemo>, "TTextSrcollDemo", "ftextscrol", "Textscroll Demo", 624, 391,
       kSans, -11, 0, false, C::CloseButton, "close", mrNone, clBtnFace, true},
      {"SerieSpinBtn", "TSerieSpin|Anreihbares Spinelement. Funktionen kompatibel zu TTextSpin",
       [](Pen& p) {
         // Three digit boxes 7 pixels apart, each 8 wide, so neighbours overlap by one pixel:
         // 1..9, 8..16, 15..23.
         for (int i = 0; i < 3; ++i) {
           p.Box(1 + i * 7, 4, 9 + i * 7, 20, kWhite);
           // char('1' + i) gives the one-character texts "1", "2" and "3".
           p.Text(2 + i * 7, 6, std::string(1, char('1' + i)), kBlack, 10, true);
         }
       },
       NewDemoForm<TSerieSpinDemo>, "TSerieSpinDemo", "fserspin", "SerieSpin Demo", 298, 273,
       kArial, -12, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"RotLabelBtn",
       "TRotLabel|3D-Labels rotierbar in 1grad Schritten. Rotateable in 1degree steps",
       [](Pen& p) {
         // The same text is drawn twice: first in grey one pixel right and down, then in navy on
         // top, so the grey copy shows as a shadow.
         p.Text(2, 18, "Abc", kGrey, 10, true, 450);
         p.Text(1, 17, "Abc", kNavy, 10, true, 450);
       },
       NewDemoForm<TRotLabelDemo>, "TRotLabelDemo", "frotlab", "RotLabel Demo", 436, 296, kSystem,
       -13, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"IniFileBtn", "TIniFile|Lese und Schreiben von Windows-Inifiles",
       [](Pen& p) {
         // Five points trace a page whose top right corner is cut off between (16,1) and (21,6).
         p.Poly({{3, 1}, {16, 1}, {21, 6}, {21, 23}, {3, 23}}, kWhite);
         p.Line(6, 6, 14, 6, kBlue);
         p.Line(6, 10, 18, 10, kBlack);
         p.Line(6, 13, 16, 13, kBlack);
         p.Line(6, 17, 14, 17, kBlue);
         p.Line(6, 20, 18, 20, kBlack);
       },
       NewDemoForm<TIniFileDemo>, "TIniFileDemo", "finifile", "Ini-File Editor Demo", 427, 226,
       kSystem, -13, 18, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"KeyBrdBtn", "TAlphaBar|Mausbedienbare Tastatur oder Tastenstreifen",
       [](Pen& p) {
         p.Fill(0, 5, 24, 20, kDark);
         // Three rows of five keys, each key 3 pixels wide at a 4-pixel pitch. r % 2 shifts the
         // middle row one pixel to the right, so key k of row r spans x = 2+4k+(r%2) to 5+4k+(r%2)
         // and y = 7+4r to 10+4r.
         for (int r = 0; r < 3; ++r) {
           for (int k = 0; k < 5; ++k)
             p.Fill(2 + k * 4 + (r % 2), 7 + r * 4, 5 + k * 4 + (r % 2), 10 + r * 4, kWhite);
         }
       },
       NewDemoForm<TKeyBoardDemo>, "TKeyBoardDemo", "fkeybrd", "KeyBoard Demo", 320, 213, kSystem,
       -13, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"FiFoBtn", "TFiFo|Textfeld mit FirstIn-FirstOut aehnlicher Funktion. Bis zu 255 Zeichen",
       [](Pen& p) {
         p.Box(1, 7, 23, 17, kWhite);
         // Dividers at x = 6, 11, 16, 21 cut the box into cells; the yellow fill then marks only
         // the first cell, 2..6.
         for (int x = 6; x < 23; x += 5) p.Line(x, 7, x, 17, kBlack);
         p.Fill(2, 8, 6, 16, kYellow);
         p.ArrowRight(23, 21, 3, kRed);
         p.Line(1, 21, 20, 21, kRed);
       },
       NewDemoForm<TFifoDemo>, "TFifoDemo", "ffifo", "Fifo Demo", 426, 127, kSystem, -13, 0, true,
       C::CloseButton, "Schließen"_ansi, mrNone, clBtnFace, true},
      {"NumEditBtn", "TNumEdit|Integer und Float Editfeld mit Min/Max Eingabeabpruefung",
       [](Pen& p) {
         p.Box(0, 5, 24, 19, kWhite);
         p.Text(2, 5, "123", kBlack, 11, true);
       },
       NewDemoForm<TNumEditDemo>, "TNumEditDemo", "fnumedit", "NumEdit Demo", 488, 326, kSystem,
       -13, 0, true, C::CloseButton, "&Exit", mrNone, clBtnFace, true},
      {"JoyStickBtn", "TJoyStick|Mausbedienbarer Joystick mit 8 Richtungen",
       [](Pen& p) {
         p.Circle(2, 14, 22, 23, kDark);
         p.Line(12, 18, 16, 5, kBlack, 3);
         p.Circle(12, 1, 20, 9, kRed);
       },
       NewDemoForm<TJoyStickDemo>, "TJoyStickDemo", "fjoystck", "JoyStick Demo", 427, 251, kSystem,
       -13, 0, false, C::CloseButton, "", mrNone, clSilver, true},
      {"LeftRightBtn", "TLeftRight|Links-Rechts Befehlstaste",
       [](Pen& p) {
         p.ArrowLeft(1, 12, 7, kNavy);
         p.ArrowRight(22, 12, 7, kNavy);
       },
       NewDemoForm<TLeftRightDemo>, "TLeftRightDemo", "flftrght", "LeftRight Demo", 419, 236,
       kSystem, -13, 0, true, C::CloseButton, "", mrNone, clBtnFace, true},
      {"UpDownBtn", "TUpDown|Auf-Abwaerts Befehlstaste",
       [](Pen& p) {
         p.ArrowUp(12, 1, 7, kNavy);
         p.ArrowDown(12, 22, 7, kNavy);
       },
       NewDemoForm<TUpDownDemo>, "TUpDownDemo", "fupdown", "UpDown Demo", 337, 250, kSystem, -13, 0,
       true, C::CloseButton, "", mrNone, clBtnFace, true},
      {"GaugeBtn", "TGaugeGp|TGaugeGp : Universal Gauge in Prozent",
       [](Pen& p) {
         p.Box(1, 6, 23, 18, kWhite);
         p.Fill(2, 7, 15, 17, kBlue);
         p.Text(7, 6, "%", kBlack, 10, true);
       },
       NewDemoForm<TGaugeDemo>, "TGaugeDemo", "fgaugegp", "Gauge Demo", 440, 290, kArial, -11, 0,
       false, C::CloseButton, "close", mrNone, clBtnFace, true},
      {"GlyphBtn", "TMultiGlyph|TMultiGlyph: Show multiple Glyphs up to 32, also animated",
       [](Pen& p) {
         p.Fill(0, 4, 24, 20, kBlack);
         // Six small white squares at x = 1, 5, 9 … 21 along both the top and bottom edges of the
         // black strip, with two coloured frames between them.
         for (int x = 1; x < 24; x += 4) {
           p.Fill(x, 5, x + 2, 7, kWhite);
           p.Fill(x, 17, x + 2, 19, kWhite);
         }
         p.Fill(2, 8, 10, 16, kAqua);
         p.Fill(13, 8, 21, 16, kYellow);
       },
       NewDemoForm<TMultiBmpDemo>, "TMultiBmpDemo", "fmultbmp", "MultiBmp Demo", 259, 257, kSystem,
       -13, 0, false, C::BitmapButton, "", mrNone, clBtnFace, true},
      {"GameBtn", "TGamePort\rJoystick\rInterface|TGamePort: Gameport Controller und Interface",
       [](Pen& p) {
         // RoundRect, like Pie, uses the canvas's current pen and brush, so both are set on p.c
         // before the call.
         p.c->Pen()->SetColor(kBlack);
         p.c->Brush()->SetColor(kDark);
         p.c->RoundRect(0, 6, 24, 19, 8, 8);
         p.Line(4, 12, 10, 12, kWhite, 2);
         p.Line(7, 9, 7, 16, kWhite, 2);
         p.Circle(14, 9, 18, 13, kRed);
         p.Circle(17, 12, 21, 16, kLime);
       },
       NewDemoForm<TGamePortDemo>, "TGamePortDemo", "fgameprt", "GamePort Demo", 377, 303, kArial,
       -12, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"ComPortBtn",
       "TComPort|Dialog zum Einstellen, Senden und Empfangen der seriellen Schnittstellen. ",
       [](Pen& p) {
         p.Poly({{1, 6}, {22, 6}, {19, 18}, {4, 18}}, kSilver);
         // Two rows of pins: five at x = 4, 8, 12, 16, 20, then four at x = 6, 10, 14, 18, shifted
         // by two pixels so they sit between the first row.
         for (int i = 0; i < 5; ++i) p.Fill(4 + i * 4, 9, 6 + i * 4, 11, kBlack);
         for (int i = 0; i < 4; ++i) p.Fill(6 + i * 4, 13, 8 + i * 4, 15, kBlack);
       },
       NewDemoForm<TComPortDemo>, "TComPortDemo", "fcomport", "Schnittstellen-Demo ComPort", 376,
       398, kSystem, -13, 0, false, C::CloseButton, "Exit", mrNone, clBtnFace, true},
      {"StrokeBtn",
       "TStroke|Bevel/Schild mit Vektorzeichensatz, beliebig dreh, spiegel und zoombar",
       [](Pen& p) {
         p.Fill(1, 4, 23, 20, kNavy);
         p.Bevel(1, 4, 23, 20, true);
         p.Line(15, 7, 8, 7, kYellow);
         p.Line(8, 7, 8, 12, kYellow);
         p.Line(8, 12, 15, 12, kYellow);
         p.Line(15, 12, 15, 17, kYellow);
         p.Line(15, 17, 7, 17, kYellow);
       },
       NewDemoForm<TStrokeTextDlg>, "TStrokeTextDlg", "strokdlg", "Stroke Text Demo", 514, 266,
       kSans, -11, 0, false, C::Button, "OK", mrOk, clBtnFace, true},
      {"PlaySoundBtn",
       "TPlaySound|Einfache Komponente zur Ausgabe von Sprach- und Musikkonserven. Ausgabe von "
       "Warnungen etc. Benötigt SoundBlaster o.ä. "_ansi,
       [](Pen& p) {
         p.Poly({{2, 9}, {6, 9}, {12, 3}, {12, 21}, {6, 15}, {2, 15}}, kDark);
         p.ArcDeg(12, 12, 5, 300, 60, kBlack);
         p.ArcDeg(12, 12, 8, 300, 60, kBlack);
         p.ArcDeg(12, 12, 11, 300, 60, kBlack);
       },
       NewDemoForm<TPlaySoundDemo>, "TPlaySoundDemo", "fplaysnd", "Orvane PlaySound-Demo", 427, 291,
       kSystem, -13, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"SmartTimeBtn", "TSmartTimer|TSmartTimer fast beliebige Anzahl installierbarer Timer",
       [](Pen& p) {
         p.Fill(10, 0, 14, 3, kDark);
         p.Circle(2, 3, 22, 23, kWhite);
         p.Needle(12, 13, 90, 7, kBlack, 2);
         p.Needle(12, 13, 0, 5, kRed, 2);
       },
       NewDemoForm<TSmartTimeDemo>, "TSmartTimeDemo", "fsmrttim", "SmartTimer Demo", 317, 261,
       kSans, -11, 0, false, C::CloseButton, "", mrNone, clBtnFace, true},
      {"RollFormBtn",
       "TRollForm\rTRollBar|TRollForm: Formular Roller. TRollBar: Component-Roller. ",
       [](Pen& p) {
         p.Box(1, 1, 23, 7, kNavy);
         p.Box(1, 9, 23, 15, kNavy);
         p.Box(1, 17, 23, 23, kSilver);
         p.ArrowDown(19, 5, 2, kWhite);
         p.ArrowDown(19, 13, 2, kWhite);
       },
       NewDemoForm<TRollFormDemo>, "TRollFormDemo", "frollfrm", "RollBar Demo", 419, 246, kArial,
       -12, 0, true, C::CloseBoxOnly, "", mrNone, clBtnFace, false},
      {"SysInfBtn", "TSysInfo|TSysInfo System Information",
       [](Pen& p) {
         // Grid lines at 5, 8, 11, 14, 17 in both directions; the dark square filled next covers
         // their middles, so only their ends stay visible around its sides.
         for (int i = 0; i < 5; ++i) {
           p.Line(5 + i * 3, 1, 5 + i * 3, 23, kSilver);
           p.Line(1, 5 + i * 3, 23, 5 + i * 3, kSilver);
         }
         p.Fill(4, 4, 20, 20, kDark);
         p.Text(5, 6, "i", kWhite, 11, true);
         p.Text(10, 6, "86", kWhite, 7);
       },
       NewDemoForm<TSysInfoDemo>, "TSysInfoDemo", "fsysinf", "Vantreo Orvane SysInfo Demo", 231,
       284, kArial, -12, 0, false, C::CloseButton, "Exit", mrNone, clBtnFace, true},
      {"CtrlTimBtn", "TCtrlTimer|TCtrlTimer programmierbare Zeitschaltuhr",
       [](Pen& p) {
         p.Circle(1, 1, 23, 23, kMaroon);
         p.Circle(3, 3, 21, 21, kWhite);
         // Twelve marks every 30 degrees; i % 3 == 0 makes those at 0, 90, 180 and 270 black and
         // the rest silver. The filled white circle drawn next hides their inner part, leaving
         // only the rim ends before the two hands go on top.
         for (int i = 0; i < 12; ++i) p.Needle(12, 12, i * 30, 8, i % 3 == 0 ? kBlack : kSilver);
         p.Circle(5, 5, 19, 19, kWhite, kWhite);
         p.Needle(12, 12, 90, 6, kBlack, 2);
         p.Needle(12, 12, 330, 5, kBlack, 2);
       },
       NewDemoForm<TCtrlTimDemo>, "TCtrlTimDemo", "fctrltim", "Control Timer Demo", 416, 239, kSans,
       -11, 0, false, C::Button, "close", mrCancel, clBtnFace, true},
      {"BoxLineBtn", "TBoxLine|TBoxLine",
       [](Pen& p) {
         // Four 6-pixel boxes at x = 0, 6, 12, 18, each sharing an edge with the next; their LEDs
         // alternate lime for even i and grey for odd i.
         for (int i = 0; i < 4; ++i) {
           p.Box(i * 6, 5, i * 6 + 6, 19, kSilver);
           p.Circle(i * 6 + 1, 7, i * 6 + 5, 11, i % 2 == 0 ? kLime : kGrey);
         }
       },
       NewDemoForm<TBoxLineDemo>, "TBoxLineDemo", "fboxline", "BoxLine Demo", 434, 189, kSans, -11,
       0, false, C::CloseBoxOnly, "", mrNone, clBtnFace, true},
  };
}

// The main form's own buttons, after the forms' ones.
std::vector<TMainButton> OwnButtons() {
  // Built anew on each call, but only MainButtons calls it, once, while filling its static list;
  // these rows have no form, so DemoFactory never finds them.
  return {
      {"AboutBtn", "Orvane Info",
       [](Pen& p) {
         p.Circle(1, 1, 23, 23, kBlue);
         p.Fill(10, 5, 14, 8, kWhite);
         p.Fill(10, 10, 14, 19, kWhite);
       }},
      {"ShadeBtn", "",
       [](Pen& p) {
         // Twenty-two one-pixel columns whose blue falls by 10 per column: x = 0 gives 255 and x =
         // 21 gives 45, a gradient from bright to dark.
         for (int x = 0; x < 22; ++x) p.Line(1 + x, 2, 1 + x, 22, RGB(0, 0, 255 - x * 10));
         // FrameRect outlines with the brush, not the pen, so the brush is set to black just
         // before it; the frame goes on after the gradient so the columns cannot cover it.
         p.c->Brush()->SetColor(kBlack);
         p.c->FrameRect(Rect(1, 2, 23, 22));
       }},
      {"ExitBtn", "Beenden|",
       [](Pen& p) {
         p.Box(3, 1, 15, 23, kMaroon);
         p.Poly({{3, 1}, {11, 4}, {11, 23}, {3, 22}}, kSilver);
         p.Line(14, 12, 22, 12, kRed, 2);
         p.ArrowRight(23, 12, 4, kRed);
       }},
  };
}

}  // namespace

// Built by BuildIndex on the first call only; the function-local static gives one-time
// initialisation, and later calls return the same vector. That lets callers keep pointers to its
// rows, as FindDemoForm hands them out.
const std::vector<TDemoFormInfo>& DemoForms() {
  static const std::vector<TDemoFormInfo> kIndex = BuildIndex();
  return kIndex;
}

// Linear search in row order that compares the argument with both the class name and the button
// name of each row; the first row that matches either wins. For example, "TBevelDemo" and
// "Bevel3DBtn" both return the first row. A name matching nothing, including the main form's own
// buttons, gives nullptr.
const TDemoFormInfo* FindDemoForm(const std::string& ClassOrButton) {
  for (const TDemoFormInfo& f : DemoForms()) {
    // ClassName and Button are const char*, so the comparison goes through std::string's
    // operator== with a C string and compares contents, not pointers.
    if (ClassOrButton == f.ClassName || ClassOrButton == f.Button) return &f;
  }
  return nullptr;
}

// FindDemoForm also accepts class names, so the result is kept only if Button equals the row's
// button name. "Bevel3DBtn" yields NewDemoForm<TBevelDemo>, while "TBevelDemo" (a class name) and
// "ExitBtn" (a main form's own button) both yield nullptr.
TDemoFactory DemoFactory(const std::string& Button) {
  const TDemoFormInfo* form = FindDemoForm(Button);
  return form != nullptr && Button == form->Button ? form->Factory : nullptr;
}

const std::vector<TMainButton>& MainButtons() {
  // Filled once by an immediately invoked lambda on the first call. DemoForms is called inside it,
  // so the form table is always built before the button list that copies from it.
  static const std::vector<TMainButton> kButtons = [] {
    std::vector<TMainButton> buttons;
    // Each form row gives only its button name pointer, its hint and its glyph drawer; the rest of
    // the row stays out of the main button list.
    for (const TDemoFormInfo& f : DemoForms()) buttons.push_back({f.Button, f.Hint, f.Glyph});
    // The main form's own buttons are appended after all form buttons, so they always come last in
    // the order the main form fills its rows.
    for (const TMainButton& b : OwnButtons()) buttons.push_back(b);
    return buttons;
  }();
  return kButtons;
}
