// The mouse: footer buttons, pointer and marker placement, the zoom rectangle; scrolling by
// page and by single sample, with auto-repeat on the tick service.
#include <algorithm>
#include <cmath>

#include "library/foundation/tickservice.h"
#include "platform/base/numbers.h"
#include "programs/logic/logic.h"

namespace {

// These name the indices into Footer.Buttons and FHeld, from 0 to 7.
enum Button { B1, B2, B3, B4, B5, B6, B7, B8 };

// The comparison is exact, so any extra held modifier or button fails it.
bool ExactlyLeft(TShiftState S) { return S == TShiftState{ssLeft}; }
bool ExactlyRight(TShiftState S) { return S == TShiftState{ssRight}; }
// The zoom gesture is Shift with the left button, or the middle button alone.
bool ZoomGesture(TShiftState S) {
  return S == TShiftState{ssShift, ssLeft} || S == TShiftState{ssMiddle};
}

// The footer button at P, or -1.
int HitButton(const TFooterLayout& F, TPoint P) {
  for (int i = 0; i < 8; ++i) {
    if (PtInRect(F.Buttons[i], P)) return i;
  }
  return -1;
}

}  // namespace

void TLogic::PressButton(int Index, TShiftState Shift) {
  DrawButton(Index, true);
  // The held flag lets MouseUp release this button and RepeatTick repeat it.
  FHeld[Index] = true;
  const bool diagram = FModus == TModus::Diagram;
  const int32_t highest = HighestChannel();
  switch (Index) {
    case B1:
      if (!diagram) break;
      // B1 toggles between all channels and the pending zoom's channels.
      if (FChanFirst != 0 || FChanLast != highest) {
        FChanFirst = 0;
        FChanLast = highest;
      } else {
        TakeZoomedChannels();
      }
      Invalidate();
      break;
    case B2:
      // The window moves as one: both ends change before anything is redrawn.
      if (diagram && FChanLast < highest) {
        ++FChanFirst;
        ++FChanLast;
        RefreshDisplay();
      }
      break;
    case B3:
      if (diagram && FChanFirst > 0) {
        --FChanFirst;
        --FChanLast;
        RefreshDisplay();
      }
      break;
    case B4:
      // With the zoom gesture B4 switches the view type. Otherwise, in the diagram, it toggles
      // between the whole buffer and the pending zoom's samples.
      if (ZoomGesture(Shift)) {
        SetModus(diagram ? TModus::TextDisp : TModus::Diagram);
      } else if (diagram) {
        if (FDispStartPos == 0 && FDispEndPos == FBufferCount - 1) {
          TakeZoomedSamples();
          Invalidate();
        } else {
          FDispStartPos = 0;
          FDispEndPos = FBufferCount - 1;
          RefreshDisplay();
        }
      }
      break;
    default:
      if (Index == B5) StepBack();
      if (Index == B7) StepForward();
      if (Index == B6) PageBack();
      if (Index == B8) PageForward();
      // A step or page acts at once. The timer then fires after 600 ms, and RepeatTick shortens
      // the interval to 50 ms.
      TimerSetInterval(FRepeatId, 600);
      break;
  }
}

int32_t TLogic::SampleAt(const TLogicLayout& L, int X, int Y) const {
  const TRect& d = L.Disp;
  // In the text view the row is taken from Y at kRowHeight pixels per row, capped at the view's
  // end. In the diagram X maps linearly: view 100..200, width 400 and X-left 200 give 150.
  if (FModus == TModus::TextDisp)
    return std::min(FDispStartPos + (Y - d.Top) / kRowHeight, FDispEndPos);
  if (L.DispWidth <= 0) return FDispStartPos;
  const int64_t at =
      FDispStartPos + Round(double(FDispEndPos - FDispStartPos) * (X - d.Left) / L.DispWidth);
  return static_cast<int32_t>(std::clamp<int64_t>(at, FDispStartPos, FDispEndPos));
}

void TLogic::PlaceMarks(const TLogicLayout& L, TShiftState Shift, int X, int Y) {
  if (ExactlyLeft(Shift) && FPointerEnable) SetPointerPos(SampleAt(L, X, Y));
  if (ExactlyRight(Shift) && FMarkerEnable) SetMarkerPos(SampleAt(L, X, Y));
  FLastMouse = Point(X, Y);
}

void TLogic::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!Painted()) return;
  const TLogicLayout l = Layout();
  const int hit = HitButton(l.Footer, Point(X, Y));
  // Handling continues after a button hit, so the display checks below still run.
  if (hit >= 0) PressButton(hit, Shift);
  if (!PtInRect(l.Disp, Point(X, Y))) return;
  // A zoom rectangle starts only in the diagram, with zoom enabled and the zoom gesture; any other
  // press places the pointer or the marker.
  if (FModus == TModus::TextDisp || !ZoomEnable || !ZoomGesture(Shift)) {
    PlaceMarks(l, Shift, X, Y);
  } else {
    FZoomActive = true;
    FZoomAnchor = FZoomCorner = Point(X, Y);
  }
}

void TLogic::MouseMove(TShiftState Shift, int X, int Y) {
  if (!Painted()) return;
  const TLogicLayout l = Layout();
  const TRect& d = l.Disp;
  if (ZoomEnable && ZoomGesture(Shift)) {
    // The old rectangle is erased, the corner is moved and clamped to the display, and the new
    // rectangle is drawn.
    if (!FZoomActive) return;
    DrawZoomRect();
    FZoomCorner = Point(std::clamp(X, d.Left, d.Right), std::clamp(Y, d.Top, d.Bottom));
    DrawZoomRect();
    return;
  }
  if (!PtInRect(d, Point(X, Y))) return;
  // Marks are placed again only when the coordinate that matters changes: Y for text rows, X for
  // the diagram.
  const bool moved = FModus == TModus::TextDisp ? Y != FLastMouse.Y : X != FLastMouse.X;
  if (moved) PlaceMarks(l, Shift, X, Y);
}

void TLogic::MouseUp(TMouseButton, TShiftState, int, int) {
  TimerStop(FRepeatId);
  // Only the first held button found is released, because of the break.
  for (int i : {B1, B2, B3, B4, B5, B7, B6, B8}) {
    if (!FHeld[i]) continue;
    FHeld[i] = false;
    DrawButton(i, false);
    break;
  }
  if (ZoomEnable && FZoomActive) FinishZoom(Layout());
  FZoomActive = false;
}

void TLogic::FinishZoom(const TLogicLayout& L) {
  FZoomActive = false;
  // This last XOR removes the rectangle from the screen.
  DrawZoomRect();
  const TRect& d = L.Disp;
  const int dw = L.DispWidth;
  if (dw <= 0) return;
  const int x1 = std::min(FZoomAnchor.X, FZoomCorner.X),
            x2 = std::max(FZoomAnchor.X, FZoomCorner.X);
  const int64_t width = FDispEndPos - FDispStartPos;
  // X maps to a sample by truncating division: view 0..1000, dw 500 and x1-left 100 give 200.
  const auto start = static_cast<int32_t>(FDispStartPos + width * (x1 - d.Left) / dw);
  const auto end = static_cast<int32_t>(FDispStartPos + width * (x2 - d.Left) / dw);
  if (start == end) return;
  const int y1 = std::min(FZoomAnchor.Y, FZoomCorner.Y) + 1;
  const int y2 = std::max(FZoomAnchor.Y, FZoomCorner.Y);
  const int rows = FChanLast - FChanFirst + 1;
  // s is the pixel height per channel row, and k counts the row borders above y1. With height 160
  // and 8 rows, s = 20; y1-top 45 passes borders 0, 20 and 40, so k = 3 and first = FChanFirst+2.
  // y2-top 110 gives row 5.
  const double s = double(L.DispHeight) / rows;
  int k = 0;
  while (k <= rows && d.Top + k * s < y1) ++k;
  const int32_t first = std::clamp(FChanFirst + k - 1, FChanFirst, FChanLast);
  const int row = s > 0 ? static_cast<int>(std::floor((y2 - d.Top) / s)) : 0;
  const int32_t last = std::clamp(FChanFirst + row, first, FChanLast);
  FPendingZoom = {first, last, start, std::min(end, FBufferCount - 1)};
  // The zoom is stored in every case, but the callback runs only when at least two channels are
  // chosen. ApplyZoom, B1, B4 or SettleView take it later.
  if (last > first && onZoomSet) onZoomSet(this);
}

void TLogic::PageBack() {
  // Paging keeps the width and stops at 0: start 30 with width 100 gives 0..100.
  if (FDispStartPos == 0) return;
  const int32_t w = FDispEndPos - FDispStartPos;
  FDispStartPos = std::max(FDispStartPos - w, 0);
  FDispEndPos = FDispStartPos + w;
  RefreshDisplay();
}

void TLogic::PageForward() {
  if (FDispEndPos == FBufferCount - 1) return;
  const int32_t w = FDispEndPos - FDispStartPos;
  FDispEndPos = std::min(FDispEndPos + w, FBufferCount - 1);
  FDispStartPos = FDispEndPos - w;
  RefreshDisplay();
}

void TLogic::StepBack() {
  if (FDispStartPos < 1) return;
  --FDispStartPos;
  // The text view keeps a full page; the pointer is pulled in only when it falls off the bottom.
  if (FModus == TModus::TextDisp) {
    FDispEndPos = std::min(FDispStartPos + TextRows(), FBufferCount - 1);
    if (Painted()) ShiftText(true);
    if (FPointerPos > FDispEndPos) {
      KeepPointerInView();
      UpdatePointer();
    }
  } else {
    --FDispEndPos;
    KeepPointerInView();
    if (Painted()) ShiftDiagram(true);
    UpdateMarks();
  }
  DrawBufferBar();
}

void TLogic::StepForward() {
  const bool text = FModus == TModus::TextDisp;
  // The text view stops once start+1 reaches the sample count minus a page; the diagram stops at
  // the last sample.
  if (text ? FDispStartPos + 1 >= FBufferCount - TextRows() : FDispEndPos >= FBufferCount - 1)
    return;
  ++FDispStartPos;
  if (text) {
    FDispEndPos = FDispStartPos + TextRows();
    if (Painted()) ShiftText(false);
    if (FPointerPos < FDispStartPos) {
      KeepPointerInView();
      UpdatePointer();
    }
  } else {
    ++FDispEndPos;
    KeepPointerInView();
    if (Painted()) ShiftDiagram(false);
    UpdateMarks();
  }
  DrawBufferBar();
}

void TLogic::RepeatTick() {
  // Only the first held button in this order acts on each tick. With none held, the timer is
  // stopped.
  for (int i : {B5, B7, B8, B6}) {
    if (!FHeld[i]) continue;
    if (i == B5) StepBack();
    if (i == B7) StepForward();
    if (i == B8) PageForward();
    if (i == B6) PageBack();
    TickHook();
    TimerSetInterval(FRepeatId, 50);
    return;
  }
  TimerStop(FRepeatId);
}
