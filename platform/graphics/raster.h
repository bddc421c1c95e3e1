#pragma once
// Internal to the canvas: pixel coverage of lines and shapes as horizontal spans, in logical
// coordinates. A pixel (x, y) has its centre at (x + 0.5, y + 0.5).

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/geometry.h"

namespace raster {

struct Span {
  int y;
  int x0;
  int x1;  // exclusive
};
using Spans = std::vector<Span>;

// A span list for the length of one drawing call whose storage is kept for the next call on the
// same thread, so that shapes do not allocate once the lists have grown to their size. Calls may
// nest (a change handler that draws): each takes a list of its own.
class ScratchSpans {
 public:
  ScratchSpans();
  ~ScratchSpans();
  ScratchSpans(const ScratchSpans&) = delete;
  ScratchSpans& operator=(const ScratchSpans&) = delete;
  Spans& operator*() { return FSpans; }
  Spans* operator->() { return &FSpans; }

 private:
  Spans FSpans;
};

// Pixel centres on the edge of a shape count as inside within this tolerance.
constexpr double kEps = 1e-7;

// floor and ceil to int without a library call, saturating far outside any surface.
inline int FloorInt(double V) {
  if (!(V > -1e9)) return -1000000000;
  if (V > 1e9) return 1000000000;
  const int i = static_cast<int>(V);
  return i - (V < i ? 1 : 0);
}
inline int CeilInt(double V) { return -FloorInt(-V); }

// Pixels whose centres lie in [lo, hi].
inline bool CentresIn(double Lo, double Hi, int& X0, int& X1) {
  const int a = CeilInt(Lo - 0.5 - kEps);
  const int b = FloorInt(Hi - 0.5 + kEps);
  if (b < a) return false;
  X0 = a;
  X1 = b + 1;
  return true;
}

// The rows whose centres lie in [y0, y1]: from RowFrom(y0) to before RowTo(y1).
inline int RowFrom(double Y0) { return CeilInt(Y0 - 0.5 - kEps); }
inline int RowTo(double Y1) { return FloorInt(Y1 - 0.5 + kEps) + 1; }

// A rounded rectangle in continuous coordinates, row by row (see RoundRectSpans). Rows that lie
// the same depth inside a corner have the same extent, which lets the shapes compute one half and
// mirror it.
class RoundRectRows {
 public:
  RoundRectRows(double X0, double Y0, double X1, double Y1, double Ra, double Rb)
      : FX0(X0), FY0(Y0), FX1(X1), FY1(Y1) {
    FValid = !(X1 < X0 - kEps || Y1 < Y0 - kEps);
    if (FValid) {
      FRa = std::clamp(Ra, 0.0, std::max(0.0, (X1 - X0) / 2));
      FRb = std::clamp(Rb, 0.0, std::max(0.0, (Y1 - Y0) / 2));
    }
    // What every row asks about, worked out once: the same sums as row by row.
    FAbove = FY0 - kEps;
    FBelow = FY1 + kEps;
    FRound = FRb > kEps;
    FCornersEnd = FY0 + FRb;
    FCornersStart = FY1 - FRb;
    FLeftCentre = FX0 + FRa;
    FRightCentre = FX1 - FRa;
  }
  // How far the horizontal line through yc lies inside a corner (0 between the corners); negative
  // when the line misses the shape.
  double Depth(double Yc) const {
    if (!FValid || Yc < FAbove || Yc > FBelow) return -1;
    if (!FRound) return 0;
    if (Yc < FCornersEnd) return FCornersEnd - Yc;
    if (Yc > FCornersStart) return Yc - FCornersStart;
    return 0;
  }
  // The pixels [a, b) whose centres lie inside on a line of the given depth.
  bool Extent(double Depth, int& A, int& B) const {
    if (Depth < 0) return false;
    double hw = FRa;
    if (FRound) {
      const double t = Depth / FRb;
      hw = FRa * std::sqrt(std::max(0.0, 1 - t * t));
    }
    return CentresIn(FLeftCentre - hw, FRightCentre + hw, A, B);
  }
  // The pixels [a, b) of row y; false when it has none.
  bool Row(int Y, int& A, int& B) const { return Extent(Depth(Y + 0.5), A, B); }
  // What Extent works with, for a caller that works out two shapes' extents at once.
  bool RoundCorners() const { return FRound; }
  double Ra() const { return FRa; }
  double Rb() const { return FRb; }
  double LeftCentre() const { return FLeftCentre; }
  double RightCentre() const { return FRightCentre; }
  // The rows the shape may have within [clip_top, clip_bottom): [top, bottom).
  void Rows(int ClipTop, int ClipBottom, int& Top, int& Bottom) const {
    Top = std::max(RowFrom(FY0), ClipTop);
    Bottom = std::min(RowTo(FY1), ClipBottom);
  }

 private:
  double FX0, FY0, FX1, FY1, FRa = 0, FRb = 0;
  // The top and bottom with their tolerance, where the corners end at the top and start at the
  // bottom, and the centres of the corners' columns.
  double FAbove, FBelow, FCornersEnd, FCornersStart, FLeftCentre, FRightCentre;
  bool FValid = false, FRound;
};

// Sorts by row and merges overlapping and touching spans.
void Normalize(Spans& List);
// True when sorted by row and column, each span non-empty and apart from the next on its row.
bool Normalized(std::span<const Span> Spans);
// a minus b; both normalised; the result is normalised.
Spans Subtract(const Spans& A, const Spans& B);

// A rounded rectangle in continuous coordinates: the box [x0, x1] x [y0, y1] with elliptic corners
// of semi-axes ra, rb (0 = square corners). Pixels whose centres lie inside or on the edge.
// Rows are limited to [clip_top, clip_bottom).
void RoundRectSpans(double X0, double Y0, double X1, double Y1, double Ra, double Rb, int ClipTop,
                    int ClipBottom, Spans& Out);
// The pixels of RoundRectSpans with square corners as one rectangle [left, right) x [top, bottom),
// rows not limited; false when there are none.
bool RectCentres(double X0, double Y0, double X1, double Y1, TRect& Pixels);
// Visits the rows [top, bottom) of a shape symmetric about the row centre `mid2` / 2 (twice the
// centre, so that it stays whole) with row(y, mirror): row y is computed, and `mirror` is the row
// that looks the same, or INT32_MIN when there is none in range.
template <typename Row>
void MirroredRows(int Top, int Bottom, long long Mid2, Row Visit) {
  for (int y = Top; y < Bottom; ++y) {
    const long long m = Mid2 - 1 - y;
    if (m < y && m >= Top) continue;  // drawn as the mirror of m
    Visit(y, m > y && m < Bottom ? static_cast<int>(m) : INT32_MIN);
  }
}

// Twice the centre row of a shape spanning [y0, y1] when that is a whole number; otherwise a value
// that makes no row its own mirror.
inline long long Mid2(double Y0, double Y1) {
  const double s = Y0 + Y1;
  if (!(std::abs(s) < 1e15) || s != static_cast<double>(static_cast<long long>(s))) {
    return LLONG_MIN / 2;
  }
  return static_cast<long long>(s);
}

// The pixels of the outer rounded rectangle that are not in the inner one go to `ring`; those of
// the inner one to `interior` when given.
void RingSpans(double Ox0, double Oy0, double Ox1, double Oy1, double Ora, double Orb, double Ix0,
               double Iy0, double Ix1, double Iy1, double Ira, double Irb, int ClipTop,
               int ClipBottom, Spans& Ring, Spans* Interior);

// Polygon interior, alternate rule, pixel centres inside, top-left rule. The vertices lie at the
// pixel corners, or with AtCentres at the centres of the pixels they name, as an outline through
// them runs.
void PolygonSpans(std::span<const TPoint> Points, int ClipTop, int ClipBottom, Spans& Out,
                  bool AtCentres = false);

// The thin line's pixels from p0 towards p1 (Bresenham), p1 itself only when include_end.
template <typename Pixel>
void ThinLine(TPoint P0, TPoint P1, bool IncludeEnd, Pixel Plot) {
  long long x = P0.X, y = P0.Y;
  const long long dx = P1.X > P0.X ? 0LL + P1.X - P0.X : 0LL + P0.X - P1.X;
  const long long dy = -(P1.Y > P0.Y ? 0LL + P1.Y - P0.Y : 0LL + P0.Y - P1.Y);
  const int sx = P0.X < P1.X ? 1 : -1;
  const int sy = P0.Y < P1.Y ? 1 : -1;
  long long err = dx + dy;
  for (;;) {
    const bool at_end = x == P1.X && y == P1.Y;
    if (at_end && !IncludeEnd) break;
    Plot(static_cast<int>(x), static_cast<int>(y));
    if (at_end) break;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The pixels within width/2 of the segment between the pixel centres of p0 and p1 (round caps).
void CapsuleSpans(TPoint P0, TPoint P1, int Width, int ClipTop, int ClipBottom, Spans& Out);

}  // namespace raster
