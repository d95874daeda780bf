// The best plan from a day of a played run: the state the run carries out of
// that day, the plan for the days after it under its bound, the tutor's and
// the plan's continuations played by the engine, the comparison from that
// day, and the runs that cannot be replayed from the scenario as it stands.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "messages.h"
#include "plan_fixture.h"
#include "plan_model.h"
#include "plan_start.h"
#include "run_comparison.h"
#include "test_run.h"

namespace lorvane::plan {
namespace {

// The profit a run made after the end of its day `day`.
Currency ProfitAfter(std::span<const DayRecord> history, std::size_t day) {
  // Profit adds up over the run, so the difference leaves out whatever was earned up to and
  // including `day`. The history must hold a record at `day`; from the last record the result is
  // zero.
  return history.back().profit - history[day].profit;
}

// Builds both kinds of program under both treatments of losses, four pairs in all, and compares
// costs, limits and coefficients exactly. Without a tolerance, the same rows or columns in another
// order fail too.
void ExpectSamePrograms(const PlanScenario& a, const PlanScenario& b, const Demand& demand) {
  for (Program kind : {Program::kPlan, Program::kBound}) {
    for (Losses losses : {Losses::kSimple, Losses::kExact}) {
      const LinearProgram x = PlanModel(a, demand, kind, {}, losses).program();
      const LinearProgram y = PlanModel(b, demand, kind, {}, losses).program();
      EXPECT_EQ(x.cost, y.cost);
      EXPECT_EQ(x.column_lower, y.column_lower);
      EXPECT_EQ(x.column_upper, y.column_upper);
      EXPECT_EQ(x.row_lower, y.row_lower);
      EXPECT_EQ(x.row_upper, y.row_upper);
      EXPECT_EQ(x.row_columns, y.row_columns);
      EXPECT_EQ(x.row_values, y.row_values);
    }
  }
}

// Day 0 is the state before anything is played, so starting from it must change nothing: the same
// programs, the same plan, profit and bound, and the same played days.
TEST(PlanFromDayTest, FromDayZeroTheProgramsAndThePlanAreTodays) {
  std::mt19937 random(11);
  const RandomCase drawn = DrawCase(random, 12);
  const std::vector<DayRecord> history =
      ReplayPlan(drawn.cells, drawn.demand, DrawPlan(random, 12));
  // The run was played with random orders, but from day 0 none of them has been placed yet. They
  // must leave no trace in the scenario read here.
  const PlanScenarioReading start = ReadPlanScenarioAfterDay(drawn.cells, history, 0);
  ASSERT_TRUE(start.scenario) << start.error;
  const PlanScenario today = ScenarioOf(drawn.cells);
  EXPECT_EQ(start.scenario->initial_stocks, today.initial_stocks);
  for (const UnderWay& shipment : start.scenario->under_way) EXPECT_EQ(shipment.units, 0);
  ExpectSamePrograms(*start.scenario, today, drawn.demand);
  // The demand is taken back from the records here and passed directly in the solve below. The
  // exact comparisons therefore also need the solve to give the same answer twice for equal input.
  const BestPlan from_zero = Solve(*start.scenario, DemandOf(history));
  const BestPlan best = Solve(today, drawn.demand);
  EXPECT_EQ(from_zero.plan, best.plan);
  EXPECT_EQ(from_zero.profit, best.profit);
  EXPECT_EQ(from_zero.bound, best.bound);
  const Continuation replayed = ContinueWithPlan(drawn.cells, history, 0, from_zero.plan);
  ASSERT_EQ(replayed.error, "");
  // The whole histories are compared, day 0 included, so continuing from day 0 must equal a plain
  // replay.
  EXPECT_EQ(replayed.days, ReplayPlan(drawn.cells, drawn.demand, best.plan));
}

// Random scenarios over 30 days, each played with random orders that leave
// shipments under way at the end of most days, solved from several days.
TEST(PlanFromDayTest, TheBestPlanFromADayReplaysToItsProfitUnderItsBound) {
  std::mt19937 random(20261218);
  // Counts the shipments met on their way. Without the check at the end, the comparisons of
  // `under_way` could pass while only ever comparing empty shipments.
  int under_way_seen = 0;
  for (int scenario = 0; scenario < 3; ++scenario) {
    const int days = 30;
    const RandomCase drawn = DrawCase(random, days);
    const std::vector<DayRecord> history =
        ReplayPlan(drawn.cells, drawn.demand, DrawPlan(random, days));
    // Of the 30 days, these leave 29, 21, 13 and 4 to plan, from nearly a whole run to a stretch
    // that few shipments can still cross.
    for (std::size_t day : {1u, 9u, 17u, 26u}) {
      SCOPED_TRACE("scenario " + std::to_string(scenario) + ", from day " + std::to_string(day));
      const PlanScenarioReading start = ReadPlanScenarioAfterDay(drawn.cells, history, day);
      ASSERT_TRUE(start.scenario) << start.error;
      for (std::size_t i = 0; i < kSites.size(); ++i) {
        const SiteDay& site = history[day].sites[i];
        EXPECT_EQ(start.scenario->initial_stocks[i], site.stock);
        // A site with no days left has nothing on its way, so its `in_transit` is not looked at
        // and the expected shipment is empty. Otherwise the arrival is counted from `day`: 3 days
        // left means arrival 3.
        const UnderWay expected =
            site.days_left > 0 ? UnderWay{site.in_transit, site.days_left} : UnderWay{};
        EXPECT_EQ(start.scenario->under_way[i].units, expected.units);
        EXPECT_EQ(start.scenario->under_way[i].arrival, expected.arrival);
        under_way_seen += expected.units > 0 ? 1 : 0;
      }
      // The first record kept is that of `day` itself, as the opening state. From day 17 there are
      // 14 records, which give 13 days of demand and a plan of 13 days.
      const std::span<const DayRecord> after = std::span(history).subspan(day);
      const Continuation tutor = ContinueWithTutor(drawn.cells, history, day);
      ASSERT_EQ(tutor.error, "");
      // Both starts are cut at the same day, so they open on the state the solve starts from. They
      // are views into `tutor.days` and `history`, which must outlive the solve.
      const std::array<std::span<const DayRecord>, 2> starts = {std::span(tutor.days).subspan(day),
                                                                after};
      const BestPlan best = Solve(*start.scenario, DemandOf(after), starts);
      ASSERT_EQ(best.status, PlanStatus::kSolved) << best.reason;
      ASSERT_EQ(best.plan.size(), days - day);
      const Continuation played = ContinueWithPlan(drawn.cells, history, day, best.plan);
      ASSERT_EQ(played.error, "");
      const Currency replayed = ProfitAfter(played.days, day);
      // The solver's profit and the engine's may differ, but only within the tolerance that the
      // solve itself reports.
      EXPECT_LE(std::abs(replayed.count - best.profit.count), best.tolerance.count);
      // The bound covers whatever can be earned in the days left, so it must hold for the plan,
      // the tutor's continuation and the run as it was played.
      EXPECT_GE(best.bound, replayed);
      EXPECT_GE(best.bound, ProfitAfter(tutor.days, day));
      EXPECT_GE(best.bound, ProfitAfter(history, day));
      for (const std::vector<DayRecord>* run : {&tutor.days, &played.days}) {
        ASSERT_EQ(run->size(), history.size());
        // The range ends at `day` + 1 to take in the record of `day`: a continuation may only
        // change what comes after it.
        EXPECT_TRUE(std::equal(history.begin(), history.begin() + day + 1, run->begin()));
      }
    }
  }
  EXPECT_GT(under_way_seen, 0) << "some day ends with shipments under way";
}

// The default scenario over 30 days of random demand, played with random
// orders, compared from several days: the best of the comparison is never
// below the tutor's continuation nor the run, and never above the bound.
TEST(PlanFromDayTest, TheComparisonFromADayIsBetweenTheRunsAndTheBound) {
  TestRun test;
  Simulation& run = test.run();
  run.SetSeed(7);
  WriteQuantity(run.cells(), kParameters.horizon, 30);
  SelectItem(run.cells(), kParameters.demand_type, 1);  // variabili
  run.Click("conferma");
  std::mt19937 random(3);
  for (const DayOrders& orders : DrawPlan(random, 30)) {
    // Every order and source is typed again each day, zeros included, so nothing stays in the
    // cells from the day before when the click plays the day.
    for (std::size_t i = 0; i < kSites.size(); ++i)
      WriteQuantity(run.cells(), kSites[i].order, orders.orders[i]);
    for (std::size_t k = 0; k < kShopCount; ++k)
      SelectItem(run.cells(), kShops[k].source, orders.sources[k]);
    run.Click("calcolo");
  }
  const std::span<const DayRecord> history = run.history().Days();
  for (std::size_t day : {0u, 6u, 15u, 24u}) {
    SCOPED_TRACE("from day " + std::to_string(day));
    const std::atomic<bool> cancel{false};
    const CellStore& cells = run.cells();
    const Comparison compared = CompareRunFromDay(cells, history, day, {}, {}, cancel);
    ASSERT_EQ(compared.error, "");
    ASSERT_EQ(compared.status, PlanStatus::kSolved) << compared.reason;
    ASSERT_TRUE(compared.best && compared.has_bound);
    EXPECT_EQ(compared.from_day, day);
    // The run is handed back whole, with the days before `day` too, although the profits below
    // count only the days after it.
    EXPECT_TRUE(std::equal(history.begin(), history.end(), compared.run.days.begin(),
                           compared.run.days.end()));
    const Currency best = ProfitAfter(compared.best->days, day);
    EXPECT_GE(compared.bound, best);
    // No tolerance is allowed here: when the solve finds nothing better, the best must still equal
    // the better of the tutor's continuation and the run.
    EXPECT_GE(best, ProfitAfter(compared.tutor.days, day));
    EXPECT_GE(best, ProfitAfter(history, day));
    EXPECT_EQ(compared.best_plan.size(), 30 - day);
    for (const ComparedRun* run : {&compared.tutor, &*compared.best}) {
      ASSERT_EQ(run->days.size(), history.size());
      EXPECT_TRUE(std::equal(history.begin(), history.begin() + day + 1, run->days.begin()));
    }
  }
}

// A run played on one scenario, asked for from another, or from its last day.
TEST(PlanFromDayTest, ARunThatDoesNotReplayHasNoPlanFromItsDays) {
  std::mt19937 random(5);
  RandomCase drawn = DrawCase(random, 15);
  const std::vector<DayRecord> history =
      ReplayPlan(drawn.cells, drawn.demand, DrawPlan(random, 15));
  struct Case {
    std::string name;
    std::size_t day;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"scenario as played, from its last day", 15, kPlanNoDays},
      {"scenario changed since, from day 8", 8, kPlanRunNotReplayed},
  };
  // The cases share `drawn.cells`, and the second changes them for good. The case that needs the
  // scenario as played must therefore come first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == kPlanRunNotReplayed) {
      // A small rise in one shop's holding rate, for instance from 2500 to 2600, is enough for the
      // recorded days to no longer follow from the scenario.
      const Currency rate = ReadMoney(drawn.cells, kSites[0].holding_rate);
      WriteMoney(drawn.cells, kSites[0].holding_rate, rate + Currency{100});
    }
    EXPECT_EQ(ReadPlanScenarioAfterDay(drawn.cells, history, c.day).error, c.error);
    EXPECT_FALSE(ReadPlanScenarioAfterDay(drawn.cells, history, c.day).scenario);
    const Continuation tutor = ContinueWithTutor(drawn.cells, history, c.day);
    EXPECT_EQ(tutor.error, c.error);
    EXPECT_TRUE(tutor.days.empty());
    // The plan given is empty, yet the error expected is the one about the run or the day, the
    // same as from the other calls.
    EXPECT_EQ(ContinueWithPlan(drawn.cells, history, c.day, {}).error, c.error);
    const std::atomic<bool> cancel{false};
    EXPECT_EQ(CompareRunFromDay(drawn.cells, history, c.day, {}, {}, cancel).error, c.error);
  }
}

}  // namespace
}  // namespace lorvane::plan
