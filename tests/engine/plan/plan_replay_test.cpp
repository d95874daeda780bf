// Plans played through the engine, and the plan and demand a played run
// amounts to.
#include "plan_replay.h"

#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace lorvane::plan {
namespace {

// `demand` is initialised by a call that writes the horizon and the demand type into `cells`, so
// `cells` must stay declared before it. Each test gets its own fresh pair.
class ReplayTest : public ::testing::Test {
 protected:
  MemoryCellStore cells;
  Demand demand = RandomDemand(cells, 40, 11);
};

// The 40 days give 41 records because the first is the opening state, which has neither orders nor
// demand.
TEST_F(ReplayTest, ARunPlaysAgainFromThePlanItAmountsTo) {
  const std::vector<DayRecord> tutor = PlayTutor(cells, demand);
  ASSERT_EQ(tutor.size(), 41u);
  const Plan plan = PlanPlayed(tutor);
  ASSERT_EQ(plan.size(), 40u);
  EXPECT_EQ(ReplayPlan(cells, demand, plan), tutor);
  EXPECT_EQ(DemandOf(tutor), demand);
}

TEST_F(ReplayTest, TheOrdersTypedAreTheOrdersDispatched) {
  Plan plan(40);
  plan[0].orders = {7, 0, 5, 0, 30, 0};
  plan[0].sources = {1, 0, 0, 0};
  plan[3].orders = {0, 9, 0, 0, 0, 12};
  plan[3].sources = {0, 1, 0, 0};
  const std::vector<DayRecord> history = ReplayPlan(cells, demand, plan);
  const Plan played = PlanPlayed(history);
  EXPECT_EQ(played[0], plan[0]);
  EXPECT_EQ(played[3], plan[3]);
  // The orders of `plan[t]` show in the record `history[t + 1]`: those of `plan[3]` are on their
  // way in `history[4]`.
  EXPECT_EQ(history[1].sites[0].in_transit, 7);
  EXPECT_EQ(history[1].sites[0].warehouse, 1);
  EXPECT_EQ(history[4].sites[5].in_transit, 12);
}

TEST_F(ReplayTest, APlanOfNothingMeetsTheDemandFromTheInitialStockAlone) {
  // A plan built from its length alone holds no orders, so the shops can sell only what they start
  // with.
  const std::vector<DayRecord> history = ReplayPlan(cells, demand, Plan(40));
  Quantity sold = 0;
  for (const DayRecord& day : history) {
    for (const ShopDay& shop : day.shops) sold += shop.sold;
  }
  EXPECT_EQ(sold, 80) << "four shops of 20 units sell out within 40 days";
  EXPECT_EQ(history.back().ordering_costs.count, 0);
}

}  // namespace
}  // namespace lorvane::plan
