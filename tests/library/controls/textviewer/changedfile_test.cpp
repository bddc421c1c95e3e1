// What another program may do to a file while the viewer shows it: write it, cut it, make it
// grow, even while the viewer is stopped. The viewer must neither die nor hold the other program
// up, and it reads no further than the file reached when it was opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library/controls/textviewer/content.h"
#include "tests/bounded_child.h"
#include "tests/tempfolder.h"

namespace {

constexpr size_t kPage = 4096;

std::vector<std::string> Lines(const TtsStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list.GetNode(i)->Text());
  return out;
}

// Whether the process has the file open and has taken its size. The viewer opens a file without
// waiting (O_NONBLOCK: a FIFO put in its place would hold the open) and clears that flag once it
// has looked at what it opened; a change before that look is the file it opened, and a log made a
// terabyte longer then would be refused as too large.
bool HasTakenSizeOf(pid_t pid, const std::string& path) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(proc + "/fd", ec)) {
    if (std::filesystem::read_symlink(e.path(), ec) != path) continue;
    std::FILE* info = std::fopen((proc + "/fdinfo/" + e.path().filename().string()).c_str(), "r");
    if (info == nullptr) continue;
    char line[128];
    unsigned long flags = O_NONBLOCK;
    while (std::fgets(line, sizeof line, info) != nullptr) {
      if (std::sscanf(line, "flags: %lo", &flags) == 1) break;
    }
    std::fclose(info);
    if ((flags & O_NONBLOCK) == 0) return true;
  }
  return false;
}

// Whether the lines Shown are what a read of the lines At made while the file was cut at Cut:
// the lines that end before the page the cut falls in as they were, after them only bytes the
// file held, or zeros. A read the cut overtakes holds the zeros the cut put in the tail of its
// page, then what the next pages held until they went (zeros in place of line ends join lines),
// and lines read as empty from the cut on.
bool ReadWhileCut(const std::vector<std::string>& Shown, const std::vector<std::string>& At,
                  size_t Cut) {
  std::string file_bytes(1, '\0');
  for (const std::string& line : At) {
    for (const char c : line) {
      if (file_bytes.find(c) == std::string::npos) file_bytes += c;
    }
  }
  size_t end = 0;  // where line i ends in the file at opening
  for (size_t i = 0; i < Shown.size() && i < At.size(); ++i) {
    end += At[i].size() + 1;
    if (end <= Cut / kPage * kPage) {
      if (Shown[i] != At[i]) return false;
    } else if (Shown[i].find_first_not_of(file_bytes) != std::string::npos) {
      return false;
    }
  }
  return true;
}

// Another program, which holds the file open, changes it the moment it sees the viewer has opened
// it, while the viewer reads its lines. A log that it makes a terabyte longer (a line every 256
// MiB; the holes take no room on the disk) is read as far as it reached at opening: a viewer that
// read on to the end would never finish. A file it cuts while the viewer reads it, touching the
// pages that go, kills no one: the lines shown are the lines at opening up to the cut, and after
// it nothing but what the file held or zeros.
TEST(ChangedFileTest, AFileChangedWhileItLoads) {
  const size_t big = TFileImage::kCopiedSize + 5 * kPage;
  const struct {
    const char* name;
    size_t bytes, size;  // the file: its lines, then a hole up to its size
    long cut;            // the length it is cut to, or -1: it grows
  } changes[] = {
      {"copied, grows", 200000, 200000, -1},
      {"mapped, grows", 200000, big, -1},
      {"copied, cut in the middle", 200000, 200000, 100000},
      {"mapped, cut to nothing", big, big, 0},
      {"mapped, cut in the middle", big, big, long(big / 2)},
  };
  for (const auto& c : changes) {
    const bounded_child::TEnd end = bounded_child::Run(
        [&] {
          TempFolder dir;
          const std::string name = WriteNumberedLines(dir, c.bytes, c.size);
          if (name.empty()) return 10;
          const std::vector<std::string> at_opening = Lines(*ReadTextLines(name));
          const pid_t viewer = ::getpid();
          const pid_t writer = ::fork();
          if (writer == 0) {
            ::alarm(20);
            const int fd = ::open(name.c_str(), O_WRONLY);
            while (!HasTakenSizeOf(viewer, name)) {
            }
            if (c.cut >= 0 && ::ftruncate(fd, off_t(c.cut)) != 0) _exit(1);
            constexpr off_t kStep = off_t(256) << 20;
            for (off_t at = off_t(c.size) + kStep; c.cut < 0 && at < off_t(1) << 40; at += kStep) {
              if (::pwrite(fd, "more\n", 5, at) != 5) break;
            }
            ::pause();  // holds the file open
            _exit(0);
          }
          if (writer < 0) return 11;
          const auto list = ReadTextLines(name);
          const std::vector<std::string> shown = Lines(*list);
          ::kill(writer, SIGKILL);
          ::waitpid(writer, nullptr, 0);
          if (c.cut < 0) {
            if (list->File().Size() != c.size) return 12;
            return shown == at_opening ? 0 : 13;
          }
          if (shown.size() > at_opening.size()) return 14;
          return ReadWhileCut(shown, at_opening, size_t(c.cut)) ? 0 : 15;
        },
        120);  // a bound on a hang only: sixteen megabytes of lines take seconds under sanitizers
    EXPECT_TRUE(end.Exited && end.Code == 0) << c.name << ": " << bounded_child::Describe(end);
  }
}

// What the viewer (a child process of its own) shows once another program has changed the file
// while the viewer was stopped, line by line from the lines at opening; -1 as the cut keeps the
// file's size.
struct Change {
  const char* name;
  size_t bytes, size;  // the file at opening: its lines, then a hole up to its size
  long cut;            // the length it is cut to, or -1
  bool rewrite;        // its first lines written over with other text of the same length
  bool append;         // lines added at its end
};

std::vector<std::string> Expected(const Change& c, const std::vector<std::string>& at_opening) {
  const bool mapped = c.size > TFileImage::kCopiedSize;
  std::vector<std::string> lines = at_opening;
  if (!mapped) return lines;  // a copy keeps what it read
  size_t at = 0;
  for (std::string& line : lines) {
    const size_t begin = at;
    at += line.size() + 1;
    if (c.rewrite && (begin == 0 || begin == 12 || begin == 108)) line.replace(0, 4, "LINE");
    if (c.cut >= 0 && begin + line.size() > size_t(c.cut))
      line.resize(begin < size_t(c.cut) ? size_t(c.cut) - begin : 0);
  }
  return lines;
}

// The viewer's process loads the file, tells it is ready and stops (as a busy or stopped
// program would answer nothing); another program opens the file for writing, which must not
// have to wait for the viewer, and changes it; then the viewer goes on and reads every line,
// touching pages that may be gone. It must not die, and it shows what is left.
TEST(ChangedFileTest, AFileChangedUnderAStoppedViewer) {
  const size_t big = TFileImage::kCopiedSize + 5 * kPage;
  const Change changes[] = {
      {"copied, cut to nothing", 200000, 200000, 0, false, false},
      {"copied, rewritten and grown", 200000, 200000, -1, true, true},
      {"mapped, cut to nothing", 200000, big, 0, false, false},
      {"mapped, cut inside a page", 200000, big, 3 * kPage + 100, false, false},
      {"mapped, cut at a page's end", 200000, big, 8 * kPage, false, false},
      {"mapped, cut in the hole", 200000, big, big - kPage, false, false},
      {"mapped, rewritten and grown", 200000, big, -1, true, true},
  };
  for (const Change& c : changes) {
    const bounded_child::TEnd end = bounded_child::Run(
        [&] {
          TempFolder dir;
          const std::string name = WriteNumberedLines(dir, c.bytes, c.size);
          if (name.empty()) return 10;
          int ready[2];
          if (::pipe(ready) != 0) return 11;
          const pid_t viewer = ::fork();
          if (viewer == 0) {
            const auto list = ReadTextLines(name);
            const std::vector<std::string> expected = Expected(c, Lines(*list));
            if (::write(ready[1], "r", 1) != 1) _exit(12);
            ::raise(SIGSTOP);
            // The first look touches every page; bytes past the cut in the page where the file
            // now ends read as zeros until a page wholly gone is touched and tells the cut.
            const std::vector<std::string> first = Lines(*list);
            if (first.size() != expected.size()) _exit(13);
            for (size_t i = 0; i < first.size(); ++i) {
              if (first[i].compare(0, expected[i].size(), expected[i]) != 0 ||
                  first[i].find_first_not_of('\0', expected[i].size()) != std::string::npos)
                _exit(14);
            }
            if (Lines(*list) != expected) _exit(15);
            // Edits go on working where the file was cut.
            list->SetText(list->Count() - 2, "edited");
            _exit(list->GetNode(list->Count() - 2)->Text() == "edited" ? 0 : 16);
          }
          ::close(ready[1]);  // a viewer that ends early ends the wait
          char byte = 0;
          int status = 0;
          if (viewer < 0 || ::read(ready[0], &byte, 1) != 1 ||
              ::waitpid(viewer, &status, WUNTRACED) != viewer || !WIFSTOPPED(status))
            return 20;
          // A lease held by the viewer would make this open fail instead of waiting.
          const int writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
          if (writer < 0) return 21;
          bool done = true;
          if (c.rewrite)
            done = ::pwrite(writer, "LINE", 4, 0) == 4 && ::pwrite(writer, "LINE", 4, 12) == 4 &&
                   ::pwrite(writer, "LINE", 4, 108) == 4;
          if (c.cut >= 0) done = done && ::ftruncate(writer, off_t(c.cut)) == 0;
          if (c.append) done = done && ::pwrite(writer, "more\n", 5, off_t(c.size)) == 5;
          ::close(writer);
          if (!done) return 22;
          ::kill(viewer, SIGCONT);
          if (::waitpid(viewer, &status, 0) != viewer) return 23;
          if (WIFSIGNALED(status)) return 30 + WTERMSIG(status);
          return WIFEXITED(status) ? WEXITSTATUS(status) : 24;
        },
        30);
    EXPECT_TRUE(end.Exited && end.Code == 0) << c.name << ": " << bounded_child::Describe(end);
  }
}

// A host program that resets SIGBUS once the viewer has shown a large file, and then a second
// large file cut under the viewer: the process lives, and the second view shows what it had or
// zeros.
TEST(ChangedFileTest, ALargeFileCutAfterTheHostResetBusErrors) {
  const bounded_child::TEnd end = bounded_child::Run([] {
    TempFolder dir;
    const size_t size = TFileImage::kCopiedSize + 5 * kPage;
    const std::string first_name = dir.Path("first.txt");
    std::filesystem::rename(WriteNumberedLines(dir, 3 * kPage, size), first_name);
    const auto first = ReadTextLines(first_name);
    ::signal(SIGBUS, SIG_DFL);
    const std::string name = WriteNumberedLines(dir, 3 * kPage, size);
    const auto second = ReadTextLines(name);
    const std::vector<std::string> had = Lines(*second);
    if (!second->File().Mapped() || ::truncate(name.c_str(), off_t(kPage)) != 0) return 10;
    const std::vector<std::string> shown = Lines(*second);
    if (shown.size() != had.size()) return 11;
    // The lines up to the cut as they were, then zeros where the first look touched pages gone,
    // and empty lines once it had.
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].size() > had[i].size()) return 12;
      for (size_t c = 0; c < shown[i].size(); ++c) {
        if (shown[i][c] != had[i][c] && shown[i][c] != 0) return 12;
      }
    }
    return shown[0] == had[0] && shown[kPage / 12 + 1].empty() ? 0 : 13;
  });
  EXPECT_TRUE(end.Exited && end.Code == 0) << bounded_child::Describe(end);
}

}  // namespace
