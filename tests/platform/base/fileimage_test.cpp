// A file's bytes while another program writes or cuts the file: the image reads no further than
// the size the file told at opening, and pages cut away under a mapped image read as zeros
// instead of killing the process.
#include "platform/base/fileimage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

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
      const std::string other = dir.Write("other.txt", std::string(3 * kPage, 'o'));
      const int other_fd = ::open(other.c_str(), O_RDONLY);
      void* map = ::mmap(nullptr, 3 * kPage, PROT_READ, MAP_PRIVATE, other_fd, 0);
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
