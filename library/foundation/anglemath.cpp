/*
 * Turns points about a centre by an angle in degrees, finds a vector's direction, and tests
 * whether a point lies within a distance. TPointTurn works out sine and cosine once per angle and
 * then turns any number of points. SineCosine keeps the last two angles for each thread, so
 * repeated turns by those angles skip the extended-precision calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "library/foundation/helpers.h"
#include "platform/base/numbers.h"

namespace {

constexpr long double kRadPerDeg = 0.01745329252L;
constexpr double kDegPerRad = 57.2957795131;
constexpr double kAxisTolerance = 1e-5;

int SaturateToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Sine and cosine of A degrees in extended precision. A damped pointer turns to a new angle each
// tick while its peak pointer often stays put, so the last two angles are kept: the extended
// functions cost a few hundred nanoseconds, a good part of a pointer's whole update.
struct TSineCosine {
  double Angle;
  long double Sin, Cos;
};

TSineCosine SineCosine(double A) {
  // Both starting entries hold angle 0 with sine 0 and cosine 1, which are right for it. The value
  // older names the slot that the next miss overwrites, and it alternates.
  thread_local TSineCosine kept[2] = {{0, 0, 1}, {0, 0, 1}};
  thread_local int older = 0;
  if (kept[0].Angle == A) return kept[0];
  if (kept[1].Angle == A) return kept[1];
  TSineCosine& e = kept[older];
  older ^= 1;
  e.Angle = A;
  sincosl(A * kRadPerDeg, &e.Sin, &e.Cos);
  return e;
}

}  // namespace

double SinDeg(double A) { return static_cast<double>(std::sin(A * kRadPerDeg)); }

TPointTurn::TPointTurn(TPoint C, double A) : FCentre(C), FNone(A == 0) {
  if (FNone) return;
  const TSineCosine t = SineCosine(A);
  FSin = t.Sin;
  FCos = t.Cos;
}

TPoint TPointTurn::operator()(TPoint P) const {
  if (FNone) return P;
  const TPoint C = FCentre;
  long double dx = static_cast<long double>(P.X) - C.X;
  long double dy = static_cast<long double>(P.Y) - C.Y;
  // Example: centre (0, 0), point (10, 0), A = 90 gives sine 1 and cosine about 0, so the result
  // is (0, 10). Results beyond int range saturate.
  return TPoint{SaturateToInt(Round(dx * FCos + C.X - dy * FSin)),
                SaturateToInt(Round(dy * FCos + C.Y + dx * FSin))};
}

TPoint RotatePoint(TPoint C, TPoint P, double A) { return TPointTurn(C, A)(P); }

TFloatPoint RotatePointF(TFloatPoint C, TFloatPoint P, double A) {
  if (A == 0) return P;
  long double r = A * kRadPerDeg;
  long double s = std::sin(r);
  long double c = std::cos(r);
  long double dx = P.X - C.X;
  long double dy = P.Y - C.Y;
  return TFloatPoint{static_cast<double>(dx * c + C.X - dy * s),
                     static_cast<double>(dy * c + C.Y + dx * s)};
}

double VectorAngleDeg(double A, double B) {
  // A component within 1e-5 of zero counts as zero, which snaps the result to an axis, and the
  // zero vector gives 0. Otherwise, for A = 1, B = -1, t = 45 and the result is 315.
  if (std::fabs(A) < kAxisTolerance) {
    if (std::fabs(B) < kAxisTolerance) return 0;
    return B > 0 ? 90 : 270;
  }
  if (std::fabs(B) < kAxisTolerance) return A > 0 ? 0 : 180;
  double t = std::atan(std::fabs(B / A)) * kDegPerRad;
  if (A > 0) return B > 0 ? t : 360 - t;
  return B > 0 ? 180 - t : 180 + t;
}

bool PointInRadius(TPoint P, int R, TPoint C) {
  double dx = static_cast<double>(P.X) - C.X;
  double dy = static_cast<double>(P.Y) - C.Y;
  // The test is strict: a point exactly R away, such as (3, 4) from the centre with R = 5, is
  // outside.
  return R > std::sqrt(dx * dx + dy * dy);
}

TRect Box(TPoint A, TPoint B) { return NormalizeRect(Rect(A.X, A.Y, B.X, B.Y)); }

int ToInt(int64_t Value) {
  return static_cast<int>(std::clamp<int64_t>(Value, -(1 << 30), 1 << 30));
}
