#pragma once
// The class library's integer arithmetic helpers, with its exact rounding rules.

#include <cstdint>

namespace numbers_detail {
// X rounded to the nearest integer, halves to the even neighbour, for |X| below the bound where X
// splits exactly into its whole part and the rest (2^52 for a double, 2^62 here for a long
// double), whatever the rounding mode: only a rest of one half looks at the whole part.
template <typename Real>
int64_t RoundSplit(Real X) {
  int64_t whole = static_cast<int64_t>(X);
  const Real rest = X - static_cast<Real>(whole);
  if (rest > Real(0.5) || (rest == Real(0.5) && (whole & 1) != 0)) {
    ++whole;
  } else if (rest < Real(-0.5) || (rest == Real(-0.5) && (whole & 1) != 0)) {
    --whole;
  }
  return whole;
}
}  // namespace numbers_detail

// Nearest integer, halves to the even neighbour. NaN gives 0; values beyond the 64-bit range
// saturate (the original raised an error; callers here never want a trap).
int64_t Round(long double X);
// The same for a double, the common case, in a few instructions.
inline int64_t Round(double X) {
  if (!(X > -0x1p52 && X < 0x1p52)) return Round(static_cast<long double>(X));  // NaN too
  return numbers_detail::RoundSplit(X);
}

// Towards zero, saturating like Round.
int64_t Trunc(long double X);

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 when c is 0.
int32_t MulDiv(int32_t A, int32_t B, int32_t C);
