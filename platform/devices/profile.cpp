#include "platform/devices/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/regularfile.h"
#include "platform/base/safefile.h"
#include "platform/base/strings.h"
#include "platform/devices/config.h"

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

std::string TrimBlanks(const std::string& S) {
  size_t b = 0, e = S.size();
  while (b < e && IsBlank(S[b])) ++b;
  while (e > b && IsBlank(S[e - 1])) --e;
  return S.substr(b, e - b);
}

std::string TrimBlanksRight(std::string S) {
  while (!S.empty() && IsBlank(S.back())) S.pop_back();
  return S;
}

bool SameName(const std::string& A, const std::string& B) {
  const std::string x = TrimBlanks(A), y = TrimBlanks(B);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (AnsiUpCase(x[i]) != AnsiUpCase(y[i])) return false;
  }
  return true;
}

enum class Kind { kBlank, kComment, kSection, kEntry };

struct Parsed {
  Kind kind = Kind::kBlank;
  std::string name;   // section or key name, trimmed
  std::string value;  // entry value as it stands after '='
};

Parsed Parse(const std::string& Line) {
  Parsed p;
  const std::string t = TrimBlanks(Line);
  if (t.empty()) return p;
  if (t[0] == ';' || t[0] == '#') {
    p.kind = Kind::kComment;
  } else if (t[0] == '[') {
    p.kind = Kind::kSection;
    const size_t close = t.find(']');
    p.name = TrimBlanks(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  } else {
    p.kind = Kind::kEntry;
    const size_t eq = Line.find('=');
    p.name = TrimBlanks(Line.substr(0, eq));
    if (eq != std::string::npos) p.value = Line.substr(eq + 1);
  }
  return p;
}

// A line of the file and the line end that followed it, kept as it was so that a rewrite leaves
// every line it does not change byte for byte. New and changed lines end in CRLF.
struct Line {
  std::string text;
  std::string end = "\r\n";
};
using Lines = std::vector<Line>;

// Lines end at LF, CRLF or a lone CR; CRs straight before a LF belong to its line end (a stray CR
// before a CRLF is no part of the value). The last line may have no end.
Lines SplitLines(const std::string& Data) {
  Lines lines;
  size_t pos = 0;
  while (pos < Data.size()) {
    const size_t at = Data.find_first_of("\r\n", pos);
    if (at == std::string::npos) {
      lines.push_back({Data.substr(pos), ""});
      break;
    }
    size_t next = at + 1;
    if (Data[at] == '\r') {
      size_t lf = at;
      while (lf < Data.size() && Data[lf] == '\r') ++lf;
      if (lf < Data.size() && Data[lf] == '\n') next = lf + 1;
    }
    lines.push_back({Data.substr(pos, at - pos), Data.substr(at, next - at)});
    pos = next;
  }
  return lines;
}

// The file's lines; nullopt when the file cannot be read or is no regular file (a FIFO or a
// device is refused by a look at what was opened, never waited for).
std::optional<Lines> ReadLines(const std::string& Path) {
  try {
    TRegularFile file(Path);
    std::string data;
    char chunk[65536];
    while (const size_t n = file.Read(chunk, sizeof chunk)) data.append(chunk, n);
    return SplitLines(data);
  } catch (const EInOutError&) {
    return std::nullopt;
  }
}

// Replaces the file by the lines, never leaving it half written.
bool WriteLines(const std::string& Path, const Lines& All) {
  std::string data;
  for (const Line& line : All) data += line.text + line.end;
  return SafeWriteFile(Path, data);
}

// Puts a new line before `At` (All.size() for the end); a last line without an end gets one.
void InsertLine(Lines& All, size_t At, const std::string& Text) {
  if (At > 0 && All[At - 1].end.empty()) All[At - 1].end = "\r\n";
  All.insert(All.begin() + static_cast<std::ptrdiff_t>(At), Line{Text});
}

// Writers of one file take turns: each holds an advisory lock on a lock file beside it, "." +
// name + ".lock", from reading the file to renaming its new version into place, so no writer
// replaces the file with a copy that lacks another's change. Readers need no lock, since the
// rename replaces the file whole. A lock not had within kLockWait fails the write.
//
// flock needs no more than an open file, so whoever may open the lock file can hold up every
// writer. Hence only those who may write the INI file may open it: it grants read and write to
// each class (owner, group, others) that may write the INI file and nothing to the rest, belongs
// to the INI file's owner and group as far as its writer may set them, and writers open it for
// writing. A writer puts a lock file it owns right (root: any), which also tightens those of older
// versions (0666 less the umask); one of another account that it cannot open for writing or that
// grants more, and any of another account where the writer owns the INI file, it replaces: it
// takes the old file's lock, removes the file and starts again. So every writer checks, once it
// has a lock, that the name still names the file it locked. Anything but a regular file at the
// lock name (a FIFO would hold the open for ever) fails the write; so does a lock file the writer
// cannot even read.
constexpr std::chrono::seconds kLockWait{10};

// What the lock file of an INI file should be.
struct TLockRule {
  uid_t Owner;
  gid_t Group;  // kAnyGroup: the INI file is yet to be made, with the group a new file gets here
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
// access only for the INI file's group unless the rule lets everyone in anyway.
bool Tight(const struct stat& Lock, const TLockRule& Rule) {
  const mode_t mode = Lock.st_mode & 07777;
  if ((mode & ~Rule.Mode) != 0) return false;
  return (mode & S_IRWXG) == 0 || Rule.Group == kAnyGroup || Lock.st_gid == Rule.Group ||
         (Rule.Mode & S_IWOTH) != 0;
}

class WriterLock {
 public:
  explicit WriterLock(const std::string& Path) {
    std::string target = Path;
    // Writers reaching the file through a symbolic link lock beside the file itself.
    if (char* real = realpath(Path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    const size_t slash = target.rfind('/');
    const std::string lock_path =
        slash == std::string::npos
            ? "." + target + ".lock"
            : target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".lock";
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
      if (me == 0 || lock.st_uid == me) {
        const uid_t owner = me == 0 ? rule.Owner : static_cast<uid_t>(-1);
        if ((me == 0 && lock.st_uid != rule.Owner) ||
            (rule.Group != kAnyGroup && lock.st_gid != rule.Group))
          (void)!fchown(FFd, owner, rule.Group);
        if ((lock.st_mode & 07777) != rule.Mode) (void)!fchmod(FFd, rule.Mode);
        if (fstat(FFd, &lock) != 0) return;
      }
      const bool replace =
          me != 0 && lock.st_uid != me && (!for_writing || !Tight(lock, rule) || rule.Owner == me);
      if (!Take(end)) return;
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
  ~WriterLock() {
    if (FFd >= 0) close(FFd);  // releases the lock
  }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  bool Held() const { return FHeld; }

 private:
  // flock, not fcntl: its locks belong to the open file, so threads of one process take turns
  // as well. Polled, since a blocking flock cannot be given a time limit.
  bool Take(std::chrono::steady_clock::time_point End) const {
    for (;;) {
      if (flock(FFd, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > End) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  int FFd = -1;
  bool FHeld = false;
};

// Reads the file, lets `change` edit its lines and writes them back when it changed them (it
// returns whether it did), all under the writers' lock. A missing file is changed as an empty one
// when `create` is set, and left missing otherwise. False when the file cannot be read or written
// or the lock cannot be had; the file is then unchanged.
bool Rewrite(const std::string& Path, bool Create, const std::function<bool(Lines&)>& Change) {
  struct stat st {};
  if (stat(Path.c_str(), &st) != 0) {
    if (!Create) return true;
  } else if (!S_ISREG(st.st_mode) || access(Path.c_str(), W_OK) != 0) {
    // Whoever may not write the file does not touch its lock file either.
    return false;
  }
  const WriterLock lock(Path);
  if (!lock.Held()) return false;
  std::optional<Lines> read = ReadLines(Path);
  if (!read) {
    // A file that exists but cannot be read must not be replaced by one holding only this entry.
    if (access(Path.c_str(), F_OK) == 0) return false;
    if (!Create) return true;
  }
  Lines lines = read.value_or(Lines{});
  if (!Change(lines)) return true;
  return WriteLines(Path, lines);
}

// Index range of the first matching section: its header and the index after its last line.
struct SectionRange {
  size_t header, end;
};

std::optional<SectionRange> FindSection(const Lines& All, const std::string& Section) {
  for (size_t i = 0; i < All.size(); ++i) {
    const Parsed p = Parse(All[i].text);
    if (p.kind != Kind::kSection || !SameName(p.name, Section)) continue;
    size_t end = i + 1;
    while (end < All.size() && Parse(All[end].text).kind != Kind::kSection) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindEntry(const Lines& All, const SectionRange& R, const std::string& Key) {
  for (size_t i = R.header + 1; i < R.end; ++i) {
    const Parsed p = Parse(All[i].text);
    if (p.kind == Kind::kEntry && SameName(p.name, Key)) return i;
  }
  return std::nullopt;
}

std::string Unquote(const std::string& Value) {
  std::string v = TrimBlanks(Value);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  return v;
}

bool HasLineBreak(const std::string& S) { return S.find_first_of("\r\n") != std::string::npos; }

// Whether key=value under [section] reads back as those three texts. A line break would start a
// new line; ']' would end the section header early; in the key, '=' would end the key early and
// a leading '[', ';' or '#' would turn the line into a section header or a comment.
bool ReadsBackAsWritten(const std::string& Section, const std::string& Key,
                        const std::string& Value) {
  if (HasLineBreak(Section) || HasLineBreak(Key) || HasLineBreak(Value)) return false;
  if (Section.find(']') != std::string::npos) return false;
  if (Key.find('=') != std::string::npos) return false;
  const std::string k = TrimBlanks(Key);
  return k.empty() || (k[0] != '[' && k[0] != ';' && k[0] != '#');
}

}  // namespace

std::string ProfilePath(const std::string& FileName) {
  std::string name = FileName;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.find('/') == std::string::npos) return ConfigDirectory() + "/" + name;
  return name;
}

std::string ProfileRead(const std::string& Section, const std::string& Key, const std::string& Def,
                        const std::string& FileName) {
  const std::optional<Lines> lines = ReadLines(ProfilePath(FileName));
  if (!lines) return TrimBlanksRight(Def);
  const std::optional<SectionRange> range = FindSection(*lines, Section);
  if (!range) return TrimBlanksRight(Def);
  const std::optional<size_t> entry = FindEntry(*lines, *range, Key);
  if (!entry) return TrimBlanksRight(Def);
  return Unquote(Parse((*lines)[*entry].text).value);
}

bool ProfileWrite(const std::string& Section, const std::string& Key, const std::string& Value,
                  const std::string& FileName) {
  if (!ReadsBackAsWritten(Section, Key, Value)) return false;
  return Rewrite(ProfilePath(FileName), true, [&](Lines& lines) {
    const std::string entry = Key + "=" + Value;
    const std::optional<SectionRange> range = FindSection(lines, Section);
    if (!range) {
      InsertLine(lines, lines.size(), "[" + Section + "]");
      InsertLine(lines, lines.size(), entry);
    } else if (const std::optional<size_t> at = FindEntry(lines, *range, Key)) {
      lines[*at].text = entry;
    } else {
      size_t after = range->header;
      for (size_t i = range->header + 1; i < range->end; ++i) {
        if (Parse(lines[i].text).kind == Kind::kEntry) after = i;
      }
      InsertLine(lines, after + 1, entry);
    }
    return true;
  });
}

bool ProfileEraseEntry(const std::string& Section, const std::string& Key,
                       const std::string& FileName) {
  return Rewrite(ProfilePath(FileName), false, [&](Lines& lines) {
    const std::optional<SectionRange> range = FindSection(lines, Section);
    if (!range) return false;
    const std::optional<size_t> at = FindEntry(lines, *range, Key);
    if (!at) return false;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
  });
}

bool ProfileEraseSection(const std::string& Section, const std::string& FileName) {
  return Rewrite(ProfilePath(FileName), false, [&](Lines& lines) {
    const std::optional<SectionRange> range = FindSection(lines, Section);
    if (!range) return false;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
  });
}
