/*
 * Keeps a TCanvas's drawing state and turns its logical clip into rectangles in surface
 * coordinates that drawing is limited to. A logical point maps to the surface by adding FOrigin.
 * SetSurface supplies the surface, the origin and optional logical bounds. Every change of
 * surface, bounds or clip recomputes FDeviceClip, the list of non-empty clip rectangles within the
 * surface and the bounds, and FDeviceClipBox, their union. Drawing methods build a CanvasPainter
 * on the canvas and return early when it reports Empty.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cassert>

#include "platform/graphics/canvas_painter.h"

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetPen(const TPen* V) {
  // A nullptr leaves the current attributes as they are.
  if (V) FPen->Assign(*V);
}
void TCanvas::SetBrush(const TBrush* V) {
  if (V) FBrush->Assign(*V);
}
void TCanvas::SetFont(const TFont* V) {
  if (V) FFont->Assign(*V);
}

void TCanvas::SetSurface(const TSurface& Surface, TPoint Origin, TRect Bounds) {
  FSurface = Surface;
  // A missing pointer or a non-positive size makes the surface empty, so UpdateDeviceClip yields
  // no rectangles and drawing does nothing.
  if (!FSurface.Bits || FSurface.Width <= 0 || FSurface.Height <= 0) FSurface = TSurface{};
  if (FSurface.Stride < FSurface.Width) FSurface.Stride = FSurface.Width;
  FOrigin = Origin;
  FBounds = Bounds;
  UpdateDeviceClip();
}

void TCanvas::UpdateDeviceClip() {
  FDeviceClip.clear();
  FDeviceClipBox = TRect{};
  TRect limit{0, 0, FSurface.Width, FSurface.Height};
  // The bounds are moved into surface coordinates and narrow the limit. Example: a 100 x 50
  // surface, origin (10, 5) and bounds (0, 0, 200, 20) give the limit (10, 5, 100, 25).
  if (!IsRectEmpty(FBounds)) {
    TRect b = FBounds;
    OffsetRect(b, FOrigin.X, FOrigin.Y);
    IntersectRect(limit, limit, b);
  }
  if (IsRectEmpty(limit)) return;
  if (!FHasClip) {
    FDeviceClip.push_back(limit);
  } else {
    // Region rectangles are shifted to the surface and cut to the limit; those left empty are
    // dropped.
    for (TRect r : FClip.Rects()) {
      OffsetRect(r, FOrigin.X, FOrigin.Y);
      if (IntersectRect(r, r, limit)) FDeviceClip.push_back(r);
    }
  }
  for (const TRect& r : FDeviceClip) UnionRect(FDeviceClipBox, FDeviceClipBox, r);
#ifndef NDEBUG
  // Spans are clipped against these rectangles one after the other: each pixel in one at most.
  for (size_t i = 0; i < FDeviceClip.size(); ++i) {
    TRect common;
    assert(!IsRectEmpty(FDeviceClip[i]) && FDeviceClip[i].Left >= 0 && FDeviceClip[i].Top >= 0 &&
           FDeviceClip[i].Right <= FSurface.Width && FDeviceClip[i].Bottom <= FSurface.Height);
    for (size_t j = i + 1; j < FDeviceClip.size(); ++j)
      assert(!IntersectRect(common, FDeviceClip[i], FDeviceClip[j]));
  }
#endif
}

void TCanvas::Changed(const TRect& DeviceArea) {
  if (FOnPixelsChanged) FOnPixelsChanged(this, DeviceArea);
}

TRect TCanvas::ClipRect() const {
  TRect r = FDeviceClipBox;
  // With nothing drawable the result is an empty rectangle, not one shifted by the origin.
  if (IsRectEmpty(r)) return TRect{};
  OffsetRect(r, -FOrigin.X, -FOrigin.Y);
  return r;
}

void TCanvas::SelectClipRect(const TRect& R) {
  TRegion region(R);
  SelectClipRgn(&region);
}

void TCanvas::SelectClipRgn(const TRegion* Region) {
  FHasClip = Region != nullptr;
  // The region is copied, so the caller's region can change or go away afterwards.
  FClip = Region ? *Region : TRegion{};
  UpdateDeviceClip();
}

void TCanvas::ClipToRegion() {
  // An existing clip is narrowed as it stands. Without one, the clip to narrow is everything
  // drawable now, so excluding a rectangle from an unclipped canvas keeps the rest of the surface.
  if (FHasClip) return;
  // Everything drawable so far, in logical coordinates.
  FClip = TRegion{};
  for (TRect d : FDeviceClip) {
    OffsetRect(d, -FOrigin.X, -FOrigin.Y);
    FClip.Add(d);
  }
  FHasClip = true;
}

void TCanvas::IntersectClipRect(const TRect& R) {
  ClipToRegion();
  FClip.Intersect(R);
  UpdateDeviceClip();
}

void TCanvas::ExcludeClipRect(const TRect& R) {
  ClipToRegion();
  FClip.Subtract(R);
  UpdateDeviceClip();
}

void TCanvas::FillRect(const TRect& Rect) {
  if (FBrush->Style() == bsClear) return;
  CanvasPainter painter(*this);
  if (painter.Empty()) return;
  const uint32_t color = ToPixel(FBrush->Color());
  // Inverted edges are put in order first, so (10, 10, 0, 0) fills (0, 0, 10, 10).
  painter.ForEachBlock(NormalizeRect(Rect),
                       [color](uint32_t* Pixels, ptrdiff_t Stride, int, int, int Width,
                               int Height) { FillBlock(Pixels, Stride, Width, Height, color); });
}

void TCanvas::FrameRect(const TRect& Rect) {
  if (FBrush->Style() == bsClear) return;
  const TRect r = NormalizeRect(Rect);
  if (IsRectEmpty(r)) return;
  CanvasPainter painter(*this);
  if (painter.Empty()) return;
  const uint32_t color = ToPixel(FBrush->Color());
  // The top row is drawn first, then the bottom row only when the height exceeds 1, then the side
  // pixels of the rows between, so no pixel is written twice. A 3 x 3 frame writes rows 0 and 2
  // whole and pixels 0 and 2 of row 1.
  painter.Span(r.Top, r.Left, r.Right, color, CopyOp());
  if (r.Bottom - 1 > r.Top) painter.Span(r.Bottom - 1, r.Left, r.Right, color, CopyOp());
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    painter.Span(y, r.Left, r.Left + 1, color, CopyOp());
    if (r.Right - 1 > r.Left) painter.Span(y, r.Right - 1, r.Right, color, CopyOp());
  }
}

TColor TCanvas::Pixels(int X, int Y) const {
  // Adding the origin in long long cannot overflow.
  const long long dx = static_cast<long long>(X) + FOrigin.X;
  const long long dy = static_cast<long long>(Y) + FOrigin.Y;
  if (!FSurface.Bits || dx < 0 || dy < 0 || dx >= FSurface.Width || dy >= FSurface.Height) {
    return -1;
  }
  // The bounds are checked in logical coordinates; the clip region is not consulted for reads.
  if (!IsRectEmpty(FBounds) && !PtInRect(FBounds, TPoint{X, Y})) return -1;
  return FromPixel(FSurface.Bits[dy * FSurface.Stride + dx]);
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
  CanvasPainter painter(*this);
  painter.Pixel(X, Y, ToPixel(Color), CopyOp());
}
