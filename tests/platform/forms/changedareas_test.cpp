// The areas a control's drawing outside Paint changed, as they are handed to its window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/window.h"

namespace {

using Areas = WinControlAccess::ChangedAreas;

struct AddCase {
  const char* name;
  size_t most_apart;
  std::vector<TRect> added;
  size_t expected_count;
};

// Every added pixel is in some rectangle, and no pixel is in two: none is put twice.
TEST(ChangedAreas, CoverEveryAddedAreaWithRectanglesThatDoNotOverlap) {
  const AddCase cases[] = {
      {"far apart stay apart", 4, {Rect(0, 0, 10, 10), Rect(100, 0, 110, 10)}, 2},
      {"one box where only one is kept", 1, {Rect(0, 0, 10, 10), Rect(100, 0, 110, 10)}, 1},
      // The third meets the first only; the first, grown, then meets the second.
      {"a join that reaches another",
       4,
       {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10), Rect(5, 0, 25, 10)},
       1},
      // Like a full redraw of the logic display: frame lines, then the name column
      // with the display's frame, then the display's inside.
      {"a redraw's frame, names and diagram",
       4,
       {Rect(74, 27, 1273, 28), Rect(1273, 27, 1274, 756), Rect(5, 28, 70, 756),
        Rect(70, 28, 1273, 756), Rect(74, 28, 1274, 757)},
       2},
      // The fifth goes to the one it adds least to (the second), which then meets the third.
      {"the join of one too many",
       4,
       {Rect(0, 0, 10, 10), Rect(40, 0, 50, 10), Rect(60, 0, 70, 10), Rect(0, 100, 10, 110),
        Rect(48, 0, 55, 10), Rect(50, 0, 61, 10)},
       3},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    Areas areas;
    for (const TRect& r : c.added) areas.Add(r, c.most_apart);
    const std::vector<TRect> kept(areas.begin(), areas.end());
    EXPECT_EQ(kept.size(), c.expected_count);
    for (size_t i = 0; i < kept.size(); ++i)
      for (size_t j = i + 1; j < kept.size(); ++j) {
        TRect common;
        EXPECT_FALSE(IntersectRect(common, kept[i], kept[j])) << i << " and " << j << " overlap";
      }
    for (const TRect& r : c.added)
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
          bool inside = false;
          for (const TRect& k : kept) inside = inside || PtInRect(k, Point(x, y));
          ASSERT_TRUE(inside) << x << "," << y << " is left out";
        }
  }
}

}  // namespace
