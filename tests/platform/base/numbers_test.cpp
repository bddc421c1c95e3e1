#include "platform/base/numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

TEST(Round, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double in;
    int64_t out;
  } cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {0.49999L, 0},
      {2.5000001L, 3},
      {-3.7L, -4},
      {1e12L + 0.5L, 1000000000000},
      // Halves about 2^62, on either side of where the whole part can no longer hold them all.
      {0x1p62L - 0.5L, 4611686018427387904},
      {0x1p62L - 1.5L, 4611686018427387902},
      {0x1p62L + 0.5L, 4611686018427387904},
      {-0x1p62L + 0.5L, -4611686018427387904},
      {-0x1p62L - 1.5L, -4611686018427387906},
      // Halves about 2^52, where a double can no longer hold them.
      {0x1p52L - 0.5L, 4503599627370496},
      {0x1p52L - 1.5L, 4503599627370494},
      {-0x1p52L + 0.5L, -4503599627370496},
      {0x1p53L, 9007199254740992},
  };
  // The same whatever the rounding mode, and for a double where it holds the value.
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const auto& c : cases) {
      EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in) << " mode " << mode;
      const double in = static_cast<double>(c.in);
      if (static_cast<long double>(in) == c.in) {
        EXPECT_EQ(Round(in), c.out) << in << " mode " << mode << " (double)";
      }
    }
  }
  std::fesetround(FE_TONEAREST);
}

TEST(Round, NaNAndHugeValuesDoNotTrap) {
  EXPECT_EQ(Round(NAN), 0);
  EXPECT_EQ(Round(1e30L), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Round(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Round(-HUGE_VAL), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Round(std::nan("")), 0);
  EXPECT_EQ(Trunc(-1e30L), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Trunc(-2.9L), -2);
  EXPECT_EQ(Trunc(2.9L), 2);
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  const struct {
    int32_t a, b, c, out;
  } cases[] = {
      {5, 1, 2, 3},
      {-5, 1, 2, -3},
      {5, -1, 2, -3},
      {-5, -1, -2, -3},
      {7, 1, 3, 2},
      {8, 1, 3, 3},
      {10, 96, 72, 13},
      {8, 96, 72, 11},
      {0, 5, 7, 0},
      {2000000000, 2, 4, 1000000000},   // the product needs 64 bits
      {1, 1, 0, -1},                    // division by zero
      {2000000000, 2000000000, 1, -1},  // result out of range
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
}
