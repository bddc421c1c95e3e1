#include "platform/base/fileimage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/paths.h"

namespace {

// The mappings the bus-error handler looks after. A slot is taken, filled, and then published by
// its Begin; it is withdrawn by clearing Begin before the mapping goes, so the handler only ever
// sees whole slots.
struct Slot {
  std::atomic<bool> Taken{false};
  std::atomic<char*> Begin{nullptr};
  size_t Length = 0;  // whole pages
  int Fd = -1;        // the file, to learn how much of it is left
  std::atomic<size_t> Valid{0};
};
static_assert(std::atomic<char*>::is_always_lock_free && std::atomic<size_t>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free,
              "the handler needs atomics without locks");
constexpr int kSlots = 256;
Slot Slots[kSlots];
size_t PageSize = 4096;
// Handlers that have looked at the slots and not yet put their zero pages in: a mapping is not
// unmapped while there are any, or zero pages meant for it could land on whatever took its
// addresses next.
std::atomic<int> Busy{0};

// What ran before our handler when it was last put in place. Putting it in place again writes
// the action that is not in use and then publishes it, so a handler running meanwhile reads a
// whole one.
struct sigaction PreviousActions[2];
std::atomic<const struct sigaction*> Previous{&PreviousActions[0]};
std::mutex GuardLock;
// Set while this thread runs the handler before ours: a handler put in place after ours that
// passes bus errors on to ours, which then passes them on to it, would go round for ever.
thread_local bool PassingOn = false;

size_t PageBytes(size_t size) { return (size + PageSize - 1) & ~(PageSize - 1); }

// What would have happened without our handler: the one before it runs, or the default ends the
// process (a fault comes again when the handler returns; a signal sent is sent again).
void PassOn(int Signal, siginfo_t* Info, void* Context) {
  const struct sigaction& previous = *Previous.load(std::memory_order_acquire);
  const bool sent = Info->si_code <= 0;
  const bool handler = (previous.sa_flags & SA_SIGINFO)
                           ? previous.sa_sigaction != nullptr
                           : previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN;
  if (handler && !PassingOn) {
    // Ours keeps the flags the handler before it had, all but this one.
    if (previous.sa_flags & SA_RESETHAND) ::signal(Signal, SIG_DFL);
    PassingOn = true;
    if (previous.sa_flags & SA_SIGINFO)
      previous.sa_sigaction(Signal, Info, Context);
    else
      previous.sa_handler(Signal);
    PassingOn = false;
    return;
  }
  if (!handler && previous.sa_handler == SIG_IGN && sent) return;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(Signal, &fallback, nullptr);
  if (sent) ::raise(Signal);
}

// A page of a mapped file was touched that the file no longer has (it was cut, or could not be
// read): zero pages take the place of everything from the first page past the file's present
// end, and the part that is still the file's is noted.
void OnBusError(int Signal, siginfo_t* Info, void* Context) {
  const int saved_errno = errno;
  // Only a fault (not a signal sent by someone) has an address.
  const uintptr_t at = Info->si_code > 0 ? uintptr_t(Info->si_addr) : 0;
  Busy.fetch_add(1);
  for (Slot& slot : Slots) {
    char* const begin = slot.Begin.load();
    if (!begin || at < uintptr_t(begin) || at - uintptr_t(begin) >= slot.Length) continue;
    size_t from = (at - uintptr_t(begin)) & ~(PageSize - 1), valid = from;
    struct stat info {};
    if (::fstat(slot.Fd, &info) == 0 && uint64_t(info.st_size) < valid) {
      valid = size_t(info.st_size);
      from = PageBytes(valid);
    }
    if (::mmap(begin + from, slot.Length - from, PROT_READ | PROT_WRITE,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
      break;
    size_t known = slot.Valid.load();
    while (valid < known && !slot.Valid.compare_exchange_weak(known, valid)) {
    }
    Busy.fetch_sub(1);
    errno = saved_errno;
    return;
  }
  Busy.fetch_sub(1);
  PassOn(Signal, Info, Context);
  errno = saved_errno;
}

bool IsOurs(const struct sigaction& Action) {
  return (Action.sa_flags & SA_SIGINFO) && Action.sa_sigaction == OnBusError;
}

// True when our handler is in place, put there again if another took SIGBUS over since (the
// host program reset it, or installed a handler of its own, which ours then passes on to): a
// mapping without it could kill the process. Ours runs with the flags and the mask of the one
// before it.
bool Guarded() {
  static const bool kPageSizeKnown = [] {
    PageSize = size_t(::sysconf(_SC_PAGESIZE));
    return true;
  }();
  (void)kPageSizeKnown;
  const std::lock_guard<std::mutex> lock(GuardLock);
  for (int tries = 0; tries < 8; ++tries) {
    struct sigaction now {};
    if (::sigaction(SIGBUS, nullptr, &now) != 0) return false;
    if (IsOurs(now)) return true;
    struct sigaction* const spare =
        Previous.load() == &PreviousActions[0] ? &PreviousActions[1] : &PreviousActions[0];
    *spare = now;
    Previous.store(spare, std::memory_order_release);
    struct sigaction act {};
    act.sa_sigaction = OnBusError;
    act.sa_flags = (now.sa_flags & ~SA_RESETHAND) | SA_SIGINFO;
    act.sa_mask = now.sa_mask;
    struct sigaction replaced {};
    if (::sigaction(SIGBUS, &act, &replaced) != 0) return false;
    if (replaced.sa_handler == now.sa_handler && replaced.sa_flags == now.sa_flags) return true;
    // Another thread changed it between the look and ours: its change goes back, and the next
    // round passes on to it.
    ::sigaction(SIGBUS, &replaced, nullptr);
  }
  return false;
}

int TakeSlot() {
  for (int i = 0; i < kSlots; ++i) {
    bool taken = false;
    if (Slots[i].Taken.compare_exchange_strong(taken, true)) return i;
  }
  return -1;
}

}  // namespace

TFileImage::TFileImage(int Fd, uint64_t Size, const std::string& FileName) {
  if (Size > kCopiedSize && Size <= uint64_t(SIZE_MAX / 2) && Guarded()) {
    const int index = TakeSlot();
    if (index >= 0) {
      Slot& slot = Slots[index];
      const size_t size = size_t(Size), length = PageBytes(size);
      const int fd = ::fcntl(Fd, F_DUPFD_CLOEXEC, 0);
      // Pages come in as the lines are shown, many at a time; edits copy only the pages they
      // write.
      void* data = fd >= 0 ? ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0)
                           : MAP_FAILED;
      if (data != MAP_FAILED) {
        slot.Length = length;
        slot.Fd = fd;
        slot.Valid.store(size);
        slot.Begin.store(static_cast<char*>(data), std::memory_order_release);
        FData = static_cast<char*>(data);
        FSize = size;
        FSlot = index;
        FValid = &slot.Valid;
        return;
      }
      if (fd >= 0) ::close(fd);
      slot.Taken.store(false);
    }
  }
  // A copy of the bytes, up to the size told (or, for a file that tells none, up to its end).
  const size_t most = Size > 0 ? size_t(Size) : kUntoldSizeMost;
  FCopy.Resize(Size > 0 ? most : size_t(16) << 10);
  size_t used = 0;
  while (used < most) {
    if (used == FCopy.Size()) FCopy.Resize(std::min(2 * used, most));
    const ssize_t n = ::pread(Fd, FCopy.Data() + used, FCopy.Size() - used, off_t(used));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EInOutError("Cannot read file " + PathToText(FileName), errno);
    if (n == 0) break;
    used += size_t(n);
  }
  if (used < FCopy.Size()) FCopy.Resize(used);
  FData = FCopy.Data();
  FSize = used;
}

TFileImage::~TFileImage() { Release(); }

void TFileImage::GiveBack(size_t From, size_t Length) const {
  if (FSlot < 0 || From >= FSize) return;
  const size_t begin = PageBytes(From),
               end = std::min(From + std::min(Length, FSize - From), FSize);
  const size_t whole_end = end == FSize ? PageBytes(end) : end & ~(PageSize - 1);
  if (begin < whole_end) ::madvise(FData + begin, whole_end - begin, MADV_DONTNEED);
}

TFileImage::TFileImage(TFileImage&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)),
      FSize(std::exchange(Other.FSize, 0)),
      FSlot(std::exchange(Other.FSlot, -1)),
      FValid(std::exchange(Other.FValid, nullptr)),
      FCopy(std::move(Other.FCopy)) {}

TFileImage& TFileImage::operator=(TFileImage&& Other) noexcept {
  if (this != &Other) {
    Release();
    FData = std::exchange(Other.FData, nullptr);
    FSize = std::exchange(Other.FSize, 0);
    FSlot = std::exchange(Other.FSlot, -1);
    FValid = std::exchange(Other.FValid, nullptr);
    FCopy = std::move(Other.FCopy);
  }
  return *this;
}

void TFileImage::Release() {
  if (FSlot >= 0) {
    Slot& slot = Slots[FSlot];
    slot.Begin.store(nullptr);
    // A handler in another thread that found the slot before it was withdrawn finishes first.
    while (Busy.load() != 0) std::this_thread::yield();
    ::munmap(FData, slot.Length);
    ::close(slot.Fd);
    slot.Fd = -1;
    slot.Taken.store(false, std::memory_order_release);
  }
  FSlot = -1;
  FValid = nullptr;
  FData = nullptr;
  FSize = 0;
  FCopy = TLargeBlock();
}
