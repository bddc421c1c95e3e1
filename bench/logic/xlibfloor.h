#pragma once
// The floor of the logic display's passes through an X server: a plain Xlib program, on a
// connection and in a window of its own, that does what any program showing a picture of the
// display's size must do for a pass (put the whole picture; move the pixels in place and put the
// strip they uncover), drawing nothing, each call waiting until the server has done it. Kept apart
// from the library's headers, which Xlib's macros (Status, KeyPress) would break.

#include <memory>
#include <string>

class XlibFloor {
 public:
  // A window of Width x Height at (Left, Top) on the screen, mapped and shown before this returns,
  // holding a picture of that size; the picture goes through memory shared with the server where
  // the server shares it, in the request where not, as the display's own large puts do.
  XlibFloor(int Left, int Top, int Width, int Height);
  ~XlibFloor();
  XlibFloor(const XlibFloor&) = delete;
  XlibFloor& operator=(const XlibFloor&) = delete;

  // Empty when the window is up; else what failed.
  const std::string& Failure() const;
  // The whole picture put into the window.
  void Put();
  // The pixels of an area (window coordinates) moved Dx columns to the right (left for a negative
  // Dx) in place, on the server and in the picture, and the strip of the picture they uncover
  // put: a scroll step of a program that keeps its picture, without drawing the strip.
  void Step(int Left, int Top, int Width, int Height, int Dx);

 private:
  struct State;
  std::unique_ptr<State> FState;
};
