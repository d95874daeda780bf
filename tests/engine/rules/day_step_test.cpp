/*
 * Checks StepDay by typing texts into the cells, pressing the day step once or more, and reading
 * the texts back. The cells are the only state a day carries to the next, so each test prepares
 * them and compares strings such as "2,5" exactly, decimal comma included. Together the tests pin
 * the order inside a day: the horizon check, the day counter, arrivals, shop orders, warehouse
 * orders, then the accounts, and last the vehicles. The failure tests rely on that order, because
 * a bad cell stops the day where it is read and earlier writes stay.
 */
#include "day_step.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "cell_catalog.h"
#include "expect_error.h"
#include "numbers.h"
#include "test_run.h"

namespace lorvane {

namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

// Every cell's text, keyed by window and name.
std::map<std::string, std::string> Snapshot(const CellStore& cells) {
  std::map<std::string, std::string> texts;
  for (Window window : {kMain, kScenario}) {
    for (Cell cell : CellsOf(window)) {
      // The window name has to be part of the key: cells such as Pos_N1 exist in both windows, and
      // without the prefix one text would overwrite the other and hide a change.
      texts[std::string(WindowName(window)) + "." + std::string(cell.name())] =
          cells.GetText(window, cell.name());
    }
  }
  return texts;
}

// A run just confirmed with the starting scenario: warehouses hold 120 each, shops 20.
class DayStepTest : public testing::Test {
 protected:
  void SetUp() override { StartRun(); }
  // Replaces the whole run, so a table test can call it for each case and inherit nothing from the
  // previous one. ConfirmScenario is not called; the two warehouse stocks are typed in by hand and
  // the other cells keep the store's starting texts, which is why Profitto reads "#####,##" until
  // a day completes.
  void StartRun() {
    test_ = std::make_unique<TestRun>();
    cells().SetText(kMain, "Pos_Ma", "120");
    cells().SetText(kMain, "Pos_Mb", "120");
  }
  void Step() { StepDay(test_->context()); }
  MemoryCellStore& cells() const { return test_->cells(); }
  FakeHost& host() { return test_->host; }
  int placements() { return test_->positions().placements(); }
  std::string Main(const char* name) const { return std::string(cells().GetText(kMain, name)); }
  void SetMain(const char* name, const char* text) { cells().SetText(kMain, name, text); }
  void SetScenario(const char* name, const char* text) { cells().SetText(kScenario, name, text); }
  // No demand: stocks change only by shipments.
  void WithoutDemand() { SetScenario("TipoVendite", "nessuna"); }

  std::unique_ptr<TestRun> test_;
};

// By hand: each shop sells 4 of its 20, takes 4 × 100 = 400 and pays 4 × 70 = 280. Holding costs
// use the stock after the sale: 16 × 17,5 / 365 = 0,7671 for a shop and 120 × 14,7 / 365 = 4,8329
// for a warehouse, 12,7342 in all. Profit is 1600 − 1120 − 0 − 12,7342 = 467,2658, shown as
// 467,27.
TEST_F(DayStepTest, WorkedFirstDay) {
  std::string profit_when_placed;
  // Reads the profit at the moment the vehicles are placed. Looking only after the step could not
  // tell whether the placement came before or after the accounts.
  test_->positions().on_placement = [&] {
    profit_when_placed = cells().GetText(kMain, "Profitto");
  };
  Step();
  static const struct {
    const char* cell;
    const char* text;
  } kExpected[] = {
      {"giorno", "1"},       {"Ven_N1", "4"},        {"Ven_N2", "4"},        {"Ven_N3", "4"},
      {"Ven_N4", "4"},       {"Pos_N1", "16"},       {"Pos_N2", "16"},       {"Pos_N3", "16"},
      {"Pos_N4", "16"},      {"Pos_Ma", "120"},      {"Pos_Mb", "120"},      {"Ven_TN", "16"},
      {"Ric_N1", "400"},     {"Ric_N2", "400"},      {"Ric_N3", "400"},      {"Ric_N4", "400"},
      {"Ric_TN", "1600"},    {"Acq_N1", "280"},      {"Acq_N2", "280"},      {"Acq_N3", "280"},
      {"Acq_N4", "280"},     {"Acq_TN", "1120"},     {"Ord_TN", "0"},        {"Mant_N1", "0,7671"},
      {"Mant_N2", "0,7671"}, {"Mant_N3", "0,7671"},  {"Mant_N4", "0,7671"},  {"Mant_Ma", "4,8329"},
      {"Mant_Mb", "4,8329"}, {"Mant_TN", "12,7342"}, {"Profitto", "467,27"}, {"Ven_F", "0"},
      {"inv_N1", "0"},       {"gg_N1", "0"},
  };
  for (const auto& e : kExpected) EXPECT_EQ(Main(e.cell), e.text) << e.cell;
  EXPECT_EQ(placements(), 1);
  EXPECT_EQ(profit_when_placed, "467,27");  // the vehicles move last
  EXPECT_TRUE(host().information.empty());
}

TEST_F(DayStepTest, AtTheHorizonOnlyTheMessageIsShown) {
  // The day is over the horizon when it equals durata or exceeds it, so 200 of 200 already stops,
  // and so does day 0 with a horizon of −1.
  static const struct {
    const char* day;
    const char* horizon;
  } kCases[] = {{"200", "200"}, {"9", "3"}, {"0", "-1"}};
  // A shipment due tomorrow and two open orders give the step something to do: if it ran past the
  // horizon check, the snapshots would differ.
  SetMain("inv_N1", "30");
  SetMain("gg_N1", "1");
  SetMain("ordine_N2", "10");
  SetMain("ordine_Ma", "50");
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.day << " of " << c.horizon);
    SetMain("giorno", c.day);
    SetScenario("durata", c.horizon);
    const auto before = Snapshot(cells());
    host().information.clear();
    // Two presses show that the message comes back on each press and that the first one leaves no
    // trace in the cells.
    for (int press = 0; press < 2; ++press) Step();
    EXPECT_EQ(Snapshot(cells()), before);
    EXPECT_EQ(host().information,
              (std::vector<std::string>{"Simulazione Terminata", "Simulazione Terminata"}));
    EXPECT_EQ(placements(), 0);
  }
}

// Both numbers are parsed before the first write, so the day counter does not move either. In the
// first case both cells are bad and the message names giorno, which fixes the order of reading.
TEST_F(DayStepTest, BadDayOrHorizonChangesNothing) {
  static const struct {
    const char* day;
    const char* horizon;
    const char* message;
  } kCases[] = {
      {"uno", "x", "''uno'' is not a valid integer value"},  // giorno is parsed first
      {"1", "", "'''' is not a valid integer value"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    SetMain("giorno", c.day);
    SetScenario("durata", c.horizon);
    const auto before = Snapshot(cells());
    ExpectError([&] { Step(); }, c.message);
    EXPECT_EQ(Snapshot(cells()), before);
  }
}

// A slot is the pair inv_ (units under way) and gg_ (days left). Only a positive count is lowered,
// and the goods are booked when it reaches 0: from 1 day left, 120 + 30 = 150 and inv_Mb goes back
// to "0". A count already at 0 or below is not lowered again, so its 30 units are not booked.
TEST_F(DayStepTest, ArrivalCountsDownThenBooksTheShipment) {
  static const struct {
    const char* days_left;
    const char* days_left_after;
    const char* in_transit_after;
    const char* on_hand_after;
  } kCases[] = {
      {"1", "0", "0", "150"},   // arrives today
      {"2", "1", "30", "120"},  // one more day
      {"0", "0", "30", "120"},  // an expired slot is left alone
      {"-1", "-1", "30", "120"},
  };
  WithoutDemand();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.days_left);
    // All cases share one run, so the day, the stock and the slot are typed again before each
    // step.
    SetMain("giorno", "0");
    SetMain("Pos_Mb", "120");
    SetMain("inv_Mb", "30");
    SetMain("gg_Mb", c.days_left);
    Step();
    EXPECT_EQ(Main("gg_Mb"), c.days_left_after);
    EXPECT_EQ(Main("inv_Mb"), c.in_transit_after);
    EXPECT_EQ(Main("Pos_Mb"), c.on_hand_after);
  }
}

// Dispatch happens inside the step that shows day 1 and leaves travel − 1 days in the slot. With a
// travel time of 5, gg_N1 reads 4 on day 1 and 0 on day 5, when the stock goes from 20 to 50. The
// sender's stock drops at dispatch, so Pos_Ma reads 90 from day 1.
TEST_F(DayStepTest, TypedOrderIsDispatchedNextDayAndArrivesOnDayT) {
  for (int travel : {2, 5, 14}) {
    SCOPED_TRACE(travel);
    const std::string t = std::to_string(travel);
    StartRun();
    WithoutDemand();
    SetScenario("viaggio_N1_Ma", t.c_str());
    SetScenario("Viaggio_Mb", t.c_str());
    SetMain("ordine_N1", "30");  // typed while day 0 is shown
    SetMain("ordine_Mb", "50");
    for (int day = 1; day <= travel; ++day) {
      SCOPED_TRACE(testing::Message() << "day " << day);
      Step();
      ASSERT_EQ(Main("giorno"), std::to_string(day));
      const bool arrived = day == travel;
      EXPECT_EQ(Main("gg_N1"), std::to_string(travel - day));
      EXPECT_EQ(Main("inv_N1"), arrived ? "0" : "30");
      EXPECT_EQ(Main("Pos_N1"), arrived ? "50" : "20");
      EXPECT_EQ(Main("Pos_Ma"), "90");
      EXPECT_EQ(Main("gg_Mb"), std::to_string(travel - day));
      EXPECT_EQ(Main("inv_Mb"), arrived ? "0" : "50");
      EXPECT_EQ(Main("Pos_Mb"), arrived ? "170" : "120");
    }
    // The charges are per order, not per day or per unit: after up to 14 steps they still show one
    // shop order at 2,5 and one warehouse order at 160. This also proves that the order cell was
    // cleared, since a second dispatch would double them.
    EXPECT_EQ(Main("Ord_N1"), "2,5");
    EXPECT_EQ(Main("Ord_Mb"), "160");
    EXPECT_EQ(Main("Ven_F"), "50");
  }
}

TEST_F(DayStepTest, ShopOrderIsSentInFullOrCutToTheWarehouseStock) {
  // A full shipment copies the typed text into the slot, so "07" stays "07" while the stock falls
  // by 7 to 113. A cut shipment writes the warehouse's stock instead: "+25" against 10 gives "10".
  // Days left are the travel time less one, 4 from A and 7 from B. Where the order is not
  // accepted, the old slot simply counts down from 2 to 1 and the typed text stays.
  static const struct {
    const char* label;
    const char* stock_a;
    const char* order;
    const char* choice;
    const char* stock_a_after;
    const char* stock_b_after;
    const char* in_transit;
    const char* days_left;
    const char* cost;
    const char* order_after;
  } kCases[] = {
      {"full", "120", "30", "A", "90", "120", "30", "4", "2,5", "0"},
      {"typed text kept", "120", "07", "a", "113", "120", "07", "4", "2,5", "0"},
      {"from B", "120", "30", "B", "120", "90", "30", "7", "2,5", "0"},
      {"from b", "120", "30", "b", "120", "90", "30", "7", "2,5", "0"},
      {"exact stock", "25", "25", "A", "0", "120", "25", "4", "2,5", "0"},
      {"short stock", "10", "+25", "A", "0", "120", "10", "4", "2,5", "0"},
      {"empty warehouse cancels the slot", "0", "10", "A", "0", "120", "0", "0", "0", "0"},
      {"negative stock", "-3", "10", "A", "0", "120", "-3", "4", "2,5", "0"},
      {"new shipment replaces the old", "120", "8", "A", "112", "120", "8", "4", "2,5", "0"},
      {"unknown choice", "120", "30", "C", "120", "120", "12", "1", "0", "30"},
      {"choice not trimmed", "120", "30", "A ", "120", "120", "12", "1", "0", "30"},
      {"empty choice", "120", "30", "", "120", "120", "12", "1", "0", "30"},
      {"zero order", "120", "0", "A", "120", "120", "12", "1", "0", "0"},
      {"negative order", "120", "-5", "A", "120", "120", "12", "1", "0", "-5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    StartRun();
    WithoutDemand();
    SetMain("Pos_Ma", c.stock_a);
    SetMain("inv_N1", "12");  // a shipment already under way, two days to go
    SetMain("gg_N1", "2");
    SetMain("ordine_N1", c.order);
    SetMain("mag_N1", c.choice);
    Step();
    EXPECT_EQ(Main("Pos_Ma"), c.stock_a_after);
    EXPECT_EQ(Main("Pos_Mb"), c.stock_b_after);
    EXPECT_EQ(Main("inv_N1"), c.in_transit);
    EXPECT_EQ(Main("gg_N1"), c.days_left);
    EXPECT_EQ(Main("Ord_N1"), c.cost);
    EXPECT_EQ(Main("Ord_TN"), c.cost);
    EXPECT_EQ(Main("ordine_N1"), c.order_after);
    EXPECT_EQ(Main("mag_N1"), c.choice);
  }
}

// Shops are served in number order from what the previous ones left. Of A's 25 units, shop 1 takes
// 10, shop 2 asks for 20 and gets the last 15, and shop 3 finds nothing, so it pays no charge
// although its order is cleared. Shop 4 draws on B, 120 − 7 = 113. Three charges of 2,5 make 7,5.
TEST_F(DayStepTest, ScarceStockGoesToTheLowestShopFirst) {
  WithoutDemand();
  SetMain("Pos_Ma", "25");
  const char* const orders[] = {"10", "20", "5", "7"};
  const char* const choices[] = {"A", "A", "A", "B"};
  const char* const order_cells[] = {"ordine_N1", "ordine_N2", "ordine_N3", "ordine_N4"};
  const char* const choice_cells[] = {"mag_N1", "mag_N2", "mag_N3", "mag_N4"};
  for (int k = 0; k < 4; ++k) {
    SetMain(order_cells[k], orders[k]);
    SetMain(choice_cells[k], choices[k]);
  }
  Step();
  static const struct {
    const char* cell;
    const char* text;
  } kExpected[] = {
      {"Pos_Ma", "0"},    {"Pos_Mb", "113"},  {"inv_N1", "10"},   {"gg_N1", "4"},
      {"inv_N2", "15"},   {"gg_N2", "4"},     {"inv_N3", "0"},    {"gg_N3", "0"},
      {"inv_N4", "7"},    {"gg_N4", "7"},     {"Ord_N1", "2,5"},  {"Ord_N2", "2,5"},
      {"Ord_N3", "0"},    {"Ord_N4", "2,5"},  {"Ord_TN", "7,5"},  {"ordine_N1", "0"},
      {"ordine_N2", "0"}, {"ordine_N3", "0"}, {"ordine_N4", "0"},
  };
  for (const auto& e : kExpected) EXPECT_EQ(Main(e.cell), e.text) << e.cell;
}

// The slot keeps the typed "040", but Ven_F adds its value: 0 + 40, then + 25 = 65. The charge is
// 160 whatever the quantity, so two orders make 320. An order that is not positive, such as −3, is
// neither sent nor cleared.
TEST_F(DayStepTest, WarehouseOrdersReplaceTheSlotAndCountEveryUnit) {
  WithoutDemand();
  SetMain("ordine_Ma", "040");
  SetMain("ordine_Mb", "-3");
  SetMain("ordine_N1", "5");  // dispatched before the warehouse's own order
  SetMain("Pos_Ma", "0");
  Step();
  EXPECT_EQ(Main("inv_N1"), "0");
  EXPECT_EQ(Main("inv_Ma"), "040");
  EXPECT_EQ(Main("gg_Ma"), "13");
  EXPECT_EQ(Main("Ven_F"), "40");
  EXPECT_EQ(Main("Ord_Ma"), "160");
  EXPECT_EQ(Main("ordine_Ma"), "0");
  EXPECT_EQ(Main("ordine_Mb"), "-3");
  EXPECT_EQ(Main("inv_Mb"), "0");
  EXPECT_EQ(Main("Ord_Mb"), "0");

  SetMain("ordine_Ma", "25");
  Step();
  EXPECT_EQ(Main("inv_Ma"), "25");
  EXPECT_EQ(Main("gg_Ma"), "13");
  EXPECT_EQ(Main("Ven_F"), "65");
  EXPECT_EQ(Main("Ord_Ma"), "320");
  EXPECT_EQ(Main("Ord_TN"), "320");
}

// The slot starts at max(travel, 2) − 1 = 1 day, so even a travel time of 0 or −3 delivers on the
// step after the dispatch and not on the same one.
TEST_F(DayStepTest, TravelTimeBelowTwoCountsAsTwo) {
  for (const char* travel : {"1", "0", "-3"}) {
    SCOPED_TRACE(travel);
    StartRun();
    WithoutDemand();
    SetScenario("viaggio_N1_Ma", travel);
    SetScenario("Viaggio_Ma", travel);
    SetMain("ordine_N1", "30");
    SetMain("ordine_Ma", "50");
    Step();
    EXPECT_EQ(Main("gg_N1"), "1");
    EXPECT_EQ(Main("gg_Ma"), "1");
    Step();  // delivered the next day
    EXPECT_EQ(Main("Pos_N1"), "50");
    EXPECT_EQ(Main("inv_N1"), "0");
    EXPECT_EQ(Main("Pos_Ma"), "140");  // 120 − 30 + 50
    EXPECT_EQ(Main("inv_Ma"), "0");
  }
}

// The order text holds the letter O, not a zero. Each press gets through the day counter and the
// arrivals before it fails, so the counter reads 1 and then 2, while the 30 units for shop 2 are
// booked once: 20 + 30 = 50, and the emptied slot adds nothing on the second press.
TEST_F(DayStepTest, LetterInAnOrderStopsAfterTheDayAdvanceAndArrivals) {
  SetMain("inv_N2", "30");
  SetMain("gg_N2", "1");
  SetMain("ordine_N1", "3O");
  SetMain("ordine_Ma", "50");
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE(day);
    ExpectError([&] { Step(); }, "''3O'' is not a valid integer value");
    EXPECT_EQ(Main("giorno"), std::to_string(day));
    EXPECT_EQ(Main("Pos_N2"), "50");  // arrived on the first day
    EXPECT_EQ(Main("inv_N2"), "0");
    EXPECT_EQ(Main("ordine_N1"), "3O");
    EXPECT_EQ(Main("ordine_Ma"), "50");  // later phases untouched
    EXPECT_EQ(Main("Ven_F"), "0");
    EXPECT_EQ(Main("Ven_N1"), "0");
    EXPECT_EQ(Main("Pos_N1"), "20");
    EXPECT_EQ(Main("Profitto"), "#####,##");
    EXPECT_EQ(placements(), 0);
  }
}

// Shows the order of writes in one dispatch: the warehouse stock (120 − 30 = 90), the units in the
// slot, and only then the travel time, whose failure leaves the days, the charge and the order
// cell as they were.
TEST_F(DayStepTest, BadTravelTimeLeavesTheWarehouseReducedAndTheSlotWritten) {
  SetScenario("viaggio_N1_Ma", "cinque");
  SetMain("ordine_N1", "30");
  ExpectError([&] { Step(); }, "''cinque'' is not a valid integer value");
  EXPECT_EQ(Main("Pos_Ma"), "90");
  EXPECT_EQ(Main("inv_N1"), "30");
  EXPECT_EQ(Main("gg_N1"), "0");
  EXPECT_EQ(Main("Ord_N1"), "0");
  EXPECT_EQ(Main("ordine_N1"), "30");
}

// Holding cost divides by the days per year, so this is the first step to fail. Sales, purchases
// and order charges are already totalled by then, while the holding total, the profit and the
// vehicles are not reached.
TEST_F(DayStepTest, ZeroDaysPerYearStopsAtTheFirstHoldingCost) {
  SetScenario("anno", "0");
  SetMain("ordine_N1", "10");
  ExpectError([&] { Step(); }, "Floating point division by zero");
  EXPECT_EQ(Main("Ric_TN"), "1600");
  EXPECT_EQ(Main("Acq_TN"), "1120");
  EXPECT_EQ(Main("Ord_TN"), "2,5");
  EXPECT_EQ(Main("Mant_N1"), "0");
  EXPECT_EQ(Main("Mant_TN"), "0");
  EXPECT_EQ(Main("Profitto"), "#####,##");
  EXPECT_EQ(placements(), 0);
}

}  // namespace
}  // namespace lorvane
