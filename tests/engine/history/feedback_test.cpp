// The feedback on a run: each rule fires on a run played to trigger it, with
// the run's own figures and the money at stake, and stays silent on a run that
// does not; the findings come biggest money first, five at most.
#include "feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_run.h"

namespace lorvane {
namespace {

constexpr std::size_t kShop2 = 1;
constexpr std::size_t kShop3 = 2;
constexpr std::size_t kA = 4;  // warehouses A and B among the sites
constexpr std::size_t kB = 5;

Currency Euro(int64_t whole, int64_t ten_thousandths = 0) {
  return Currency{whole * kCurrencyScale + ten_thousandths};
}

// A run of the engine: a script sets the scenario up and confirms it, then
// each day's orders are typed before the next-day button.
class FeedbackTest : public ::testing::Test {
 protected:
  void Play(std::string_view script) { PlayScript(test_.run(), script, boxes_); }

  // Confirms the scenario after `scenario` (a script of `set Dati` lines).
  void Confirm(std::string_view scenario = "") {
    Play(scenario);
    Play("click conferma");
  }

  // Plays `days` days, typing `orders` before each of those that `on_day`
  // (the day the window shows) picks.
  void PlayDays(
      int days, std::string_view orders = "", bool (*on_day)(int) = [](int) { return true; }) {
    for (int day = 0; day < days; ++day) {
      if (on_day(day)) Play(orders);
      Play("click calcolo");
    }
    EXPECT_EQ(boxes_.texts, std::vector<std::string>{});
  }

  std::vector<Finding> Findings() {
    const std::optional<ScenarioPrices> prices = ReadScenarioPrices(test_.cells());
    EXPECT_TRUE(prices);
    return prices ? FindFeedback(test_.run().history().Days(), *prices) : std::vector<Finding>{};
  }

  // The finding of `rule`, when there is one (and only one).
  std::optional<Finding> Found(FeedbackRule rule) {
    std::optional<Finding> found;
    for (const Finding& finding : Findings()) {
      if (finding.rule != rule) continue;
      EXPECT_FALSE(found) << "a second finding of the rule";
      found = finding;
    }
    return found;
  }

  Currency CellMoney(const char* name) {
    return ParseMoney(test_.cells().GetText(Window::MenuGEN, name));
  }

  TestRun test_;
  Boxes boxes_;
};

bool FirstDayOnly(int day) { return day == 0; }

TEST_F(FeedbackTest, ReadScenarioPricesNeedsAConfirmedScenario) {
  EXPECT_FALSE(ReadScenarioPrices(test_.cells())) << "the reference quantities show ####";
  Confirm();
  const std::optional<ScenarioPrices> prices = ReadScenarioPrices(test_.cells());
  ASSERT_TRUE(prices);
  EXPECT_EQ(prices->sale_price, Euro(100));
  EXPECT_EQ(prices->unit_cost, Euro(70));
  EXPECT_EQ(prices->days_per_year, 365);
  EXPECT_EQ(prices->holding_rates[0], Euro(0, 2500));
  EXPECT_EQ(prices->holding_rates[kB], Euro(0, 2100));
  EXPECT_EQ(prices->Into(kA, 1).reference_quantity, 218);
  EXPECT_EQ(prices->Into(kA, 1).shipment_cost, Euro(160));
  EXPECT_EQ(prices->Into(kShop2, 1).reference_quantity, 14);
  EXPECT_EQ(prices->Into(kShop2, 1).shipment_cost, Euro(2, 5000));
}

TEST_F(FeedbackTest, TheShopThatSoldOutMostOftenAndTheRevenueItLost) {
  // Shop 3 alone starts with 20 units: it sells 4 a day until day 5, when it
  // is left with none, and loses the 4 asked for on each of days 6 to 10.
  Confirm("set Dati Pos_N1 100\nset Dati Pos_N2 100\nset Dati Pos_N4 100");
  PlayDays(10);
  const std::optional<Finding> found = Found(FeedbackRule::SoldOut);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->site, kShop3);
  const auto& figures = std::get<SoldOutFigures>(found->figures);
  EXPECT_EQ(figures.days, 6);
  EXPECT_EQ(figures.lost_units, 20);
  EXPECT_EQ(found->money, Euro(2000));
}

TEST_F(FeedbackTest, NoSaleLostNoSoldOutFinding) {
  static const struct {
    const char* what;
    int days;
  } kCases[] = {{"every shop still has stock", 4},
                {"every shop sold its last units on day 5 and lost no sale", 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TestRun fresh;
    std::swap(test_, fresh);
    Confirm();
    PlayDays(c.days);
    EXPECT_FALSE(Found(FeedbackRule::SoldOut));
  }
}

TEST_F(FeedbackTest, TheWarehouseThatHeldItsStockLongestAndWhatItCost) {
  // A sends 40 units to shop 1 on day 1 and holds 960 for the ten days: a
  // unit waits 9 600 ÷ 40 days on average. B, when it holds any, sends none.
  static const struct {
    const char* scenario;
    std::size_t site;
    double average_stock;
    std::optional<double> days_held;
    const char* holding_cell;
  } kCases[] = {
      {"set Dati Pos_Ma 1000\nset Dati Pos_Mb 0", kA, 960, 240, "Mant_Ma"},
      {"set Dati Pos_Ma 1000\nset Dati Pos_Mb 150", kB, 150, std::nullopt, "Mant_Mb"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scenario);
    TestRun fresh;
    std::swap(test_, fresh);
    Confirm(c.scenario);
    PlayDays(10, "set MenuGEN ordine_N1 40", FirstDayOnly);
    const std::optional<Finding> found = Found(FeedbackRule::LongHeldStock);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->site, c.site);
    const auto& figures = std::get<HeldStockFigures>(found->figures);
    EXPECT_DOUBLE_EQ(figures.average_stock, c.average_stock);
    EXPECT_EQ(figures.days_held, c.days_held);
    EXPECT_EQ(figures.reference_quantity, 218);
    EXPECT_EQ(found->money, CellMoney(c.holding_cell)) << "the holding cost the run booked";
    EXPECT_GT(found->money, Euro(50));
  }
}

TEST_F(FeedbackTest, AWarehouseKeepingLessThanItsReferenceQuantityIsNoFinding) {
  Confirm("set Dati Pos_Ma 100\nset Dati Pos_Mb 0");
  PlayDays(10, "set MenuGEN ordine_N1 40", FirstDayOnly);
  EXPECT_FALSE(Found(FeedbackRule::LongHeldStock));
}

TEST_F(FeedbackTest, SmallOrdersCostTheShipmentsTheReferenceQuantityWouldHaveSpared) {
  // 20 orders of 10 units: one order of 218 would have carried the 200.
  Confirm();
  PlayDays(20, "set MenuGEN ordine_Ma 10");
  const std::optional<Finding> found = Found(FeedbackRule::FrequentOrders);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->site, kA);
  EXPECT_FALSE(found->source);
  const auto& figures = std::get<OrderFigures>(found->figures);
  EXPECT_EQ(figures.orders, 20);
  EXPECT_EQ(figures.units, 200);
  EXPECT_DOUBLE_EQ(figures.average_order, 10);
  EXPECT_DOUBLE_EQ(figures.days_between, 1);
  EXPECT_EQ(figures.reference_quantity, 218);
  EXPECT_DOUBLE_EQ(figures.economic_days_between, 21.8);
  EXPECT_EQ(figures.economic_orders, 1);
  EXPECT_EQ(found->money, Euro(19 * 160));
  EXPECT_EQ(CellMoney("Ord_Ma"), Euro(20 * 160)) << "the ordering cost the run booked";
}

TEST_F(FeedbackTest, LargeOrdersCostTheHoldingOfHalfTheirExcess) {
  static const struct {
    const char* what;
    const char* orders;
    std::size_t site;
    std::optional<std::size_t> source;
    double average_order;
    Quantity reference_quantity;
    Currency money;  // (average − reference) ÷ 2 units held for 20 days
  } kCases[] = {
      {"warehouse A", "set MenuGEN ordine_Ma 1000", kA, std::nullopt, 1000, 218,
       Euro(0, 391 * 402 * 20)},
      {"shop 2 from B", "select MenuGEN mag_N2 1\nset MenuGEN ordine_N2 40", kShop2, 1, 40, 14,
       Euro(0, 13 * 479 * 20)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TestRun fresh;
    std::swap(test_, fresh);
    Confirm();
    PlayDays(20, c.orders, FirstDayOnly);
    const std::optional<Finding> found = Found(FeedbackRule::LargeOrders);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->site, c.site);
    EXPECT_EQ(found->source, c.source);
    const auto& figures = std::get<OrderFigures>(found->figures);
    EXPECT_EQ(figures.orders, 1);
    EXPECT_DOUBLE_EQ(figures.average_order, c.average_order);
    EXPECT_DOUBLE_EQ(figures.days_between, 20);
    EXPECT_EQ(figures.reference_quantity, c.reference_quantity);
    EXPECT_EQ(found->money, c.money);
  }
}

TEST_F(FeedbackTest, OrdersNearTheReferenceQuantityAreNoFinding) {
  static const struct {
    const char* what;
    const char* orders;
  } kCases[] = {
      {"warehouse A: 400, under twice 218", "set MenuGEN ordine_Ma 400"},
      {"warehouse A: 110, over half 218", "set MenuGEN ordine_Ma 110"},
      {"shop 2 from B: 28, twice 14", "select MenuGEN mag_N2 1\nset MenuGEN ordine_N2 28"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TestRun fresh;
    std::swap(test_, fresh);
    Confirm();
    PlayDays(20, c.orders, [](int day) { return day % 10 == 0; });
    EXPECT_FALSE(Found(FeedbackRule::FrequentOrders));
    EXPECT_FALSE(Found(FeedbackRule::LargeOrders));
  }
}

TEST_F(FeedbackTest, TheBiggestMoneyComesFirstAndNoMoreThanFive) {
  // Six findings: B ordered 10 a day, A held its stock, and each shop's one
  // order of 40 was large; the four shops' are worth the same, and shop 4's
  // is the one left out.
  Confirm("set Dati Pos_Ma 1000\nset Dati Pos_Mb 0");
  Play(
      "set MenuGEN ordine_N1 40\nset MenuGEN ordine_N2 40\nset MenuGEN ordine_N3 40\n"
      "set MenuGEN ordine_N4 40");
  PlayDays(10, "set MenuGEN ordine_Mb 10");
  const std::vector<Finding> findings = Findings();
  ASSERT_EQ(findings.size(), kMostFindings);
  const struct {
    FeedbackRule rule;
    std::size_t site;
  } kExpected[] = {{FeedbackRule::FrequentOrders, kB},
                   {FeedbackRule::LongHeldStock, kA},
                   {FeedbackRule::LargeOrders, 0},
                   {FeedbackRule::LargeOrders, kShop2},
                   {FeedbackRule::LargeOrders, kShop3}};
  for (std::size_t i = 0; i < findings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(findings[i].rule, kExpected[i].rule);
    EXPECT_EQ(findings[i].site, kExpected[i].site);
    if (i > 0) {
      EXPECT_GE(findings[i - 1].money, findings[i].money);
    }
  }
  EXPECT_EQ(findings[0].money, Euro(9 * 160));
}

TEST_F(FeedbackTest, NothingBeforeADayIsPlayedAndARuleThatCannotWorkFindsNothing) {
  Confirm("set Dati Pos_N1 100\nset Dati Pos_N2 100\nset Dati Pos_N4 100");
  EXPECT_EQ(Findings().size(), 0u) << "day 0 alone";

  PlayDays(10, "set MenuGEN ordine_Ma 1000", FirstDayOnly);
  ScenarioPrices prices = *ReadScenarioPrices(test_.cells());
  prices.days_per_year = 0;
  const std::vector<Finding> findings = FindFeedback(test_.run().history().Days(), prices);
  ASSERT_EQ(findings.size(), 1u) << "holding cannot be priced over a year of no days";
  EXPECT_EQ(findings[0].rule, FeedbackRule::SoldOut);
}

}  // namespace
}  // namespace lorvane
