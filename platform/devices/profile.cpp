#include "platform/devices/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/base/exceptions.h"
#include "platform/base/regularfile.h"
#include "platform/base/safefile.h"
#include "platform/base/strings.h"
#include "platform/base/writerlock.h"
#include "platform/devices/config.h"

namespace {

// The largest file read or written. Settings files hold kilobytes, hardly ever a megabyte; this
// leaves a margin of a hundred times over that, while a write, which holds the file twice (as
// read and as rewritten), stays near 130 MB and about a second, most of it the flush to disk.
// Anything larger is no settings file, and is refused at once rather than read for minutes.
constexpr uint64_t kMaxFileSize = uint64_t{64} << 20;

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

std::string_view TrimBlanks(std::string_view S) {
  size_t b = 0, e = S.size();
  while (b < e && IsBlank(S[b])) ++b;
  while (e > b && IsBlank(S[e - 1])) --e;
  return S.substr(b, e - b);
}

std::string TrimBlanksRight(std::string S) {
  while (!S.empty() && IsBlank(S.back())) S.pop_back();
  return S;
}

// Whether two names that have no blanks around them match without regard to case.
bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    if (AnsiUpCase(A[i]) != AnsiUpCase(B[i])) return false;
  }
  return true;
}

enum TLineKind { lkBlank, lkComment, lkSection, lkEntry };

// A line's kind and parts; views into the line.
struct TParsedLine {
  TLineKind Kind = lkBlank;
  std::string_view Name;   // section or key name, trimmed
  std::string_view Value;  // entry value as it stands after '='
};

TParsedLine Parse(std::string_view Line) {
  TParsedLine p;
  const std::string_view t = TrimBlanks(Line);
  if (t.empty()) return p;
  if (t[0] == ';' || t[0] == '#') {
    p.Kind = lkComment;
  } else if (t[0] == '[') {
    p.Kind = lkSection;
    const size_t close = t.find(']');
    p.Name = TrimBlanks(t.substr(1, close == t.npos ? t.npos : close - 1));
  } else {
    p.Kind = lkEntry;
    const size_t eq = Line.find('=');
    p.Name = TrimBlanks(Line.substr(0, eq));
    if (eq != Line.npos) p.Value = Line.substr(eq + 1);
  }
  return p;
}

// Lines end at LF, CRLF or a lone CR; CRs straight before a LF belong to its line end (a stray CR
// before a CRLF is no part of the value). The last line may have no end. A rewrite keeps every
// line it does not change byte for byte, line end included; new and changed lines end in CRLF.
//
// A line's text runs up to the first CR or LF, so the lines that are not empty are the runs
// between CRs and LFs. Empty lines (blank ones too) change nothing of what a lookup finds, and
// are left out: this gives Take every line that is not empty and the offset (plus Base) where it
// starts, until Take returns false. Whether it went through to the end.
template <class TTake>
bool ForEachLine(std::string_view Data, size_t Base, TTake&& Take) {
  size_t pos = 0;
  while (pos < Data.size()) {
    size_t at = pos;
    while (at < Data.size() && Data[at] != '\r' && Data[at] != '\n') ++at;
    if (at > pos && !Take(Data.substr(pos, at - pos), Base + pos)) return false;
    pos = at + 1;
  }
  return true;
}

// Where the line whose text ends at TextEnd ends, its line end included.
size_t LineEnd(std::string_view Data, size_t TextEnd) {
  if (TextEnd >= Data.size()) return Data.size();
  if (Data[TextEnd] == '\n') return TextEnd + 1;
  size_t lf = TextEnd;
  while (lf < Data.size() && Data[lf] == '\r') ++lf;
  return lf < Data.size() && Data[lf] == '\n' ? lf + 1 : TextEnd + 1;
}

// Hands the file's bytes to Take a chunk at a time, with the size the file told when opened,
// until Take returns false. False when the file cannot be read, is no regular file (a FIFO or a
// device is refused by a look at what was opened, never waited for) or holds more than
// kMaxFileSize bytes (a sparse file of gigabytes is refused before a byte is read).
template <class TTake>
bool ReadChunks(const std::string& Path, TTake&& Take) {
  try {
    TRegularFile file(Path);
    if (file.Size() > kMaxFileSize) return false;
    char chunk[65536];
    uint64_t total = 0;
    while (const size_t n = file.Read(chunk, sizeof chunk)) {
      total += n;
      if (total > kMaxFileSize) return false;
      if (!Take(std::string_view(chunk, n), file.Size())) break;
    }
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

// The whole file; nullopt as with ReadChunks.
std::optional<std::string> ReadWhole(const std::string& Path) {
  std::string data;
  if (!ReadChunks(Path, [&](std::string_view Chunk, uint64_t Size) {
        if (data.empty()) data.reserve(static_cast<size_t>(Size));
        data.append(Chunk);
        return true;
      }))
    return std::nullopt;
  return data;
}

// ForEachLine over the file, read a chunk at a time: only the line begun last is kept. False as
// with ReadChunks.
template <class TTake>
bool ScanLines(const std::string& Path, TTake&& Take) {
  std::string pending;  // from the start of the line begun last
  size_t base = 0;      // where pending starts in the file
  bool more = true;
  if (!ReadChunks(Path, [&](std::string_view Chunk, uint64_t) {
        const size_t last = Chunk.find_last_of("\r\n");
        if (last == Chunk.npos) {
          pending.append(Chunk);
          return true;
        }
        pending.append(Chunk.substr(0, last + 1));
        more = ForEachLine(pending, base, Take);
        base += pending.size();
        pending.assign(Chunk.substr(last + 1));
        return more;
      }))
    return false;
  if (more) ForEachLine(pending, base, Take);
  return true;
}

// What one pass over the lines (as ForEachLine gives them) finds of the first section of a name
// and of the first entry of a key in it. It has all it needs, and wants no more lines, once it
// has the entry or the section has ended.
class TFinder {
 public:
  // No key: only the section is looked for.
  TFinder(std::string_view Section, std::optional<std::string_view> Key)
      : FSection(TrimBlanks(Section)) {
    if (Key) FKey = TrimBlanks(*Key);
  }

  bool Take(std::string_view Text, size_t At) {
    const TParsedLine line = Parse(Text);
    if (line.Kind == lkSection) {
      if (FoundSection) {
        SectionEnd = At;
        return false;
      }
      if (SameName(line.Name, FSection)) {
        FoundSection = true;
        Header = At;
        LastEntryEnd = At + Text.size();
      }
    } else if (FoundSection && line.Kind == lkEntry) {
      LastEntryEnd = At + Text.size();
      if (FKey && SameName(line.Name, *FKey)) {
        FoundEntry = true;
        Entry = At;
        Value = line.Value;
        return false;
      }
    }
    return true;
  }

  bool FoundSection = false;
  // Where the section's header line starts, and where the next section's header starts (npos:
  // none was read).
  size_t Header = 0, SectionEnd = std::string::npos;
  // Where the text of the last entry line read in the section ends (its header's when none).
  size_t LastEntryEnd = 0;
  bool FoundEntry = false;
  // Where the entry's line starts (its text ends at LastEntryEnd), and its value after '='.
  size_t Entry = 0;
  std::string Value;

 private:
  std::string_view FSection;
  std::optional<std::string_view> FKey;
};

// The finder's pass over text in memory.
TFinder Find(std::string_view Data, std::string_view Section, std::optional<std::string_view> Key) {
  TFinder finder(Section, Key);
  ForEachLine(Data, 0, [&](std::string_view Text, size_t At) { return finder.Take(Text, At); });
  return finder;
}

// A change to a file: the bytes from From to To give way to Text.
struct TSplice {
  size_t From = 0, To = 0;
  std::string Text;
};

// Reads the file and lets Change say how to change it (nullopt: not at all), all under the
// writers' lock. A missing file is changed as an empty one when Create is set, and left missing
// otherwise. False when the file cannot be read or written or the lock cannot be had; the file is
// then unchanged.
bool Rewrite(const std::string& Path, bool Create,
             const std::function<std::optional<TSplice>(std::string_view)>& Change) {
  struct stat st {};
  const bool exists = stat(Path.c_str(), &st) == 0;
  if (!exists && !Create) return true;
  if (exists && !S_ISREG(st.st_mode)) return false;
  // Whoever may not write the file takes no lock and makes no lock file: it can only find that
  // nothing needs changing.
  const bool may_write = !exists || access(Path.c_str(), W_OK) == 0;
  std::optional<TWriterLock> lock;
  if (may_write && !lock.emplace(Path).Held()) return false;
  std::optional<std::string> data = ReadWhole(Path);
  if (!data) {
    // A file that exists but cannot be read must not be replaced by one holding only this entry.
    if (access(Path.c_str(), F_OK) == 0) return false;
    if (!Create) return true;
    data.emplace();
  }
  const std::optional<TSplice> splice = Change(*data);
  if (!splice) return true;
  if (!may_write) return false;
  std::string changed;
  changed.reserve(data->size() - (splice->To - splice->From) + splice->Text.size());
  changed.append(*data, 0, splice->From).append(splice->Text).append(*data, splice->To);
  data.reset();
  return SafeWriteFile(Path, changed);
}

std::string Unquote(std::string_view Value) {
  std::string_view v = TrimBlanks(Value);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  return std::string(v);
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
  const std::string_view k = TrimBlanks(Key);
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
  // Read as it streams by: no more of the file is held than its longest line.
  TFinder finder(Section, Key);
  if (!ScanLines(ProfilePath(FileName),
                 [&](std::string_view Text, size_t At) { return finder.Take(Text, At); }) ||
      !finder.FoundEntry)
    return TrimBlanksRight(Def);
  return Unquote(finder.Value);
}

bool ProfileWrite(const std::string& Section, const std::string& Key, const std::string& Value,
                  const std::string& FileName) {
  if (!ReadsBackAsWritten(Section, Key, Value)) return false;
  return Rewrite(ProfilePath(FileName), true, [&](std::string_view Data) {
    const std::string entry = Key + "=" + Value;
    const TFinder found = Find(Data, Section, Key);
    if (found.FoundEntry) return TSplice{found.Entry, found.LastEntryEnd, entry};
    // A new line goes after the section's last entry, or a new section at the file's end; a last
    // line without a line end gets one first.
    const size_t at = found.FoundSection ? LineEnd(Data, found.LastEntryEnd) : Data.size();
    const bool open = at > 0 && Data[at - 1] != '\r' && Data[at - 1] != '\n';
    std::string text = open ? "\r\n" : "";
    if (!found.FoundSection) text += "[" + Section + "]\r\n";
    return TSplice{at, at, text + entry + "\r\n"};
  });
}

bool ProfileEraseEntry(const std::string& Section, const std::string& Key,
                       const std::string& FileName) {
  return Rewrite(ProfilePath(FileName), false, [&](std::string_view Data) {
    const TFinder found = Find(Data, Section, Key);
    if (!found.FoundEntry) return std::optional<TSplice>();
    return std::optional<TSplice>({found.Entry, LineEnd(Data, found.LastEntryEnd), ""});
  });
}

bool ProfileEraseSection(const std::string& Section, const std::string& FileName) {
  return Rewrite(ProfilePath(FileName), false, [&](std::string_view Data) {
    const TFinder found = Find(Data, Section, std::nullopt);
    if (!found.FoundSection) return std::optional<TSplice>();
    return std::optional<TSplice>({found.Header, std::min(found.SectionEnd, Data.size()), ""});
  });
}
