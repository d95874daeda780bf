// The plans sized site by site, the search's first plans: every site keeps
// one order on its way at a time, as the program's reading of a plan needs;
// sizing the shops again with the warehouses' waits earns more on a year's
// random demand, where the shops' orders otherwise leave the stock waiting
// at the warehouse; the shops can be sized so for any factory orders, which
// stay as given; shops that the initial stocks cannot all serve still sell.
#include "lot_sizing_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "plan_fixture.h"

namespace lorvane::plan {
namespace {

int Travel(const PlanScenario& scenario, const DayOrders& day, std::size_t site) {
  return site < kShopCount ? scenario.shop_links[site][day.sources[site]].travel_days
                           : scenario.factory_links[site - kShopCount].travel_days;
}

// Each site's next order leaves no sooner than the day its previous arrives.
void ExpectOneOrderOnItsWay(const PlanScenario& scenario, const Plan& plan) {
  for (std::size_t site = 0; site < kSites.size(); ++site) {
    int arrives = 1;
    for (std::size_t t = 0; t < plan.size(); ++t) {
      if (plan[t].orders[site] <= 0) continue;
      const int day = static_cast<int>(t) + 1;
      EXPECT_GE(day, arrives) << "site " << site;
      arrives = day + Travel(scenario, plan[t], site) - 1;
    }
  }
}

// The shop orders that leave their warehouse on the day a factory order
// arrives there.
int OrdersAsStockComesIn(const PlanScenario& scenario, const Plan& plan) {
  int orders = 0;
  for (std::size_t t = 0; t < plan.size(); ++t) {
    for (std::size_t k = 0; k < kShopCount; ++k) {
      if (plan[t].orders[k] <= 0) continue;
      const std::size_t w = kShopCount + plan[t].sources[k];
      const int sent = static_cast<int>(t) - (Travel(scenario, plan[t], w) - 1);
      if (sent >= 0 && plan[sent].orders[w] > 0) ++orders;
    }
  }
  return orders;
}

TEST(LotSizingPlanTest, ShopsOrderingAsTheStockComesInEarnMore) {
  MemoryCellStore cells;
  const Demand demand = RandomDemand(cells, 365);
  const PlanScenario scenario = ScenarioOf(cells);
  const Plan sized = LotSizingPlan(scenario, demand);
  const Plan coordinated = CoordinatedPlan(scenario, demand, sized);
  ExpectOneOrderOnItsWay(scenario, sized);
  ExpectOneOrderOnItsWay(scenario, coordinated);
  EXPECT_GT(OrdersAsStockComesIn(scenario, coordinated), 2 * OrdersAsStockComesIn(scenario, sized));
  EXPECT_GT(FinalProfit(ReplayPlan(cells, demand, coordinated)),
            FinalProfit(ReplayPlan(cells, demand, sized)));
}

// Sized for a plan's factory orders, the shops order as in the coordinated
// plan of that plan, and the factory orders are the plan's own, wherever it
// puts them.
TEST(LotSizingPlanTest, ShopsSizedForFactoryOrdersKeepThem) {
  MemoryCellStore cells;
  const Demand demand = RandomDemand(cells, 200);
  const PlanScenario scenario = ScenarioOf(cells);
  const Plan sized = LotSizingPlan(scenario, demand);
  Plan moved = sized;
  const auto first = std::find_if(moved.begin(), moved.end(),
                                  [](const DayOrders& day) { return day.orders[kShopCount] > 0; });
  ASSERT_NE(first, moved.end());
  std::swap(first->orders[kShopCount], (first + 3)->orders[kShopCount]);
  for (const Plan* factory : std::array<const Plan*, 2>{&sized, &moved}) {
    const Plan coordinated = CoordinatedPlan(scenario, demand, *factory);
    const Plan kept = ShopsSizedFor(scenario, demand, *factory);
    ASSERT_EQ(kept.size(), factory->size());
    for (std::size_t t = 0; t < kept.size(); ++t) {
      SCOPED_TRACE(t);
      for (std::size_t site = 0; site < kSites.size(); ++site) {
        const Plan& expected = site < kShopCount ? coordinated : *factory;
        EXPECT_EQ(kept[t].orders[site], expected[t].orders[site]);
      }
      EXPECT_EQ(kept[t].sources, coordinated[t].sources);
    }
  }
}

// Four shops wanting their most every day from day 1: the warehouses' initial
// stocks cannot give every shop's first order as each shop alone would size
// it, and no factory order is in before day 14. Shops short of units take
// what is left and order again from the other warehouse: every unit of
// demand that any plan can sell is sold but for a few days' worth.
TEST(LotSizingPlanTest, ShopsShortOfTheInitialStockOrderAgainElsewhere) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 200);
  const Quantity most = ReadQuantity(cells, kParameters.demand_ceiling);
  const Demand demand(200, {most, most, most, most});
  const PlanScenario scenario = ScenarioOf(cells);
  const Plan sized = LotSizingPlan(scenario, demand);
  ExpectOneOrderOnItsWay(scenario, sized);
  Quantity wanted = 0;
  Quantity sold = 0;
  for (const DayRecord& day : ReplayPlan(cells, demand, sized)) {
    for (const ShopDay& shop : day.shops) {
      wanted += shop.demand;
      sold += shop.sold;
    }
  }
  EXPECT_GT(sold, wanted * 99 / 100);
}

}  // namespace
}  // namespace lorvane::plan
