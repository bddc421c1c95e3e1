#pragma once
// The platform's own access to the pixels behind canvases and bitmaps: the surface a canvas draws
// on, and the notice of each area a drawing call changed there. A layer header: the pixel format
// and the change notices stay inside the platform, and the library and the programs draw through
// the canvas's operations only.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

struct SurfaceAccess {
  // Points the canvas at a surface. Logical (0, 0) lies at Origin on the surface; nothing is
  // drawn outside Bounds (logical coordinates; an empty TRect means the whole surface). The
  // surface must outlive its use by the canvas; call again after the owner reallocates it.
  static void Attach(TCanvas& Canvas, const TSurface& Surface, TPoint Origin = {},
                     TRect Bounds = {}) {
    Canvas.SetSurface(Surface, Origin, Bounds);
  }
  static const TSurface& Surface(const TCanvas& Canvas) { return Canvas.FSurface; }
  static TPoint Origin(const TCanvas& Canvas) { return Canvas.FOrigin; }
  // The bitmap's pixels (empty for an empty bitmap); valid until its size changes.
  static TSurface Surface(const TBitmap& Bitmap) { return Bitmap.Surface(); }
  // Called after every drawing call that may have changed pixels.
  static TPixelsChanged& OnPixelsChanged(TCanvas& Canvas) { return Canvas.FOnPixelsChanged; }
  // Called before an in-place move of pixels inside the clip (MoveRect).
  static TPixelsMoving& OnPixelsMoving(TCanvas& Canvas) { return Canvas.FOnPixelsMoving; }
};
