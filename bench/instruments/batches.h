#pragma once
// What the instrument benchmarks and Qwt's dial program share: calls timed in batches, the median
// over rounds of batches, and the pixel copy an update is set against. Free of the library's
// headers: the dial's program is built on Qt 5.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace instrument_bench {

// Calls of one measure in a batch, and of the pixel copy, whose batch has to last long enough
// to resolve for the smallest control as well.
constexpr int kRounds = 100, kCopyRounds = 1000;
// Rounds of alternating batches a figure is the median over, at least.
constexpr int kBatches = 21;

// Seconds per call of Body, timed over Rounds calls.
template <class F>
double TimeBatch(int Rounds, F& Body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Rounds; ++i) Body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Rounds;
}

inline double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// One memcpy of the pixels of a Width x Height control, as the calls of a copy batch.
// Both buffers start on a cache line: a copy between buffers of different alignments within
// their lines takes up to 1.4 times as long, and the heap's blocks fall either way depending on
// what was allocated before.
class PixelCopy {
 public:
  PixelCopy(int Width, int Height)
      : FBytes(size_t(Width) * Height * 4), FFrom(Lines(FBytes)), FTo(Lines(FBytes)) {
    std::memset(FFrom.get(), 1, FBytes);
    std::memset(FTo.get(), 0, FBytes);
  }
  void operator()() {
    std::memcpy(FTo.get(), FFrom.get(), FBytes);
    benchmark::DoNotOptimize(FTo.get());
    benchmark::ClobberMemory();
  }
  double BatchSeconds() { return TimeBatch(kCopyRounds, *this); }

 private:
  struct Free {
    void operator()(char* P) const { std::free(P); }
  };
  static std::unique_ptr<char, Free> Lines(size_t Bytes) {
    return std::unique_ptr<char, Free>(
        static_cast<char*>(std::aligned_alloc(64, (Bytes + 63) & ~size_t(63))));
  }
  size_t FBytes;
  std::unique_ptr<char, Free> FFrom, FTo;
};

}  // namespace instrument_bench
