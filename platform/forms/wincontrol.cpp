/*
 * Windowed controls keep an invalid rectangle and an image of their client area, and paint in
 * batched passes. InvalidateRect unions the area and queues the handle; one low-priority posted
 * event then sends WM_PAINT to each queued handle, and PaintPending clips the canvas, fills, calls
 * Paint and the graphic children, and shows the result. Drawing done outside Paint is noted per
 * window as a few disjoint changed rectangles, which a zero-delay timer pass hands to the widgets.
 * Graphic controls draw through a canvas bound to their parent's image at their own bounds.
 * Children, tab order, alignment and the widget's lifetime are kept here too; a widget exists only
 * under a form.
 */
#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/forms/qtglue.h"
#include "platform/forms/window.h"
#include "platform/graphics/surface_access.h"

namespace {

// Windowed controls waiting for their Paint; one queued pass paints them all.
std::vector<HWND>& PendingPaints() {
  // Allocated once and never freed, so the list outlives every static control that may still
  // unschedule itself at exit.
  static auto* pending = new std::vector<HWND>;
  return *pending;
}

// A private event type that marks the posted paint pass.
const QEvent::Type kPaintPass = QEvent::Type(QEvent::User + 0x103);

class PaintPassSink : public QObject {
 public:
  bool event(QEvent* E) override {
    if (E->type() != kPaintPass) return QObject::event(E);
    // Cleared before the batch runs, so a paint queued by a handler posts a new pass instead of
    // being lost.
    FQueued = false;
    std::vector<HWND> batch;
    // Swapped out first: windows invalidated while the batch paints land in a fresh list for the
    // next pass, and the loop never walks a vector that grows under it.
    batch.swap(PendingPaints());
    for (HWND wnd : batch) {
      DispatchGuarded([wnd] { SendMessage(wnd, WM_PAINT, 0, 0); });
    }
    return true;
  }
  void Queue() {
    // One posted event covers any number of SchedulePaint calls until it is handled.
    if (FQueued) return;
    FQueued = true;
    // Below input and posted messages, as the window system orders its paint messages.
    QCoreApplication::postEvent(this, new QEvent(kPaintPass), Qt::LowEventPriority);
  }

 private:
  bool FQueued = false;
};

PaintPassSink& PaintSink() {
  // Made on first use, once the Qt application exists, and registers a counter of how many paints
  // are still waiting.
  static PaintPassSink* sink = [] {
    forms_internal::EnsureQtApplication();
    forms_internal::AddPendingCounter([] { return int(PendingPaints().size()); });
    return new PaintPassSink;
  }();
  return *sink;
}

// Windowed controls whose image changed outside Paint; one pass of the event loop hands them all
// to their windows.
std::vector<TWinControl*>& PendingChanges() {
  static auto* pending = new std::vector<TWinControl*>;
  return *pending;
}

// The pass is a timer due at once rather than a posted event: posting wakes the event loop
// through the system each time, and a timer started from within the loop's own thread needs no
// wake. Each window then paints and shows its changed controls at once, instead of posting
// itself a request to do so (a second wake and pass).
class ChangesSink : public QObject {
 public:
  void Queue() {
    // A zero-interval timer already running stands for every change noted since, so it is not
    // restarted.
    if (!FTimer.isActive()) FTimer.start(0, this);
  }

 protected:
  void timerEvent(QTimerEvent* E) override;

 private:
  QBasicTimer FTimer;
};

// Built lazily the same way as PaintSink, with its own counter of controls whose changes are still
// waiting.
ChangesSink& ChangesPass() {
  static ChangesSink* sink = [] {
    forms_internal::EnsureQtApplication();
    forms_internal::AddPendingCounter([] { return int(PendingChanges().size()); });
    return new ChangesSink;
  }();
  return *sink;
}

// Drops every queued paint for the handle, so a window painted early or destroyed gets no later
// WM_PAINT from the batch.
void Unschedule(HWND Wnd) {
  auto& list = PendingPaints();
  list.erase(std::remove(list.begin(), list.end(), Wnd), list.end());
}

// Limits R to the client area; R (-5,-5,10,10) with W=H=8 gives (0,0,8,8).
TRect Clamped(const TRect& R, int W, int H) {
  TRect out;
  IntersectRect(out, R, Rect(0, 0, W, H));
  return out;
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FWindow(std::make_unique<Window>()) {
  // The message handle exists for the control's whole life and routes to WndProc; the widget
  // (HandleAllocated) comes and goes separately.
  FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
}

TWinControl::~TWinControl() {
  // Marks the component as being destroyed, so RemoveControl below skips realigning.
  Destroying();
  // Leave the parent while still whole, so every list there forgets this window.
  if (Parent() != nullptr) Parent()->RemoveControl(this);
  DestroyComponents();
  // Children go last first, the windowed ones before the plain ones; each is unlinked before
  // delete so its destructor finds no parent to leave.
  while (!FWinControls.empty() || !FControls.empty()) {
    TControl* last =
        !FWinControls.empty() ? static_cast<TControl*>(FWinControls.back()) : FControls.back();
    RemoveControl(last);
    delete last;
  }
  // The form's focus fields may point here; left set they would dangle once this control is gone.
  if (TCustomForm* form = GetParentForm(this); form != nullptr && form != this) {
    if (form->FActiveControl == this) form->FActiveControl = nullptr;
    if (form->FFocusRequest == this) form->FFocusRequest = nullptr;
    if (form->FEnterOnFocus == this) form->FEnterOnFocus = nullptr;
  }
  // Unscheduled before the handle is freed, so the paint batch never sends to a deallocated
  // handle.
  Unschedule(FHandle);
  DestroyHandle();
  DeallocateHWnd(FHandle);
}

// Plain controls come first, then windowed ones; with 2 plain and 3 windowed, index 3 is
// FWinControls[1], and index 5 or any negative index gives null.
TControl* TWinControl::Controls(int Index) const {
  if (Index < 0) return nullptr;
  if (size_t(Index) < FControls.size()) return FControls[size_t(Index)];
  size_t i = size_t(Index) - FControls.size();
  return i < FWinControls.size() ? FWinControls[i] : nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  // A copy: a handler may add or remove children.
  std::vector<TControl*> children;
  for (int i = 0; i < ControlCount(); ++i) children.push_back(Controls(i));
  for (TControl* c : children) {
    c->WndProc(Message);
    // A nonzero Result means a child took the message; the others do not see it.
    if (Message.Result != 0) return;
  }
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled) const {
  // Walks only plain controls, newest first, so the one added last, drawn on top, wins where they
  // overlap.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && (AllowDisabled || c->EffectivelyEnabled()) &&
        PtInRect(c->BoundsRect(), Pos)) {
      return c;
    }
  }
  return nullptr;
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  // True for this control itself as well as for any descendant.
  for (const TControl* c = Control; c != nullptr; c = c->Parent()) {
    if (c == this) return true;
  }
  return false;
}

void TWinControl::InsertControl(TControl* Control) {
  Control->FParent = this;
  if (auto* win = dynamic_cast<TWinControl*>(Control)) {
    // A windowed child also joins the end of the tab order.
    FWinControls.push_back(win);
    FTabList.push_back(win);
  } else {
    FControls.push_back(Control);
    // A plain child has no widget of its own, so the parent repaints the area it now covers.
    if (Control->Visible()) InvalidateRect(Control->BoundsRect());
  }
  if (Control->Align() != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* Control) {
  // Compared as plain controls: a child leaving from its own destructor is no longer windowed.
  auto same = [Control](TWinControl* w) { return static_cast<TControl*>(w) == Control; };
  // A child that leaves and is freed later must not stay the one the mouse was over.
  if (FWindow->Hovered == Control) FWindow->Hovered = nullptr;
  // The windowed and the tab list are searched whatever type the child still has, and the result
  // picks which branch of clean-up follows.
  const bool windowed = std::erase_if(FWinControls, same) > 0;
  std::erase_if(FTabList, same);
  if (windowed) {
    if (TCustomForm* form = GetParentForm(this)) {
      // Cleared when the focus shown lies anywhere inside the leaving child, found by walking up
      // from it.
      for (const TControl* c = form->FShowFocus; c != nullptr; c = c->Parent()) {
        if (c == Control) form->FShowFocus = nullptr;
      }
      for (const TControl* c = form->FEnterOnFocus; c != nullptr; c = c->Parent()) {
        if (c == Control) form->FEnterOnFocus = nullptr;
      }
      if (form->FActiveControl != nullptr &&
          (static_cast<TControl*>(form->FActiveControl) == Control ||
           form->FActiveControl->Parent() == Control)) {
        form->FActiveControl = nullptr;
      }
    }
  } else if (std::erase(FControls, Control) > 0 && Control->Visible()) {
    InvalidateRect(Control->BoundsRect());
  }
  Control->FParent = nullptr;
  // Alignment is redone only for an aligned child, and not while this control itself is being
  // destroyed.
  if (Control->Align() != alNone && !ComponentState().Contains(csDestroying)) AlignControls();
}

void TWinControl::SetParent(TWinControl* AParent) {
  if (AParent == Parent() || AParent == this) return;
  TControl::SetParent(AParent);
  // A widget exists only under a parent that has one: the existing widget moves there, or a new
  // one is made.
  if (AParent != nullptr && AParent->HandleAllocated()) {
    if (HandleAllocated()) {
      FWindow->Widget->setParent(AParent->FWindow->Widget);
      PlaceWidget();
      FWindow->Widget->setVisible(Visible());
      Invalidate();
    } else {
      CreateHandle();
    }
  } else if (dynamic_cast<TCustomForm*>(this) == nullptr) {
    DestroyHandle();
  }
}

// Tells whether the Qt widget exists, not the message handle, which always does.
bool TWinControl::HandleAllocated() const { return FWindow->Widget != nullptr; }

void TWinControl::HandleNeeded() {
  if (HandleAllocated()) return;
  if (Parent() != nullptr) {
    // The parent's CreateHandle makes widgets for all its windowed children, this one included.
    Parent()->HandleNeeded();
    if (HandleAllocated()) return;  // the parent made it with its children
  }
  CreateHandle();
}

QWidget* TWinControl::CreateWidget(QWidget* Parent) {
  return new forms_internal::ControlWidget(this, Parent);
}

QWidget* TWinControl::Widget() const { return FWindow->Widget; }

void TWinControl::CreateHandle() {
  if (HandleAllocated()) return;
  QWidget* parent_widget = nullptr;
  if (Parent() != nullptr) {
    parent_widget = Parent()->FWindow->Widget;
    // Without the parent's widget nothing is made; the parent creates this one later with its
    // children.
    if (parent_widget == nullptr) return;
  } else if (dynamic_cast<TCustomForm*>(this) == nullptr) {
    return;  // a control shows only on a form
  }
  forms_internal::EnsureQtApplication();
  QWidget* w = CreateWidget(parent_widget);
  if (FPopup) {
    // Pop-ups are frameless top-level windows that never take focus or input, so showing one
    // leaves the active window unchanged.
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                      Qt::WindowTransparentForInput);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
  }
  FWindow->Widget = w;
  w->setEnabled(Enabled());
  if (Cursor() != crDefault) w->setCursor(forms_internal::QtCursor(Cursor()));
  if (parent_widget != nullptr) {
    // A top-level form widget is not placed or shown here.
    PlaceWidget();
    w->setVisible(Visible());
  }
  LayoutFrame();
  // The image is sized before children get widgets and before WM_SIZE, so handlers of the size
  // message can already draw.
  ResizeSurface();
  // A copy of the list, in case a child's creation adds or removes siblings.
  for (TWinControl* child : std::vector<TWinControl*>(FWinControls)) child->CreateHandle();
  SendSize();
  Invalidate();
}

void TWinControl::PlaceWidget() {
  QWidget* w = FWindow->Widget;
  // Top-level windows keep their own place, except pop-ups, which are placed in screen
  // coordinates.
  if (w == nullptr || (w->isWindow() && !FPopup)) return;
  // A pop-up's place is on the screen.
  const QPoint o =
      Parent() != nullptr && !FPopup ? forms_internal::ClientOffset(Parent()) : QPoint();
  // Example: Left=5, Top=7 under a parent whose client starts at (1,1) puts the widget at (6,8).
  w->setGeometry(Left() + o.x(), Top() + o.y(), Width(), Height());
}

void TWinControl::SendSize() {
  Perform(WM_SIZE, SIZE_RESTORED, MakeLong(ClientWidth(), ClientHeight()));
}

void TWinControl::DestroyHandle() {
  if (!HandleAllocated()) return;
  // Children's widgets go first, while this widget, their Qt parent, still exists.
  for (TWinControl* child : FWinControls) child->DestroyHandle();
  QWidget* w = FWindow->Widget;
  FWindow->Widget = nullptr;
  FWindow->Hovered = nullptr;
  // A change waiting for the window goes with it.
  if (FWindow->ChangedQueued) std::erase(PendingChanges(), this);
  FWindow->Changed.Clear();
  FWindow->ChangedQueued = false;
  FWindow->Direct = false;
  DropScrollBars();
  // Detached before delete so events Qt sends while tearing the widget down no longer reach this
  // control.
  if (auto* own = dynamic_cast<forms_internal::ControlWidget*>(w)) own->Detach();
  delete w;
  // The canvas is detached from the image before the image is freed.
  if (FWindow->Canvas) SurfaceAccess::Attach(*FWindow->Canvas, TSurface{});
  FWindow->Image.reset();
  // A new stamp makes every graphic child rebind its canvas on next use.
  ++FWindow->Stamp;
}

void TWinControl::EnableSurface() {
  if (FWindow->Surface) return;
  FWindow->Surface = true;
  FWindow->Canvas = std::make_unique<TCanvas>();
  SurfaceAccess::OnPixelsChanged(*FWindow->Canvas) = [this](TCanvas*, const TRect& area) {
    // Changes made inside Paint are shown by PaintPending itself, so only drawing outside it is
    // noted.
    if (!FWindow->InPaint) forms_internal::NoteChanged(this, area);
  };
  SurfaceAccess::OnPixelsMoving(*FWindow->Canvas) = [this](TCanvas*, const TRect& area, int dx,
                                                           int dy) {
    // During Paint the move stays in the image and is shown with the paint; otherwise ShowMove's
    // result goes back to the canvas.
    return FWindow->InPaint || forms_internal::ShowMove(this, area, dx, dy);
  };
  ResizeSurface();
}

TBitmap* TWinControl::SurfaceImage() const { return FWindow->Image.get(); }
TCanvas* TWinControl::SurfaceCanvas() const { return FWindow->Canvas.get(); }

// Does nothing until the surface is enabled and a widget exists; EnableSurface and CreateHandle
// each call it again.
void TWinControl::ResizeSurface() {
  if (!FWindow->Surface || !HandleAllocated()) return;
  int w = std::min(ClientWidth(), TBitmap::kMaxDimension);
  int h = std::min(ClientHeight(), TBitmap::kMaxDimension);
  // Multiplied in 64 bits so two large sides cannot overflow before the check; an image past the
  // pixel limit becomes 0x0.
  if (static_cast<long long>(w) * h > TBitmap::kMaxPixels) w = h = 0;  // too big to keep: blank
  if (!FWindow->Image) FWindow->Image = std::make_unique<TBitmap>();
  TBitmap& image = *FWindow->Image;
  // A same-size image keeps its pixels and its canvas binding.
  if (image.Width() == w && image.Height() == h) return;
  image.Canvas()->Brush()->SetColor(Color());
  image.SetSize(w, h);
  // The stamp changes with the size, so graphic children rebind even when the bitmap object is the
  // same.
  ++FWindow->Stamp;
  SurfaceAccess::Attach(*FWindow->Canvas, SurfaceAccess::Surface(image));
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

TPoint TWinControl::ClientOrigin() const {
  // A pop-up's origin is its own place on the screen; other controls take the origin TControl
  // computes.
  const TPoint p = FPopup ? TPoint{Left(), Top()} : TControl::ClientOrigin();
  const int b = FWindow->Border ? 1 : 0;
  // A border shifts the client area by one pixel: Left=10, Top=20 with a border gives (11,21).
  return TPoint{p.X + b, p.Y + b};
}

void TWinControl::BoundsChanged(const TRect& OldBounds) {
  // A move alone only replaces the widget; a change of size also relays the frame, resizes the
  // image, repaints and realigns children.
  const bool resized = OldBounds.Width() != Width() || OldBounds.Height() != Height();
  PlaceWidget();
  if (resized) {
    LayoutFrame();
    ResizeSurface();
    Invalidate();
    AlignControls();
  }
  // An aligned control's parent realigns after any bounds change; the parent's FAligning stops the
  // SetBounds calls of that pass from starting another.
  if (Parent() != nullptr && Align() != alNone) Parent()->AlignControls();
  // WM_SIZE goes last, once the frame, the image and the children are laid out.
  if (resized && HandleAllocated()) SendSize();
}

void TWinControl::VisibleChanged() {
  // A form's top-level widget is shown and hidden by the form code; only child widgets and pop-ups
  // follow Visible here.
  if (FWindow->Widget != nullptr && (!FWindow->Widget->isWindow() || FPopup)) {
    FWindow->Widget->setVisible(Visible());
  }
  if (!Visible()) return;
  Invalidate();
  // Areas kept while hidden, here and in visible descendants, are scheduled now.
  PaintKept();
}

void TWinControl::PaintKept() {
  // A hidden control skips its paint but keeps its Invalid area; this reschedules it.
  if (!IsRectEmpty(FWindow->Invalid)) SchedulePaint();
  for (TWinControl* child : FWinControls) {
    if (child->Visible()) child->PaintKept();
  }
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect()); }

void TWinControl::InvalidateRect(const TRect& R) {
  TRect r = Clamped(R, ClientWidth(), ClientHeight());
  if (IsRectEmpty(r)) return;
  // Invalid areas gather into one bounding rectangle until the next paint.
  UnionRect(FWindow->Invalid, FWindow->Invalid, r);
  SchedulePaint();
}

void TWinControl::SchedulePaint() {
  // The flag keeps each handle in the pending list at most once.
  if (FWindow->PaintPending) return;
  FWindow->PaintPending = true;
  PendingPaints().push_back(FHandle);
  PaintSink().Queue();
}

// Paints at once whatever is waiting, instead of at the next batch.
void TWinControl::Update() { PaintPending(); }

void TWinControl::PaintPending() {
  if (!FWindow->PaintPending) return;
  FWindow->PaintPending = false;
  // Cleared and unscheduled first, so a paint requested during Paint queues afresh and the batch
  // does not paint this window again.
  Unschedule(FHandle);
  // Off the screen the area waits until the window shows (PaintKept).
  if (!Showing()) return;
  TRect r = Clamped(FWindow->Invalid, ClientWidth(), ClientHeight());
  FWindow->Invalid = TRect{};
  TBitmap* image = FWindow->Image.get();
  // A paint started inside another paint of the same window does nothing, and the area is dropped.
  if (FWindow->InPaint || image == nullptr || image->Empty()) return;
  IntersectRect(r, r, Rect(0, 0, image->Width(), image->Height()));
  if (IsRectEmpty(r)) return;
  TCanvas* canvas = FWindow->Canvas.get();
  // Restores the clip and clears InPaint however Paint leaves, exceptions included.
  struct PaintScope {
    Window& window;
    TCanvas* canvas;
    ~PaintScope() {
      canvas->RemoveClip();
      window.InPaint = false;
    }
  } scope{*FWindow, canvas};
  FWindow->InPaint = true;
  canvas->SelectClipRect(r);
  if (!ControlStyle().Contains(csOpaque)) {
    // TColor holds red in the low byte; the pixel puts it at bits 16-23 with full alpha. Red
    // 0x0000FF becomes 0xFFFF0000.
    const uint32_t fill = 0xFF000000u | uint32_t(ColorToRGB(Color()) & 0xFF) << 16 |
                          uint32_t(ColorToRGB(Color()) & 0xFF00) |
                          uint32_t(ColorToRGB(Color()) >> 16 & 0xFF);
    for (int y = r.Top; y < r.Bottom; ++y) {
      uint32_t* row = image->ScanLine(y);
      std::fill(row + r.Left, row + r.Right, fill);
    }
  }
  // The control first, then graphic children over it, then all of r goes to the window in one
  // step.
  Paint();
  PaintControls(r);
  forms_internal::ShowPixels(this, std::span<const TRect>(&r, 1));
}

void TWinControl::PaintControls(const TRect& UpdateRect) {
  // A copy, since a child's Paint may change the parent's list.
  for (TControl* c : std::vector<TControl*>(FControls)) {
    auto* g = dynamic_cast<TGraphicControl*>(c);
    if (g == nullptr || !g->Visible()) continue;
    TRect area;
    if (!IntersectRect(area, UpdateRect, g->BoundsRect())) continue;
    // Into the child's coordinates: update (0,0,50,50) and a child at (40,10) of 20x20 give
    // (40,10,50,30), then (0,0,10,20).
    OffsetRect(area, -g->Left(), -g->Top());
    TCanvas* canvas = g->Canvas();
    canvas->SelectClipRect(area);
    g->Paint();
    canvas->RemoveClip();
  }
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  auto& list = Parent()->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  // -1 without a parent or when not in the parent's tab list.
  return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->FTabList;
  std::erase(list, this);
  // Out of range, a negative value included, appends: with three others, any Value of 3 or more
  // makes it last.
  if (Value < 0 || size_t(Value) >= list.size()) {
    list.push_back(this);
  } else {
    list.insert(list.begin() + Value, this);
  }
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr) return false;
  // The control and every ancestor up to the top must be visible and enabled.
  for (const TControl* c = this; c != nullptr; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr || !CanFocus()) return;
  form->FocusControl(this);
}

bool TWinControl::Focused() const {
  // Follows Qt's focus, so it is false while no widget exists.
  return FWindow->Widget != nullptr && FWindow->Widget->hasFocus();
}

void TWinControl::AlignControls() {
  // A SetBounds made here that realigns this control again returns at once.
  if (FAligning) return;
  FAligning = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{FAligning};
  TRect rest = ClientRect();
  auto place = [&](TAlign align) {
    std::vector<TControl*> all;
    // A fresh snapshot per alignment, as a child's SetBounds may change the list.
    for (int i = 0; i < ControlCount(); ++i) all.push_back(Controls(i));
    for (TControl* c : all) {
      // Children are placed in the order top, bottom, left, right, client, each cutting its side
      // from what is left. Client 100x80 with a top of height 20, a left of width 30 and a client
      // child gives (0,0,100,20), (0,20,30,60) and (30,20,70,60).
      if (c->Align() != align || !c->Visible()) continue;
      // Clamped so a space used up gives zero, never negative, sizes.
      const int w = std::max(rest.Width(), 0);
      const int h = std::max(rest.Height(), 0);
      switch (align) {
        case alTop:
          c->SetBounds(rest.Left, rest.Top, w, c->Height());
          // Read after SetBounds, so the space cut is the height the child really took.
          rest.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(rest.Left, rest.Bottom - c->Height(), w, c->Height());
          rest.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(rest.Left, rest.Top, c->Width(), h);
          rest.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), h);
          rest.Right -= c->Width();
          break;
        case alClient:
          // Every client-aligned child gets the same remaining rectangle; rest does not shrink.
          c->SetBounds(rest.Left, rest.Top, w, h);
          break;
        default:
          break;
      }
    }
  };
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      PaintPending();
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      uint16_t key = uint16_t(Message.WParam);
      KeyDown(key, KeyDataToShiftState());
      // A handler that zeroes the key marks the message taken, which stops a Broadcast that
      // carried it.
      if (key == 0) Message.Result = 1;
      return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      uint16_t key = uint16_t(Message.WParam);
      KeyUp(key, KeyDataToShiftState());
      if (key == 0) Message.Result = 1;
      return;
    }
    case WM_CHAR: {
      char key = char(Message.WParam);
      KeyPress(key);
      if (key == 0) Message.Result = 1;
      return;
    }
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      // Dialog keys and focus changes go on to the children until one takes them.
      Broadcast(Message);
      return;
    case CM_ENABLEDCHANGED:
      if (FWindow->Widget != nullptr) FWindow->Widget->setEnabled(Enabled());
      // These cases fall through to TControl::WndProc after the widget update; the cases that
      // return skip it.
      break;
    case CM_CURSORCHANGED:
      if (FWindow->Widget != nullptr) {
        FWindow->Widget->setCursor(forms_internal::QtCursor(Cursor()));
      }
      break;
    case CM_FONTCHANGED: {
      TMessage notice{CM_PARENTFONTCHANGED, 0, 0, 0};
      Broadcast(notice);
      break;
    }
    case CM_COLORCHANGED: {
      TMessage notice{CM_PARENTCOLORCHANGED, 0, 0, 0};
      Broadcast(notice);
      break;
    }
    default:
      break;
  }
  TControl::WndProc(Message);
}

void TWinControl::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

namespace {

TRect Union(const TRect& A, const TRect& B) {
  TRect r;
  UnionRect(r, A, B);
  return r;
}

long long PixelCount(const TRect& R) { return 1LL * R.Width() * R.Height(); }

}  // namespace

void TWinControl::Window::ChangedAreas::Add(const TRect& Area, size_t MostApart) {
  // Most drawing falls inside what the same pass already changed (a step's strip, filled first).
  // The rectangles never meet, so joining it to the one holding it would change nothing.
  for (size_t i = 0; i < Count; ++i)
    if (Area.Left >= Rects[i].Left && Area.Top >= Rects[i].Top && Area.Right <= Rects[i].Right &&
        Area.Bottom <= Rects[i].Bottom)
      return;
  TRect common;
  size_t joined = Count;
  for (size_t i = 0; i < Count && joined == Count; ++i)
    if (IntersectRect(common, Rects[i], Area) || MostApart == 1) joined = i;
  if (joined == Count) {
    // With room left under both limits, a disjoint area is kept apart.
    if (Count < std::min(MostApart, Rects.size())) {
      Rects[Count++] = Area;
      return;
    }
    joined = 0;
    // Full: the rectangle whose union grows least takes it. A=(0,0,10,10), B=(50,0,60,10) and
    // Area=(12,0,14,10): joining A adds 40 pixels, B 380, so A is chosen.
    for (size_t i = 1; i < Count; ++i) {
      if (PixelCount(Union(Rects[i], Area)) - PixelCount(Rects[i]) <
          PixelCount(Union(Rects[joined], Area)) - PixelCount(Rects[joined]))
        joined = i;
    }
  }
  Rects[joined] = Union(Rects[joined], Area);
  // The grown rectangle may now meet others: those are joined to it too, or the pixels they
  // share would go to the window twice.
  for (size_t i = 0; i < Count;) {
    if (i == joined || !IntersectRect(common, Rects[i], Rects[joined])) {
      ++i;
      continue;
    }
    Rects[joined] = Union(Rects[joined], Rects[i]);
    // Swap-remove: the last rectangle fills the gap, and joined follows it when that was the grown
    // one.
    Rects[i] = Rects[--Count];
    if (joined == Count) joined = i;
    // Restarts from 0, since the union may now meet rectangles already passed.
    i = 0;
  }
}

namespace forms_internal {

void NoteChanged(TWinControl* Control, const TRect& Area) {
  auto& window = WinControlAccess::Of(Control);
  // Areas of a control without a widget, and empty or inverted ones, are dropped.
  if (window.Widget == nullptr || Area.Right <= Area.Left || Area.Bottom <= Area.Top) return;
  // Qt paints a region of several rectangles slower than the box round them: apart only where
  // the pixels go to the server directly.
  window.Changed.Add(Area, window.Direct ? 4 : 1);
  // One entry per control in the pending list; later areas only grow the set already queued.
  if (window.ChangedQueued) return;
  window.ChangedQueued = true;
  PendingChanges().push_back(Control);
  ChangesPass().Queue();
}

void ShowPixels(TWinControl* Control, std::span<const TRect> Areas) {
  const auto& window = WinControlAccess::Of(Control);
  QWidget* widget = window.Widget;
  if (widget == nullptr) return;
  // A direct window gets the pixels put now; otherwise Qt repaints the areas in its own pass.
  if (window.Direct) {
    static_cast<ControlWidget*>(widget)->PutNow(Areas);
    return;
  }
  for (const TRect& r : Areas) {
    // Each area goes from client to widget coordinates.
    if (!IsRectEmpty(r)) widget->update(InWidget(Control, r));
  }
}

bool ShowMove(TWinControl* Control, const TRect& Area, int Dx, int Dy) {
  auto& window = WinControlAccess::Of(Control);
  auto* own = dynamic_cast<ControlWidget*>(window.Widget);
  // A paint still to come would show its pixels where they were before the move.
  if (own == nullptr || window.PaintPending || !own->isVisible()) return false;
  // The first move of a window's pixels gives it a window of its own, painted whole once it is
  // there; the server moves the pixels of the next ones.
  if (!window.Direct) return window.Direct = own->MakeDirect();
  // The server moves what the window shows. What changed before the move and has not gone to
  // the window yet is shown after it, where it was and where it lands: putting it first held
  // every move back behind a put of its own.
  const auto before = window.Changed;
  for (const TRect& r : before) {
    TRect landed;
    if (!IntersectRect(landed, r, Area)) continue;
    OffsetRect(landed, Dx, Dy);
    // The moved copy of each change within the moved area is added; the unmoved part stays noted.
    window.Changed.Add(landed, 4);
  }
  // The server shifts the on-screen pixels within the widget's coordinates of the area.
  own->Direct()->Move(InWidget(Control, Area), Dx, Dy);
  return true;
}

}  // namespace forms_internal

namespace {

// Hands the changed pixels noted for Controls to their windows and shows them.
void ShowChanges(const std::vector<TWinControl*>& Controls) {
  // Per window, the area shown last; the ones before it are only marked, and its repaint paints
  // and shows them all together.
  std::vector<std::pair<QWidget*, QRect>> last;
  for (TWinControl* control : Controls) {
    auto& w = WinControlAccess::Of(control);
    // Copied and cleared before anything is shown, so drawing done during a repaint is noted
    // afresh and queued for another pass.
    const auto areas = w.Changed;
    w.Changed.Clear();
    w.ChangedQueued = false;
    QWidget* widget = w.Widget;
    if (widget == nullptr) continue;
    if (w.Direct) {
      forms_internal::ShowPixels(control, std::span<const TRect>(areas.begin(), areas.end()));
      continue;
    }
    for (const TRect& r : areas) {
      if (IsRectEmpty(r)) continue;
      const QRect area = forms_internal::InWidget(control, r);
      QWidget* window = widget->window();
      // Keyed by top-level window, so one repaint serves all controls in the same form.
      auto it = std::find_if(last.begin(), last.end(),
                             [window](const auto& e) { return e.first->window() == window; });
      if (it == last.end()) {
        last.emplace_back(widget, area);
      } else {
        // The earlier area of that window is only marked for update; the latest becomes the one
        // repainted.
        it->first->update(it->second);
        *it = {widget, area};
      }
    }
  }
  for (const auto& [widget, area] : last) {
    // Within a paint of the window (a loop run from a paint event) it waits for the next one.
    if (widget->window()->testAttribute(Qt::WA_WState_InPaintEvent) ||
        widget->testAttribute(Qt::WA_WState_InPaintEvent))
      widget->update(area);
    else
      widget->repaint(area);
  }
}

void ChangesSink::timerEvent(QTimerEvent* E) {
  // Other timers of this object go to the base class.
  if (E->timerId() != FTimer.timerId()) return QObject::timerEvent(E);
  // Stopped at once: one pass per Queue, and a Queue during the pass starts it again.
  FTimer.stop();
  std::vector<TWinControl*> batch;
  // Swapped out, so controls noted while showing wait for the next pass.
  batch.swap(PendingChanges());
  ShowChanges(batch);
}

}  // namespace

// --- TCustomControl ---

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) { EnableSurface(); }
// The surface canvas is made by EnableSurface in the constructor, so it exists for the control's
// life.
TCustomControl::~TCustomControl() = default;
TCanvas* TCustomControl::Canvas() const { return SurfaceCanvas(); }

// --- TGraphicControl ---

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {
  // Drawing on a graphic control is noted on its parent's window, unless the parent is painting
  // and will show it anyway.
  SurfaceAccess::OnPixelsChanged(*FCanvas) = [this](TCanvas*, const TRect& area) {
    TWinControl* parent = Parent();
    if (parent == nullptr || parent->FWindow->InPaint) return;
    forms_internal::NoteChanged(parent, area);
  };
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::BindCanvas() const {
  TWinControl* parent = Parent();
  TBitmap* image = parent != nullptr ? parent->FWindow->Image.get() : nullptr;
  // Rebinding keeps the canvas state; it is only needed when the pixels or the bounds moved.
  Binding now{image, image != nullptr ? parent->FWindow->Stamp : 0, BoundsRect()};
  // Image, stamp and bounds are compared: a resize or a recreated widget changes the stamp even
  // when the image pointer stays.
  if (now == FBinding) return;
  FBinding = now;
  // Without a parent image, or at zero size, the canvas is detached and draws nowhere.
  if (image == nullptr || Width() == 0 || Height() == 0) {
    SurfaceAccess::Attach(*FCanvas, TSurface{});
  } else {
    // Bound at the control's offset in the parent image, clipped to its own size.
    SurfaceAccess::Attach(*FCanvas, SurfaceAccess::Surface(*image), TPoint{Left(), Top()},
                          Rect(0, 0, Width(), Height()));
  }
}

TCanvas* TGraphicControl::Canvas() const {
  // Rebound on each use, as the parent's image or this control's bounds may have moved since.
  BindCanvas();
  return FCanvas.get();
}

void TGraphicControl::Invalidate() {
  // Hidden or parentless controls invalidate nothing.
  if (Parent() != nullptr && Visible()) Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::Update() {
  // Paints the parent's waiting area, which covers this control.
  if (Parent() != nullptr) Parent()->Update();
}

void TGraphicControl::BoundsChanged(const TRect& OldBounds) {
  if (Parent() != nullptr && Visible()) {
    // Both places repaint: the old uncovers the parent, the new shows the control.
    Parent()->InvalidateRect(OldBounds);
    Parent()->InvalidateRect(BoundsRect());
    if (Align() != alNone) Parent()->AlignControls();
  }
}

void TGraphicControl::VisibleChanged() {
  // Unconditional, so hiding repaints the parent where the control was, and showing draws it.
  if (Parent() != nullptr) Parent()->InvalidateRect(BoundsRect());
}
