#include "library/instruments/round/roundmeters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "library/foundation/tickservice.h"
#include "platform/forms/testing/formtest.h"

namespace {

class RoundMetersTest : public FormTest {
 protected:
  RoundMetersTest() { TickServiceStartup(); }
  ~RoundMetersTest() override { TickServiceShutdown(); }

  template <class T>
  T* Make(int w, int h) {
    auto* m = new T(form);
    m->SetParent(form);
    m->SetBounds(10, 10, w, h);
    meter = m;
    return m;
  }
  // The screen pixel at Radius dial units from the pivot, Degrees clockwise from straight up.
  TColor OnRay(double Degrees, double Radius) {
    const TDialMapping& m = meter->DialMapping();
    const double a = Degrees * M_PI / 180;
    const double x = Radius * std::sin(a) * m.PixExtent.cx / std::abs(m.VirtExtent.cx);
    const double y = Radius * std::cos(a) * m.PixExtent.cy / std::abs(m.VirtExtent.cy);
    return meter->Canvas()->Pixels(meter->Pivot().X + int(std::lround(x)),
                                   meter->Pivot().Y - int(std::lround(y)));
  }
  // Radius: inside the pointer's length, off the colour bands.
  void ExpectPointerAt(double Degrees, double Radius) {
    EXPECT_EQ(OnRay(Degrees, Radius), meter->ColPointer()) << Degrees;
    EXPECT_NE(OnRay(Degrees + 10, Radius), meter->ColPointer()) << Degrees;
    EXPECT_NE(OnRay(Degrees - 10, Radius), meter->ColPointer()) << Degrees;
  }

  TRoundMeter* meter = nullptr;
};

// Clock positions as degrees clockwise from 12 o'clock.
TEST_F(RoundMetersTest, HalfCircleInEachOrientation) {
  const struct {
    TOrientType orientation;
    int w, h;
    double start, middle, end;
  } cases[] = {
      {orTop, 250, 144, -90, 0, 90},       // 9 over 12 to 3 o'clock
      {orBottom, 250, 144, -90, 180, 90},  // 9 over 6 to 3
      {orLeft, 146, 245, 180, 90, 0},      // 6 over 3 to 12
      {orRight, 146, 245, 180, 270, 360},  // 6 over 9 to 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    auto* m = Make<TMeter180>(c.w, c.h);
    m->SetOrientation(c.orientation);
    ShowForm();
    const struct {
      double value, degrees;
    } positions[] = {{0, c.start}, {50, c.middle}, {100, c.end}, {-5, c.start}, {150, c.end}};
    for (const auto& p : positions) {
      m->SetValue(p.value);
      ExpectPointerAt(p.degrees, 600);
    }
    // The hub sits on the pivot in its own colour.
    EXPECT_EQ(m->Canvas()->Pixels(m->Pivot().X, m->Pivot().Y), m->ColCircle());
    delete m;
  }
}

TEST_F(RoundMetersTest, TwoSeventyFromLowerLeftToLowerRight) {
  for (TShapeTypeT shape : {sstRectangle, sstSquare, sstRoundrect, sstRoundSquare, sstCircle}) {
    SCOPED_TRACE(shape);
    auto* m = Make<TMeter270>(200, 200);
    m->SetShape(shape);
    ShowForm();
    const struct {
      double value, degrees;
    } positions[] = {{0, -135}, {50, 0}, {100, 135}, {-20, -135}, {300, 135}, {25, -67.5}};
    for (const auto& p : positions) {
      m->SetValue(p.value);
      ExpectPointerAt(p.degrees, 450);
    }
    delete m;
  }
}

TEST_F(RoundMetersTest, CircleFaceLeavesTheCornersToTheFrame) {
  auto* m = Make<TMeter270>(300, 200);
  m->SetShape(sstCircle);
  m->SetLedEnable(false);
  ShowForm();
  const TDialMapping& map = m->DialMapping();
  // Inside the circle the face colour, beyond it at the sides the frame's background.
  EXPECT_EQ(OnRay(90, 900), m->ColBack());
  EXPECT_EQ(OnRay(90, 1100), m->ColBgnd());
  EXPECT_EQ(OnRay(45, 1300), m->ColBgnd());  // the square's corner, outside the circle
  EXPECT_EQ(map.VirtExtent.cy, 2000);
}

TEST_F(RoundMetersTest, PeakMarkerKeepsItsPlaceOnTallControls) {
  for (int h : {200, 400}) {
    SCOPED_TRACE(h);
    auto* m = Make<TMeter270>(200, h);
    m->SetPeakMode(ppPeak);
    ShowForm();
    m->SetValue(50);  // straight up
    // The marker lies just beyond the pointer tip and leaves the pointer itself uncovered.
    EXPECT_EQ(OnRay(0, 700), m->ColPointer());
    EXPECT_EQ(OnRay(0, 840), m->ColPeakPtr());
    delete m;
  }
}

TEST_F(RoundMetersTest, DefaultsAndOwnSetters) {
  auto* m180 = Make<TMeter180>(250, 144);
  EXPECT_EQ(m180->Caption(), "U/min x100");
  EXPECT_EQ(m180->Height(), 144);
  EXPECT_EQ(m180->ColCircle(), 0x808080);
  auto* m270 = Make<TMeter270>(200, 200);
  EXPECT_EQ(m270->Width(), 200);
  EXPECT_EQ(m270->Height(), 200);
  EXPECT_EQ(m270->Shape(), sstRoundrect);
  ShowForm();
  int paints = 0;
  m270->OnRepaint = [&](TObject*) { ++paints; };
  m270->SetColCircle(0x123456);  // repaints at once
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(m270->Canvas()->Pixels(m270->Pivot().X, m270->Pivot().Y), 0x123456);
  m270->SetColCircle(0x123456);
  m270->SetShape(sstRoundrect);
  EXPECT_EQ(paints, 1);
  m270->SetColPointer(0x00FF00);  // only the moving parts
  EXPECT_EQ(paints, 1);
}

// Bands as a form can hold them (the setters only store while it is read), against the range
// -10..10: each band is drawn over the part of it inside the range and nowhere else, whatever the
// orientation. Sweeps as clockwise degrees from 12 o'clock.
TEST_F(RoundMetersTest, BandsStayInsideTheScaleSweep) {
  const struct {
    const char* name;
    double bands[6];  // MinA, MinE, MidA, MidE, MaxA, MaxE
    bool shown[3];    // which of the three shows at all
  } band_sets[] = {
      {"inside", {-9, -6, -2, 2, 6, 9}, {true, true, true}},
      {"across an end", {-30, -5, 5, 30, -1000, -8}, {true, true, true}},
      {"over the whole range", {-50, 50, 20, 30, 40, 50}, {true, false, false}},
      {"outside", {-20, -10, 10, 40, 50, 75}, {false, false, false}},
  };
  const struct {
    const char* kind;
    TOrientType orientation;
    int w, h;
    double from, to;
  } meters[] = {
      {"120", orTop, 250, 113, -60, 60},   {"120", orBottom, 250, 113, 120, 240},
      {"120", orLeft, 118, 241, 30, 150},  {"120", orRight, 118, 241, 210, 330},
      {"180", orTop, 250, 144, -90, 90},   {"180", orBottom, 250, 144, 90, 270},
      {"180", orLeft, 146, 245, 0, 180},   {"180", orRight, 146, 245, 180, 360},
      {"270", orTop, 200, 200, -135, 135},
  };
  const TColor colours[3] = {0x123456, 0x234567, 0x345678};
  for (const auto& m : meters) {
    for (const auto& set : band_sets) {
      SCOPED_TRACE(std::string(m.kind) + " orientation " + std::to_string(m.orientation) + ", " +
                   set.name);
      TRoundMeter* r = nullptr;
      {
        TFormLoader loader(form);
        if (std::string(m.kind) == "270") {
          r = loader.Add<TMeter270>("Meter");
        } else if (std::string(m.kind) == "180") {
          auto* a = loader.Add<TMeter180>("Meter");
          a->SetOrientation(m.orientation);
          r = a;
        } else {
          auto* a = loader.Add<TMeter120>("Meter");
          a->SetOrientation(m.orientation);
          r = a;
        }
        r->SetBounds(10, 10, m.w, m.h);
        r->SetColMin(colours[0]);
        r->SetColMid(colours[1]);
        r->SetColMax(colours[2]);
        r->SetValueStart(-10);
        r->SetValueEnd(10);
        r->SetValueMinA(set.bands[0]);
        r->SetValueMinE(set.bands[1]);
        r->SetValueMidA(set.bands[2]);
        r->SetValueMidE(set.bands[3]);
        r->SetValueMaxA(set.bands[4]);
        r->SetValueMaxE(set.bands[5]);
      }
      meter = r;
      ShowForm();
      const TDialMapping map = r->DialMapping();
      const TPoint pivot = r->Pivot();
      const Shot shot = ScreenShot(r);
      int drawn[3] = {0, 0, 0};
      int astray = 0;
      for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
          const TColor c = shot.Pixel(x, y);
          const int band = int(std::find(colours, colours + 3, c) - colours);
          if (band == 3) continue;
          ++drawn[band];
          // Degrees clockwise from 12 o'clock in dial units, then how far beyond the nearer end
          // of the sweep; up to a pixel and a half off its end ray is the ray's own rounding.
          const int px = x - pivot.X, py = y - pivot.Y;
          const double ux = double(px) * std::abs(map.VirtExtent.cx) / map.PixExtent.cx;
          const double uy = -double(py) * std::abs(map.VirtExtent.cy) / map.PixExtent.cy;
          const double degrees = std::atan2(ux, uy) * 180 / M_PI;
          const double past = std::fmod(degrees - m.from + 720, 360);
          if (past <= m.to - m.from) continue;
          const double beyond = std::min(past - (m.to - m.from), 360 - past);
          const double off = std::hypot(px, py) * std::sin(std::min(beyond, 90.0) * M_PI / 180);
          if (off > 1.5 && ++astray <= 3) {
            ADD_FAILURE() << "band " << band << " at " << x << "," << y << ", " << degrees
                          << " degrees";
          }
        }
      }
      EXPECT_EQ(astray, 0);
      for (int b = 0; b < 3; ++b) EXPECT_EQ(drawn[b] > 0, set.shown[b]) << "band " << b;
      delete r;
      meter = nullptr;
    }
  }
}

TEST_F(RoundMetersTest, TinyControlsPaintWithoutDividingByZero) {
  for (int size : {0, 1, 3, 12}) {
    std::unique_ptr<TRoundMeter> meters[] = {
        std::unique_ptr<TRoundMeter>(Make<TMeter180>(size, size)),
        std::unique_ptr<TRoundMeter>(Make<TMeter270>(size, size))};
    for (auto& m : meters) {
      m->SetValue(50);
      ShowForm();
      m->SetValue(10);
      TickServiceCallback();
    }
  }
}

}  // namespace
