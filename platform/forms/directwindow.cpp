#include "platform/forms/directwindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

// Qt's headers go before X's, whose macros they cannot stand.
// clang-format off
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
// clang-format on

namespace forms_internal {

namespace {

// Areas up to this size go in the request itself; larger ones through the shared segment, which
// the server may still be reading from the last put.
constexpr size_t kInlineBytes = 64 * 1024;

xcb_connection_t* Connection() {
  auto* app = qGuiApp;
  if (app == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

// Whether the window's pixels are 32 bits of xRGB in the client's byte order, as the images are.
bool SamePixels(xcb_connection_t* C, xcb_window_t Window, uint8_t* Depth) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, Window), nullptr);
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(C, xcb_get_geometry(C, Window), nullptr);
  bool same = false;
  const xcb_setup_t* setup = xcb_get_setup(C);
  const bool client_lsb_first = std::endian::native == std::endian::little;
  if (attributes != nullptr && geometry != nullptr &&
      (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == client_lsb_first) {
    *Depth = geometry->depth;
    bool bits32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
      if (f.data->depth == geometry->depth) bits32 = f.data->bits_per_pixel == 32;
    }
    for (auto s = xcb_setup_roots_iterator(setup); s.rem > 0 && bits32; xcb_screen_next(&s)) {
      for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d)) {
        if (d.data->depth != geometry->depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
          if (v.data->visual_id != attributes->visual) continue;
          same = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                 v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
        }
      }
    }
  }
  std::free(attributes);
  std::free(geometry);
  return same;
}

// A segment of memory the server reads the large puts from.
struct Segment {
  xcb_connection_t* connection = nullptr;
  xcb_shm_seg_t id = 0;
  uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t used = 0;
  bool read_pending = false;  // a put from it may not have been read by the server yet

  // A segment of at least Size bytes, attached to the server; false when the server would not.
  bool Reserve(size_t Size) {
    if (Size <= size) return true;
    Release();
    const int shm = shmget(IPC_PRIVATE, Size, IPC_CREAT | 0600);
    if (shm < 0) return false;
    void* at = shmat(shm, nullptr, 0);
    bool attached = false;
    if (at != reinterpret_cast<void*>(-1)) {
      id = xcb_generate_id(connection);
      xcb_generic_error_t* error =
          xcb_request_check(connection, xcb_shm_attach_checked(connection, id, shm, 1));
      attached = error == nullptr;
      std::free(error);
    }
    // Gone with its last user: nothing is left behind when the program ends however it ends.
    shmctl(shm, IPC_RMID, nullptr);
    if (!attached) {
      if (at != reinterpret_cast<void*>(-1)) shmdt(at);
      return false;
    }
    bytes = static_cast<uint8_t*>(at);
    size = Size;
    used = 0;
    read_pending = false;
    return true;
  }

  void Release() {
    if (bytes == nullptr) return;
    xcb_shm_detach(connection, id);
    shmdt(bytes);
    bytes = nullptr;
    size = used = 0;
    read_pending = false;
  }

  // Room for Size more bytes, once the server has read what an earlier put left there.
  uint8_t* Take(size_t Size) {
    if (used + Size > size) {
      if (read_pending) {
        // The server handles requests in order: its answer to this one means it read the puts.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        read_pending = false;
      }
      used = 0;
    }
    uint8_t* at = bytes + used;
    used += Size;
    return at;
  }
};

}  // namespace

struct DirectWindow::State {
  QWidget* widget = nullptr;
  xcb_connection_t* connection = nullptr;
  xcb_gcontext_t gc = 0;
  uint8_t depth = 24;
  uint32_t max_request_bytes = 0;
  Segment segment;
  std::vector<uint32_t> rows;  // one band of an inline put
  bool moved = false;          // the server moved pixels since an exposure last repainted all

  xcb_window_t Window() const { return static_cast<xcb_window_t>(widget->internalWinId()); }
  void PutInline(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R);
  void PutShared(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R);
};

namespace {

// Whole windows are painted again where an exposure says the server lost pixels of them after a
// move: a part of one could have been moved elsewhere by a move the server took before the program
// was told. Without a move since, Qt's own paint of the exposed area does.
class ExposureFilter : public QAbstractNativeEventFilter {
 public:
  std::vector<DirectWindow::State*> windows;

  bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
    if (Type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    xcb_window_t window = 0;
    switch (event->response_type & ~0x80) {
      case XCB_EXPOSE:
        window = reinterpret_cast<const xcb_expose_event_t*>(event)->window;
        break;
      case XCB_GRAPHICS_EXPOSURE:
        window = reinterpret_cast<const xcb_graphics_exposure_event_t*>(event)->drawable;
        break;
      default:
        return false;
    }
    for (DirectWindow::State* s : windows) {
      if (s->Window() != window || !s->moved) continue;
      s->moved = false;
      s->widget->update();
    }
    return false;
  }
};

ExposureFilter& Exposures() {
  static ExposureFilter* filter = [] {
    auto* f = new ExposureFilter;
    QCoreApplication::instance()->installNativeEventFilter(f);
    return f;
  }();
  return *filter;
}

}  // namespace

std::unique_ptr<DirectWindow> DirectWindow::Make(QWidget* Widget) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || Widget->internalWinId() == 0) return nullptr;
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
  if (shm == nullptr || !shm->present) return nullptr;
  auto s = std::make_unique<State>();
  s->widget = Widget;
  s->connection = c;
  if (!SamePixels(c, s->Window(), &s->depth)) return nullptr;
  s->segment.connection = c;
  const size_t whole = size_t(std::max(Widget->width(), 1)) * std::max(Widget->height(), 1) * 4;
  if (!s->segment.Reserve(whole)) return nullptr;
  s->gc = xcb_generate_id(c);
  xcb_create_gc(c, s->gc, s->Window(), 0, nullptr);  // graphics exposures on: moves report losses
  s->max_request_bytes = xcb_get_maximum_request_length(c) * 4;
  Exposures().windows.push_back(s.get());
  return std::unique_ptr<DirectWindow>(new DirectWindow(std::move(s)));
}

DirectWindow::DirectWindow(std::unique_ptr<State> S) : FState(std::move(S)) {}

DirectWindow::~DirectWindow() {
  std::erase(Exposures().windows, FState.get());
  FState->segment.Release();
  xcb_free_gc(FState->connection, FState->gc);
  xcb_flush(FState->connection);
}

void DirectWindow::State::PutInline(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R) {
  const size_t row_bytes = size_t(R.width()) * 4;
  // Whole rows per request, as many as its length allows (its header takes 24 bytes).
  const int band = std::max<int>(1, int((max_request_bytes - 64) / row_bytes));
  for (int top = 0; top < R.height(); top += band) {
    const int rows_now = std::min(band, R.height() - top);
    this->rows.resize(size_t(R.width()) * rows_now);
    for (int y = 0; y < rows_now; ++y)
      std::memcpy(this->rows.data() + size_t(y) * R.width(), Bits + (top + y) * Stride, row_bytes);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Window(), gc, R.width(), rows_now,
                  R.left(), R.top() + top, 0, depth, uint32_t(row_bytes * rows_now),
                  reinterpret_cast<const uint8_t*>(this->rows.data()));
  }
}

void DirectWindow::State::PutShared(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R) {
  const size_t row_bytes = size_t(R.width()) * 4;
  const size_t bytes = row_bytes * R.height();
  if (!segment.Reserve(bytes)) {
    PutInline(Bits, Stride, R);
    return;
  }
  uint8_t* at = segment.Take(bytes);
  for (int y = 0; y < R.height(); ++y)
    std::memcpy(at + y * row_bytes, Bits + y * Stride, row_bytes);
  xcb_shm_put_image(connection, Window(), gc, R.width(), R.height(), 0, 0, R.width(), R.height(),
                    R.left(), R.top(), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment.id,
                    uint32_t(at - segment.bytes));
  segment.read_pending = true;
}

void DirectWindow::Put(const uint32_t* Bits, int Width, int Height, ptrdiff_t Stride, QPoint Origin,
                       const QRegion& Area) {
  State& s = *FState;
  if (s.Window() == 0 || Bits == nullptr) return;
  const QRect pixels(Origin, QSize(Width, Height));
  for (const QRect& want : Area) {
    const QRect r = want & pixels;
    if (r.isEmpty()) continue;
    const uint32_t* first =
        Bits + ptrdiff_t(r.top() - Origin.y()) * Stride + (r.left() - Origin.x());
    if (size_t(r.width()) * r.height() * 4 <= kInlineBytes)
      s.PutInline(first, Stride, r);
    else
      s.PutShared(first, Stride, r);
  }
  xcb_flush(s.connection);
}

void DirectWindow::Move(const QRect& Area, int Dx, int Dy) {
  State& s = *FState;
  if (s.Window() == 0 || Area.isEmpty()) return;
  s.moved = true;
  xcb_copy_area(s.connection, s.Window(), s.Window(), s.gc, Area.left(), Area.top(),
                Area.left() + Dx, Area.top() + Dy, Area.width(), Area.height());
  xcb_flush(s.connection);
}

}  // namespace forms_internal
