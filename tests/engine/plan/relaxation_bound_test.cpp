// The relaxation's bound from the interior point: on the bound's program of
// a month of the default scenario, stopped after any number of iterations it
// is never above the least cost of the relaxation, and the more iterations,
// the closer it gets.
#include <gtest/gtest.h>

#include <optional>

#include "cbc_run.h"
#include "plan_fixture.h"
#include "plan_model.h"

namespace lorvane::plan {
namespace {

TEST(RelaxationBoundTest, StoppedEarlyItIsStillABound) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 30);
  const PlanModel model(ScenarioOf(cells), Demand(30, {4, 3, 2, 4}), Program::kBound,
                        ModelWindows{10, 40}, Losses::kSimple);
  const std::atomic<bool> never{false};
  const double least = RunCbc(model.program(), {}, {1, 0, false}, {}, never).bound;
  const std::optional<double> converged = RelaxationBound(model.program(), std::nullopt);
  ASSERT_TRUE(converged);
  EXPECT_LE(*converged, least + 1e-6);
  EXPECT_NEAR(*converged, least, 1e-3 * std::abs(least));
  double previous = -kInfinity;
  for (int iterations : {2, 5, 10, 20, 40}) {
    SCOPED_TRACE(iterations);
    const std::optional<double> early = RelaxationBound(model.program(), iterations);
    if (!early) continue;  // no prices yet that bound every column
    EXPECT_LE(*early, least + 1e-6);
    EXPECT_GE(*early, previous - 1e-6 * std::abs(least));
    previous = *early;
  }
  EXPECT_NEAR(previous, least, 1e-3 * std::abs(least)) << "40 iterations are enough here";
}

}  // namespace
}  // namespace lorvane::plan
