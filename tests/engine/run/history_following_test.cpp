// A run keeps its history: day 0 at the confirmation, one record after each
// completed day step whatever started it, nothing for a failing step, and a
// new history at each new run.
#include <gtest/gtest.h>

#include <memory>

#include "auto_run.h"
#include "day_step.h"
#include "expect_error.h"
#include "reset.h"
#include "scenario.h"
#include "simulation.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr std::size_t kA = 4;  // warehouse A among the sites

Currency Euro(int64_t whole, int64_t ten_thousandths = 0) {
  return Currency{whole * kCurrencyScale + ten_thousandths};
}

class HistoryTest : public RunTest {
 protected:
  HistoryTest() { ConfirmScenario(context()); }

  std::span<const DayRecord> Days() const { return test_->run().history().Days(); }
  RunHistory& History() { return test_->run().history(); }
};

TEST_F(HistoryTest, TheConfirmationBeginsWithDayZeroAndTheWorkedFirstDayFollows) {
  ASSERT_EQ(Days().size(), 1u);
  const DayRecord& zero = Days()[0];
  EXPECT_EQ(zero.day, 0);
  for (std::size_t k = 0; k < kShopCount; ++k) EXPECT_EQ(zero.sites[k].stock, 20);
  EXPECT_EQ(zero.sites[kA].stock, 120);
  EXPECT_EQ(zero.sites[kA + 1].stock, 120);
  EXPECT_EQ(zero.revenue, Currency{});
  EXPECT_EQ(zero.profit, Currency{});

  StepDay(context());
  ASSERT_EQ(Days().size(), 2u);
  const DayRecord& first = Days()[1];
  EXPECT_EQ(first.day, 1);
  for (std::size_t k = 0; k < kShopCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(first.sites[k].stock, 16);
    EXPECT_EQ(first.sites[k].in_transit, 0);
    EXPECT_EQ(first.sites[k].dispatched, 0);
    EXPECT_EQ(first.shops[k].demand, 4);
    EXPECT_EQ(first.shops[k].sold, 4);
    EXPECT_FALSE(first.shops[k].ran_out);
  }
  EXPECT_EQ(first.sites[kA].stock, 120);
  EXPECT_EQ(first.revenue, Euro(1600));
  EXPECT_EQ(first.purchases, Euro(1120));
  EXPECT_EQ(first.ordering_costs, Euro(0));
  EXPECT_EQ(first.holding_costs, Euro(12, 7342));
  EXPECT_EQ(first.profit, Euro(467, 2658));
}

// Shop 1 holds 3 units against a demand of 4; shop 2 orders 10 from A.
TEST_F(HistoryTest, AStockOutAndADispatchAreRecordedDayByDay) {
  cells().SetText(kMain, "Pos_N1", "3");
  cells().SetText(kMain, "ordine_N2", "10");
  StepDay(context());
  StepDay(context());
  ASSERT_EQ(Days().size(), 3u);

  const DayRecord& first = Days()[1];
  EXPECT_EQ(first.shops[0].demand, 4);
  EXPECT_EQ(first.shops[0].sold, 3);
  EXPECT_TRUE(first.shops[0].ran_out);
  EXPECT_EQ(first.sites[0].stock, 0);
  EXPECT_EQ(first.sites[1].dispatched, 10);
  EXPECT_EQ(first.sites[1].in_transit, 10);
  EXPECT_EQ(first.sites[1].days_left, 4);  // five days from A, one already gone
  EXPECT_EQ(first.sites[kA].stock, 110);
  EXPECT_EQ(first.revenue, Euro((3 + 4 + 4 + 4) * 100));
  EXPECT_EQ(first.ordering_costs, Euro(2, 5000));  // one shipment from A

  const DayRecord& second = Days()[2];
  EXPECT_EQ(second.shops[0].sold, 0);
  EXPECT_TRUE(second.shops[0].ran_out);
  EXPECT_FALSE(second.shops[1].ran_out);
  EXPECT_EQ(second.sites[1].dispatched, 0) << "an order is dispatched once";
  EXPECT_EQ(second.sites[1].days_left, 3);
  EXPECT_EQ(second.revenue, Euro(1500 + 1200));
  EXPECT_EQ(second.profit,
            second.revenue - second.purchases - second.ordering_costs - second.holding_costs);
}

TEST_F(HistoryTest, AFailingStepAddsNoDay) {
  cells().SetText(kMain, "ordine_N1", "x");
  ExpectError([&] { StepDay(context()); }, "''x'' is not a valid integer value");
  EXPECT_EQ(Days().size(), 1u);

  cells().SetText(kMain, "ordine_N1", "0");
  test_->positions().on_placement = [] { throw Error("Invalid floating point operation"); };
  ExpectError([&] { StepDay(context()); }, "Invalid floating point operation");
  EXPECT_EQ(Days().size(), 1u) << "a step ends with its vehicles";

  test_->positions().on_placement = nullptr;
  cells().SetText(Window::Dati, "durata", "3");
  StepDay(context());
  EXPECT_EQ(Days().back().day, 3) << "the failed steps had counted their days";
  StepDay(context());  // at the horizon: only the message
  EXPECT_EQ(Days().size(), 2u);
}

TEST_F(HistoryTest, ANewRunClearsTheHistoryAndItsConfirmationBeginsAnother) {
  StepDay(context());
  const uint64_t generation = History().generation();
  int changes = 0, second = 0;
  History().AddFollower([&changes] { ++changes; });
  const int removed = History().AddFollower([&second] { ++second; });

  StartNewRun(context());
  EXPECT_TRUE(Days().empty());
  EXPECT_GT(History().generation(), generation);

  ConfirmScenario(context());
  ASSERT_EQ(Days().size(), 1u);
  EXPECT_EQ(Days()[0].day, 0);
  EXPECT_EQ(second, 2) << "every follower hears every change";
  History().RemoveFollower(removed);
  StepDay(context());
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(second, 2) << "until it is removed";
}

// The confirmation fails on its economic order quantities, after it has
// copied the stocks: the days still play, but no day of theirs is a history
// without its day 0, and the history says why it has none.
TEST_F(HistoryTest, AFailedConfirmationLeavesNoHistoryButItsReason) {
  static const struct {
    const char* cell;
    const char* text;
    NoHistory reason;
  } kCases[] = {
      {"C_scorte_Ma", "0", NoHistory::kDivisionByZero},  // a rate of 0: holding costs nothing
      {"C_pezzo", "0", NoHistory::kDivisionByZero},
      {"C_ordine_N1_Ma", "x", NoHistory::kNotANumber},
      {"C_ordine_Ma", "-1", NoHistory::kInvalidOperation},  // the root of a negative
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cell);
    test_ = std::make_unique<TestRun>();
    ConfirmScenario(context());
    StepDay(context());
    cells().SetText(Window::Dati, c.cell, c.text);
    EXPECT_THROW(ConfirmScenario(context()), Error);
    EXPECT_TRUE(Days().empty());
    EXPECT_EQ(History().why_none(), c.reason);
    StepDay(context());
    StepDay(context());
    EXPECT_TRUE(Days().empty()) << "no day without a day 0";
    EXPECT_EQ(History().why_none(), c.reason);
  }
  cells().SetText(Window::Dati, "C_ordine_Ma", "160");
  ConfirmScenario(context());
  ASSERT_EQ(Days().size(), 1u);
  StepDay(context());
  EXPECT_EQ(Days().size(), 2u);
  StartNewRun(context());
  EXPECT_EQ(History().why_none(), NoHistory::kNotConfirmed);
}

TEST_F(HistoryTest, AnAutomaticRunRecordsEveryDayItPlays) {
  cells().SetVisible(VisibleFlag::kTutorPanel, true);
  PlayAutomaticRun(context());
  ASSERT_EQ(Days().size(), 201u);
  for (std::size_t i = 0; i < Days().size(); ++i) EXPECT_EQ(Days()[i].day, static_cast<int>(i));
  EXPECT_GT(Days().back().revenue, Currency{});
}

}  // namespace
}  // namespace lorvane
