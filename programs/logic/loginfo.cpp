/*
 * Builds the logic program's about box from fixed data and paints the program's icon. The about
 * box passes its caption, layout numbers, four label rows, the help text and the button's name to
 * TInfoBox in a single initializer, and then points BitBtn1 at the base's InfoButton. The icon
 * draws four square-wave lanes inside the rectangle that BeginProgramIcon returns, then draws two
 * full-height vertical lines over them.
 */
#include "programs/logic/loginfo.h"

#include <vector>

namespace Loginfo {

// Starts out null, and nothing in this file assigns it.
TAboutBox* AboutBox = nullptr;

namespace {

const char* const kHelpText =
    "Pulsaric zeigt einen Puffer von Abtastwerten als bis zu 32 Logik-Kanäle.\n"
    "\n"
    "Linke Maustaste im Bild: Zeiger (P). Rechte Maustaste: Marke (M). Die Anzeige D zeigt den "
    "Abstand zwischen beiden. Shift mit linker Taste (oder mittlere Taste): Rechteck aufziehen "
    "zum Vergrößern.\n"
    "\n"
    "Tasten unten links: alle Kanäle oder die vergrößerten, Kanal-Fenster auf und ab, ganzer "
    "Puffer oder Ausschnitt (mit Shift: Text-Ansicht), ein Wert und eine Seite zurück und vor; "
    "gehalten wiederholen sie.\n"
    "\n"
    "Zeitbasis: Zeit je Abtastwert. Set&Up: Farben, Kanalnamen, Bildaufbau, Druck. Scan: "
    "Puffer aus einer Datei oder zufällig füllen, Puffer speichern und laden (.psr).";

}  // namespace

// BitBtn1 is bound to InfoButton, so the member the header declares reaches the button the base
// builds.
TAboutBox::TAboutBox(TComponent* AOwner)
    : TInfoBox(AOwner, {326,
                        "PULSARIC",
                        14,
                        280,
                        {{"Version", "Logik-Analysator Demo", 14, 56},
                         {"Usage", "technisch/industrielle Anwendung", 14, 76},
                         {"Maker", "Vantreo Computers", 14, 104},
                         {"Copyright", "Orvane Komponenten für Linux", 14, 122}},
                        280,
                        kHelpText,
                        "BitBtn1"}),
      BitBtn1(InfoButton) {}

void DrawProgramIcon(TBitmap* Bitmap) {
  const TRect r = BeginProgramIcon(Bitmap, clBlack);
  TCanvas* c = Bitmap->Canvas();
  // Four channels, each switching at its own rate.
  constexpr int kLanes = 4;
  // Integer division splits the inner height into four equal lanes. For a height of 32, each lane
  // is 8, and lane 1 runs from high = Top+9 to low = Top+14.
  const int lane = (r.Bottom - r.Top) / kLanes;
  c->Pen()->SetColor(clAqua);
  for (int i = 0; i < kLanes; ++i) {
    const int high = r.Top + i * lane + 1, low = r.Top + (i + 1) * lane - 2;
    // Each lane switches at its own rate, with periods of 3, 6, 9 and 12 pixels for lanes 0 to 3.
    const int period = 3 + 3 * i;
    std::vector<TPoint> points;
    bool up = false;
    for (int x = r.Left; x < r.Right; x += period) {
      const int y = up ? high : low;
      // Before each new level, a point at the same x on the old level is added, so the polyline
      // makes square edges rather than slopes.
      if (!points.empty()) points.push_back({x, points.back().Y});
      points.push_back({x, y});
      up = !up;
    }
    // Carries the last level on to the right edge.
    points.push_back({r.Right, points.back().Y});
    c->Polyline(points);
  }
  // The pointer and the marker.
  c->Pen()->SetColor(clLime);
  c->MoveTo(r.Left + 7, r.Top);
  c->LineTo(r.Left + 7, r.Bottom);
  c->Pen()->SetColor(clYellow);
  c->MoveTo(r.Right - 6, r.Top);
  c->LineTo(r.Right - 6, r.Bottom);
}

}  // namespace Loginfo
