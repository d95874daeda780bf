// The figures of a scenario that bind a plan, read from the scenario window's
// cells as the day step reads them.
#include "plan_scenario.h"

#include <gtest/gtest.h>

#include "cell_values.h"
#include "chain_cells.h"
#include "memory_cell_store.h"
#include "plan_fixture.h"

namespace lorvane::plan {
namespace {

// Sites are indexed with the shops first and the warehouses after them, hence `kShopCount + w`.
// Money is compared by its count, in which one euro is `kCurrencyScale`.
TEST(PlanScenarioTest, TheDefaultScenarioReadsAsTheWindowShowsIt) {
  const PlanScenario scenario = ScenarioOf(MemoryCellStore());
  EXPECT_EQ(scenario.sale_price.count, 100 * kCurrencyScale);
  EXPECT_EQ(scenario.unit_cost.count, 70 * kCurrencyScale);
  EXPECT_EQ(scenario.days_per_year, 365);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    EXPECT_EQ(scenario.factory_links[w].travel_days, w == 0 ? 14 : 20);
    EXPECT_EQ(scenario.factory_links[w].shipment_cost.count, 160 * kCurrencyScale);
    EXPECT_EQ(scenario.holding_rates[kShopCount + w].count, 2100);
    EXPECT_EQ(scenario.initial_stocks[kShopCount + w], 120);
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    EXPECT_EQ(scenario.shop_links[k][0].travel_days, 5);
    EXPECT_EQ(scenario.shop_links[k][1].travel_days, 8);
    EXPECT_EQ(scenario.shop_links[k][1].shipment_cost.count, 25000);
    EXPECT_EQ(scenario.holding_rates[k].count, 2500);
    EXPECT_EQ(scenario.initial_stocks[k], 20);
  }
}

// The shortest journey is 2 days, for shops and warehouses alike. Both 0 and -4 are read as 2
// rather than refused, so the scenario still comes out.
TEST(PlanScenarioTest, ATravelTimeBelowTheShortestCountsAsTheShortest) {
  MemoryCellStore cells;
  WriteText(cells, kShops[2].from[1].travel_time, "0");
  WriteText(cells, kWarehouses[0].from_factory.travel_time, "-4");
  const PlanScenario scenario = ScenarioOf(cells);
  // The indices follow the cells typed above: shop 2 from warehouse 1, then warehouse 0 from the
  // factory.
  EXPECT_EQ(scenario.shop_links[2][1].travel_days, 2);
  EXPECT_EQ(scenario.factory_links[0].travel_days, 2);
}

// A word typed where a number belongs must not turn into a zero cost. The reading carries an error
// and leaves the scenario empty, so callers have to check it before use.
TEST(PlanScenarioTest, ACellThatDoesNotReadGivesItsMessageAndNoScenario) {
  MemoryCellStore cells;
  WriteText(cells, kParameters.unit_cost, "settanta");
  const PlanScenarioReading reading = ReadPlanScenario(cells);
  EXPECT_FALSE(reading.scenario);
  EXPECT_FALSE(reading.error.empty());
}

}  // namespace
}  // namespace lorvane::plan
