// A file's bytes while another program writes or cuts the file: the image reads no further than
// the size the file told at opening, and pages cut away under a mapped image read as zeros
// instead of killing the process.
#include "platform/base/fileimage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/bounded_child.h"
#include "tests/tempfolder.h"

namespace {

constexpr size_t kPage = 4096;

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
    const std::string name = WriteNumberedLines(dir, std::min<size_t>(c.has, 1 << 20), c.has);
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

// Giving pages back drops what was written into the whole pages of the stretch, which read as
// the file again; a page the stretch covers only in part keeps its bytes, and so does a copy.
TEST(FileImageTest, GiveBackDropsWrittenBytesOfWholePagesOnly) {
  TempFolder dir;
  for (const size_t size : {size_t(3 * kPage + 5), TFileImage::kCopiedSize + 3 * kPage + 5}) {
    const std::string name = WriteNumberedLines(dir, 3 * kPage + 5, size);
    const int fd = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
      const TFileImage image(fd, size, name);
      const size_t at[] = {10, kPage + 10, 2 * kPage + 10};
      char was[3];
      for (int i = 0; i < 3; ++i) {
        was[i] = image.Data()[at[i]];
        image.Data()[at[i]] = 'X';
      }
      image.GiveBack(20, 2 * kPage);
      EXPECT_EQ(image.Data()[at[0]], 'X') << size;
      EXPECT_EQ(image.Data()[at[1]], image.Mapped() ? was[1] : 'X') << size;
      EXPECT_EQ(image.Data()[at[2]], 'X') << size;
    }
    ::close(fd);
  }
}

// The image itself, cut under it in this process: reading and writing pages that are gone give
// zeros and private pages, and Valid tells where the file now ends.
TEST(FileImageTest, PagesCutAwayReadAsZerosAndCanBeWritten) {
  const bounded_child::TEnd end = bounded_child::Run([] {
    TempFolder dir;
    const size_t size = TFileImage::kCopiedSize + 10 * kPage;
    const std::string name = WriteNumberedLines(dir, 3 * kPage, size);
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

// A bus error that is not an image's: a page touched of a mapping of our own that its file no
// longer has. Returns only where something let the touch come through.
int TouchCutMappingOfOurOwn(const TempFolder& dir) {
  const std::string other = dir.Write("other.txt", std::string(3 * kPage, 'o'));
  const int fd = ::open(other.c_str(), O_RDONLY);
  void* map = ::mmap(nullptr, 3 * kPage, PROT_READ, MAP_PRIVATE, fd, 0);
  if (map == MAP_FAILED || ::truncate(other.c_str(), 0) != 0) return 2;
  return static_cast<volatile char*>(map)[2 * kPage] == 'o' ? 0 : 3;
}

// A bus error that is not the image's still ends the process: a signal sent to it, and a fault
// on a mapping of its own.
TEST(FileImageTest, OtherBusErrorsStillEndTheProcess) {
  TempFolder dir;
  const std::string name = WriteNumberedLines(dir, kPage, TFileImage::kCopiedSize + kPage);
  ASSERT_FALSE(name.empty());
  for (const bool sent : {true, false}) {
    const bounded_child::TEnd end = bounded_child::Run([&] {
      const int fd = ::open(name.c_str(), O_RDONLY);
      const TFileImage image(fd, TFileImage::kCopiedSize + kPage, name);
      if (!image.Mapped()) return 1;  // the handler is in place from here on
      if (sent) {
        ::raise(SIGBUS);
        return 0;
      }
      return TouchCutMappingOfOurOwn(dir);
    });
    EXPECT_FALSE(end.Exited && end.Code == 0) << sent << ": " << bounded_child::Describe(end);
#ifndef ORVANE_TEST_ASAN
    EXPECT_EQ(end.Signal, SIGBUS) << sent << ": " << bounded_child::Describe(end);
#endif
  }
}

// The exit code of the host's bus-error handler in the tests below, set before each step.
volatile sig_atomic_t HostExit = 0;
void HostHandler(int) { _exit(HostExit); }

// A host program that takes SIGBUS over once an image is mapped (resets it to the default, or
// installs a handler of its own) leaves no later image unguarded: the guard is taken back at
// the next mapping, so a second large file cut under its image reads as zeros, and so does the
// first. A bus error that is not an image's still goes where the host sends it.
TEST(FileImageTest, AGuardTheHostTookOverIsTakenBackAtTheNextMapping) {
  for (const bool own_handler : {false, true}) {
    const bounded_child::TEnd end = bounded_child::Run([&] {
      TempFolder dir;
      const size_t size = TFileImage::kCopiedSize + 10 * kPage;
      const std::string first_name = dir.Path("first.txt");
      std::filesystem::rename(WriteNumberedLines(dir, 3 * kPage, size), first_name);
      const std::string second_name = WriteNumberedLines(dir, 3 * kPage, size);
      const int first_fd = ::open(first_name.c_str(), O_RDONLY);
      const int second_fd = ::open(second_name.c_str(), O_RDONLY);
      if (first_fd < 0 || second_fd < 0) return 10;
      const TFileImage first(first_fd, size, first_name);
      if (!first.Mapped()) return 11;
      if (own_handler) {
        struct sigaction host {};
        host.sa_handler = HostHandler;
        sigemptyset(&host.sa_mask);
        HostExit = 70;  // the host saw a fault of an image
        if (::sigaction(SIGBUS, &host, nullptr) != 0) return 12;
      } else {
        ::signal(SIGBUS, SIG_DFL);
      }
      const TFileImage second(second_fd, size, second_name);
      if (!second.Mapped()) return 13;
      if (::truncate(second_name.c_str(), off_t(kPage + 7)) != 0 ||
          ::truncate(first_name.c_str(), 0) != 0)
        return 14;
      if (second.Data()[5 * kPage] != 0 || second.Valid() != kPage + 7) return 15;
      if (first.Data()[5 * kPage] != 0 || first.Valid() != 0) return 16;
      if (!own_handler) return 0;
      HostExit = 77;
      return TouchCutMappingOfOurOwn(dir);
    });
    const int want = own_handler ? 77 : 0;
    EXPECT_TRUE(end.Exited && end.Code == want)
        << own_handler << ": " << bounded_child::Describe(end);
  }
}

// A handler the host had before an image was mapped keeps its flags and its mask under the guard:
// they read back as the host set them, and the handler runs with its mask when a bus error that is
// not an image's is passed on to it.
TEST(FileImageTest, TheHostsEarlierHandlerKeepsItsFlagsAndMask) {
  const bounded_child::TEnd end = bounded_child::Run([] {
    TempFolder dir;
    struct sigaction host {};
    host.sa_handler = [](int) {
      sigset_t blocked;
      ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
      _exit(sigismember(&blocked, SIGUSR1) ? 77 : 78);
    };
    host.sa_flags = SA_RESTART | SA_ONSTACK;
    sigemptyset(&host.sa_mask);
    sigaddset(&host.sa_mask, SIGUSR1);
    if (::sigaction(SIGBUS, &host, nullptr) != 0) return 10;
    const size_t size = TFileImage::kCopiedSize + kPage;
    const std::string name = WriteNumberedLines(dir, kPage, size);
    const int fd = ::open(name.c_str(), O_RDONLY);
    const TFileImage image(fd, size, name);
    if (!image.Mapped()) return 11;
    struct sigaction now {};
    if (::sigaction(SIGBUS, nullptr, &now) != 0) return 12;
    const int kept = SA_RESTART | SA_ONSTACK;
    if (now.sa_handler == host.sa_handler || (now.sa_flags & kept) != kept) return 13;
    if (!sigismember(&now.sa_mask, SIGUSR1)) return 14;
    return TouchCutMappingOfOurOwn(dir);
  });
  EXPECT_TRUE(end.Exited && end.Code == 77) << bounded_child::Describe(end);
}

}  // namespace
