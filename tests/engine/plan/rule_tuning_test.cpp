// The rule tuned without hindsight: the same rule for a scenario whatever a
// student played, better than the tutor's policy on demand it never saw, and
// what it does with scenarios where ordering never pays or nothing can be
// tuned.
#include "rule_tuning.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "messages.h"
#include "plan_fixture.h"
#include "suggestion.h"
#include "test_run.h"

namespace lorvane::plan {
namespace {

// Tunes with nothing to cancel it. By default the work is that of a plain `RuleWork`, and the
// tests that need fewer paths, days or threads pass their own.
RuleOutcome Tune(const CellStore& scenario, RuleWork work = {}) {
  const std::atomic<bool> cancel{false};
  return TuneRule(scenario, work, cancel);
}

// A student's run of `scenario`'s scenario, meeting `demand`, played with
// the tutor's suggestion for `days` days.
void PlayStudent(TestRun& student, const CellStore& scenario, const Demand& demand, int days) {
  // Only the scenario window is copied, so the student's store takes nothing else from `scenario`.
  // The demand is handed over before the confirmation, and each day's suggestion is written before
  // the click that plays it.
  for (Cell cell : CellsOf(Window::Dati)) student.cells().SetText(cell, scenario.GetText(cell));
  student.run().GiveDemand(demand);
  student.run().Click("conferma");
  for (int day = 0; day < days; ++day) {
    SuggestOrders(student.cells());
    student.run().Click("calcolo");
  }
}

// The two students differ in the demand they met and in how far they played, 12 days against 40.
// Neither may reach the tuning, which should depend on the scenario alone.
TEST(RuleTuningTest, TheSameScenarioGivesTheSameRuleWhateverTheStudentPlayed) {
  MemoryCellStore scenario;
  const Demand first = RandomDemand(scenario, 40, 5);
  // This second call writes the same horizon and demand type again, so the scenario stays as it
  // was and only the drawn demand differs.
  const Demand second = RandomDemand(scenario, 40, 9);
  ASSERT_NE(first, second);
  TestRun early;
  PlayStudent(early, scenario, first, 12);
  TestRun late;
  PlayStudent(late, scenario, second, 40);

  RuleWork one_thread;
  one_thread.paths = 4;
  one_thread.threads = 1;
  // The two tunings also use different numbers of threads, so the exact comparisons below fail if
  // the result depends on how the work is shared out.
  RuleWork three_threads = one_thread;
  three_threads.threads = 3;
  const RuleOutcome from_early = Tune(early.cells(), one_thread);
  const RuleOutcome from_late = Tune(late.cells(), three_threads);
  ASSERT_EQ(from_early.status, RuleStatus::kTuned) << from_early.reason;
  // A rule that orders nothing would make the comparisons pass without showing much.
  EXPECT_NE(from_early.rule, OrderingRule{}) << "a rule that orders";
  EXPECT_EQ(from_late.status, RuleStatus::kTuned);
  EXPECT_EQ(from_late.rule, from_early.rule);
  EXPECT_EQ(from_late.mean_profit, from_early.mean_profit);
  EXPECT_EQ(from_late.rules_tried, from_early.rules_tried);
  EXPECT_EQ(from_early.paths, 4);

  // "casuali" draws as "variabili" does, from the clock's seeds: its rule
  // is tuned on the same paths, never on the clock.
  SelectItem(scenario, kParameters.demand_type, 2);
  const RuleOutcome from_casual = Tune(scenario, one_thread);
  EXPECT_EQ(from_casual.rule, from_early.rule);
  EXPECT_EQ(from_casual.mean_profit, from_early.mean_profit);
}

// The rule is tuned once and then played on three demands drawn afterwards. It must earn strictly
// more than the tutor on each of them, not just on average.
TEST(RuleTuningTest, BeatsTheTutorOnDemandItNeverSaw) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, 100);
  SelectItem(cells, kParameters.demand_type, 1);
  RuleWork work;
  work.paths = 8;
  const RuleOutcome outcome = Tune(cells, work);
  ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // The draw writes back the horizon and demand type already set above, so the rule is played on
    // the scenario it was tuned for. Both runs meet the same demand, which leaves the orders as
    // the only difference.
    const Demand demand = RandomDemand(cells, 100, seed);
    EXPECT_GT(FinalProfit(PlayRule(cells, demand, outcome.rule)),
              FinalProfit(PlayTutor(cells, demand)));
  }
}

// A scenario window's cell and the text typed into it.
struct Typed {
  const char* cell;
  const char* text;
};

// `what` names the case in a failure's trace. An empty `typed` leaves the default scenario as it
// is.
struct FixedCase {
  const char* what;
  std::vector<Typed> typed;
};

// With the ceiling every day, one path is the whole demand: the rule's mean
// profit is the profit of its run through the engine on that demand, and no
// less than the tutor's. Over 100 days, to keep the test quick.
TEST(RuleTuningTest, OnFixedDemandEarnsAtLeastTheTutorByItsOwnRun) {
  const FixedCase cases[] = {
      {"the default scenario", {}},
      {"a distant factory", {{"Viaggio_Ma", "30"}, {"Viaggio_Mb", "40"}}},
      {"dear holding", {{"C_scorte_N1", "2"}, {"C_scorte_N2", "2"}, {"C_scorte_Ma", "2"}}},
      {"no initial stock", {{"Pos_Ma", "0"}, {"Pos_Mb", "0"}, {"Pos_N1", "0"}, {"Pos_N4", "0"}}},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryCellStore cells;
    WriteQuantity(cells, kParameters.horizon, 100);
    for (const Typed& typed : c.typed) cells.SetText(Window::Dati, typed.cell, typed.text);
    const RuleOutcome outcome = Tune(cells);
    ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
    EXPECT_EQ(outcome.paths, 1);
    // None of the cases touches the ceiling, so the demand is 4 units a day in every shop. It has
    // to match the tuning's single path for the exact comparison of profits to hold.
    const Demand demand(100, {4, 4, 4, 4});
    const Currency rule = FinalProfit(PlayRule(cells, demand, outcome.rule));
    EXPECT_EQ(outcome.mean_profit, rule);
    EXPECT_GE(rule, FinalProfit(PlayTutor(cells, demand)));
  }
}

// `reason` is the exact message expected, so a case fails if the scenario is refused on other
// grounds.
struct RefusedCase {
  const char* what;
  std::vector<Typed> typed;
  std::string reason;
};

TEST(RuleTuningTest, SaysWhyNoRuleCanBeTuned) {
  const RefusedCase cases[] = {
      {"no day", {{"durata", "0"}}, kPlanNoDays},
      {"a horizon that does not read", {{"durata", "lungo"}}, kRuleUnreadable},
      {"a horizon too long", {{"durata", "10001"}}, kRuleTooLong},
      {"a holding rate that does not read", {{"C_scorte_N3", "x"}}, kRuleUnreadable},
      {"a ceiling that is no whole number", {{"venditemax", "4,5"}}, kRuleUnreadable},
      {"a negative shipment cost", {{"C_ordine_N2_Mb", "-1"}}, kPlanNegative},
      {"a negative initial stock", {{"Pos_Mb", "-3"}}, kPlanNegative},
      {"a negative ceiling", {{"venditemax", "-2"}}, kPlanNegative},
      {"no days in a year", {{"anno", "0"}}, kPlanNoYear},
      {"a holding rate of 0, which the confirmation divides by",
       {{"C_scorte_Mb", "0"}},
       kRuleUnplayable},
      {"a ceiling whose units overflow", {{"venditemax", "2000000000"}}, kRuleTooLarge},
      {"a price whose revenue overflows", {{"R_pezzo", "1000000000000"}}, kRuleTooLarge},
      {"shipments whose costs overflow", {{"C_ordine_N1_Ma", "100000000000"}}, kRuleTooLarge},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh store, so one case's bad figure cannot cause the refusal of
    // the next.
    MemoryCellStore cells;
    SelectItem(cells, kParameters.demand_type, 1);
    for (const Typed& typed : c.typed) cells.SetText(Window::Dati, typed.cell, typed.text);
    const RuleOutcome outcome = Tune(cells);
    EXPECT_EQ(outcome.status, RuleStatus::kCannotCompute);
    EXPECT_EQ(outcome.reason, c.reason);
  }
}

// Where no unit sells at a gain, the rule orders nothing, and its mean profit
// is that of a run that orders nothing.
TEST(RuleTuningTest, OrdersNothingWhereOrderingNeverPays) {
  // The default unit cost is 70 euros: at a price of 60 each unit sold loses 10, and at 70 it
  // gains nothing to pay for shipping and holding.
  const FixedCase cases[] = {
      {"a sale price below the unit cost", {{"R_pezzo", "60"}}},
      {"a sale price equal to the unit cost", {{"R_pezzo", "70"}}},
      {"no demand", {{"venditemax", "0"}}},
      {"a demand type that draws nothing", {{"TipoVendite", "nessuna"}}},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryCellStore cells;
    for (const Typed& typed : c.typed) cells.SetText(Window::Dati, typed.cell, typed.text);
    const RuleOutcome outcome = Tune(cells);
    ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
    EXPECT_EQ(outcome.rule, OrderingRule{});
    // Only "fisse" meets the ceiling every day, and "nessuna" sells nothing whatever the ceiling.
    // With a ceiling of 0 the type is still "fisse", and the units come out as 0 from the cell.
    const bool no_demand = ReadText(cells, kParameters.demand_type) != "fisse";
    const Quantity units = no_demand ? 0 : ReadQuantity(cells, kParameters.demand_ceiling);
    // The 200 days are the default horizon, which these cases leave alone. A demand of another
    // length would not give the tuned mean profit.
    const Demand demand(200, {units, units, units, units});
    EXPECT_EQ(outcome.mean_profit, FinalProfit(PlayRule(cells, demand, OrderingRule{})));
  }
}

// Whether a played run dispatched any order to the sites from `first` on.
bool AnyOrder(const std::vector<DayRecord>& history, std::size_t first = 0) {
  for (const DayRecord& day : history) {
    // The shops come before the warehouses among the sites, so starting from `kShopCount` looks
    // only at orders to the factory.
    for (std::size_t i = first; i < kSites.size(); ++i) {
      if (day.sites[i].dispatched != 0) return true;
    }
  }
  return false;
}

// Orders that cannot arrive before the horizon ends only cost money. The first block rules out all
// of them, the second only those from the factory.
TEST(RuleTuningTest, OrdersOnlyWhatCanArriveOnShortHorizonsAndLongJourneys) {
  {
    SCOPED_TRACE("a horizon of one day: nothing ordered could arrive");
    MemoryCellStore cells;
    // The call also sets the horizon to one day, which the tuning then reads. The shortest journey
    // takes 2 days, so no order can arrive in time.
    const Demand demand = RandomDemand(cells, 1, 4);
    const RuleOutcome outcome = Tune(cells);
    ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
    EXPECT_FALSE(AnyOrder(PlayRule(cells, demand, outcome.rule)));
  }
  {
    SCOPED_TRACE("a factory a million days away: the shops share the warehouses' stock");
    MemoryCellStore cells;
    cells.SetText(Window::Dati, "Viaggio_Ma", "1000000");
    cells.SetText(Window::Dati, "Viaggio_Mb", "1000000");
    const RuleOutcome outcome = Tune(cells);
    ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
    const Demand demand(200, {4, 4, 4, 4});
    const std::vector<DayRecord> history = PlayRule(cells, demand, outcome.rule);
    // The three checks go together: something is ordered, none of it from the factory, and sharing
    // out the warehouses' stock earns no less than the tutor does.
    EXPECT_TRUE(AnyOrder(history));
    EXPECT_FALSE(AnyOrder(history, kShopCount));
    EXPECT_GE(FinalProfit(history), FinalProfit(PlayTutor(cells, demand)));
  }
}

TEST(RuleTuningTest, ALongHorizonStopsAtItsWorkWithARuleScoredOnEveryPath) {
  MemoryCellStore cells;
  // Besides drawing the demand, this sets the horizon of 1000 days and the demand type, so it must
  // come before the tuning.
  const Demand held_out = RandomDemand(cells, 1000, 6);
  RuleWork work;
  // At 1000 days a path, 150,000 days amount to 150 plays of a path, shared among all the rules
  // tried.
  work.days = 150'000;
  const RuleOutcome outcome = Tune(cells, work);
  ASSERT_EQ(outcome.status, RuleStatus::kTuned) << outcome.reason;
  // Running out of work may cut the number of rules tried, but not the number of paths behind the
  // score of the rule returned.
  EXPECT_EQ(outcome.paths, RulePathCount(1000));
  EXPECT_GT(outcome.rules_tried, 1);
  // The rule that orders nothing is the least to beat: a search stopped early must still return
  // one that earns more.
  EXPECT_GT(FinalProfit(PlayRule(cells, held_out, outcome.rule)),
            FinalProfit(PlayRule(cells, held_out, OrderingRule{})));
}

TEST(RuleTuningTest, ACancelledTuningReturnsAtOnce) {
  MemoryCellStore cells;
  SelectItem(cells, kParameters.demand_type, 1);
  // The flag is already set when the tuning starts, so it must be seen before the first rule is
  // scored, which leaves `rules_tried` at 0.
  const std::atomic<bool> cancel{true};
  const RuleOutcome outcome = TuneRule(cells, RuleWork{}, cancel);
  EXPECT_EQ(outcome.status, RuleStatus::kCancelled);
  EXPECT_EQ(outcome.rules_tried, 0);
}

}  // namespace
}  // namespace lorvane::plan
