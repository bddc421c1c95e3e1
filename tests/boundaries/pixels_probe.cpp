// Compiled by the boundary tests with one target's include path and one ORVANE_PROBE_* macro: a
// use of the pixels behind a canvas or a bitmap, or of a canvas's change notices, that only the
// platform may make; or, as the controls that show the probe itself compiles, what the library
// and the programs do instead (draw through the canvas) and the platform's own access.
#if defined(ORVANE_PROBE_PLATFORM_ACCESS)
#include "platform/graphics/surface_access.h"
#else
#include "platform/graphics/bitmap.h"
#endif

void Probe(TBitmap& Bitmap) {
  TCanvas& canvas = *Bitmap.Canvas();
#if defined(ORVANE_PROBE_CANVAS_SURFACE)
  (void)canvas.Surface();
#elif defined(ORVANE_PROBE_PIXELS_CHANGED)
  canvas.OnPixelsChanged = nullptr;
#elif defined(ORVANE_PROBE_SET_SURFACE)
  canvas.SetSurface(TSurface{}, TPoint{}, TRect{});
#elif defined(ORVANE_PROBE_BITMAP_SURFACE)
  (void)Bitmap.Surface();
#elif defined(ORVANE_PROBE_DRAWING)
  canvas.MoveRect(Rect(0, 0, 8, 8), 1, 0);
  const TPoint chain[] = {Point(0, 0), Point(4, 0)};
  canvas.AxisPolyline(chain, clRed);
#elif defined(ORVANE_PROBE_PLATFORM_ACCESS)
  (void)SurfaceAccess::Surface(canvas);
  SurfaceAccess::OnPixelsChanged(canvas) = nullptr;
  SurfaceAccess::Attach(canvas, SurfaceAccess::Surface(Bitmap));
#else
#error "name the use to probe"
#endif
}
