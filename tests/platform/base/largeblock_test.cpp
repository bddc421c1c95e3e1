#include "platform/base/largeblock.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr size_t kHuge = TLargeBlock::kHugeSize;

// Writes a pattern that tells each 4 KiB of the first n bytes apart.
void Fill(TLargeBlock& block, size_t from, size_t n) {
  for (size_t at = from; at < n; at += 4096) std::memcpy(block.Data() + at, &at, sizeof at);
}
bool Holds(const TLargeBlock& block, size_t n) {
  for (size_t at = 0; at < n; at += 4096) {
    size_t got = 0;
    std::memcpy(&got, block.Data() + at, sizeof got);
    if (got != at) return false;
  }
  return true;
}

// A block of pages keeps its bytes while it grows within its last huge page, beyond it, shrinks
// (below the size of a huge page too) and grows again, and moves; the memory of others after it
// is never touched, also where it lies right behind the block's last huge page so that growing
// has to move the block.
TEST(LargeBlockTest, KeepsItsBytesAsItGrowsShrinksAndMoves) {
  TLargeBlock block(kHuge + 12345);
  Fill(block, 0, block.Size());
  // Someone else's page right after the block's last huge page.
  const uintptr_t after = (uintptr_t(block.Data()) + block.Size() + kHuge - 1) & ~(kHuge - 1);
  void* other = ::mmap(reinterpret_cast<void*>(after), 4096, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  const bool placed = other == reinterpret_cast<void*>(after);
  if (placed) std::memset(other, 0x5A, 4096);

  for (const size_t size : {2 * kHuge - 1, 2 * kHuge + 1, 3 * kHuge / 2, 5 * kHuge + 7, kHuge,
                            size_t(3 * 4096 + 5), 3 * kHuge}) {
    const size_t before = block.Size();
    block.Resize(size);
    ASSERT_EQ(block.Size(), size);
    ASSERT_TRUE(Holds(block, std::min(before, size))) << size;
    Fill(block, std::min(before, size) & ~size_t(4095), size);
  }
  TLargeBlock moved(std::move(block));
  EXPECT_EQ(block.Data(), nullptr);
  EXPECT_TRUE(Holds(moved, moved.Size()));
  moved = TLargeBlock();

  if (placed) {
    const auto* bytes = static_cast<const unsigned char*>(other);
    for (size_t i = 0; i < 4096; ++i) ASSERT_EQ(bytes[i], 0x5A) << i;
    ::munmap(other, 4096);
  }
}

}  // namespace
