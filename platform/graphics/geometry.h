#pragma once
// Points and rectangles with the window system's conventions: Right and Bottom are exclusive.

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  bool operator==(const TRect&) const = default;
};

inline TPoint Point(int X, int Y) { return {X, Y}; }
inline TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
inline TRect Bounds(int Left, int Top, int Width, int Height) {
  return {Left, Top, Left + Width, Top + Height};
}

// Small enough to be inline: drawing calls them several times a shape.

// True when p lies in [Left, Right) x [Top, Bottom).
inline bool PtInRect(const TRect& R, TPoint P) {
  return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}
// True when the rectangle holds no pixel (Right <= Left or Bottom <= Top).
inline bool IsRectEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }
// Grows r by dx, dy on every side (shrinks for negative values).
inline void InflateRect(TRect& R, int Dx, int Dy) {
  R.Left -= Dx;
  R.Top -= Dy;
  R.Right += Dx;
  R.Bottom += Dy;
}
inline void OffsetRect(TRect& R, int Dx, int Dy) {
  R.Left += Dx;
  R.Right += Dx;
  R.Top += Dy;
  R.Bottom += Dy;
}
// dst := the common part of a and b; false (and dst all zero) when they do not overlap.
inline bool IntersectRect(TRect& Dst, const TRect& A, const TRect& B) {
  const TRect r{A.Left > B.Left ? A.Left : B.Left, A.Top > B.Top ? A.Top : B.Top,
                A.Right < B.Right ? A.Right : B.Right, A.Bottom < B.Bottom ? A.Bottom : B.Bottom};
  if (IsRectEmpty(r)) {
    Dst = TRect{};
    return false;
  }
  Dst = r;
  return true;
}
// dst := the smallest rectangle holding both; empty rectangles are ignored.
inline bool UnionRect(TRect& Dst, const TRect& A, const TRect& B) {
  if (IsRectEmpty(A)) {
    Dst = IsRectEmpty(B) ? TRect{} : B;
  } else if (IsRectEmpty(B)) {
    Dst = A;
  } else {
    Dst = TRect{A.Left < B.Left ? A.Left : B.Left, A.Top < B.Top ? A.Top : B.Top,
                A.Right > B.Right ? A.Right : B.Right, A.Bottom > B.Bottom ? A.Bottom : B.Bottom};
  }
  return !IsRectEmpty(Dst);
}
// The same rectangle with Left <= Right and Top <= Bottom.
inline TRect NormalizeRect(const TRect& R) {
  return TRect{R.Left < R.Right ? R.Left : R.Right, R.Top < R.Bottom ? R.Top : R.Bottom,
               R.Left < R.Right ? R.Right : R.Left, R.Top < R.Bottom ? R.Bottom : R.Top};
}

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};
