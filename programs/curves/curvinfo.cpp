/*
 * About box and window icon of the curve program. The about box hands its texts, positions and
 * widths to TInfoBox and keeps the Info button as BitBtn1. DrawProgramIcon draws a grid, a zero
 * line and two curves inside the plot frame that BeginProgramIcon returns.
 */
#include "programs/curves/curvinfo.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Curvinfo {

// Stays null until it is set; the main form tests it for null before each use.
TAboutBox* AboutBox = nullptr;

namespace {

// Shown in the about box's memo when Info is pressed.
const char* const kHelpText =
    "Wavorine: vier Kurven aus je 4 bis 30 Punkten\n"
    "\n"
    "Rechts je Kanal: \"succ\" hält die X-Werte aufsteigend, \"vis\" zeigt den Kanal, darunter "
    "die Zahl der Punkte und die Kurvenart (Linear, Bezier, Spline).\n"
    "\"mouse act\": \"move\" zieht Punkte mit der linken Maustaste, \"meas\" misst mit dem "
    "Zeiger (links) und der Marke (rechts). Ohne Mausfunktion zeigt ein Fenster den Wert der "
    "Kurve 3 unter der ruhenden Maus.\n"
    "x-Lin/x-Log und y-Lin/y-Log schalten die Achsen um. Drucken 1:1 oder seitenfüllend; "
    "Laden und Speichern von Kurvendateien (*.wvr); ein Name mit der Endung .bmp speichert "
    "das Bild als Bitmap.";

}  // namespace

TAboutBox::TAboutBox(TComponent* AOwner)
    : TInfoBox(AOwner, {306,
                        "WAVORINE",
                        14,
                        260,
                        {{"Version", "CurveSynth-Demo", 14, 52},
                         {"Usage", "Kurven mit Linear-, Bezier- und Spline-Interpolation", 14, 70},
                         {"Maker", "Vantreo Computers", 14, 104},
                         {"Copyright", "Orvane Komponenten für Linux", 14, 122}},
                        270,
                        kHelpText,
                        "BitBtn1"}),
      BitBtn1(InfoButton) {}

void DrawProgramIcon(TBitmap* Bitmap) {
  const TRect r = BeginProgramIcon(Bitmap, clWhite);
  TCanvas* c = Bitmap->Canvas();
  // The grid and the zero line.
  c->Pen()->SetColor(clSilver);
  // Three grey lines split the plot into quarters.
  for (int i = 1; i < 4; ++i) {
    const int x = r.Left + (r.Right - r.Left) * i / 4;
    c->MoveTo(x, r.Top);
    c->LineTo(x, r.Bottom);
  }
  const int mid = (r.Top + r.Bottom) / 2;
  c->Pen()->SetColor(clBlack);
  c->MoveTo(r.Left, mid);
  c->LineTo(r.Right, mid);
  // A sine and a rising curve, in the first two channels' colours, two pixels wide.
  const auto curve = [&](TColor colour, auto y_of) {
    std::vector<TPoint> points;
    for (int x = r.Left + 1; x < r.Right - 1; ++x) {
      // t runs from 0 at x = Left + 1 to exactly 1 at x = Right - 2, the last x the loop reaches.
      const double t = double(x - r.Left - 1) / (r.Right - r.Left - 3);
      // The curve's -1..1 is scaled to the distance from the middle to 2 pixels below the top, and
      // y grows upwards.
      points.push_back({x, mid - int(std::lround(y_of(t) * (mid - r.Top - 2)))});
    }
    c->Pen()->SetColor(colour);
    c->Pen()->SetWidth(2);
    c->Polyline(points);
    c->Pen()->SetWidth(1);
  };
  // One full sine period across the plot.
  curve(clRed, [](double t) { return std::sin(2 * std::numbers::pi * t); });
  // A steep rise from about -1 to about +1, centred in the plot.
  curve(clBlue, [](double t) { return std::tanh(6 * (t - 0.5)); });
}

}  // namespace Curvinfo
