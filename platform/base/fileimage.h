#pragma once
// A file's bytes for as long as a view shows them, read up to the size the file had when it was
// opened: a file that grows meanwhile (a log being written) is not followed.
//
// Another program may write or cut the file at any time; it never waits for the viewer, and the
// viewer survives whatever it does:
// - A file of up to kCopiedSize bytes is copied into private memory at once, so the view keeps
//   exactly what it read.
// - A larger file is mapped: copying it would cost a second copy's time and memory before the
//   first line shows. Its pages come in as the lines are shown, so another program's writes
//   show in the view where they fall (the lines keep the places they had when the file was
//   opened). Pages cut away from the file would kill the process at their next access (SIGBUS);
//   a handler puts zero pages in their place instead, from the first page gone to the end, and
//   notes how much of the file is left (Valid). Each mapping puts the handler back in place if
//   the host program has replaced or reset it since; bus errors that are not an image's go on
//   to the handler it replaced, with that one's flags and mask.
// No lease is taken on the file: answering one would mean copying the file while the writer
// waits (seconds for gigabytes), and a stopped viewer answers none.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/largeblock.h"

class TFileImage {
 public:
  // Files up to this size are copied, larger ones mapped.
  static constexpr size_t kCopiedSize = size_t(16) << 20;
  // A file that tells the size 0 (as in /proc) is read to its end, but no further than this.
  static constexpr size_t kUntoldSizeMost = size_t(16) << 20;

  TFileImage() = default;
  // At most the first Size bytes of the regular file open for reading at Fd (which stays the
  // caller's); Size is the size the file told when it was opened. Throws EInOutError naming
  // FileName when it cannot be read.
  TFileImage(int Fd, uint64_t Size, const std::string& FileName);
  ~TFileImage();
  TFileImage(TFileImage&& Other) noexcept;
  TFileImage& operator=(TFileImage&& Other) noexcept;

  // The bytes may be written (edits); they never reach the file.
  char* Data() const { return FData; }
  size_t Size() const { return FSize; }
  // The bytes from the start that are still the file's: Size() until another program cuts a
  // mapped file, the length it was cut to from then on (the rest reads as zeros). It falls when
  // a page that is gone is first touched.
  size_t Valid() const { return FValid ? FValid->load(std::memory_order_relaxed) : FSize; }
  bool Mapped() const { return FSlot >= 0; }
  // A mapped image's whole pages within [From, From + Length) go back to the system and come in
  // from the file again when next touched, as what the file then holds: for pages that were only
  // read (what was written into them is lost). A copy keeps its bytes.
  void GiveBack(size_t From, size_t Length) const;

 private:
  void Release();

  char* FData = nullptr;
  size_t FSize = 0;
  // The guarded mapping's slot (FData, FSize rounded up to pages), or -1 for a copy in FCopy.
  int FSlot = -1;
  const std::atomic<size_t>* FValid = nullptr;  // the slot's
  TLargeBlock FCopy;
};
