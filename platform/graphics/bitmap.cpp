/*
 * Keeps a TBitmap's pixels in one row-major vector of Width x Height entries and points the
 * bitmap's own canvas at that storage. Every change of pixel storage goes through Replace, which
 * swaps in the new vector and re-attaches the canvas; the public method that made the change then
 * fires OnChange through Changed. Loading decodes the data fully before touching the bitmap, so a
 * decoding failure leaves size, pixels and canvas as they were.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/base/regularfile.h"
#include "platform/base/safefile.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/graphics_error.h"
#include "platform/graphics/surface_access.h"

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) {}

TBitmap::~TBitmap() = default;

void TBitmap::Changed() {
  if (OnChange) OnChange(this);
}

void TBitmap::AttachCanvas() { SurfaceAccess::Attach(*FCanvas, Surface()); }

TSurface TBitmap::Surface() const {
  if (Empty()) return TSurface{};
  // The canvas writes through this pointer, hence the const_cast; the stride equals the width
  // because rows lie end to end.
  return TSurface{const_cast<uint32_t*>(FPixels.data()), FWidth, FHeight, FWidth};
}

void TBitmap::Replace(int Width, int Height, std::vector<uint32_t>&& Pixels) {
  FWidth = Width;
  FHeight = Height;
  FPixels = std::move(Pixels);
  // Re-attach after every swap: the move assignment releases the old vector's storage, which the
  // canvas would otherwise keep pointing at.
  AttachCanvas();
}

void TBitmap::SetSize(int Width, int Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  if (Width == FWidth && Height == FHeight) return;
  // The product is taken in long long so it cannot overflow. Example: 40000 x 10 breaks the
  // dimension limit, and 10000 x 10000 = 100,000,000 exceeds kMaxPixels (67,108,864).
  if (Width > kMaxDimension || Height > kMaxDimension ||
      static_cast<long long>(Width) * Height > kMaxPixels) {
    throw EInvalidGraphic("Bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                          " is too large");
  }
  const TBrush* brush = FCanvas->Brush();
  const uint32_t fill = ToPixel(brush->Style() == bsClear ? clWhite : brush->Color());
  std::vector<uint32_t> pixels(static_cast<size_t>(Width) * Height, fill);
  // Copies the overlap row by row: resizing 4 x 3 to 6 x 2 copies the first 4 pixels of rows 0 and
  // 1, and the rest keeps the fill colour.
  const int w = std::min(Width, FWidth), h = std::min(Height, FHeight);
  for (int y = 0; y < h; ++y) {
    std::copy_n(FPixels.data() + static_cast<size_t>(y) * FWidth, w,
                pixels.data() + static_cast<size_t>(y) * Width);
  }
  // A zero side makes both sides zero, so an empty bitmap is always 0 x 0.
  if (Width == 0 || Height == 0) {
    pixels.clear();
    Width = Height = 0;
  }
  Replace(Width, Height, std::move(pixels));
  Changed();
}

void TBitmap::Assign(const TBitmap* Source) {
  if (Source == this) return;
  if (!Source) {
    Replace(0, 0, {});
  } else {
    // The copy is taken before Replace, so a throw while copying leaves this bitmap untouched.
    std::vector<uint32_t> copy = Source->FPixels;
    Replace(Source->FWidth, Source->FHeight, std::move(copy));
    FTransparent = Source->FTransparent;
    FTransparentMode = Source->FTransparentMode;
    FTransparentColor = Source->FTransparentColor;
  }
  Changed();
}

void TBitmap::LoadFromBytes(const std::vector<uint8_t>& Bytes) {
  DecodedImage image = DecodeBmp(Bytes.data(), Bytes.size());
  Replace(image.width, image.height, std::move(image.pixels));
  Changed();
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
  return EncodeBmp24(FWidth, FHeight, FPixels.data());
}

void TBitmap::LoadFromFile(const std::string& FileName) {
  DecodedImage image;
  try {
    TRegularFile file(FileName);
    // The decoder reads through this callback; file errors arrive as EInOutError and are rethrown
    // as EInvalidGraphic before Replace runs.
    image = DecodeBmp([&file](uint64_t offset, uint8_t* data, size_t count) {
      return file.ReadAt(offset, data, count);
    });
  } catch (const EInOutError& e) {
    throw EInvalidGraphic(e.Message());
  }
  Replace(image.width, image.height, std::move(image.pixels));
  Changed();
}

void TBitmap::SaveToFile(const std::string& FileName) const {
  // Through a temporary file and a rename: a failed write leaves the old picture whole.
  const std::vector<uint8_t> bytes = SaveToBytes();
  if (!SafeWriteFile(FileName, std::string(bytes.begin(), bytes.end()))) {
    throw EInvalidGraphic("Cannot write bitmap file " + FileName);
  }
}

void TBitmap::SetTransparent(bool V) {
  if (V == FTransparent) return;
  FTransparent = V;
  Changed();
}

TColor TBitmap::TransparentColor() const {
  // A fixed colour of clDefault falls back to the automatic choice, the first pixel of the last
  // row (bottom-left).
  if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
  if (Empty()) return clDefault;
  return FromPixel(FPixels[static_cast<size_t>(FHeight - 1) * FWidth]);
}

void TBitmap::SetTransparentColor(TColor V) {
  FTransparentColor = V;
  // clDefault returns to tmAuto and any other colour fixes it; Changed fires even when nothing
  // differs.
  FTransparentMode = V == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode V) {
  if (V == FTransparentMode) return;
  FTransparentMode = V;
  Changed();
}

uint32_t* TBitmap::ScanLine(int Y) {
  // Only Y is range-checked; the row returned is FWidth pixels long.
  if (Y < 0 || Y >= FHeight) return nullptr;
  return FPixels.data() + static_cast<size_t>(Y) * FWidth;
}

const uint32_t* TBitmap::ScanLine(int Y) const {
  if (Y < 0 || Y >= FHeight) return nullptr;
  return FPixels.data() + static_cast<size_t>(Y) * FWidth;
}
