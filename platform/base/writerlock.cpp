#include "platform/base/writerlock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/safefile.h"

namespace {

using TClock = std::chrono::steady_clock;

// Writers queue in the lock file, with locks on byte ranges of it that belong to the open file
// (open file description locks): threads of one process queue as well, and the locks go with the
// file when its writer ends, however it ends.
//
//   byte 0                    the turn, held by the one writing
//   bytes 1 .. 1 + 2^32       places in the queue: a writer takes the one after the last one held
//   the content, bytes 0..7   how many turns have been taken
//   the content, bytes 8..15  how many have ended
//
// A writer waits until no place before its own is held, then takes the turn and counts it. At the
// end it lets go of its place and the turn and then counts the end: writing the file wakes those
// waiting (one that ends without counting, by dying, wakes them by the next look they take). The
// count tells those waiting that the queue moves; when it has not changed for the patience, the
// one writing is stopped or hung, and they give up. When it has not changed for kHandOver and the
// turn has lain free for kLyingFree, the next in line does not come for it (it is stopped): from
// then on the writer takes the turn whenever it is free, out of order.
//
// Writers open the lock file for writing. One that may only read it (another account's, which it
// replaces) takes read locks: they keep writers out, but two readers could share the turn, so a
// reader never leaves the order, and it shares no place.
//
// A lock on the lock file needs no more than the file open, so whoever may open the lock file can
// hold up every writer. Hence only those who may write the file may open it. A writer puts a lock
// file it owns right (root: any), which also tightens those of older versions (0666 less the
// umask); one of another account that it cannot open for writing or that grants more, and any of
// another account where the writer owns the file, it replaces: it takes the turn in the old file,
// removes the file and starts again. So every writer checks, once it has the turn, that the name
// still names the file it queued in. Anything but a regular file at the lock name (a FIFO would
// hold the open for ever) fails the turn; so does a lock file the writer cannot even read. A lock
// file with more than one name is replaced, never changed (nor counted in).
constexpr off_t kTurn = 0;
constexpr off_t kPlaces = 1;
constexpr off_t kPlaceCount = off_t{1} << 32;
// How long a writer waiting sleeps at most between two looks at the queue.
constexpr std::chrono::milliseconds kPoll{50};
constexpr std::chrono::milliseconds kHandOver{1000};
// The next in line takes a turn let go within a few polls; one that lies free this long is not
// being taken.
constexpr std::chrono::milliseconds kLyingFree{100};

bool SetLock(int Fd, short Type, off_t Start, off_t Length) {
  struct flock lock {};
  lock.l_type = Type;
  lock.l_whence = SEEK_SET;
  lock.l_start = Start;
  lock.l_len = Length;
  int result;
  do {
    result = fcntl(Fd, F_OFD_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// Whether another holds a lock of any kind on a byte of the range (not empty).
bool HeldByAnother(int Fd, off_t Start, off_t Length) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = Start;
  lock.l_len = Length;
  return fcntl(Fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

constexpr off_t kTaken = 0, kEnded = 8;

uint64_t Count(int Fd, off_t At) {
  uint64_t count = 0;
  if (pread(Fd, &count, sizeof count, At) != sizeof count) count = 0;
  return count;
}

void CountOneMore(int Fd, off_t At) {
  const uint64_t count = Count(Fd, At) + 1;
  (void)!pwrite(Fd, &count, sizeof count, At);
}

// Sleeps until the lock file is written (a turn taken or ended) or kPoll has passed.
class TChanges {
 public:
  explicit TChanges(int LockFd) : FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The file open, whatever its name names by now.
    const std::string open_file = "/proc/self/fd/" + std::to_string(LockFd);
    if (FFd >= 0 && inotify_add_watch(FFd, open_file.c_str(), IN_MODIFY) < 0) {
      close(FFd);
      FFd = -1;
    }
  }
  ~TChanges() {
    if (FFd >= 0) close(FFd);
  }
  TChanges(const TChanges&) = delete;
  TChanges& operator=(const TChanges&) = delete;

  void Wait() {
    // Without a watch (none left to this account) a look every kPoll does as well, only slower.
    pollfd changed{FFd, POLLIN, 0};
    if (poll(&changed, FFd >= 0 ? 1 : 0, static_cast<int>(kPoll.count())) > 0) {
      char events[4096];
      while (read(FFd, events, sizeof events) > 0) {
      }
    }
  }

 private:
  int FFd;
};

// A place in the queue after the last one held, taken with a lock of the kind given; -1 when none
// can be had.
off_t TakePlace(int Fd, short Lock) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // The first place after which none is held (others may come and go while it is looked for:
    // the look after the place is taken tells).
    off_t low = 0, high = kPlaceCount;
    while (low < high) {
      const off_t mid = low + (high - low) / 2;
      if (HeldByAnother(Fd, kPlaces + mid, kPlaceCount - mid)) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    if (low == kPlaceCount) return -1;
    if (!SetLock(Fd, Lock, kPlaces + low, 1)) continue;  // taken by another at the same moment
    // One that took a later place between the look and the lock came first; one that shares the
    // place (read locks may) would share the turn.
    if (!HeldByAnother(Fd, kPlaces + low, kPlaceCount - low)) return low;
    SetLock(Fd, F_UNLCK, kPlaces + low, 1);
  }
  return -1;
}

// Waits in the lock file's queue until the writer has the turn. Progress is when a turn was last
// seen taken; it goes on from one lock file to the next. Writable: the lock file is open for
// writing (else read locks are taken). Counted: the turn is counted in the file.
bool TakeTurn(int Fd, bool Writable, bool Counted, std::chrono::milliseconds Patience,
              TClock::time_point& Progress) {
  const short lock = Writable ? F_WRLCK : F_RDLCK;
  const off_t place = TakePlace(Fd, lock);
  if (place < 0) return false;
  const auto hand_over = std::min(kHandOver, Patience / 2);
  TChanges changes(Fd);
  uint64_t turns = Count(Fd, kTaken);
  bool in_order = true;
  // When a look first found the turn free since it was last seen held: only two looks that
  // find it free tell how long it has lain so (the writer may have slept long between looks).
  std::optional<TClock::time_point> seen_free_since;
  for (;;) {
    const bool first = place == 0 || !HeldByAnother(Fd, kPlaces, place);
    if ((first || !in_order) && SetLock(Fd, lock, kTurn, 1)) {
      if (Counted) CountOneMore(Fd, kTaken);
      return true;
    }
    const auto now = TClock::now();
    if (const uint64_t seen = Count(Fd, kTaken); seen != turns) {
      turns = seen;
      Progress = now;
    } else if (now - Progress >= Patience) {
      return false;
    }
    if (in_order && Writable) {
      if (HeldByAnother(Fd, kTurn, 1)) {
        seen_free_since.reset();
      } else if (!seen_free_since) {
        seen_free_since = now;
      } else if (now - Progress >= hand_over && now - *seen_free_since >= kLyingFree) {
        in_order = false;
      }
    }
    changes.Wait();
  }
}

// What the lock file of a file should be.
struct TLockRule {
  uid_t Owner;
  gid_t Group;  // kAnyGroup: the file is yet to be made, with the group a new file gets here
  mode_t Mode;
};
constexpr gid_t kAnyGroup = static_cast<gid_t>(-1);

TLockRule RuleFor(const std::string& Target) {
  struct stat ini {};
  const bool exists = stat(Target.c_str(), &ini) == 0;
  const mode_t writable = exists ? ini.st_mode : NewFileMode();
  mode_t mode = 0;
  if (writable & S_IWUSR) mode |= S_IRUSR | S_IWUSR;
  if (writable & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
  if (writable & S_IWOTH) mode |= S_IROTH | S_IWOTH;
  return exists ? TLockRule{ini.st_uid, ini.st_gid, mode} : TLockRule{geteuid(), kAnyGroup, mode};
}

// Whether the lock file lets in no one the rule keeps out: no bits beyond the rule's, and group
// access only for the file's group unless the rule lets everyone in anyway.
bool Tight(const struct stat& Lock, const TLockRule& Rule) {
  const mode_t mode = Lock.st_mode & 07777;
  if ((mode & ~Rule.Mode) != 0) return false;
  return (mode & S_IRWXG) == 0 || Rule.Group == kAnyGroup || Lock.st_gid == Rule.Group ||
         (Rule.Mode & S_IWOTH) != 0;
}

}  // namespace

TWriterLock::TWriterLock(const std::string& Path, std::chrono::milliseconds Patience) {
  std::string target = Path;
  // Writers reaching the file through a symbolic link lock beside the file itself.
  if (char* real = realpath(Path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  const size_t slash = target.rfind('/');
  const std::string lock_path = slash == std::string::npos ? "." + target + ".lock"
                                                           : target.substr(0, slash + 1) + "." +
                                                                 target.substr(slash + 1) + ".lock";
  const TLockRule rule = RuleFor(target);
  const uid_t me = geteuid();
  auto progress = TClock::now();
  bool opened_again = false;
  constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  while (TClock::now() - progress < Patience) {
    int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | kOpen, rule.Mode);
    const bool for_writing = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = open(lock_path.c_str(), O_RDONLY | kOpen);
    if (fd < 0) return;
    struct stat lock {};
    if (fstat(fd, &lock) != 0 || !S_ISREG(lock.st_mode)) {
      close(fd);
      return;
    }
    // A file that has other names as well is some other file too (a hard link made to have
    // root hand it over): it is neither given away nor changed, only replaced.
    const bool other_file = lock.st_nlink != 1;
    if (!other_file && (me == 0 || lock.st_uid == me)) {
      const uid_t owner = me == 0 ? rule.Owner : static_cast<uid_t>(-1);
      if ((me == 0 && lock.st_uid != rule.Owner) ||
          (rule.Group != kAnyGroup && lock.st_gid != rule.Group))
        (void)!fchown(fd, owner, rule.Group);
      if ((lock.st_mode & 07777) != rule.Mode) (void)!fchmod(fd, rule.Mode);
      if (fstat(fd, &lock) != 0) {
        close(fd);
        return;
      }
    }
    const bool replace = other_file || (me != 0 && lock.st_uid != me &&
                                        (!for_writing || !Tight(lock, rule) || rule.Owner == me));
    // A lock file of its own that it could not write before its mode was put right: once more.
    if (!for_writing && !replace) {
      close(fd);
      if (opened_again) return;
      opened_again = true;
      continue;
    }
    if (!TakeTurn(fd, for_writing, !replace, Patience, progress)) {
      close(fd);  // gives up its place
      return;
    }
    struct stat named {};
    const bool same = lstat(lock_path.c_str(), &named) == 0 && named.st_dev == lock.st_dev &&
                      named.st_ino == lock.st_ino;
    // Where it cannot be removed (a folder others may write with the sticky bit), the turn
    // held still keeps writers apart.
    if (same && !(replace && unlink(lock_path.c_str()) == 0)) {
      FFd = fd;
      FHeld = true;
      FCounted = !replace;
      return;
    }
    close(fd);  // ends the turn; whoever waited in this file starts again as well
  }
}

TWriterLock::~TWriterLock() {
  if (FFd < 0) return;
  if (FCounted) {
    SetLock(FFd, F_UNLCK, 0, 0);  // the place and the turn, so that those woken find them free
    CountOneMore(FFd, kEnded);
  }
  close(FFd);  // ends the turn
}
