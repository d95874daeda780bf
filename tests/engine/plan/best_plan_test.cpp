// The best plan with hindsight: a hand-worked optimum, random scenarios whose
// plans replay through the engine to the model's profit under a bound that
// no typed plan beats, and the scenarios it refuses.
#include "best_plan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "cbc_run.h"
#include "class_demand.h"
#include "messages.h"
#include "plan_fixture.h"
#include "run_comparison.h"

namespace lorvane::plan {
namespace {

// Shop 1 alone sells, 2 units a day for 10 days; its only stock is 50 units
// at warehouse A, 3 days away, a shipment costing 10 euro. Holding costs 0.1
// euro a unit a day at the shops and 0.001 at the warehouses; the factory is
// too far to matter. The first units arrive on day 3 at the earliest, so at
// most 16 can sell, each for 30 euro. One shipment on day 1 of 16 units pays
// 10 euro and holds each unit from day 1 to its sale: 2 × (2 + ... + 9)
// unit-days, 8.80 euro. A second shipment can leave on day 3 at the
// soonest, and on any day saves less holding than its 10 euro (at most 3.20
// euro, on day 5). The 34 units left at A cost 0.34 euro over the 10 days,
// less than getting rid of them (a shipment replaced the next day costs 2.50
// euro at least). The best profit: 480 - 10 - 8.80 - 0.34 = 460.86 euro.
class HandWorkedTest : public ::testing::Test {
 protected:
  HandWorkedTest() {
    WriteQuantity(cells, kParameters.horizon, 10);
    WriteMoney(cells, kParameters.sale_price, Euros(103));
    WriteMoney(cells, kParameters.unit_cost, Euros(73));
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      WriteMoney(cells, kSites[i].holding_rate, Euros(i < kShopCount ? 0.5 : 0.005));
      WriteQuantity(cells, kSites[i].initial_stock, 0);
    }
    WriteQuantity(cells, WarehouseSite(0).initial_stock, 50);
    WriteQuantity(cells, kShops[0].from[0].travel_time, 3);
    WriteMoney(cells, kShops[0].from[0].shipment_cost, Euros(10));
  }
  MemoryCellStore cells;
  const Demand demand = Demand(10, {2, 0, 0, 0});
};

TEST_F(HandWorkedTest, TheSolverFindsTheOptimumAndProvesIt) {
  const BestPlan best = Solve(ScenarioOf(cells), demand);
  ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
  EXPECT_EQ(best.profit, Euros(460.86));
  EXPECT_TRUE(best.proven);
  EXPECT_GE(best.bound, Euros(460.86));
  EXPECT_LE(best.bound.count, Euros(460.86).count + 2 * best.tolerance.count);
  EXPECT_EQ(FinalProfit(ReplayPlan(cells, demand, best.plan)), Euros(460.86));
  ASSERT_EQ(best.plan.size(), 10u);
  EXPECT_EQ(best.plan[0].orders[0], 16);
  EXPECT_EQ(best.plan[0].sources[0], 0);
}

TEST_F(HandWorkedTest, NoShipmentPlanBeatsTheBound) {
  const BestPlan best = Solve(ScenarioOf(cells), demand);
  for (int day = 1; day <= 6; ++day) {
    for (Quantity units : {4, 16, 30}) {
      Plan plan(10);
      plan[day - 1].orders[0] = units;
      EXPECT_LE(FinalProfit(ReplayPlan(cells, demand, plan)), best.profit)
          << units << " units on day " << day;
    }
  }
}

// The windows of the labels change the relaxation, never which plans the
// programs hold: with any of them both find the same best, units pooled after
// a short window selling from the day they are pooled.
TEST_F(HandWorkedTest, AnyWindowsGiveTheSameOptimum) {
  const std::atomic<bool> never{false};
  for (const ModelWindows windows : {ModelWindows{1, 1}, ModelWindows{5, 10}, ModelWindows{}}) {
    for (const Program kind : {Program::kPlan, Program::kBound}) {
      SCOPED_TRACE(windows.shop_days);
      const PlanModel model(ScenarioOf(cells), demand, kind, windows, Losses::kSimple);
      const CbcOutcome solved = RunCbc(model.program(), {}, {1000, 0, true}, {}, never);
      ASSERT_TRUE(solved.proven);
      EXPECT_NEAR(-solved.cost, 460.86, 1e-6);
    }
  }
}

// The work of the search with the programs' losses exact, searched briefly.
PlanWork ExactWork() {
  PlanWork work;
  work.exact_losses = true;
  work.bound_search = true;
  work.bound_nodes = 20;
  work.nodes = 20;
  return work;
}

TEST(BestPlanTest, RandomScenariosReplayToTheModelUnderTheBound) {
  std::mt19937 random(20261215);
  for (int scenario = 0; scenario < 5; ++scenario) {
    SCOPED_TRACE("scenario " + std::to_string(scenario));
    const int days = 8 + scenario;
    const RandomCase drawn = DrawCase(random, days);
    const std::vector<DayRecord> tutor = PlayTutor(drawn.cells, drawn.demand);
    const std::span<const DayRecord> start(tutor);
    std::vector<BestPlan> solved;
    for (const PlanWork& work : {PlanWork{}, ExactWork()}) {
      SCOPED_TRACE(work.exact_losses ? "exact losses" : "simple losses");
      const BestPlan& best = solved.emplace_back(
          Solve(ScenarioOf(drawn.cells), drawn.demand, std::span(&start, 1), work));
      ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
      const Currency replayed = FinalProfit(ReplayPlan(drawn.cells, drawn.demand, best.plan));
      EXPECT_LE(std::abs(replayed.count - best.profit.count), best.tolerance.count);
      EXPECT_GE(best.bound, replayed);
      EXPECT_GE(best.bound, FinalProfit(tutor));
      if (best.proven) {
        EXPECT_GE(replayed.count + 2 * best.tolerance.count, FinalProfit(tutor).count);
      }
    }
    // Each bound holds for the other's plan, and for plans typed at random,
    // and for sending every warehouse's stock to the shops on day 1 (which
    // pays where the shops hold for less).
    EXPECT_GE(solved[0].bound.count + solved[0].tolerance.count, solved[1].profit.count);
    EXPECT_GE(solved[1].bound.count + solved[1].tolerance.count, solved[0].profit.count);
    std::vector<Plan> typed_plans = {Plan(days)};
    for (std::size_t k = 0; k < kShopCount; ++k) {
      typed_plans[0][0].orders[k] = 100;
      typed_plans[0][0].sources[k] = static_cast<Source>(k % kWarehouseCount);
    }
    for (int typed = 0; typed < 20; ++typed) typed_plans.push_back(DrawPlan(random, days));
    for (std::size_t typed = 0; typed < typed_plans.size(); ++typed) {
      const Currency profit =
          FinalProfit(ReplayPlan(drawn.cells, drawn.demand, typed_plans[typed]));
      EXPECT_GE(solved[0].bound, profit) << "typed plan " << typed;
      EXPECT_GE(solved[1].bound, profit) << "typed plan " << typed;
    }
  }
}

// Warehouse B holds 100 units that can never sell (there is no demand), at 1
// euro a unit a day; A holds none. The shops are 8 days from B, each shipment
// costing 1 euro, and hold at 0.01 euro a unit a day. Sent to a shop on day
// 1, the units leave B that day; an order from A, empty, the next day
// replaces the shipment on its way at no cost: 1 euro for the shipment and
// one day on the way, 1 euro, so the best plan loses 2 euro. Without orders
// from empty warehouses the best is a shipment that arrives after day 10,
// sent on day 4: B holds the units 3 days (300 euro), and they are 7 days
// on their way (7 euro), with the shipment 308 euro.
class StockNeverSoldTest : public ::testing::Test {
 protected:
  StockNeverSoldTest() {
    WriteQuantity(cells, kParameters.horizon, 10);
    WriteMoney(cells, kParameters.unit_cost, Euros(73));
    WriteQuantity(cells, kParameters.days_per_year, 365);
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      WriteMoney(cells, kSites[i].holding_rate, Euros(i < kShopCount ? 0.05 : 5));
      WriteQuantity(cells, kSites[i].initial_stock, 0);
    }
    WriteQuantity(cells, WarehouseSite(1).initial_stock, 100);
    for (std::size_t k = 0; k < kShopCount; ++k) {
      WriteQuantity(cells, kShops[k].from[1].travel_time, 8);
      WriteMoney(cells, kShops[k].from[1].shipment_cost, Euros(1));
    }
  }
  MemoryCellStore cells;
  const Demand demand = Demand(10, {0, 0, 0, 0});
};

TEST_F(StockNeverSoldTest, WithExactLossesAnEmptyOrderReplacesTheShipmentAndTheBestIsProven) {
  const BestPlan best = Solve(ScenarioOf(cells), demand, {}, ExactWork());
  ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
  EXPECT_EQ(FinalProfit(ReplayPlan(cells, demand, best.plan)), Euros(-2));
  EXPECT_EQ(best.profit, Euros(-2));
  EXPECT_TRUE(best.proven);
}

TEST_F(StockNeverSoldTest, WithSimpleLossesTheShipmentArrivesAfterTheEnd) {
  const BestPlan best = Solve(ScenarioOf(cells), demand);
  ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
  EXPECT_EQ(FinalProfit(ReplayPlan(cells, demand, best.plan)), Euros(-308));
  EXPECT_EQ(best.profit, Euros(-308));
  EXPECT_GE(best.bound, Euros(-2));
}

// A shop next door (2 days): no shipment to it can be replaced on its way,
// but the units can wait there, unsold, at the shop's rate: sent on day 1,
// they cost 1 euro of shipment and 10 days at 1 euro, and no bound is below.
TEST_F(StockNeverSoldTest, UnitsCanWaitAtAShopThatHoldsForLess) {
  for (std::size_t k = 0; k < kShopCount; ++k)
    WriteQuantity(cells, kShops[k].from[1].travel_time, 2);
  Plan sent_to_shop(10);
  sent_to_shop[0].orders[0] = 100;
  sent_to_shop[0].sources[0] = 1;
  const Currency profit = FinalProfit(ReplayPlan(cells, demand, sent_to_shop));
  EXPECT_EQ(profit, Euros(-11));
  for (const PlanWork& work : {PlanWork{}, ExactWork()}) {
    const BestPlan best = Solve(ScenarioOf(cells), demand, {}, work);
    ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
    EXPECT_GE(best.bound, profit) << (work.exact_losses ? "exact losses" : "simple losses");
  }
}

// The comparison's work proves the best plan of short runs of the default
// scenario: the bound's program loses stock at what it costs a typed plan.
TEST(BestPlanTest, TheComparisonProvesShortRunsOfTheDefaultScenario) {
  struct Case {
    int days;
    int demand_type;  // 0: fixed, 1: random
    uint32_t seed;
  };
  for (const Case& run : {Case{10, 1, 1}, Case{10, 1, 2}, Case{10, 0, 1}, Case{20, 1, 3}}) {
    SCOPED_TRACE(testing::Message()
                 << run.days << " days, demand " << run.demand_type << ", seed " << run.seed);
    MemoryCellStore cells;
    WriteQuantity(cells, kParameters.horizon, run.days);
    SelectItem(cells, kParameters.demand_type, run.demand_type);
    Demand demand;
    if (run.demand_type == 0) {
      const Quantity ceiling = ReadQuantity(cells, kParameters.demand_ceiling);
      demand = Demand(run.days, {ceiling, ceiling, ceiling, ceiling});
    } else {
      demand = std::get<std::vector<ShopDemands>>(DrawClassDemand(cells, run.seed));
    }
    const BestPlan best =
        Solve(ScenarioOf(cells), demand, {}, ComparisonWork(static_cast<std::size_t>(run.days)));
    ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
    EXPECT_TRUE(best.proven) << Euro(best.bound) << " above " << Euro(best.profit);
    const Currency replayed = FinalProfit(ReplayPlan(cells, demand, best.plan));
    EXPECT_LE(std::abs(replayed.count - best.profit.count), best.tolerance.count);
  }
}

TEST(BestPlanTest, TheSameInputGivesTheSameResult) {
  std::mt19937 random(7);
  const RandomCase drawn = DrawCase(random, 8);
  const BestPlan first = Solve(ScenarioOf(drawn.cells), drawn.demand);
  const BestPlan second = Solve(ScenarioOf(drawn.cells), drawn.demand);
  EXPECT_EQ(first.plan, second.plan);
  EXPECT_EQ(first.profit, second.profit);
  EXPECT_EQ(first.bound, second.bound);
}

TEST(BestPlanTest, MoreWorkNeverMakesThePlanWorse) {
  std::mt19937 random(31);
  const RandomCase drawn = DrawCase(random, 8);
  const PlanScenario scenario = ScenarioOf(drawn.cells);
  const BestPlan first = Solve(scenario, drawn.demand);
  PlanWork more;
  more.improve_days = 6;
  more.nodes = 5;
  const BestPlan improved = Solve(scenario, drawn.demand, {}, more);
  EXPECT_GE(improved.profit, first.profit);
  const Currency replayed = FinalProfit(ReplayPlan(drawn.cells, drawn.demand, improved.plan));
  EXPECT_LE(std::abs(replayed.count - improved.profit.count), improved.tolerance.count);
}

TEST(BestPlanTest, WithoutDemandTheBestPlanSellsNothingAndTheBoundHolds) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 12);
  const Demand demand(12, {0, 0, 0, 0});
  const BestPlan best = Solve(ScenarioOf(cells), demand);
  ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
  const Currency replayed = FinalProfit(ReplayPlan(cells, demand, best.plan));
  EXPECT_LT(replayed.count, 0) << "holding the initial stock costs";
  EXPECT_LE(std::abs(replayed.count - best.profit.count), best.tolerance.count);
  EXPECT_GE(best.bound, replayed);
  EXPECT_GE(best.bound, FinalProfit(ReplayPlan(cells, demand, Plan(12))));
}

TEST(BestPlanTest, ACancelledSolveSaysSo) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 20);
  const std::atomic<bool> cancel{true};
  const BestPlan best =
      SolveBestPlan(ScenarioOf(cells), Demand(20, {4, 4, 4, 4}), {}, PlanWork(), {}, cancel);
  EXPECT_EQ(best.status, PlanStatus::kCancelled);
}

TEST(BestPlanTest, ProgressReportsABoundAboveTheBestSoFar) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 10);
  std::vector<PlanProgress> reports;
  const std::atomic<bool> cancel{false};
  const BestPlan best = SolveBestPlan(
      ScenarioOf(cells), Demand(15, {3, 1, 4, 2}), {}, PlanWork(),
      [&](const PlanProgress& progress) { reports.push_back(progress); }, cancel);
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (reports[i].best) {
      EXPECT_GE(reports[i].bound + 1e-6, *reports[i].best);
    }
    if (i > 0) {
      EXPECT_LE(reports[i].bound, reports[i - 1].bound) << "a bound told stays told";
    }
  }
  EXPECT_NEAR(reports.back().bound, static_cast<double>(best.bound.count) / kCurrencyScale, 1e-6);
}

struct Refusal {
  const char* what;
  std::function<void(PlanScenario&, Demand&)> change;
  const char* reason;
};

TEST(BestPlanTest, ScenariosTheModelCannotHonourAreRefusedWithAReason) {
  const Refusal refusals[] = {
      {"no days", [](PlanScenario&, Demand& demand) { demand.clear(); }, kPlanNoDays},
      {"too long", [](PlanScenario&, Demand& demand) { demand.resize(1001); }, kPlanTooLong},
      {"negative price", [](PlanScenario& s, Demand&) { s.sale_price = Euros(-1); }, kPlanNegative},
      {"negative shipment cost",
       [](PlanScenario& s, Demand&) { s.shop_links[3][1].shipment_cost = Euros(-0.01); },
       kPlanNegative},
      {"negative rate", [](PlanScenario& s, Demand&) { s.holding_rates[4] = Euros(-0.2); },
       kPlanNegative},
      {"negative stock", [](PlanScenario& s, Demand&) { s.initial_stocks[1] = -3; }, kPlanNegative},
      {"negative demand", [](PlanScenario&, Demand& demand) { demand[4][2] = -1; }, kPlanNegative},
      {"price below cost", [](PlanScenario& s, Demand&) { s.sale_price = Euros(69.99); },
       kPlanPriceBelowCost},
      {"no year", [](PlanScenario& s, Demand&) { s.days_per_year = 0; }, kPlanNoYear},
      {"huge price", [](PlanScenario& s, Demand&) { s.sale_price = Euros(5e6); }, kPlanTooLarge},
      {"huge shipment cost",
       [](PlanScenario& s, Demand&) { s.factory_links[0].shipment_cost = Euros(2e6); },
       kPlanTooLarge},
      {"huge stock", [](PlanScenario& s, Demand&) { s.initial_stocks[5] = 2'000'000; },
       kPlanTooLarge},
      {"huge demand", [](PlanScenario&, Demand& demand) { demand[0][0] = 2'000'000; },
       kPlanTooLarge},
      {"huge profit",
       [](PlanScenario& s, Demand& demand) {
         s.sale_price = Euros(900'000);
         demand.assign(10, {1000, 1000, 1000, 1000});
       },
       kPlanTooLarge},
      {"far travel", [](PlanScenario& s, Demand&) { s.shop_links[0][0].travel_days = 2'000'000; },
       kPlanTooLarge},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    PlanScenario scenario = ScenarioOf(MemoryCellStore());
    Demand demand(10, {4, 4, 4, 4});
    refusal.change(scenario, demand);
    const BestPlan best = Solve(scenario, demand);
    EXPECT_EQ(best.status, PlanStatus::kCannotCompute);
    EXPECT_EQ(best.reason, refusal.reason);
    EXPECT_TRUE(best.plan.empty());
  }
}

TEST(BestPlanTest, AZeroMarginIsNoReasonToRefuse) {
  PlanScenario scenario = ScenarioOf(MemoryCellStore());
  scenario.sale_price = scenario.unit_cost;
  const BestPlan best = Solve(scenario, Demand(10, {4, 4, 4, 4}));
  EXPECT_EQ(best.status, PlanStatus::kSolved) << best.reason;
}

}  // namespace
}  // namespace lorvane::plan
