// The teacher's scale of marks: read from its text, and each gap's mark on
// it.
#include "mark_scale.h"

#include <gtest/gtest.h>

namespace lorvane::grading {
namespace {

TEST(MarkScaleTest, AMarkLiesOnTheLineRoundedToHalvesBetweenTheTwoMarks) {
  const MarkScale scale = *ParseMarkScale("0=10,0.6=4");
  static const struct {
    double gap;
    double mark;
  } kCases[] = {
      {0, 10},     {0.6, 4},      // the two ends
      {0.3, 7},    {0.1, 9},      // the middle, on the line
      {0.05, 9.5}, {0.075, 9.5},  // 9.25 rounds up to the half above
      {0.125, 9},                 // 8.75 rounds up to 9
      {0.9, 4},    {5, 4},        // never below the lower mark
      {-0.2, 10},                 // a run better than the best plan: never above the upper mark
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.gap);
    EXPECT_DOUBLE_EQ(MarkFor(scale, c.gap), c.mark);
  }
  // The points in either order, and a scale whose worse mark is the higher.
  EXPECT_DOUBLE_EQ(MarkFor(*ParseMarkScale("0.6=4,0=10"), 0.3), 7);
  EXPECT_DOUBLE_EQ(MarkFor(*ParseMarkScale("0=1,0.5=5"), 0.25), 3);
}

TEST(MarkScaleTest, OnlyTwoPointsOfDifferentGapsMakeAScale) {
  EXPECT_EQ(ParseMarkScale("0=10,0.6=4"), (MarkScale{0, 10, 0.6, 4}));
  EXPECT_EQ(MarkScaleText(*ParseMarkScale("0=10,0.6=4")), "0=10,0.6=4");
  for (const char* wrong : {"", "0=10", "0=10,0=4", "0=10,0,6=4", "0=10,-0.1=4", "a=10,0.6=4",
                            "0=10,0.6=", "0=10,0.6=4,1=0", "0=inf,0.6=4", "0 = 10,0.6=4"}) {
    SCOPED_TRACE(wrong);
    EXPECT_FALSE(ParseMarkScale(wrong));
  }
}

}  // namespace
}  // namespace lorvane::grading
