#include "platform/base/writerlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/base/safefile.h"

namespace {

// A turn not had within kLockWait fails.
//
// flock needs no more than an open file, so whoever may open the lock file can hold up every
// writer. Hence only those who may write the file may open it, and writers open it for writing.
// A writer puts a lock file it owns right (root: any), which also tightens those of older
// versions (0666 less the umask); one of another account that it cannot open for writing or that
// grants more, and any of another account where the writer owns the file, it replaces: it takes
// the old file's lock, removes the file and starts again. So every writer checks, once it has a
// lock, that the name still names the file it locked. Anything but a regular file at the lock
// name (a FIFO would hold the open for ever) fails the turn; so does a lock file the writer cannot
// even read. A lock file with more than one name is replaced, never changed.
constexpr std::chrono::seconds kLockWait{10};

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

// flock, not fcntl: its locks belong to the open file, so threads of one process take turns
// as well. Polled, since a blocking flock cannot be given a time limit.
bool TakeLock(int Fd, std::chrono::steady_clock::time_point End) {
  for (;;) {
    if (flock(Fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > End) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

TWriterLock::TWriterLock(const std::string& Path) {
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
  const auto end = std::chrono::steady_clock::now() + kLockWait;
  constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  while (std::chrono::steady_clock::now() <= end) {
    FFd = open(lock_path.c_str(), O_RDWR | O_CREAT | kOpen, rule.Mode);
    const bool for_writing = FFd >= 0;
    if (FFd < 0 && errno == EACCES) FFd = open(lock_path.c_str(), O_RDONLY | kOpen);
    struct stat lock {};
    if (FFd < 0 || fstat(FFd, &lock) != 0 || !S_ISREG(lock.st_mode)) return;
    // A file that has other names as well is some other file too (a hard link made to have
    // root hand it over): it is neither given away nor changed, only replaced.
    const bool other_file = lock.st_nlink != 1;
    if (!other_file && (me == 0 || lock.st_uid == me)) {
      const uid_t owner = me == 0 ? rule.Owner : static_cast<uid_t>(-1);
      if ((me == 0 && lock.st_uid != rule.Owner) ||
          (rule.Group != kAnyGroup && lock.st_gid != rule.Group))
        (void)!fchown(FFd, owner, rule.Group);
      if ((lock.st_mode & 07777) != rule.Mode) (void)!fchmod(FFd, rule.Mode);
      if (fstat(FFd, &lock) != 0) return;
    }
    const bool replace = other_file || (me != 0 && lock.st_uid != me &&
                                        (!for_writing || !Tight(lock, rule) || rule.Owner == me));
    if (!TakeLock(FFd, end)) return;
    struct stat named {};
    const bool same = lstat(lock_path.c_str(), &named) == 0 && named.st_dev == lock.st_dev &&
                      named.st_ino == lock.st_ino;
    // Where it cannot be removed (a folder others may write with the sticky bit), the lock
    // held still keeps writers apart.
    if (same && !(replace && unlink(lock_path.c_str()) == 0)) {
      FHeld = true;
      return;
    }
    close(FFd);  // releases the lock; whoever waited on it starts again as well
    FFd = -1;
  }
}

TWriterLock::~TWriterLock() {
  if (FFd >= 0) close(FFd);  // releases the lock
}
