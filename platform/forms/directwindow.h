#pragma once
// A control's window whose pixels the control puts on the X server itself, from its own image:
// no copy into Qt's backing store on the way and no wait for the server before each paint, and
// pixels that move inside the control are moved by the server, so only what is new travels.
// Included only by the layer's own .cpp files.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class QWidget;

namespace forms_internal {

class DirectWindow {
 public:
  struct State;

  // nullptr where the widget's native window cannot be served so: Qt not on X, or pixels the
  // images' 32-bit xRGB cannot simply become (no true colour, other than 16 or 32 bits each, the
  // other byte order). Large areas go through memory shared with the server where it can share
  // it, in the request itself where not (another machine, no shared-memory extension).
  static std::unique_ptr<DirectWindow> Make(QWidget* Widget);
  ~DirectWindow();
  DirectWindow(const DirectWindow&) = delete;
  DirectWindow& operator=(const DirectWindow&) = delete;

  // Puts Areas (window coordinates) of the pixels on the window, sent to the server together:
  // the pixel at Bits shows at Origin, rows Stride pixels apart, Width x Height of them; none
  // outside them is read.
  void Put(const uint32_t* Bits, int Width, int Height, ptrdiff_t Stride, QPoint Origin,
           std::span<const QRect> Areas);
  void Put(const uint32_t* Bits, int Width, int Height, ptrdiff_t Stride, QPoint Origin,
           const QRegion& Area) {
    Put(Bits, Width, Height, Stride, Origin, std::span<const QRect>(Area.begin(), Area.end()));
  }
  // Has the server move the window's pixels of Area by (Dx, Dy). Where it no longer has them
  // (covered by another window) the whole window paints again.
  void Move(const QRect& Area, int Dx, int Dy);

 private:
  explicit DirectWindow(std::unique_ptr<State> S);
  std::unique_ptr<State> FState;
};

}  // namespace forms_internal
