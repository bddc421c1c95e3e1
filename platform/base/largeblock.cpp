#include "platform/base/largeblock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

size_t PageBytes(size_t size) {
  static const size_t kPage = size_t(::sysconf(_SC_PAGESIZE));
  return (size + kPage - 1) & ~(kPage - 1);
}

// A block of pages is made and grown in whole huge pages, its last one too: pages from the last
// boundary before its end would be small ones, each a fault of its own (and a block that grows
// would have them at each of its former ends).
size_t HugeBytes(size_t size) {
  return (size + TLargeBlock::kHugeSize - 1) & ~(TLargeBlock::kHugeSize - 1);
}

// Fresh pages for HugeBytes(size) bytes starting on a huge-page boundary: twice the alignment is
// asked for, and the ends are cut off so that what remains starts on a boundary.
char* MapHuge(size_t size) {
  const size_t huge = TLargeBlock::kHugeSize, length = HugeBytes(size);
  const size_t span = length + huge;
  void* p = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t start = uintptr_t(p), aligned = (start + huge - 1) & ~uintptr_t(huge - 1);
  if (aligned > start) ::munmap(p, aligned - start);
  const uintptr_t tail = start + span - (aligned + length);
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  return reinterpret_cast<char*>(aligned);
}

void AdviseHuge(char* data, size_t length) { ::madvise(data, length, MADV_HUGEPAGE); }

// Small blocks are made on the heap, where the sanitizer sees every byte beyond their end.
bool Mapped(size_t size) { return size >= TLargeBlock::kHugeSize; }

}  // namespace

TLargeBlock::TLargeBlock(size_t Size) : FSize(Size) {
  if (Size == 0) return;
  if (Mapped(Size)) {
    FData = MapHuge(Size);
    FMapped = HugeBytes(Size);
    AdviseHuge(FData, FMapped);
  } else {
    FData = new char[Size];
  }
}

TLargeBlock::~TLargeBlock() { Release(); }

TLargeBlock::TLargeBlock(TLargeBlock&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)),
      FSize(std::exchange(Other.FSize, 0)),
      FMapped(std::exchange(Other.FMapped, 0)) {}

TLargeBlock& TLargeBlock::operator=(TLargeBlock&& Other) noexcept {
  if (this != &Other) {
    Release();
    FData = std::exchange(Other.FData, nullptr);
    FSize = std::exchange(Other.FSize, 0);
    FMapped = std::exchange(Other.FMapped, 0);
  }
  return *this;
}

void TLargeBlock::Resize(size_t NewSize) {
  if (NewSize == FSize) return;
  // A block on the heap is copied (into pages once it is large). A block of pages stays one, also
  // when it shrinks below kHugeSize: copying it to the heap would write every byte it keeps into
  // fresh pages, a fault each.
  if (!FData || NewSize == 0 || FMapped == 0) {
    TLargeBlock other(NewSize);
    if (FData && other.FData) std::memcpy(other.FData, FData, std::min(FSize, NewSize));
    *this = std::move(other);
    return;
  }
  if (NewSize < FSize) {
    // The pages beyond the new size go back.
    const size_t keep = PageBytes(NewSize);
    if (keep < FMapped) ::munmap(FData + keep, FMapped - keep);
    FMapped = std::min(FMapped, keep);
  } else if (NewSize > FMapped) {
    const size_t want = HugeBytes(NewSize);
    if (::mremap(FData, FMapped, want, 0) == MAP_FAILED) {
      // No room after the block: its pages move to a fresh place on a huge-page boundary, which
      // the move takes over.
      char* target = MapHuge(NewSize);
      void* moved = ::mremap(FData, FMapped, want, MREMAP_MAYMOVE | MREMAP_FIXED, target);
      if (moved == MAP_FAILED) {
        ::munmap(target, want);
        throw std::bad_alloc();
      }
      FData = static_cast<char*>(moved);
    }
    FMapped = want;
    AdviseHuge(FData, FMapped);
  }
  FSize = NewSize;
}

void TLargeBlock::Release() {
  if (!FData) return;
  if (FMapped > 0)
    ::munmap(FData, FMapped);
  else
    delete[] FData;
  FData = nullptr;
  FSize = 0;
  FMapped = 0;
}
