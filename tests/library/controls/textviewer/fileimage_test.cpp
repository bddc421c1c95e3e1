// What another program may do to a file while the viewer shows it: write it, cut it, make it
// grow, even while the viewer is stopped. The viewer must neither die nor hold the other program
// up, and it reads no further than the file reached when it was opened.
#include "library/controls/textviewer/fileimage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library/controls/textviewer/content.h"
#include "tests/bounded_child.h"
#include "tests/library/controls/textviewer/tempfiles.h"

namespace {

constexpr size_t kPage = 4096;

// Numbered lines of one length ("line 000017\n") up to Bytes, then, for a file larger than a copy,
// a hole up to Size (a sparse file: nothing is written there, it reads as zeros).
std::string MakeFile(const TempFolder& dir, size_t bytes, size_t size) {
  std::string text;
  for (int i = 0; text.size() + 12 <= bytes; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "line %06d\n", i);
    text += line;
  }
  const std::string name = dir.Write("f.txt", text);
  if (size > text.size() && ::truncate(name.c_str(), off_t(size)) != 0) return "";
  return name;
}

std::vector<std::string> Lines(const TtsStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list.GetNode(i)->Text());
  return out;
}

// The image holds at most the size it is given, the size the file told when it was opened,
// however much the file holds by the time it is read (a log that is being written); a file that
// was cut before it was read gives what is left.
TEST(FileImageTest, ReadsNoFurtherThanTheSizeAtOpening) {
  struct Case {
    const char* name;
    size_t told, has;
    bool mapped;
  };
  const size_t big = TFileImage::kCopiedSize + 3 * kPage + 5;
  const Case cases[] = {
      {"copied, grew", 1000, 3000, false},
      {"copied, cut", 3000, 1000, false},
      {"largest copied, grew", TFileImage::kCopiedSize, TFileImage::kCopiedSize + 100, false},
      {"mapped, grew", big, big + 100000, true},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    const std::string name = MakeFile(dir, std::min<size_t>(c.has, 1 << 20), c.has);
    ASSERT_FALSE(name.empty()) << c.name;
    const int fd = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
      const TFileImage image(fd, c.told, name);
      EXPECT_EQ(image.Mapped(), c.mapped) << c.name;
      EXPECT_EQ(image.Size(), std::min(c.told, c.has)) << c.name;
      EXPECT_EQ(image.Valid(), image.Size()) << c.name;
      ASSERT_GE(image.Size(), 12u);
      EXPECT_EQ(std::string(image.Data(), 12), "line 000000\n") << c.name;
    }
    ::close(fd);
  }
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
TEST(FileImageTest, AFileChangedWhileItLoads) {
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
          const std::string name = MakeFile(dir, c.bytes, c.size);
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
        30);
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
TEST(FileImageTest, AFileChangedUnderAStoppedViewer) {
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
          const std::string name = MakeFile(dir, c.bytes, c.size);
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

// The image itself, cut under it in this process: reading and writing pages that are gone give
// zeros and private pages, and Valid tells where the file now ends.
TEST(FileImageTest, PagesCutAwayReadAsZerosAndCanBeWritten) {
  const bounded_child::TEnd end = bounded_child::Run([] {
    TempFolder dir;
    const size_t size = TFileImage::kCopiedSize + 10 * kPage;
    const std::string name = MakeFile(dir, 3 * kPage, size);
    const int fd = ::open(name.c_str(), O_RDONLY);
    if (name.empty() || fd < 0) return 10;
    TFileImage image(fd, size, name);
    if (!image.Mapped() || ::truncate(name.c_str(), off_t(kPage + 7)) != 0) return 11;
    image.Data()[5 * kPage] = 'w';  // a write comes first
    if (image.Valid() != kPage + 7 || image.Data()[5 * kPage] != 'w') return 12;
    if (image.Data()[2 * kPage + 1] != 0 || image.Data()[kPage + 6] != '0' + 341 % 10) return 13;
    TFileImage moved = std::move(image);
    if (moved.Valid() != kPage + 7 || moved.Data()[size - 1] != 0) return 14;
    return 0;
  });
  EXPECT_TRUE(end.Exited && end.Code == 0) << bounded_child::Describe(end);
}

// A bus error that is not the viewer's still ends the process: a signal sent to it, and a fault
// on a mapping of its own.
TEST(FileImageTest, OtherBusErrorsStillEndTheProcess) {
  TempFolder dir;
  const std::string name = MakeFile(dir, kPage, TFileImage::kCopiedSize + kPage);
  ASSERT_FALSE(name.empty());
  for (const bool sent : {true, false}) {
    const bounded_child::TEnd end = bounded_child::Run([&] {
      const auto list = ReadTextLines(name);  // the handler is in place from here on
      if (sent) {
        ::raise(SIGBUS);
        return 0;
      }
      const std::string other = dir.Write("other.txt", std::string(3 * kPage, 'o'));
      const int fd = ::open(other.c_str(), O_RDONLY);
      void* map = ::mmap(nullptr, 3 * kPage, PROT_READ, MAP_PRIVATE, fd, 0);
      if (map == MAP_FAILED || ::truncate(other.c_str(), 0) != 0) return 2;
      return static_cast<volatile char*>(map)[2 * kPage] == 'o' ? 0 : 3;
    });
    EXPECT_FALSE(end.Exited && end.Code == 0) << sent << ": " << bounded_child::Describe(end);
#ifndef ORVANE_TEST_ASAN
    EXPECT_EQ(end.Signal, SIGBUS) << sent << ": " << bounded_child::Describe(end);
#endif
  }
}

}  // namespace
