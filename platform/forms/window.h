#pragma once
// The Qt side of a windowed control; included only by the layer's own .cpp files.

#include <QWidget>
#include <array>
#include <memory>
#include <span>

#include "platform/forms/controls.h"
#include "platform/forms/directwindow.h"
#include "platform/graphics/bitmap.h"

class QCloseEvent;
class QPainter;
class QPaintEngine;
class QHelpEvent;
class QScrollBar;

// State of a windowed control that lives beside its window.
struct TWinControl::Window {
  QWidget* Widget = nullptr;  // the window, nullptr until it is made
  bool Surface = false;       // keeps an image (TCustomControl, forms)
  std::unique_ptr<TBitmap> Image;
  std::unique_ptr<TCanvas> Canvas;
  uint64_t Stamp = 0;  // changes whenever the image's pixels move or resize
  bool PaintPending = false;
  bool InPaint = false;
  TRect Invalid;  // client rectangle waiting for Paint
  // Pixels drawn outside Paint since the window was last told: handed to it on the next pass of
  // the event loop, not once per line or shape.
  struct ChangedAreas {
    // Joined to a rectangle it meets, else kept apart while there are fewer than MostApart, else
    // joined to the one it adds the least to.
    void Add(const TRect& Area, size_t MostApart);
    void Clear() { Count = 0; }
    const TRect* begin() const { return Rects.data(); }
    const TRect* end() const { return Rects.data() + Count; }
    std::array<TRect, 4> Rects{};
    size_t Count = 0;
  } Changed;
  bool ChangedQueued = false;
  // The widget shows the image directly (ControlWidget::MakeDirect): changes far apart (a strip at
  // one edge, a line at the other) are kept apart there, so that not all between them is put.
  bool Direct = false;
  TControl* Hovered = nullptr;
  // The frame around the client area: a one-pixel border and the window's own scroll bars
  // (indexed by SB_HORZ, SB_VERT).
  bool Border = false;
  struct ScrollBar {
    bool Shown = false;
    int Min = 0, Max = 0, Pos = 0;
    QScrollBar* Widget = nullptr;  // made when first shown; owned by the window
  } Bars[2];
};

struct WinControlAccess {
  using ScrollBar = TWinControl::Window::ScrollBar;
  using ChangedAreas = TWinControl::Window::ChangedAreas;
  static TWinControl::Window& Of(const TWinControl* C) { return *C->FWindow; }
};

namespace forms_internal {

// Our own window: shows the control's image and turns Qt input into messages.
class ControlWidget : public QWidget {
 public:
  ControlWidget(TWinControl* Control, QWidget* Parent);
  // The control goes first; events after this are ignored.
  void Detach() { FControl = nullptr; }
  TWinControl* Control() const { return FControl; }

  // Turns the widget into a window of its own that shows the control's image directly (see
  // DirectWindow), once; false where that cannot be done.
  bool MakeDirect();
  DirectWindow* Direct() const { return FDirect.get(); }
  // Puts Areas (client coordinates) of the control's image on a direct window at once, sent to
  // the server together.
  void PutNow(std::span<const TRect> Areas);

 protected:
  QPaintEngine* paintEngine() const override;
  bool event(QEvent* E) override;
  void paintEvent(QPaintEvent* E) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void mouseDoubleClickEvent(QMouseEvent* E) override;
  void mouseMoveEvent(QMouseEvent* E) override;
  void leaveEvent(QEvent* E) override;
  void focusInEvent(QFocusEvent* E) override;
  void focusOutEvent(QFocusEvent* E) override;
  void closeEvent(QCloseEvent* E) override;
  void resizeEvent(QResizeEvent* E) override;
  void moveEvent(QMoveEvent* E) override;
  void changeEvent(QEvent* E) override;

 private:
  // The frame and, without an image, the control's colour over Area, through Painter.
  void PaintBackground(QPainter& Painter, const QRect& Area);
  void PaintDirect(const QRegion& Area);

  TWinControl* FControl;
  std::unique_ptr<DirectWindow> FDirect;
  bool FDirectTried = false;
};

// Notes pixels of the control's image that drawing outside Paint changed (client coordinates);
// the window learns of them all at once on the next pass of the event loop.
void NoteChanged(TWinControl* Control, const TRect& Area);
// Pixels of Area (client coordinates) are about to move by (Dx, Dy) in the control's image: true
// when the window moves them on the screen itself, false when they are to be noted as changed.
bool ShowMove(TWinControl* Control, const TRect& Area, int Dx, int Dy);
// Shows Areas (client coordinates) of the control's image: on a direct window at once, sent to
// the server together, else on the widget's next paint.
void ShowPixels(TWinControl* Control, std::span<const TRect> Areas);

// The windowed control a Qt widget belongs to (walking up to the nearest one), or nullptr.
TWinControl* ControlOfWidget(QWidget* Widget);
QWidget* WidgetOf(const TWinControl* Control);
// Where the client area's top-left pixel lies in the control's widget (inside its border).
inline QPoint ClientOffset(const TWinControl* Control) {
  const int b = WinControlAccess::Of(Control).Border ? 1 : 0;
  return QPoint(b, b);
}
// The client area in the widget's coordinates.
inline QRect ClientArea(const TWinControl* Control) {
  return QRect(ClientOffset(Control), QSize(Control->ClientWidth(), Control->ClientHeight()));
}
// A rectangle of the client area (client coordinates) in the widget's coordinates.
inline QRect InWidget(const TWinControl* Control, const TRect& R) {
  const QPoint o = ClientOffset(Control);
  return QRect(R.Left + o.x(), R.Top + o.y(), R.Width(), R.Height());
}
// A border or a scroll bar around the client area.
inline bool HasFrame(const TWinControl* Control) {
  const auto& w = WinControlAccess::Of(Control);
  return w.Border || w.Bars[0].Shown || w.Bars[1].Shown;
}

// Input from the window system, as the widget hands it on.
// True when a message hook used the event up.
bool RouteMouse(TWinControl* Window, QMouseEvent* E);
void RouteMouseLeave(TWinControl* Window);
// True when the key was used up (by a message hook, the form's navigation or a handler that
// cleared it); false leaves it to a wrapped Qt widget's own handling.
bool RouteKey(TWinControl* Window, QKeyEvent* E);
void RouteToolTip(TWinControl* Window, QHelpEvent* E);

// The top-level form sees its window resized, moved, maximised or restored by the user or the
// window manager.
void FormWindowMoved(TCustomForm* Form);
void FormWindowResized(TCustomForm* Form);
void FormWindowStateChanged(TCustomForm* Form);
void FormWindowClose(TCustomForm* Form, QCloseEvent* E);
void FormWindowActivation(TCustomForm* Form);

// A window got the keyboard focus: when the focus moved inside the form (not by the window's
// activation), the form's active control follows.
void WidgetFocused(TWinControl* Control, Qt::FocusReason Reason);
// The window system gave Control the focus its form had given it (Form's part of WidgetFocused).
void FormFocusArrived(TCustomForm* Form, TWinControl* Control);

// What a Qt widget shows now, drawn by the widget itself over `under` (the pixels beneath it,
// the widget's top-left at `at` in them).
std::unique_ptr<TBitmap> GrabWidget(QWidget* Widget, const TBitmap& Under, TPoint At);

// The form's client area on the printer (the printer layer's handler of TCustomForm::Print).
void PrintForm(TCustomForm& Form);

// Drops any state that points at a control going away (capture, double-click memory, hover).
void ForgetControl(TControl* Control);

}  // namespace forms_internal
