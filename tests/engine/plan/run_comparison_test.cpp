// A run compared with the tutor's policy and the best plan on the demand it
// met: the accounts site by site, the figures set side by side, the three
// runs and the limits of the comparison.
#include "run_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "feedback.h"
#include "messages.h"
#include "ordering_rule.h"
#include "plan_file.h"
#include "plan_fixture.h"
#include "rule_advice.h"
#include "rule_tuning.h"
#include "scenario_prices.h"
#include "test_run.h"

namespace lorvane::plan {
namespace {

// A run of the default scenario with random demand drawn from `seed`, over
// `horizon` days, of which the first `played` are played as a student might:
// a few orders, some of them poor.
void PlayStudent(TestRun& test, Quantity horizon, int played, uint32_t seed) {
  Simulation& run = test.run();
  run.SetSeed(seed);
  WriteQuantity(run.cells(), kParameters.horizon, horizon);
  SelectItem(run.cells(), kParameters.demand_type, 1);  // variabili
  run.Click("conferma");
  for (int day = 1; day <= played; ++day) {
    if (day % 5 == 1) WriteQuantity(run.cells(), kSites[day % kShopCount].order, 12);
    if (day % 9 == 1) WriteQuantity(run.cells(), WarehouseSite(day % 2).order, 40);
    run.Click("calcolo");
  }
}

Comparison Compare(const TestRun& test, const PlanWork& work,
                   const std::atomic<bool>& cancel = std::atomic<bool>{false}) {
  const Simulation& run = const_cast<TestRun&>(test).run();
  return CompareRun(run.cells(), run.history().Days(), work, {}, cancel);
}

Currency Profit(const ComparedRun& run) { return run.days.back().profit; }

TEST(SiteAccountsTest, TheSitesAddUpToTheRunsAccountsToTheCent) {
  for (uint32_t seed : {3u, 8u}) {
    TestRun test;
    // Warehouse B starts empty: shop 2's orders from it send nothing and cost
    // nothing until the factory has supplied it.
    WriteQuantity(test.cells(), WarehouseSite(1).initial_stock, 0);
    SelectItem(test.cells(), kShops[1].source, 1);
    PlayStudent(test, 60, 60, seed);
    const std::span<const DayRecord> days = test.run().history().Days();
    const auto sites = AccountsBySite(days, *ReadScenarioPrices(test.cells()));
    SiteAccounts total;
    for (const SiteAccounts& site : sites) total = total + site;
    const DayRecord& last = days.back();
    EXPECT_EQ(total,
              (SiteAccounts{last.revenue, last.purchases, last.ordering_costs, last.holding_costs}))
        << "seed " << seed;
    EXPECT_EQ(sites[kShopCount].revenue, Currency{}) << "warehouses sell nothing";
  }
}

// Shop 1's demand is 2, 4, 6 on days 1 to 3 and it orders 12 on day 2 only, from
// warehouse B: its orders vary 12 times as much as its demand (32 against
// 8/3), and B meets the same orders it places. The shop sells out on day 3.
TEST(RunFiguresTest, BullwhipAndCycleServiceAreWorkedOutPerSite) {
  std::vector<DayRecord> days(4);
  for (int d = 0; d < 4; ++d) days[d].day = d;
  const Quantity demand[] = {2, 4, 6};
  for (int d = 1; d <= 3; ++d) {
    days[d].shops[0].demand = demand[d - 1];
    days[d].shops[1].demand = 5;
  }
  days[2].sites[0] = {.dispatched = 12, .warehouse = 1};
  days[2].sites[kShopCount + 1].dispatched = 12;
  days[3].shops[0].ran_out = true;
  const RunFigures figures = FiguresOf(days);
  ASSERT_TRUE(figures.bullwhip[0]);
  EXPECT_DOUBLE_EQ(*figures.bullwhip[0], 12.0);
  EXPECT_FALSE(figures.bullwhip[1]) << "a demand that does not vary has no ratio";
  ASSERT_TRUE(figures.bullwhip[kShopCount + 1]);
  EXPECT_DOUBLE_EQ(*figures.bullwhip[kShopCount + 1], 1.0);
  EXPECT_FALSE(figures.bullwhip[kShopCount]) << "warehouse A met no demand";
  EXPECT_DOUBLE_EQ(*figures.cycle_service[0], 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(*figures.cycle_service[1], 1.0);
  EXPECT_EQ(figures.orders, (std::array<int, kSites.size()>{1, 0, 0, 0, 0, 1}));
  EXPECT_FALSE(FiguresOf(std::span(days).first(1)).cycle_service[0]) << "no day played";
}

// The tutor's column is the automatic run played from day 0 with the same
// seed, hence the same demand; the best plan is no worse than either run and
// no better than the bound, and its run file replays to its figures.
TEST(RunComparisonTest, TheThreeRunsMeetTheSameDemandInTheirOrder) {
  TestRun student;
  PlayStudent(student, 25, 25, 5);
  TestRun automatic;
  automatic.run().SetSeed(5);
  WriteQuantity(automatic.cells(), kParameters.horizon, 25);
  SelectItem(automatic.cells(), kParameters.demand_type, 1);
  automatic.run().Click("conferma");
  automatic.run().PlayAutomaticPasses(25);

  const Comparison comparison = Compare(student, PlanWork{});
  ASSERT_TRUE(comparison.error.empty()) << comparison.error;
  const std::span<const DayRecord> automatic_days = automatic.run().history().Days();
  EXPECT_EQ(comparison.tutor.days,
            std::vector<DayRecord>(automatic_days.begin(), automatic_days.end()));
  ASSERT_EQ(comparison.status, PlanStatus::kSolved) << comparison.reason;
  ASSERT_TRUE(comparison.best);
  EXPECT_EQ(DemandOf(comparison.best->days), comparison.demand);
  EXPECT_GE(Profit(*comparison.best).count, Profit(comparison.tutor).count);
  EXPECT_GE(Profit(*comparison.best).count, Profit(comparison.run).count);
  EXPECT_GE(comparison.bound.count, Profit(*comparison.best).count);
  EXPECT_GE(*comparison.gap, 0.0);
  Currency by_sites;
  for (const MoneyLeft& site : MoneyLeftBySite(comparison)) by_sites = by_sites + site.total();
  EXPECT_EQ(by_sites, Profit(*comparison.best) - Profit(comparison.run));
  EXPECT_EQ(MoneyLeftOverall(comparison).total(), by_sites);

  // The feedback names the money left first, at the site that left the most.
  const std::vector<Finding> feedback = FindFeedback(
      comparison.run.days, *ReadScenarioPrices(student.cells()), comparison.best->days);
  ASSERT_FALSE(feedback.empty());
  EXPECT_EQ(feedback.front().rule, FeedbackRule::BestPlanGap);
  EXPECT_EQ(feedback.front().money, by_sites);
  const auto by_site = MoneyLeftBySite(comparison);
  const auto most = std::ranges::max_element(
      by_site, {}, [](const MoneyLeft& left) { return left.total().count; });
  const std::size_t site = static_cast<std::size_t>(most - by_site.begin());
  EXPECT_EQ(feedback.front().site, site);
  const auto& figures = std::get<BestPlanFigures>(feedback.front().figures);
  EXPECT_EQ(figures.at_site.total(), most->total());
  EXPECT_EQ(figures.best.orders, comparison.best->figures.orders[site]);
  EXPECT_EQ(figures.run.orders, comparison.run.figures.orders[site]);
  // Against itself a run left nothing: the rule is silent.
  for (const Finding& finding : FindFeedback(
           comparison.run.days, *ReadScenarioPrices(student.cells()), comparison.run.days)) {
    EXPECT_NE(finding.rule, FeedbackRule::BestPlanGap);
  }
  EXPECT_EQ(ReplayPlan(student.cells(), comparison.demand, comparison.best_plan),
            comparison.best->days);

  TestRun replay;
  std::string file;
  for (const std::string& line :
       PlanFileLines(student.cells(), comparison.demand, comparison.best_plan)) {
    file += line + "\n";
  }
  Boxes boxes;
  PlayScript(replay.run(), file, boxes);
  EXPECT_TRUE(boxes.texts.empty());
  const std::span<const DayRecord> replayed = replay.run().history().Days();
  EXPECT_EQ(std::vector<DayRecord>(replayed.begin(), replayed.end()), comparison.best->days);
}

TEST(RunComparisonTest, WhatCannotBeComparedIsSaidWithTheOtherColumnsShown) {
  struct Case {
    const char* what;
    Quantity horizon;
    int played;
    std::string reason;
  };
  const Case cases[] = {
      {"a run still at day 0", 30, 0, kPlanNoDays},
      {"a horizon too long", 1001, 1001, kPlanTooLong},
  };
  for (const Case& c : cases) {
    TestRun test;
    PlayStudent(test, c.horizon, c.played, 2);
    const Comparison comparison = Compare(test, ComparisonWork(c.played));
    EXPECT_TRUE(comparison.error.empty()) << c.what;
    EXPECT_EQ(comparison.status, PlanStatus::kCannotCompute) << c.what;
    EXPECT_EQ(comparison.reason, c.reason) << c.what;
    EXPECT_FALSE(comparison.best) << c.what;
    EXPECT_EQ(comparison.tutor.days.size(), static_cast<std::size_t>(c.played) + 1) << c.what;
    EXPECT_EQ(comparison.run.figures.summary.days_played, c.played) << c.what;
  }
  TestRun unconfirmed;
  EXPECT_EQ(Compare(unconfirmed, {}).error, kCompareNoRun);
}

TEST(RunComparisonTest, ACancelledSearchLeavesTheRunAndTheTutor) {
  TestRun test;
  PlayStudent(test, 20, 20, 4);
  const std::atomic<bool> cancel{true};
  const Comparison comparison = Compare(test, ComparisonWork(20), cancel);
  EXPECT_EQ(comparison.status, PlanStatus::kCancelled);
  EXPECT_FALSE(comparison.best);
  EXPECT_FALSE(comparison.rule);
  EXPECT_EQ(comparison.rule_reason, kRuleCancelled);
  EXPECT_FALSE(ValueOfKnowingTheFuture(comparison));
  EXPECT_EQ(comparison.tutor.days.size(), 21u);
}

// Two students of one scenario meet different demand: the rule, tuned on the
// scenario's own paths, is the same for both, and is played on each one's
// demand through the engine; with hindsight no plan is worse than it.
TEST(RunComparisonTest, TheRuleIsTunedForTheScenarioAndPlayedOnTheRunsDemand) {
  std::vector<Comparison> comparisons;
  for (const uint32_t seed : {5u, 6u}) {
    TestRun student;
    PlayStudent(student, 25, 25, seed);
    comparisons.push_back(Compare(student, ComparisonWork(25)));
    const Comparison& comparison = comparisons.back();
    ASSERT_TRUE(comparison.rule) << comparison.rule_reason;
    EXPECT_EQ(comparison.rule_paths, RulePathCount(25));
    EXPECT_EQ(comparison.rule->days,
              PlayRule(student.cells(), comparison.demand, comparison.rule_levels));
    ASSERT_TRUE(comparison.best);
    const std::optional<Currency> future = ValueOfKnowingTheFuture(comparison);
    ASSERT_TRUE(future);
    EXPECT_EQ(*future, Profit(*comparison.best) - Profit(*comparison.rule));
    EXPECT_GE(future->count, 0);
  }
  EXPECT_NE(comparisons[0].demand, comparisons[1].demand);
  EXPECT_EQ(comparisons[0].rule_levels, comparisons[1].rule_levels);
  EXPECT_NE(comparisons[0].rule->days.back().profit, comparisons[1].rule->days.back().profit);
}

// The shop whose stock the student kept furthest from the rule's, with both
// ways of supplying it; nothing to advise without the rule.
TEST(RuleAdviceTest, NamesTheShopWhoseStockStoodFurthestFromTheRules) {
  TestRun student;
  PlayStudent(student, 25, 25, 5);
  Comparison comparison = Compare(student, ComparisonWork(25));
  ASSERT_TRUE(comparison.rule) << comparison.rule_reason;
  const std::optional<RuleAdvice> advice = AdviceFromRule(comparison);
  ASSERT_TRUE(advice);
  const auto gap = [&](std::size_t k) {
    return std::abs(*comparison.run.figures.summary.shops[k].average_stock -
                    *comparison.rule->figures.summary.shops[k].average_stock);
  };
  for (std::size_t k = 0; k < kShopCount; ++k) EXPECT_GE(gap(advice->shop), gap(k)) << k;
  EXPECT_EQ(advice->run.supply.orders, comparison.run.figures.orders[advice->shop]);
  EXPECT_EQ(advice->rule.supply.orders, comparison.rule->figures.orders[advice->shop]);
  EXPECT_EQ(advice->rule.average_stock,
            comparison.rule->figures.summary.shops[advice->shop].average_stock);
  comparison.rule.reset();
  EXPECT_FALSE(AdviceFromRule(comparison));
}

}  // namespace
}  // namespace lorvane::plan
