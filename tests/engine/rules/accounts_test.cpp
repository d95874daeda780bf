/*
 * Books days of sales on an in-memory cell store and compares the text left in the cells with
 * amounts worked out by hand. Each test changes a few cells of the default scenario, calls Book,
 * and reads the run window back. Demand comes from a generator and a clock that the tests set
 * themselves, so random demand repeats exactly. The failing cases also pin the order of the
 * booking: demand, units sold, revenues, purchases, then holding costs and profit last. What was
 * written before an error stays in the cells.
 */
#include "accounts.h"

#include <gtest/gtest.h>

#include "demand_generator.h"
#include "demand_source.h"
#include "expect_error.h"
#include "memory_cell_store.h"
#include "numbers.h"
#include "run_clock.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;
constexpr const char* kShopStocks[] = {"Pos_N1", "Pos_N2", "Pos_N3", "Pos_N4"};
// These cells show what was asked for, not what was sold: with 3 units on hand against a demand of
// 4, Ven_N1 reads 4 while the total Ven_TN grows by 3.
constexpr const char* kDemands[] = {"Ven_N1", "Ven_N2", "Ven_N3", "Ven_N4"};

class AccountsTest : public testing::Test {
 protected:
  void SetUp() override { clock_.Fix(0); }
  void Book() { BookSalesAndAccounts(cells_, demand_, 1, sales_); }
  std::string Main(const char* name) const { return std::string(cells_.GetText(kMain, name)); }
  // Only shop 1 holds stock; the warehouses hold none.
  void StockShopOneOnly(const char* on_hand) {
    // Zeroes shop 1 as well, so its own stock has to be written after the loop.
    for (const char* stock : kShopStocks) cells_.SetText(kMain, stock, "0");
    cells_.SetText(kMain, "Pos_N1", on_hand);
    cells_.SetText(kMain, "Pos_Ma", "0");
    cells_.SetText(kMain, "Pos_Mb", "0");
  }
  void ExpectDemands(const char* const (&expected)[4]) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Main(kDemands[k]), expected[k]) << kDemands[k];
  }

  MemoryCellStore cells_;
  DemandGenerator generator_;
  RunClock clock_;
  // Declared after the generator and the clock because members are constructed in order of
  // declaration and this one is built from both.
  GeneratedDemand demand_{generator_, clock_};
  std::array<Sales, kShopCount> sales_{};
};

// The default scenario sells at 100 and buys at 70 a unit, with a fixed demand of 4. The other
// shops are empty, so each total equals shop 1's figure.
TEST_F(AccountsTest, ShopSellsTheSmallerOfDemandAndStock) {
  static const struct {
    const char* on_hand;
    const char* left;
    const char *sold, *revenue, *purchase;
  } kCases[] = {
      {"20", "16", "4", "400", "280"},
      {"4", "0", "4", "400", "280"},
      {"3", "0", "3", "300", "210"},  // the fourth unit is lost
      {"0", "0", "0", "0", "0"},
      // A negative stock, typed in the scenario: what is sold is the stock before the sale.
      {"-2", "0", "-2", "-200", "-140"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.on_hand);
    // Amounts accumulate from one booking to the next: without fresh cells the second row would
    // find 8 units sold instead of 4.
    cells_ = MemoryCellStore();
    StockShopOneOnly(c.on_hand);
    Book();
    EXPECT_EQ(Main("Ven_N1"), "4");  // the demand stays shown
    EXPECT_EQ(Main("Pos_N1"), c.left);
    EXPECT_EQ(Main("Ven_TN"), c.sold);
    EXPECT_EQ(Main("Ric_N1"), c.revenue);
    EXPECT_EQ(Main("Ric_TN"), c.revenue);
    EXPECT_EQ(Main("Acq_N1"), c.purchase);
    EXPECT_EQ(Main("Acq_TN"), c.purchase);
  }
}

TEST_F(AccountsTest, PricesWithCentsAreBookedExactly) {
  StockShopOneOnly("3");
  cells_.SetText(kScenario, "R_pezzo", "99,9");
  cells_.SetText(kScenario, "C_pezzo", "70,05");
  Book();
  EXPECT_EQ(Main("Ric_N1"), "299,7");
  EXPECT_EQ(Main("Ric_TN"), "299,7");
  EXPECT_EQ(Main("Acq_N1"), "210,15");
  EXPECT_EQ(Main("Acq_TN"), "210,15");
}

TEST_F(AccountsTest, HoldingCostAccruesOnStockOnHandAndInTransit) {
  cells_.SetText(kScenario, "TipoVendite", "nessuna");  // no demand: stocks stay
  cells_.SetText(kMain, "Pos_N2", "0");
  cells_.SetText(kMain, "inv_N2", "10");
  cells_.SetText(kMain, "Pos_Ma", "0");
  cells_.SetText(kMain, "inv_Mb", "30");  // and 100 on hand at B
  // Shop 1, 20 units: 20 × 2500 × 700000 / 365 / 10000 = 9589.04 ten-thousandths a day.
  // Shop 2, 10 in transit: 4794.52. Warehouse B, 130 units at 0,21: 52356.16.
  static const char* const kAfterDays[][3] = {
      {"0,9589", "0,4795", "5,2356"},
      {"1,9178", "0,959", "10,4712"},
  };
  // Each day's cost is rounded to a ten-thousandth before it is added: shop 2 books 4794.52 as
  // 4795, and two days make 9590, shown as 0,959. Rounding the sum instead would give 9589.
  for (const auto& day : kAfterDays) {
    Book();
    EXPECT_EQ(Main("Mant_N1"), day[0]);
    EXPECT_EQ(Main("Mant_N2"), day[1]);
    EXPECT_EQ(Main("Mant_Ma"), "0");
    EXPECT_EQ(Main("Mant_Mb"), day[2]);
  }
  // Shops 1, 3 and 4 hold 20 each: 3 × 1,9178 + 0,959 + 10,4712.
  EXPECT_EQ(Main("Mant_TN"), "17,1836");
  EXPECT_EQ(Main("Profitto"), "-17,18");
}

TEST_F(AccountsTest, TotalsSumEveryShopAndTheOrderingCosts) {
  cells_.SetText(kScenario, "TipoVendite", "nessuna");
  const struct {
    const char* cell;
    const char* text;
  } kBooked[] = {{"Ric_N1", "1"},   {"Ric_N2", "20"}, {"Ric_N3", "300"}, {"Ric_N4", "4000,5"},
                 {"Acq_N1", "2"},   {"Acq_N4", "3"},  {"Ord_Ma", "160"}, {"Ord_Mb", "320"},
                 {"Ord_N1", "2,5"}, {"Ord_N3", "5"}};
  for (const auto& booked : kBooked) cells_.SetText(kMain, booked.cell, booked.text);
  for (const char* stock : kShopStocks) cells_.SetText(kMain, stock, "0");
  cells_.SetText(kMain, "Pos_Ma", "0");
  cells_.SetText(kMain, "Pos_Mb", "0");
  Book();
  EXPECT_EQ(Main("Ric_TN"), "4321,5");
  EXPECT_EQ(Main("Acq_TN"), "5");
  EXPECT_EQ(Main("Ord_TN"), "487,5");
  EXPECT_EQ(Main("Mant_TN"), "0");
  EXPECT_EQ(Main("Profitto"), "3829");  // 4321,5 − 5 − 487,5
}

TEST_F(AccountsTest, FixedDemandCopiesTheMaximumAsTyped) {
  cells_.SetText(kScenario, "venditemax", "04");
  Book();
  ExpectDemands({"04", "04", "04", "04"});
  EXPECT_EQ(Main("Pos_N1"), "16");
}

// The type must match letter for letter, capitals and spaces included. An unmatched one leaves the
// demand cells alone, and the sale still uses them: shop 2 sells 3 of its 20 and keeps 17.
TEST_F(AccountsTest, UnknownDemandTypeKeepsYesterdaysDemand) {
  for (const char* type : {"Fisse", "fisse ", "", "CASUALI"}) {
    SCOPED_TRACE(testing::Message() << "'" << type << "'");
    cells_ = MemoryCellStore();
    cells_.SetText(kScenario, "TipoVendite", type);
    cells_.SetText(kMain, "Ven_N2", "3");
    Book();
    ExpectDemands({"0", "3", "0", "0"});
    EXPECT_EQ(Main("Pos_N2"), "17");
    EXPECT_EQ(Main("Ven_TN"), "3");
  }
}

// From seed 12345 the draws below 5 are 1, 1, 0, 2, 3, 1, 2, 0 (see demand_generator_test.cpp for
// the first three by hand; the next: 342459380 × 134775813 + 1 mod 2^32 = 2377737157, × 5 div 2^32
// = 2; then 2721613530 → 3).
TEST_F(AccountsTest, VariableDemandContinuesOneSequence) {
  cells_.SetText(kScenario, "TipoVendite", "variabili");
  generator_.Seed(12345);
  Book();
  ExpectDemands({"1", "1", "0", "2"});
  Book();
  ExpectDemands({"3", "1", "2", "0"});
  EXPECT_EQ(Main("Pos_N1"), "16");  // 20 − 1 − 3
}

// The clock stands still, so each day reseeds to the same value and draws the same four demands; a
// sequence that went on would give 3, 1, 2, 0 on the second day.
TEST_F(AccountsTest, RandomDemandReseedsFromTheClockEveryDay) {
  cells_.SetText(kScenario, "TipoVendite", "casuali");
  clock_.Fix(0x0000'0001'0000'3039ull);  // low 32 bits: 12345
  for (int day = 0; day < 3; ++day) {
    SCOPED_TRACE(day);
    generator_.Seed(999);  // overwritten by the reseed before any draw
    Book();
    ExpectDemands({"1", "1", "0", "2"});
  }
}

// Four draws are taken even when no demand can result, which keeps the sequence in step whatever
// the maximum.
TEST_F(AccountsTest, NegativeMaximumGivesNoDemandButStillDraws) {
  for (const char* most : {"-1", "-5", "-2147483648"}) {
    SCOPED_TRACE(most);
    cells_.SetText(kScenario, "TipoVendite", "variabili");
    cells_.SetText(kScenario, "venditemax", most);
    generator_.Seed(12345);
    Book();
    ExpectDemands({"0", "0", "0", "0"});
    EXPECT_EQ(generator_.seed(), 2377737157u);  // four draws taken
  }
}

TEST_F(AccountsTest, LargestMaximumDrawsBelowItsBound) {
  cells_.SetText(kScenario, "TipoVendite", "variabili");
  cells_.SetText(kScenario, "venditemax", "2147483647");
  generator_.Seed(12345);
  Book();
  // 1655067934 × 2^31 div 2^32 = 827533967: the draw is half the new seed.
  EXPECT_EQ(Main("Ven_N1"), "827533967");
  EXPECT_EQ(Main("Pos_N1"), "0");
  EXPECT_EQ(Main("Ven_TN"), "80");  // each shop sold its 20
}

// With variable demand the maximum is parsed before the first demand is written, so Ven_N1 keeps
// its 0. With fixed demand the text is copied to all four shops first and fails when the sale
// reads it, before shop 1's stock changes.
TEST_F(AccountsTest, BadMaximumFailsWhereItIsParsed) {
  cells_.SetText(kScenario, "venditemax", "quattro");
  cells_.SetText(kScenario, "TipoVendite", "variabili");
  ExpectError([&] { Book(); }, "''quattro'' is not a valid integer value");
  EXPECT_EQ(Main("Ven_N1"), "0");

  cells_.SetText(kScenario, "TipoVendite", "fisse");
  ExpectError([&] { Book(); }, "''quattro'' is not a valid integer value");
  ExpectDemands({"quattro", "quattro", "quattro", "quattro"});  // copied, then parsed to sell
  EXPECT_EQ(Main("Pos_N1"), "20");
}

// In the first row the units sold today, 4 in each shop, push the total past 2147483647 before
// shop 1's revenue is written.
TEST_F(AccountsTest, SumsOutOfRangeRaiseIntegerOverflow) {
  static const struct {
    const char* first;
    const char* second;
    const char* text;
    const char* untouched;  // written only after the failing sum
  } kCases[] = {
      {"Ven_TN", "Ven_TN", "2147483647", "Ric_N1"},
      // Two revenues of 9 × 10^14 euro: counts of 9 × 10^18 each, their sum beyond 2^63.
      {"Ric_N1", "Ric_N2", "900000000000000", "Acq_N1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first);
    cells_ = MemoryCellStore();
    cells_.SetText(kMain, c.first, c.text);
    cells_.SetText(kMain, c.second, c.text);
    ExpectError([&] { Book(); }, "Integer overflow");
    EXPECT_EQ(Main(c.untouched), "0");
  }
}

TEST_F(AccountsTest, EveryShopsAmountIsWrittenBeforeTheirTotalOverflows) {
  // Four purchases of about 4 × 10^14 euro each (the product taken in reals):
  // their total leaves the range.
  cells_.SetText(kScenario, "C_pezzo", "99999999999999");
  // Two such amounts still fit, at about 8 × 10^18 counts; a third takes the sum beyond 2^63.
  ExpectError([&] { Book(); }, "Integer overflow");
  for (const char* shop : {"Acq_N1", "Acq_N2", "Acq_N3", "Acq_N4"}) {
    EXPECT_EQ(Main(shop), "399999999999996,0064") << shop;
  }
  EXPECT_EQ(Main("Acq_TN"), "0");
}

// After selling 4, shop 1 holds 16 units or none, and that decides which error the division
// raises. The totals made earlier stay booked: 4 shops × 4 units × 100 = 1600. Profit keeps its
// initial text because it is written after the holding costs.
TEST_F(AccountsTest, ZeroDaysPerYearStopsAtTheFirstHoldingCost) {
  static const struct {
    const char* shop_one_stock;
    const char* message;
  } kCases[] = {
      {"20", "Floating point division by zero"},
      {"4", "Invalid floating point operation"},  // sells out: nothing held, 0 / 0
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shop_one_stock);
    cells_ = MemoryCellStore();
    cells_.SetText(kScenario, "anno", "0");
    cells_.SetText(kMain, "Pos_N1", c.shop_one_stock);
    cells_.SetText(kMain, "Ord_Ma", "160");
    ExpectError([&] { Book(); }, c.message);
    EXPECT_EQ(Main("Ric_TN"), "1600");
    EXPECT_EQ(Main("Acq_TN"), "1120");
    EXPECT_EQ(Main("Ord_TN"), "160");
    EXPECT_EQ(Main("Mant_N1"), "0");
    EXPECT_EQ(Main("Profitto"), "#####,##");
  }
}

}  // namespace
}  // namespace lorvane
