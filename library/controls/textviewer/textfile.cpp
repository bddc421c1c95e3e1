#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>
#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "library/controls/textviewer/content.h"
#include "platform/base/exceptions.h"
#include "platform/base/paths.h"
#include "platform/base/regularfile.h"

namespace {

// A guess of the bytes per line for the first room for a file's line records: more lines move
// the records once or twice (without copying them), fewer leave pages that are never touched.
constexpr size_t kBytesPerLineGuess = 32;

// The CRs and LFs among the 64 bytes at p, one bit each.
struct PlainBits {
  static uint64_t At(const char* p) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
      bits |= uint64_t(uint32_t(_mm_movemask_epi8(hit))) << (16 * i);
    }
    return bits;
#else
    uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= uint64_t(p[i] == '\r' || p[i] == '\n') << i;
    return bits;
#endif
  }
};

#ifdef __x86_64__
#define ORVANE_WIDE_LINE_ENDS 1
// The same, 32 bytes at a time, where the processor can.
struct WideBits {
  __attribute__((target("avx2"))) static uint64_t At(const char* p) {
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    uint64_t bits = 0;
    for (int i = 0; i < 2; ++i) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
      const __m256i hit = _mm256_or_si256(_mm256_cmpeq_epi8(v, cr), _mm256_cmpeq_epi8(v, lf));
      bits |= uint64_t(uint32_t(_mm256_movemask_epi8(hit))) << (32 * i);
    }
    return bits;
  }
};
#endif

// The file's bytes in pieces of this size (a multiple of the 64 looked at together).
constexpr size_t kPiece = size_t(128) << 10;

// Writes out the offsets from data of the line ends in the bytes [data, data + n), n a multiple of
// 64, without a branch per end (a branch whose way depends on the lines is guessed wrong about
// once a line): each block of 64 bytes gets kSlots writes whether it holds that many ends or not
// (the writes beyond its count are overwritten by the next block's), and a loop only for more.
// Returns the end of the offsets written; out needs room for n + kSlots.
template <typename Bits, int kSlots>
__attribute__((always_inline)) inline uint32_t* FindEnds(const char* data, size_t n,
                                                         uint32_t* out) {
  for (size_t block = 0; block < n; block += 64) {
    uint64_t bits = Bits::At(data + block);
    const int count = __builtin_popcountll(bits);
    for (int i = 0; i < kSlots; ++i) {
      out[i] = uint32_t(block) + uint32_t(__builtin_ctzll(bits | (uint64_t(1) << 63)));
      bits &= bits - 1;
    }
    for (int i = kSlots; i < count; ++i) {
      out[i] = uint32_t(block) + uint32_t(__builtin_ctzll(bits));
      bits &= bits - 1;
    }
    out += count;
  }
  return out;
}

// Adds the lines of a file's size bytes to the list: a line ends at CR LF, LF or a lone CR, and
// the last one also without an end; lines are cut to kMaxTextLine bytes. piece(base, n, got)
// gives the bytes [base, base + n) (got of them; fewer when the file was cut meanwhile, and then
// the rest holds no line end). The bytes are looked at once, 64 at a time, a chunk that stays in
// the cache at a time: first the positions of all line ends of the chunk are written out, then
// the lines are made from them.
template <typename Bits, typename Piece>
__attribute__((always_inline)) inline void AddLines(size_t size, TtsStringList& list, Piece piece) {
  constexpr size_t kChunk = 16 << 10;
  // Room for a chunk of nothing but line ends, and for the unconditional writes past the last.
  std::vector<uint32_t> ends(kChunk + 8);
  size_t start = 0, base = 0;
  const char* data = nullptr;  // the piece at base
  char before = 0;             // the byte before it
  // Whether the end at `at` (in the piece) is the LF of a CR LF, which ends no line of its own.
  const auto lf_of_cr_lf = [&](size_t at) {
    return at > 0 && data[at - base] == '\n' && (at > base ? data[at - base - 1] : before) == '\r';
  };
  const auto end = [&](size_t at) {
    if (at == start && lf_of_cr_lf(at)) {
      start = at + 1;
      return;
    }
    list.AddFileLine(start, std::min(at - start, size_t(kMaxTextLine)));
    start = at + 1;
  };
  // Whether the last chunk held more than one and a half ends a block: text of short lines is
  // looked at with four writes a block, other text with two (half the writes, and the loop for
  // more is rare).
  bool dense = false;
  for (; base < size; base += kPiece) {
    size_t n = 0;
    data = piece(base, std::min(kPiece, size - base), n);
    size_t block = 0;
    while (block + 64 <= n) {
      const size_t chunk = block, length = std::min(n & ~size_t(63), chunk + kChunk) - chunk;
      uint32_t* const out = dense ? FindEnds<Bits, 4>(data + chunk, length, ends.data())
                                  : FindEnds<Bits, 2>(data + chunk, length, ends.data());
      dense = size_t(out - ends.data()) * 128 > length * 3;
      const size_t found = size_t(out - ends.data()), from = base + chunk;
      uint64_t* record = list.FileLineRoom(found);
      if (record == nullptr) {
        for (const uint32_t* at = ends.data(); at < out; ++at) end(from + *at);
      } else {
        // The lines of the chunk written straight into their records: only an end that
        // follows another at once (an empty line, or the LF of a CR LF) needs a look.
        uint64_t* const first = record;
        for (const uint32_t* at = ends.data(); at < out; ++at) {
          const size_t pos = from + *at;
          if (pos == start && lf_of_cr_lf(pos)) {
            start = pos + 1;
            continue;
          }
          *record++ = TtsStringList::FileLine(start, std::min(pos - start, size_t(kMaxTextLine)));
          start = pos + 1;
        }
        list.FileLinesWritten(size_t(record - first));
      }
      block += length;
    }
    for (size_t at = block; at < n; ++at)
      if (data[at] == '\r' || data[at] == '\n') end(base + at);
    if (n < std::min(kPiece, size - base)) break;
    before = data[n - 1];
  }
  if (start < size) list.AddFileLine(start, std::min(size - start, size_t(kMaxTextLine)));
}

template <typename Piece>
void AddPlainLines(size_t size, TtsStringList& list, Piece piece) {
  AddLines<PlainBits>(size, list, piece);
}
#ifdef ORVANE_WIDE_LINE_ENDS
template <typename Piece>
__attribute__((target("avx2"))) void AddWideLines(size_t size, TtsStringList& list, Piece piece) {
  AddLines<WideBits>(size, list, piece);
}
#endif

template <typename Piece>
void AddFileLines(size_t size, TtsStringList& list, Piece piece) {
#ifdef ORVANE_WIDE_LINE_ENDS
  if (__builtin_cpu_supports("avx2")) return AddWideLines(size, list, piece);
#endif
  AddPlainLines(size, list, piece);
}

}  // namespace

std::unique_ptr<TtsStringList> ReadTextLines(const std::string& FileName, int MaxLines) {
  TRegularFile file(FileName);
  const auto refuse = [&](const std::string& why) {
    return EInOutError("Cannot show file " + PathToText(FileName) + ": " + why, EFBIG);
  };
  if (file.Size() > TtsStringList::kMaxFileSize)
    throw refuse("it is larger than " + std::to_string(TtsStringList::kMaxFileSize >> 30) + " GiB");
  TFileImage image(file.Handle(), file.Size(), FileName);
  const char* const data = image.Data();
  const size_t size = image.Size();
  auto list = std::make_unique<TtsStringList>(MaxLines);
  list->TakeFile(std::move(image));
  list->ReserveLines(size / kBytesPerLineGuess + 1);
  try {
    if (list->File().Mapped()) {
      // A mapped file's lines are looked for in copies of its pieces, read one by one into a
      // buffer that stays in the cache; the view touches only the pages it shows. Touching every
      // page of the mapping instead costs a fault every few pages, and where the system runs in
      // a virtual machine each costs many times a copy of the page: looking through the mapping
      // took five times as long as reading it, and varied with the machine's load. A file cut
      // meanwhile reads short, which ends the looking.
      std::vector<char> buffer(kPiece);
      AddFileLines(size, *list, [&](size_t base, size_t n, size_t& got) {
        got = file.ReadAt(base, buffer.data(), n);
        return buffer.data();
      });
    } else {
      AddFileLines(size, *list, [&](size_t base, size_t n, size_t& got) {
        got = n;
        return data + base;
      });
    }
    list->Add("");
  } catch (const EStringListError&) {
    // The empty line after the last is one of the list's lines.
    throw refuse("it has more than " + std::to_string(MaxLines - 1) + " lines");
  }
  list->ShrinkToFit();
  return list;
}

int ReadFileStart(const std::string& FileName, std::vector<uint8_t>& Buffer) {
  TRegularFile file(FileName);
  const size_t n = file.Read(Buffer.data(), Buffer.size());
  std::fill(Buffer.begin() + ptrdiff_t(n), Buffer.end(), uint8_t(0));
  return int(n);
}
