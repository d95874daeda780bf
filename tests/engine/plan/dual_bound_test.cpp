// The bound from row prices: exact at the best prices, weaker but still a
// bound at others, and none where a column without a limit would run away.
#include "dual_bound.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lorvane::plan {
namespace {

// min x + 2y  subject to  x + y >= 4,  y <= 3 (a row),  0 <= x <= 10,
// 0 <= y <= y_upper. The least cost is 4 (x = 4, y = 0).
LinearProgram Small(double y_upper) {
  LinearProgram program;
  const int x = program.AddColumn(0, 10, 1, false);
  const int y = program.AddColumn(0, y_upper, 2, false);
  program.AddRow({{x, 1}, {y, 1}}, 4, kInfinity);
  program.AddRow({{y, 1}}, -kInfinity, 3);
  return program;
}

TEST(DualBoundTest, AnyPricesGiveABoundNoSolutionBeats) {
  struct Case {
    const char* what;
    double y_upper;
    std::vector<double> prices;
    std::optional<double> bound;
  };
  const Case cases[] = {
      {"the best prices: the least cost itself", 5, {1, 0}, 4},
      {"no prices: every column at its cheapest bound", 5, {0, 0}, 0},
      {"half the price: a weaker bound", 5, {0.5, 0}, 2},
      // Price 3 makes x cost −2 a unit: 12 − 2·10 + (2 − 3)·5 = −13.
      {"too high a price: weaker still", 5, {3, 0}, -13},
      {"a price holding a row to a side without a limit counts as none", 5, {1, 1e-15}, 4},
      {"a column without a limit that the prices favour: no bound",
       kInfinity,
       {3, 0},
       std::nullopt},
      {"a column without a limit the prices leave at its lower bound", kInfinity, {1, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> bound = DualBound(Small(c.y_upper), c.prices);
    ASSERT_EQ(bound.has_value(), c.bound.has_value());
    if (bound) {
      EXPECT_DOUBLE_EQ(*bound, *c.bound);
    }
  }
}

}  // namespace
}  // namespace lorvane::plan
