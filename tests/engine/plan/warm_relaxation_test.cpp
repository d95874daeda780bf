// The relaxation solved again and again from its last basis: each column
// held in turn gives that holding's least cost, none when the solution is
// not whole or there is none, and a solve after one without a solution
// still finds the least cost.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cbc_run.h"

namespace lorvane::plan {
namespace {

struct Holding {
  std::optional<double> x;  // none: x left free
  std::optional<double> cost;
};

TEST(WarmRelaxationTest, EachHoldingGivesItsOwnLeastCost) {
  // Least x + 0.5 y with x + y >= 2.5, y at most 1, x whole: free, x = 1.5.
  LinearProgram program;
  const int x = program.AddColumn(0, 3, 1, true);
  const int y = program.AddColumn(0, 1, 0.5, false);
  program.AddRow({{x, 1}, {y, 1}}, 2.5, kInfinity);
  WarmRelaxation relaxation(program);
  const std::vector<Holding> holdings = {
      {std::nullopt, std::nullopt},  // x = 1.5 is not whole
      {2, 2.25}, {1, std::nullopt},  // y cannot make up 1.5
      {3, 3},    {2, 2.25},
  };
  for (const Holding& holding : holdings) {
    SCOPED_TRACE(holding.x.value_or(-1));
    ColumnValues held;
    if (holding.x) held.emplace_back(x, *holding.x);
    const std::optional<double> cost = relaxation.WholeCostHolding(held);
    ASSERT_EQ(cost.has_value(), holding.cost.has_value());
    if (cost) {
      EXPECT_NEAR(*cost, *holding.cost, 1e-9);
    }
  }
}

}  // namespace
}  // namespace lorvane::plan
