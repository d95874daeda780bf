// The ordering rule: the orders and choices it types from the cells as they
// stand, its runs through the engine and the plan they amount to.
#include "ordering_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan_file.h"
#include "plan_fixture.h"
#include "test_run.h"
#include "travel_time.h"

namespace lorvane::plan {
namespace {

constexpr Source kA = 0;
constexpr Source kB = 1;

// Every shop from A, reordering at 10 up to 30; A at 100 up to 300 on its
// echelon; B never.
OrderingRule PlainRule() {
  OrderingRule rule;
  for (ShopRule& shop : rule.shops) shop = {{10, 30}, kA};
  rule.warehouses[0] = {100, 300};
  return rule;
}

// A site before a day's step: stock on hand, the shipment on its way.
struct SiteSetup {
  Quantity stock = 0;
  Quantity in_transit = 0;
  Quantity days_left = 0;
};

struct OrdersCase {
  const char* what;
  std::array<SiteSetup, 6> sites;  // in the order of kSites
  OrderingRule rule;
  std::array<Quantity, 6> orders;
  std::array<Source, kShopCount> sources;
  Quantity day = 50;  // the last day played
};

// The default scenario: 200 days, shops 5 days from A and 8 from B, the
// factory 14 days from A and 20 from B.
TEST(OrderingRuleTest, TypesWhatTheCellsCallFor) {
  OrderingRule shop_4_from_b = PlainRule();
  shop_4_from_b.shops[3].from = kB;
  const SiteSetup high{40};
  const OrdersCase cases[] = {
      {"a shop at or below its reorder point orders up to its level",
       {{{10}, {11}, {0}, {10}, {200}, {100}}},
       PlainRule(),
       {20, 0, 30, 20, 0, 0},
       {kA, kA, kA, kA}},
      {"a shipment due at the next step frees the slot and counts; one due later blocks it",
       {{{0, 5, 1}, {0, 5, 2}, high, high, {200}, {100}}},
       PlainRule(),
       {25, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA}},
      {"shop 1 is served first: shop 2 turns to B when A cannot send its whole order",
       {{{0}, {0}, high, high, {30}, {100}}},
       PlainRule(),
       {30, 30, 0, 0, 0, 0},
       {kA, kB, kA, kA}},
      {"a warehouse's goods due at the next step can be sent on",
       {{{0}, {0}, high, high, {30, 40, 1}, {100}}},
       PlainRule(),
       {30, 30, 0, 0, 0, 0},
       {kA, kA, kA, kA}},
      {"when neither warehouse can send it all, the shop keeps to its own",
       {{{0}, high, high, high, {10}, {20}}},
       PlainRule(),
       {30, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA}},
      {"no shop orders what could no longer sell: A's last day is 196",
       {{{0}, high, high, high, {200}, {100}}},
       PlainRule(),
       {0, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA},
       196},
      {"the last day a shop order from A still sells",
       {{{0}, high, high, high, {200}, {100}}},
       PlainRule(),
       {30, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA},
       195},
      {"a warehouse orders up to its level on its echelon: 40 + 4 x 15",
       {{{15}, {15}, {15}, {15}, {40}, {100}}},
       PlainRule(),
       {0, 0, 0, 0, 200, 0},
       {kA, kA, kA, kA}},
      {"the echelon counts its own shops only, and their goods on the way",
       {{{15}, {15}, {15, 10, 3}, {15}, {40}, {100}}},
       shop_4_from_b,
       {0, 0, 0, 0, 205, 0},
       {kA, kA, kA, kB}},
      {"a warehouse with a shipment still days away waits",
       {{{15}, {15}, {15}, {15}, {0, 300, 5}, {100}}},
       PlainRule(),
       {0, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA}},
      {"no factory order after A's last day, 183: 14 days to A, 5 on to a shop",
       {{{15}, {15}, {15}, {15}, {40}, {100}}},
       PlainRule(),
       {0, 0, 0, 0, 0, 0},
       {kA, kA, kA, kA},
       183},
  };
  for (const OrdersCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryCellStore cells;
    WriteQuantity(cells, kRun.day, c.day);
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      WriteQuantity(cells, kSites[i].stock, c.sites[i].stock);
      WriteQuantity(cells, kSites[i].in_transit, c.sites[i].in_transit);
      WriteQuantity(cells, kSites[i].days_left, c.sites[i].days_left);
    }
    TypeRuleOrders(cells, c.rule, ReadOrderDeadlines(cells));
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      EXPECT_EQ(ReadQuantity(cells, kSites[i].order), c.orders[i]) << kSites[i].title;
    }
    for (std::size_t k = 0; k < kShopCount; ++k) {
      EXPECT_EQ(ReadItemIndex(cells, kShops[k].source), c.sources[k]) << kSites[k].title;
    }
  }
}

TEST(OrderingRuleTest, DecidesEveryOrderCellLeavingNoOrderBehind) {
  MemoryCellStore cells;
  WriteQuantity(cells, ShopSite(0).stock, 20);
  WriteQuantity(cells, ShopSite(0).order, 7);
  TypeRuleOrders(cells, PlainRule(), ReadOrderDeadlines(cells));
  EXPECT_EQ(ReadText(cells, ShopSite(0).order), "0");
}

// The first day whose sales the goods of an order to site `i`, dispatched on
// day `t` as `record` tells, can meet: a warehouse's go on to its nearest
// shop the day they arrive.
int64_t FirstSaleDay(const CellStore& cells, std::size_t i, const DayRecord& record, int64_t t) {
  if (i < kShopCount) {
    const std::size_t w = static_cast<std::size_t>(record.sites[i].warehouse);
    return t + ReadTravelTime(cells, kShops[i].from[w]) - 1;
  }
  const std::size_t w = i - kShopCount;
  Quantity leg = ReadTravelTime(cells, kShops[0].from[w]);
  for (const Shop& shop : kShops) leg = std::min(leg, ReadTravelTime(cells, shop.from[w]));
  return t + ReadTravelTime(cells, kWarehouses[w].from_factory) - 1 + leg - 1;
}

// Over whole runs, on random and fixed demand, with warehouses short now and
// then: no order replaces goods still on their way, and every order arrives
// in time to sell.
TEST(OrderingRuleTest, NoShipmentIsLostAndEveryOrderArrivesInTime) {
  OrderingRule lean = PlainRule();
  lean.warehouses[0] = {30, 90};
  lean.shops[1].from = kB;
  lean.warehouses[1] = {10, 60};
  for (const OrderingRule& rule : {PlainRule(), lean}) {
    MemoryCellStore cells;
    const Quantity days = 120;
    for (const Demand& demand : {RandomDemand(cells, days, 3), Demand(days, {4, 4, 4, 4})}) {
      const std::vector<DayRecord> history = PlayRule(cells, demand, rule);
      ASSERT_EQ(history.size(), static_cast<std::size_t>(days) + 1);
      int orders = 0;
      for (std::size_t t = 1; t < history.size(); ++t) {
        for (std::size_t i = 0; i < kSites.size(); ++i) {
          if (history[t].sites[i].dispatched == 0) continue;
          ++orders;
          SCOPED_TRACE(std::string(kSites[i].title) + " on day " + std::to_string(t));
          EXPECT_LE(history[t - 1].sites[i].days_left, 1);
          EXPECT_LE(FirstSaleDay(cells, i, history[t], static_cast<int64_t>(t)), days);
        }
      }
      EXPECT_GT(orders, 10);
    }
  }
}

// The rule's figures are those of the engine: its plan replays to the very
// same days, also from the run file written from it.
TEST(OrderingRuleTest, ItsPlanReplaysToTheSameRunAsAFileToo) {
  MemoryCellStore cells;
  const Demand demand = RandomDemand(cells, 60, 7);
  OrderingRule rule = PlainRule();
  rule.shops[2].from = kB;
  rule.warehouses[1] = {20, 80};
  const std::vector<DayRecord> played = PlayRule(cells, demand, rule);
  const Plan plan = RulePlan(cells, demand, rule);
  ASSERT_EQ(plan.size(), 60u);
  ASSERT_NE(plan, Plan(60)) << "a plan with orders";
  EXPECT_EQ(ReplayPlan(cells, demand, plan), played);

  TestRun replay;
  std::string file;
  for (const std::string& line : PlanFileLines(cells, demand, plan)) file += line + "\n";
  Boxes boxes;
  PlayScript(replay.run(), file, boxes);
  EXPECT_TRUE(boxes.texts.empty());
  const std::span<const DayRecord> replayed = replay.run().history().Days();
  EXPECT_EQ(std::vector<DayRecord>(replayed.begin(), replayed.end()), played);
}

TEST(OrderingRuleTest, TheDefaultRuleNeverOrders) {
  MemoryCellStore cells;
  const Demand demand = RandomDemand(cells, 50, 2);
  EXPECT_EQ(RulePlan(cells, demand, OrderingRule{}), Plan(50));
}

}  // namespace
}  // namespace lorvane::plan
