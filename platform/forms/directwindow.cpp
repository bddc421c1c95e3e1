#include "platform/forms/directwindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

// Qt's headers go before X's, whose macros they cannot stand.
// clang-format off
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
// clang-format on

namespace forms_internal {

namespace {

// Areas up to this size go in the request itself; larger ones through the shared segment, which
// the server may still be reading from the last put. Without one, they go in requests of about
// this size: the server takes a request only once it has all of it, and one of megabytes (a
// whole window) took Xvfb up to 100 ms, where a row of smaller ones flows.
constexpr size_t kInlineBytes = 64 * 1024;

xcb_connection_t* Connection() {
  auto* app = qGuiApp;
  if (app == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

// How the window's pixels lie on the server, and how the images' 32-bit xRGB becomes them.
struct PixelFormat {
  uint8_t Depth = 24;
  int Bytes = 4;         // per pixel: 2 or 4
  int ScanlinePad = 32;  // bits each row is padded to
  bool Same = true;      // 8 bits of xRGB in 32: rows go as they are
  // The server's pixel value of each value of red, green and blue.
  std::array<std::array<uint32_t, 256>, 3> Channels{};

  size_t RowBytes(int Width) const {
    const size_t bits = size_t(Width) * Bytes * 8;
    return (bits + ScanlinePad - 1) / ScanlinePad * ScanlinePad / 8;
  }

  // Width pixels of From as the server's pixels at To.
  void Convert(const uint32_t* From, int Width, uint8_t* To) const {
    if (Same) {
      std::memcpy(To, From, size_t(Width) * 4);
      return;
    }
    const auto value = [this](uint32_t p) {
      return Channels[0][(p >> 16) & 0xFF] | Channels[1][(p >> 8) & 0xFF] | Channels[2][p & 0xFF];
    };
    if (Bytes == 2) {
      for (int x = 0; x < Width; ++x) {
        const auto v = uint16_t(value(From[x]));
        std::memcpy(To + 2 * x, &v, 2);
      }
    } else {
      for (int x = 0; x < Width; ++x) {
        const uint32_t v = value(From[x]);
        std::memcpy(To + 4 * x, &v, 4);
      }
    }
  }

  // Count rows of Width pixels, Stride apart from From on, as the server's rows, RowBytes apart
  // from To on. A put of a step's strip is hundreds of short rows: nothing but the copy per row.
  void ConvertRows(const uint32_t* From, ptrdiff_t Stride, int Width, int Count, uint8_t* To,
                   size_t RowBytes) const {
    if (!Same) {
      for (int y = 0; y < Count; ++y, From += Stride, To += RowBytes) Convert(From, Width, To);
      return;
    }
    const size_t bytes = size_t(Width) * 4;
    // A row of N to 2 N bytes as two copies of N that may overlap, which the compiler makes a
    // few moves: a call per row cost as much as the copy.
    const auto copy = [&]<size_t N>() {
      for (int y = 0; y < Count; ++y, From += Stride, To += RowBytes) {
        const auto* from = reinterpret_cast<const uint8_t*>(From);
        std::memcpy(To, from, N);
        std::memcpy(To + bytes - N, from + bytes - N, N);
      }
    };
    if (bytes <= 8)
      copy.template operator()<4>();
    else if (bytes <= 16)
      copy.template operator()<8>();
    else if (bytes <= 32)
      copy.template operator()<16>();
    else if (bytes <= 64)
      copy.template operator()<32>();
    else
      for (int y = 0; y < Count; ++y, From += Stride, To += RowBytes) std::memcpy(To, From, bytes);
  }

  // The table of one channel: its 8 bits cut to the mask's width, or widened by repeating their
  // top bits, as Qt converts pixels for the other windows.
  bool SetChannel(int Index, uint32_t Mask) {
    if (Mask == 0) return false;
    const int shift = std::countr_zero(Mask);
    const int bits = std::popcount(Mask);
    if (bits > 16 || (Mask >> shift) != (1u << bits) - 1) return false;
    for (uint32_t v = 0; v < 256; ++v) {
      const uint32_t wide = bits <= 8 ? v >> (8 - bits) : (v << (bits - 8)) | (v >> (16 - bits));
      Channels[size_t(Index)][v] = wide << shift;
    }
    return true;
  }
};

// The window's pixel format, where the images can become it: a true-colour visual of 16 or 32
// bits per pixel in the client's byte order.
bool WindowPixels(xcb_connection_t* C, xcb_window_t Window, PixelFormat* Format) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, Window), nullptr);
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(C, xcb_get_geometry(C, Window), nullptr);
  bool known = false;
  const xcb_setup_t* setup = xcb_get_setup(C);
  const bool client_lsb_first = std::endian::native == std::endian::little;
  if (attributes != nullptr && geometry != nullptr &&
      (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == client_lsb_first) {
    Format->Depth = geometry->depth;
    int bits_per_pixel = 0;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
      if (f.data->depth != geometry->depth) continue;
      bits_per_pixel = f.data->bits_per_pixel;
      Format->ScanlinePad = f.data->scanline_pad;
    }
    Format->Bytes = bits_per_pixel / 8;
    const bool sized = (bits_per_pixel == 16 || bits_per_pixel == 32) && Format->ScanlinePad >= 8;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem > 0 && sized; xcb_screen_next(&s)) {
      for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d)) {
        if (d.data->depth != geometry->depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
          if (v.data->visual_id != attributes->visual) continue;
          const xcb_visualtype_t& visual = *v.data;
          known = visual._class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                  Format->SetChannel(0, visual.red_mask) &&
                  Format->SetChannel(1, visual.green_mask) &&
                  Format->SetChannel(2, visual.blue_mask);
          Format->Same = Format->Bytes == 4 && visual.red_mask == 0xFF0000 &&
                         visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
        }
      }
    }
  }
  std::free(attributes);
  std::free(geometry);
  return known;
}

// Memory can be shared with the server only where both run on this machine; a file descriptor
// passes only over a local socket.
bool LocalConnection(xcb_connection_t* C) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return getsockname(xcb_get_file_descriptor(C), reinterpret_cast<sockaddr*>(&address), &length) ==
             0 &&
         address.ss_family == AF_UNIX;
}

// Has the server tell the program whenever the window's visibility changes (Qt does not ask for
// it on a control's window); Qt's own selection of events stays as it is.
void WatchVisibility(xcb_connection_t* C, xcb_window_t Window) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, Window), nullptr);
  if (attributes != nullptr &&
      (attributes->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE) == 0) {
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(C, Window, XCB_CW_EVENT_MASK, &mask);
  }
  std::free(attributes);
}

// Whether the server shows all of the window: it lies within each of its ancestors, and no mapped
// window stacked above it or above one of its ancestors overlaps it (a shaped one counts as its
// box). Asked once; the server tells of every change after that.
bool WhollyShown(xcb_connection_t* C, xcb_window_t Window) {
  xcb_get_geometry_reply_t* own = xcb_get_geometry_reply(C, xcb_get_geometry(C, Window), nullptr);
  if (own == nullptr) return false;
  // The window with its border, in its parent's coordinates as the loop climbs.
  QRect box(own->x, own->y, own->width + 2 * own->border_width,
            own->height + 2 * own->border_width);
  std::free(own);
  bool shown = true;
  for (xcb_window_t w = Window; shown;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(C, xcb_query_tree(C, w), nullptr);
    if (tree == nullptr) return false;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == XCB_NONE) break;  // w is the root
    xcb_query_tree_reply_t* family = xcb_query_tree_reply(C, xcb_query_tree(C, parent), nullptr);
    xcb_get_geometry_reply_t* outer =
        xcb_get_geometry_reply(C, xcb_get_geometry(C, parent), nullptr);
    shown = family != nullptr && outer != nullptr &&
            QRect(0, 0, outer->width, outer->height).contains(box);
    if (shown) {
      // Children come bottom first: those after w lie above it.
      const xcb_window_t* children = xcb_query_tree_children(family);
      const int count = xcb_query_tree_children_length(family);
      int i = 0;
      while (i < count && children[i] != w) ++i;
      for (++i; i < count && shown; ++i) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, children[i]), nullptr);
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(C, xcb_get_geometry(C, children[i]), nullptr);
        if (a != nullptr && g != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE &&
            a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
          shown = !box.intersects(
              QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width));
        std::free(a);
        std::free(g);
      }
      box.translate(outer->x + outer->border_width, outer->y + outer->border_width);
    }
    std::free(family);
    std::free(outer);
    w = parent;
  }
  return shown;
}

// A segment of memory the server reads the large puts from.
struct Segment {
  xcb_connection_t* Connection = nullptr;
  // The server takes the segment as a memory file's descriptor (MIT-SHM 1.2), which ends with
  // the program and the server's connection however the program ends; else a System V segment.
  bool PassFd = false;
  xcb_shm_seg_t Id = 0;
  uint8_t* Pixels = nullptr;
  size_t Size = 0;
  size_t Used = 0;
  // Asked right after the last put from it: the server answers once it has read every put
  // before, and the answer is in by the time the segment is needed again, unless the server is
  // still at it. Waiting for an answer asked only then took a round trip on every reuse.
  bool ReadPending = false;
  xcb_get_input_focus_cookie_t ReadMark{};

  // A segment of at least Bytes bytes, attached to the server; false when the server would not.
  bool Reserve(size_t Bytes) {
    if (Bytes <= Size) return true;
    Release();
    void* at = PassFd ? MakeFileSegment(Bytes) : MakeSystemSegment(Bytes);
    if (at == nullptr) return false;
    Pixels = static_cast<uint8_t*>(at);
    Size = Bytes;
    Used = 0;
    ReadPending = false;
    return true;
  }

  void Release() {
    if (Pixels == nullptr) return;
    if (ReadPending) xcb_discard_reply(Connection, ReadMark.sequence);
    xcb_shm_detach(Connection, Id);
    if (PassFd)
      munmap(Pixels, Size);
    else
      shmdt(Pixels);
    Pixels = nullptr;
    Size = Used = 0;
    ReadPending = false;
  }

  // After a put from the segment; the server handles requests in order.
  void MarkRead() {
    if (ReadPending) xcb_discard_reply(Connection, ReadMark.sequence);
    ReadMark = xcb_get_input_focus(Connection);
    ReadPending = true;
  }

  // Room for Bytes more bytes, once the server has read what an earlier put left there.
  uint8_t* Take(size_t Bytes) {
    if (Used + Bytes > Size) {
      if (ReadPending) {
        std::free(xcb_get_input_focus_reply(Connection, ReadMark, nullptr));
        ReadPending = false;
      }
      Used = 0;
    }
    uint8_t* at = Pixels + Used;
    Used += Bytes;
    return at;
  }

 private:
  bool Attached(xcb_void_cookie_t Cookie) {
    xcb_generic_error_t* error = xcb_request_check(Connection, Cookie);
    std::free(error);
    return error == nullptr;
  }

  void* MakeFileSegment(size_t Bytes) {
    const int fd = memfd_create("orvane-pixels", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* at = ftruncate(fd, off_t(Bytes)) == 0
                   ? mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                   : MAP_FAILED;
    if (at == MAP_FAILED) {
      close(fd);
      return nullptr;
    }
    Id = xcb_generate_id(Connection);
    // The request takes the descriptor and closes it once sent.
    if (!Attached(xcb_shm_attach_fd_checked(Connection, Id, fd, 1))) {
      munmap(at, Bytes);
      return nullptr;
    }
    return at;
  }

  void* MakeSystemSegment(size_t Bytes) {
    const int shm = shmget(IPC_PRIVATE, Bytes, IPC_CREAT | 0600);
    if (shm < 0) return nullptr;
    void* at = shmat(shm, nullptr, 0);
    // Marked for removal before the server is asked for it, so that a program killed while it
    // waits for the answer leaves nothing behind: the server may still attach it while it is
    // attached here.
    shmctl(shm, IPC_RMID, nullptr);
    if (at == reinterpret_cast<void*>(-1)) return nullptr;
    Id = xcb_generate_id(Connection);
    if (!Attached(xcb_shm_attach_checked(Connection, Id, shm, 1))) {
      shmdt(at);
      return nullptr;
    }
    return at;
  }
};

}  // namespace

struct DirectWindow::State {
  QWidget* Widget = nullptr;
  xcb_connection_t* Connection = nullptr;
  xcb_gcontext_t Gc = 0;
  PixelFormat Format;
  uint32_t MaxRequestBytes = 0;
  bool Sharing = false;  // large puts go through Shared
  Segment Shared;
  std::vector<uint8_t> Rows;  // one band of an inline put
  bool Moved = false;         // the server moved pixels since an exposure last repainted all
  // The server shows all of the window: a move loses no pixels there, and is sent without asking
  // for word of lost ones (which costs an event per move, and Qt a wake-up of two threads).
  bool Unobscured = false;
  bool QuietMoves = false;  // moves sent so since the window was last known to be covered

  xcb_window_t Window() const { return static_cast<xcb_window_t>(Widget->internalWinId()); }
  void SetUnobscured(bool All);
  void PutInline(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R);
  void PutShared(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R);
};

namespace {

// Whole windows are painted again where an exposure says the server lost pixels of them after a
// move: a part of one could have been moved elsewhere by a move the server took before the program
// was told. Without a move since, Qt's own paint of the exposed area does.
class ExposureFilter : public QAbstractNativeEventFilter {
 public:
  std::vector<DirectWindow::State*> Windows;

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
      case XCB_VISIBILITY_NOTIFY: {
        const auto* v = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        for (DirectWindow::State* s : Windows) {
          if (s->Window() == v->window) s->SetUnobscured(v->state == XCB_VISIBILITY_UNOBSCURED);
        }
        return false;
      }
      default:
        return false;
    }
    for (DirectWindow::State* s : Windows) {
      if (s->Window() != window || !s->Moved) continue;
      s->Moved = false;
      s->Widget->update();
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

void DirectWindow::State::SetUnobscured(bool All) {
  if (All == Unobscured) return;
  Unobscured = All;
  const uint32_t ask = All ? 0 : 1;
  xcb_change_gc(Connection, Gc, XCB_GC_GRAPHICS_EXPOSURES, &ask);
  xcb_flush(Connection);
  // The server may have taken some of the quiet moves after the window was covered, and then
  // told nobody of the pixels they lost.
  if (!All && QuietMoves) Widget->update();
  QuietMoves = false;
}

std::unique_ptr<DirectWindow> DirectWindow::Make(QWidget* Widget) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || Widget->internalWinId() == 0) return nullptr;
  auto s = std::make_unique<State>();
  s->Widget = Widget;
  s->Connection = c;
  if (!WindowPixels(c, s->Window(), &s->Format)) return nullptr;
  s->Shared.Connection = c;
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
  if (shm != nullptr && shm->present && LocalConnection(c)) {
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    if (version != nullptr) {
      s->Shared.PassFd = version->major_version > 1 ||
                         (version->major_version == 1 && version->minor_version >= 2);
      const size_t whole =
          s->Format.RowBytes(std::max(Widget->width(), 1)) * size_t(std::max(Widget->height(), 1));
      s->Sharing = s->Shared.Reserve(whole);
    }
    std::free(version);
  }
  s->Gc = xcb_generate_id(c);
  xcb_create_gc(c, s->Gc, s->Window(), 0, nullptr);  // graphics exposures on: moves report losses
  // Watched before it is asked, so that no change falls between.
  WatchVisibility(c, s->Window());
  s->SetUnobscured(WhollyShown(c, s->Window()));
  s->MaxRequestBytes = xcb_get_maximum_request_length(c) * 4;
  Exposures().Windows.push_back(s.get());
  return std::unique_ptr<DirectWindow>(new DirectWindow(std::move(s)));
}

DirectWindow::DirectWindow(std::unique_ptr<State> S) : FState(std::move(S)) {}

DirectWindow::~DirectWindow() {
  std::erase(Exposures().Windows, FState.get());
  FState->Shared.Release();
  xcb_free_gc(FState->Connection, FState->Gc);
  xcb_flush(FState->Connection);
}

void DirectWindow::State::PutInline(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R) {
  const int width = R.width(), height = R.height();
  const size_t row_bytes = Format.RowBytes(width);
  // Whole rows per request, at least one, as far as its length allows (its header takes 24 bytes).
  const size_t most = std::min<size_t>(kInlineBytes, MaxRequestBytes - 64);
  const int band = std::max<int>(1, int(most / row_bytes));
  for (int top = 0; top < height; top += band) {
    const int rows_now = std::min(band, height - top);
    // Grown only: a step's strip and its edge column take turns, and each growth zero-filled
    // what the copy then overwrote.
    if (Rows.size() < row_bytes * rows_now) Rows.resize(row_bytes * rows_now);
    Format.ConvertRows(Bits + top * Stride, Stride, width, rows_now, Rows.data(), row_bytes);
    xcb_put_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Window(), Gc, width, rows_now, R.left(),
                  R.top() + top, 0, Format.Depth, uint32_t(row_bytes * rows_now), Rows.data());
  }
}

void DirectWindow::State::PutShared(const uint32_t* Bits, ptrdiff_t Stride, const QRect& R) {
  const size_t row_bytes = Format.RowBytes(R.width());
  const size_t bytes = row_bytes * R.height();
  if (!Shared.Reserve(bytes)) {
    Sharing = false;  // not asked again on every put
    PutInline(Bits, Stride, R);
    return;
  }
  uint8_t* at = Shared.Take(bytes);
  Format.ConvertRows(Bits, Stride, R.width(), R.height(), at, row_bytes);
  xcb_shm_put_image(Connection, Window(), Gc, R.width(), R.height(), 0, 0, R.width(), R.height(),
                    R.left(), R.top(), Format.Depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, Shared.Id,
                    uint32_t(at - Shared.Pixels));
  Shared.MarkRead();
}

void DirectWindow::Put(const uint32_t* Bits, int Width, int Height, ptrdiff_t Stride, QPoint Origin,
                       std::span<const QRect> Areas) {
  State& s = *FState;
  if (s.Window() == 0 || Bits == nullptr) return;
  const QRect pixels(Origin, QSize(Width, Height));
  for (const QRect& want : Areas) {
    const QRect r = want & pixels;
    if (r.isEmpty()) continue;
    const uint32_t* first =
        Bits + ptrdiff_t(r.top() - Origin.y()) * Stride + (r.left() - Origin.x());
    if (!s.Sharing || s.Format.RowBytes(r.width()) * r.height() <= kInlineBytes)
      s.PutInline(first, Stride, r);
    else
      s.PutShared(first, Stride, r);
  }
  xcb_flush(s.Connection);
}

void DirectWindow::Move(const QRect& Area, int Dx, int Dy) {
  State& s = *FState;
  if (s.Window() == 0 || Area.isEmpty()) return;
  s.Moved = true;
  if (s.Unobscured) s.QuietMoves = true;
  xcb_copy_area(s.Connection, s.Window(), s.Window(), s.Gc, Area.left(), Area.top(),
                Area.left() + Dx, Area.top() + Dy, Area.width(), Area.height());
  xcb_flush(s.Connection);
}

}  // namespace forms_internal
