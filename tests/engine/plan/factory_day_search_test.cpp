// Moving the factory orders of the coordinated plan, on two months of the
// default scenario's random demand: each plan the search calls better costs
// less than the last, the costs it tells are those the plan's program gives
// its plans, and it ends well above where it started; it tries no more
// plans than its work allows, and stops when cancelled.
#include "factory_day_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "cbc_run.h"
#include "lot_sizing_plan.h"
#include "plan_fixture.h"

namespace lorvane::plan {
namespace {

class FactoryDaySearchTest : public ::testing::Test {
 protected:
  FactoryDaySearchTest() {
    demand = RandomDemand(cells, 60);
    scenario = ScenarioOf(cells);
    start = CoordinatedPlan(scenario, demand, LotSizingPlan(scenario, demand));
  }

  // The least cost of the plan's program with the shipments of `plan`.
  double ProgramCost(const Plan& plan) const {
    const PlanModel model(scenario, demand, Program::kPlan, ModelWindows{}, Losses::kSimple);
    LinearProgram held = model.program();
    for (auto [column, value] : model.BinaryValues(model.BinariesOf(plan))) {
      held.column_lower[column] = value;
      held.column_upper[column] = value;
    }
    const std::atomic<bool> never{false};
    const CbcOutcome outcome = RunCbc(held, {}, {20, 0, false}, {}, never);
    EXPECT_TRUE(outcome.solution);
    return outcome.cost;
  }

  std::optional<Plan> Search(int64_t tries, const std::atomic<bool>& cancel) {
    return SearchFactoryDays(
        scenario, demand, Losses::kSimple, start, tries,
        [this](double cost) { told.push_back(cost); }, cancel);
  }

  MemoryCellStore cells;
  Demand demand;
  PlanScenario scenario;
  Plan start;
  std::vector<double> told;
};

TEST_F(FactoryDaySearchTest, EachBetterPlanCostsWhatTheProgramSaysAndLessThanTheStart) {
  const std::atomic<bool> never{false};
  const std::optional<Plan> found = Search(2000, never);
  ASSERT_TRUE(found);
  ASSERT_FALSE(told.empty());
  for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i], told[i - 1]);
  const double found_cost = ProgramCost(*found);
  EXPECT_NEAR(found_cost, told.back(), 1e-6 * std::abs(found_cost));
  EXPECT_LT(found_cost, ProgramCost(start) - 10) << "ten euro more at least, here";
}

TEST_F(FactoryDaySearchTest, TheWorkAndTheCancelLimitTheSearch) {
  const std::atomic<bool> never{false};
  EXPECT_FALSE(Search(0, never)) << "no plan tried, none found";
  const std::atomic<bool> cancelled{true};
  for (const std::atomic<bool>* cancel : {&never, &cancelled}) {
    const std::optional<Plan> found = Search(*cancel ? 2000 : 1, *cancel);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, ShopsSizedFor(scenario, demand, start)) << "the start alone";
  }
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace lorvane::plan
