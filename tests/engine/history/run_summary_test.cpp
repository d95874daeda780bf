// The debriefing worked out from a history built by hand, from its days and
// from the running totals the history keeps.
#include "run_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace lorvane {
namespace {

constexpr std::size_t kA = 4;  // warehouse A among the sites

// Day 0, then three days: shop 1 sells 4, 4, 2 of a demand of 4 each day and
// sells out on the third; warehouse A holds 100, 50, 30 and receives one
// order on day 2.
std::vector<DayRecord> ThreeDays() {
  // Whatever is not set below keeps its default, so shop 2 has no demand and warehouse B no order.
  std::vector<DayRecord> days(4);
  const Quantity stocks[] = {20, 8, 4, 0};
  const Quantity sold[] = {0, 4, 4, 2};
  const Quantity warehouse[] = {120, 100, 50, 30};
  for (std::size_t d = 0; d < days.size(); ++d) {
    days[d].day = static_cast<Quantity>(d);
    days[d].sites[0].stock = stocks[d];
    days[d].shops[0].demand = d == 0 ? 0 : 4;
    days[d].shops[0].sold = sold[d];
    days[d].shops[0].ran_out = d == 3;
    days[d].sites[kA].stock = warehouse[d];
    // A running total, as in the history: the summary must give day 3's 3'000'000, not the sum of
    // the days, 6'000'000.
    days[d].revenue = Currency{static_cast<int64_t>(d) * 1'000'000};
  }
  days[2].sites[kA].dispatched = 218;
  days[3].profit = Currency{123'4567};
  return days;
}

TEST(RunSummaryTest, FiguresAreTakenOverTheDaysPlayed) {
  const RunSummary summary = Summarize(ThreeDays());
  EXPECT_EQ(summary.days_played, 3);
  ASSERT_TRUE(summary.shops[0].service_level);
  // Units sold over units asked for: 4 + 4 + 2 = 10 of 3 × 4 = 12.
  EXPECT_DOUBLE_EQ(*summary.shops[0].service_level, 10.0 / 12.0);
  EXPECT_EQ(summary.shops[0].stockout_days, 1);
  ASSERT_TRUE(summary.shops[0].average_stock);
  // Day 0's stock of 20 is left out: the average is 12 ÷ 3 = 4, where counting it would give 32 ÷
  // 4 = 8.
  EXPECT_DOUBLE_EQ(*summary.shops[0].average_stock, (8.0 + 4.0 + 0.0) / 3.0);
  EXPECT_FALSE(summary.shops[1].service_level) << "no demand, no service level";
  ASSERT_TRUE(summary.warehouses[0].average_stock);
  EXPECT_DOUBLE_EQ(*summary.warehouses[0].average_stock, 60.0);
  // Shipments are counted, not units: the 218 sent on day 2 are one order.
  EXPECT_EQ(summary.warehouses[0].orders, 1);
  EXPECT_EQ(summary.warehouses[1].orders, 0);
  EXPECT_EQ(summary.revenue, Currency{3'000'000});
  EXPECT_EQ(summary.profit, Currency{123'4567});
}

TEST(RunSummaryTest, WithoutDaysPlayedThereAreNoAveragesOrServiceLevels) {
  const std::vector<DayRecord> only_day_zero = {ThreeDays().front()};
  // Day 0 alone and no record at all must give the same: averages left empty instead of a division
  // by zero, and counts of 0.
  for (const std::vector<DayRecord>& days : {only_day_zero, std::vector<DayRecord>{}}) {
    const RunSummary summary = Summarize(days);
    EXPECT_EQ(summary.days_played, 0);
    EXPECT_FALSE(summary.shops[0].service_level);
    EXPECT_FALSE(summary.shops[0].average_stock);
    EXPECT_FALSE(summary.warehouses[0].average_stock);
    EXPECT_EQ(summary.shops[0].stockout_days, 0);
  }
}

// Day 0 is known by its number, not by being first: here the first record is day 1, and skipping
// it would give 2.
TEST(RunSummaryTest, AHistoryWithoutDayZeroCountsEveryRecord) {
  std::vector<DayRecord> days = ThreeDays();
  days.erase(days.begin());
  EXPECT_EQ(Summarize(days).days_played, 3);
}

TEST(RunSummaryTest, TheHistorysTotalsGiveTheSummaryOfItsDaysGoWithThemAndStartOverWithIt) {
  const std::vector<DayRecord> days = ThreeDays();
  RunHistory history;
  EXPECT_EQ(Summarize(history), RunSummary{});
  // The second round begins again on a history that is already full. Had Begin kept the old
  // totals, the sold-out days and orders checked after the loop would be 2.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    history.Begin(days.front());
    // The check comes before the next day is added, so day 0 alone is compared too, and the break
    // stops before reading past the last day.
    for (std::size_t played = 0;; ++played) {
      SCOPED_TRACE(played);
      ASSERT_EQ(history.Days().size(), played + 1);
      EXPECT_EQ(Summarize(history), Summarize(history.Days()));
      if (played + 1 == days.size()) break;
      history.Add(days[played + 1]);
    }
    EXPECT_EQ(Summarize(history).shops[0].stockout_days, 1);
    EXPECT_EQ(Summarize(history).warehouses[0].orders, 1);
  }
  RunHistory taken;
  // The totals must move along with the days: `taken` gives the full summary, and `history` is
  // left as if never begun.
  taken.TakeDaysOf(history);
  EXPECT_EQ(Summarize(taken), Summarize(days));
  EXPECT_EQ(Summarize(history), RunSummary{});
  taken.Clear();
  EXPECT_EQ(Summarize(taken), RunSummary{});
}

}  // namespace
}  // namespace lorvane
