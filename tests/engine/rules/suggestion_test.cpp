/*
 * Checks SuggestOrders, which reads stocks, goods under way and scenario figures from the cells
 * and writes its proposals back as texts. It works in a set order: warehouse A, warehouse B, the
 * supplying warehouse for all four shops, then the shops' orders, which depend on that choice. A
 * rule that does not hold leaves its order cell alone, so an expected "0" is the starting text
 * still in place. Conditions are read one after another, and a bad cell matters only once its
 * condition is reached; writes made before a failure stay.
 */
#include "suggestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_catalog.h"
#include "expect_error.h"
#include "memory_cell_store.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

struct CellText {
  Window window;
  const char* name;
  const char* text;
};

// A main-window cell and the text it must hold.
struct Expected {
  const char* name;
  const char* text;
};

constexpr const char* kChoices[] = {"mag_N1", "mag_N2", "mag_N3", "mag_N4"};

// The main window as a confirmed default scenario leaves it. The reference
// quantities are all different so that every copied order shows its source.
class SuggestionTest : public ::testing::Test {
 protected:
  SuggestionTest() { Reset(); }

  // Called by the constructor and again by the table tests before each case. The fresh store
  // brings back the scenario's starting texts, on which the thresholds in the tables rest: safety
  // stock 18, horizon 200, travel 5 from A and 8 from B.
  void Reset() {
    cells_ = MemoryCellStore();
    Set({{kMain, "Pos_Ma", "120"},
         {kMain, "Pos_Mb", "120"},
         {kMain, "Qm_Ma", "218"},
         {kMain, "Qm_Mb", "226"},
         {kMain, "Qm_N1_Ma", "14"},
         {kMain, "Qm_N2_Ma", "15"},
         {kMain, "Qm_N3_Ma", "16"},
         {kMain, "Qm_N4_Ma", "17"},
         {kMain, "Qm_N1_Mb", "21"},
         {kMain, "Qm_N2_Mb", "22"},
         {kMain, "Qm_N3_Mb", "23"},
         {kMain, "Qm_N4_Mb", "24"}});
  }

  // Applies the texts in list order on top of the store, so a case lists only the cells in which
  // it differs from Reset.
  void Set(const std::vector<CellText>& texts) {
    for (const CellText& cell : texts) cells_.SetText(cell.window, cell.name, cell.text);
  }

  // Choosing an index also changes the cell's text, 0 to "A" and 1 to "B". Tests preset B where A
  // is expected, so that a choice which was not written shows.
  void SetAllChoices(int index) {
    for (const char* choice : kChoices) cells_.SetItemIndex(kMain, choice, index);
  }

  void ExpectCells(const std::vector<Expected>& expected) const {
    for (const Expected& cell : expected) {
      EXPECT_EQ(cells_.GetText(kMain, cell.name), cell.text) << cell.name;
    }
  }

  std::vector<std::string> Texts(Window window) const {
    std::vector<std::string> texts;
    for (Cell cell : CellsOf(window)) texts.emplace_back(cells_.GetText(window, cell.name()));
    return texts;
  }

  // The main window's texts, the four choices left out.
  std::vector<std::string> TextsExceptChoices() const {
    std::vector<std::string> texts;
    for (Cell cell : CellsOf(Window::MenuGEN)) {
      if (!cell.name().starts_with("mag_")) texts.emplace_back(cells_.GetText(kMain, cell.name()));
    }
    return texts;
  }

  MemoryCellStore cells_;
};

// A warehouse orders when its stock is at most 3 × 18 = 54 and the goods can still be of use: day
// + its travel + one and a half times the link to shop 1 must not exceed durata. For A that is 14
// + 7,5 = 21,5 days, so 178,5 is the last day that passes; for B it is 20 + 12 = 32, so day 168.
// Late in the run the full quantity gives way to shop 1's quantity times the multiplier: 14 × 3 =
// 42 from A, 21 × 3 = 63 from B.
TEST_F(SuggestionTest, WarehouseOrdersFollowStockHorizonAndReduction) {
  static const struct {
    const char* label;
    std::vector<CellText> set;
    const char* ordine_ma;
    const char* ordine_mb;
  } kCases[] = {
      {"A at three safety stocks", {{kMain, "Pos_Ma", "54"}}, "218", "0"},
      {"A one unit above", {{kMain, "Pos_Ma", "55"}}, "0", "0"},
      {"A far below", {{kMain, "Pos_Ma", "-3"}}, "218", "0"},
      {"A the day before the reduction",
       {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "174"}},
       "218",
       "0"},
      {"A on the reduction day", {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "175"}}, "42", "0"},
      {"A on its last day", {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "178"}}, "42", "0"},
      {"A exactly at the half-day horizon",
       {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "178,5"}},
       "42",
       "0"},
      {"A just past the horizon",
       {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "178,5001"}},
       "0",
       "0"},
      {"A the day after", {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "179"}}, "0", "0"},
      {"A fractional multiplier before the reduction",
       {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "174"}, {kScenario, "moltiplicatore", "3,5"}},
       "218",
       "0"},
      {"A full quantity copied verbatim",
       {{kMain, "Pos_Ma", "54"}, {kMain, "Qm_Ma", "####"}},
       "####",
       "0"},
      {"B at three safety stocks", {{kMain, "Pos_Mb", "54"}}, "0", "226"},
      {"B on its last day", {{kMain, "Pos_Mb", "54"}, {kMain, "giorno", "168"}}, "0", "226"},
      {"B the day after", {{kMain, "Pos_Mb", "54"}, {kMain, "giorno", "169"}}, "0", "0"},
      {"B reduced when its horizon reaches the reduction",
       {{kMain, "Pos_Mb", "54"}, {kMain, "giorno", "175"}, {kScenario, "Viaggio_Mb", "2"}},
       "0",
       "63"},
      {"both warehouses", {{kMain, "Pos_Ma", "54"}, {kMain, "Pos_Mb", "54"}}, "218", "226"},
      // durata x riduzione = 0,00015, cut to 0,0001.
      {"reduction product cut toward zero",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "durata", "0,0003"},
        {kScenario, "riduzione", "0,5"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "0"},
        {kMain, "giorno", "0,0001"}},
       "42",
       "0"},
      {"before the cut reduction day",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "durata", "0,0003"},
        {kScenario, "riduzione", "0,5"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "0"},
        {kMain, "giorno", "0"}},
       "218",
       "0"},
  };
  // Both warehouse orders are checked in each case, so a rule that wrote into the other
  // warehouse's cell would be caught. Rounding 0,00015 up to 0,0002 instead of cutting it would
  // turn the 42 of day 0,0001 into 218.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Reset();
    Set(c.set);
    SuggestOrders(cells_);
    ExpectCells({{"ordine_Ma", c.ordine_ma}, {"ordine_Mb", c.ordine_mb}});
  }
}

// A shop orders when its stock is at most the safety stock, 18, and the goods would arrive before
// the last day: day + travel must be below 200. From A that allows day 194 (199) but not 195
// (200); from B it allows 191 but not 192. The warehouse rule, in contrast, accepts a sum equal to
// the horizon. The quantity comes from the link to the chosen warehouse, 14 from A or 21 from B
// for shop 1, and is copied as text, not parsed.
TEST_F(SuggestionTest, ShopOrdersFollowStockHorizonAndChosenWarehouse) {
  static const struct {
    const char* label;
    std::vector<CellText> set;
    std::vector<Expected> orders;
  } kCases[] = {
      {"at the safety stock, from A",
       {{kMain, "Pos_N1", "18"}},
       {{"ordine_N1", "14"}, {"ordine_N2", "0"}}},
      {"one unit above", {{kMain, "Pos_N1", "19"}}, {{"ordine_N1", "0"}}},
      {"last day from A",
       {{kMain, "Pos_N1", "18"}, {kMain, "giorno", "194"}},
       {{"ordine_N1", "14"}}},
      {"the day after, from A",
       {{kMain, "Pos_N1", "18"}, {kMain, "giorno", "195"}},
       {{"ordine_N1", "0"}}},
      {"last day from B",
       {{kMain, "Pos_N1", "18"}, {kMain, "Pos_Ma", "119"}, {kMain, "giorno", "191"}},
       {{"ordine_N1", "21"}}},
      {"the day after, from B",
       {{kMain, "Pos_N1", "18"}, {kMain, "Pos_Ma", "119"}, {kMain, "giorno", "192"}},
       {{"ordine_N1", "0"}}},
      {"a longer link from A sends the shop to B",
       {{kMain, "Pos_N3", "18"}, {kScenario, "viaggio_N3_Ma", "9"}},
       {{"ordine_N3", "23"}, {"ordine_N1", "0"}}},
      {"every shop in turn",
       {{kMain, "Pos_N1", "18"},
        {kMain, "Pos_N2", "0"},
        {kMain, "Pos_N3", "-5"},
        {kMain, "Pos_N4", "18"}},
       {{"ordine_N1", "14"}, {"ordine_N2", "15"}, {"ordine_N3", "16"}, {"ordine_N4", "17"}}},
      {"fractional safety stock, at the threshold",
       {{kScenario, "ScortaSicurezza", "17,5"}, {kMain, "Pos_N2", "17,5"}},
       {{"ordine_N2", "15"}}},
      {"fractional safety stock, above",
       {{kScenario, "ScortaSicurezza", "17,5"}, {kMain, "Pos_N2", "17,5001"}},
       {{"ordine_N2", "0"}}},
      {"shop quantity copied verbatim",
       {{kMain, "Pos_N4", "18"}, {kMain, "Qm_N4_Ma", " 1,5x"}},
       {{"ordine_N4", " 1,5x"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Reset();
    Set(c.set);
    SuggestOrders(cells_);
    ExpectCells(c.orders);
  }
}

// Goods under way are recognised by comparing text, not numbers: both inv_ and gg_ must be exactly
// "0". Spellings such as "00", " 0", "-0" or an empty cell block the order although a parser might
// read some of them as zero. Code that writes these cells must therefore write plain "0" when a
// slot is free.
TEST_F(SuggestionTest, OnlyTheTextZeroMeansNothingUnderWay) {
  static const struct {
    const char* cell;
    const char* text;
    const char* order;
    const char* expected;
  } kCases[] = {
      {"inv_Ma", "0", "ordine_Ma", "218"}, {"inv_Ma", "00", "ordine_Ma", "0"},
      {"inv_Ma", " 0", "ordine_Ma", "0"},  {"inv_Ma", "", "ordine_Ma", "0"},
      {"gg_Ma", "0 ", "ordine_Ma", "0"},   {"gg_Ma", "3", "ordine_Ma", "0"},
      {"inv_Mb", "-0", "ordine_Mb", "0"},  {"gg_Mb", "0", "ordine_Mb", "226"},
      {"inv_N1", "0", "ordine_N1", "14"},  {"inv_N1", "00", "ordine_N1", "0"},
      {"gg_N1", " 0", "ordine_N1", "0"},   {"gg_N1", "1", "ordine_N1", "0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.cell) + " holding '" + c.text + "'");
    Reset();
    // All three sites are low on stock, so the cell under test alone decides whether the order is
    // written.
    Set({{kMain, "Pos_Ma", "54"}, {kMain, "Pos_Mb", "54"}, {kMain, "Pos_N1", "18"}});
    cells_.SetText(kMain, c.cell, c.text);
    SuggestOrders(cells_);
    ExpectCells({{c.order, c.expected}});
  }
}

// A is chosen only if it is no farther than B and holds at least as much; otherwise the shop goes
// to B. Ties therefore fall to A, one unit less in A sends even the nearer shops to B (5 against 8
// days, 119 against 120), and a longer way from A decides for B before stocks count (9 against 8,
// 500 against 0).
TEST_F(SuggestionTest, ChoosesTheNearerWarehouseThenTheFullerOne) {
  static const struct {
    const char* from_a;
    const char* from_b;
    const char* pos_ma;
    const char* pos_mb;
    const char* shop_2;  // the shop whose travel times vary
    const char* others;  // travel 5 from A, 8 from B
  } kCases[] = {
      {"5", "8", "120", "120", "A", "A"},   {"5", "8", "119", "120", "B", "B"},
      {"5", "8", "121", "120", "A", "A"},   {"8", "8", "120", "120", "A", "A"},
      {"8", "8", "119", "120", "B", "B"},   {"9", "8", "500", "0", "B", "A"},
      {"-1", "-2", "120", "120", "B", "A"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.from_a) + "/" + c.from_b + " days, stocks " + c.pos_ma + "/" +
                 c.pos_mb);
    // Both presets must lead to the same answer, which shows that the earlier choice plays no part
    // and that A is written as well as B.
    for (int preset : {0, 1}) {
      Reset();
      Set({{kScenario, "viaggio_N2_Ma", c.from_a},
           {kScenario, "viaggio_N2_Mb", c.from_b},
           {kMain, "Pos_Ma", c.pos_ma},
           {kMain, "Pos_Mb", c.pos_mb}});
      SetAllChoices(preset);
      SuggestOrders(cells_);
      for (const char* choice : kChoices) {
        const std::string expected = std::string(choice) == "mag_N2" ? c.shop_2 : c.others;
        EXPECT_EQ(cells_.GetText(kMain, choice), expected) << choice;
        // The text and the list index are checked separately because they are two views of one
        // choice and must agree.
        EXPECT_EQ(cells_.GetItemIndex(kMain, choice), expected == "A" ? 0 : 1) << choice;
      }
    }
  }
}

// With the stocks above their thresholds no order is due, and the typed orders stay as they are,
// even "abc" and the empty text: they are not parsed, cleared or set to "0". The choices do not
// depend on need, so they still go from B to A.
TEST_F(SuggestionTest, WithoutAnyRuleOnlyTheChoicesAreWritten) {
  Set({{kMain, "ordine_Ma", "7"},
       {kMain, "ordine_Mb", "abc"},
       {kMain, "ordine_N1", "3"},
       {kMain, "ordine_N2", ""},
       {kMain, "ordine_N3", "-1"},
       {kMain, "ordine_N4", "9"}});
  SetAllChoices(1);
  const std::vector<std::string> main_before = TextsExceptChoices();
  const std::vector<std::string> scenario_before = Texts(kScenario);

  SuggestOrders(cells_);

  EXPECT_EQ(TextsExceptChoices(), main_before);
  EXPECT_EQ(Texts(kScenario), scenario_before);
  for (const char* choice : kChoices) {
    EXPECT_EQ(cells_.GetItemIndex(kMain, choice), 0) << choice;
    EXPECT_EQ(cells_.GetText(kMain, choice), "A") << choice;
  }
}

// The rules hold for A and for shop 1, whose typed 7 and 3 give way to 218 and 14. Shop 2 has 20
// units, above 18, and keeps its 9. Both warehouses are set to 54 because a lower stock in A alone
// would send shop 1 to B and its quantity would be 21.
TEST_F(SuggestionTest, AHoldingRuleReplacesATypedOrder) {
  Set({{kMain, "ordine_Ma", "7"},
       {kMain, "ordine_N1", "3"},
       {kMain, "ordine_N2", "9"},
       {kMain, "Pos_Ma", "54"},
       {kMain, "Pos_Mb", "54"},
       {kMain, "Pos_N1", "18"}});
  SuggestOrders(cells_);
  ExpectCells({{"ordine_Ma", "218"}, {"ordine_N1", "14"}, {"ordine_N2", "9"}});
}

// The suggested orders are not inputs of the next suggestion: an order counts as goods under way
// only once it is in the inv_ and gg_ cells. Day 176 falls in the reduced period, hence 42, and
// A's 54 against B's 120 sends shop 3 to B for 23.
TEST_F(SuggestionTest, TwoCallsOnUnchangedCellsWriteTheSame) {
  Set({{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "176"}, {kMain, "Pos_N3", "2"}});
  SuggestOrders(cells_);
  const std::vector<std::string> first = Texts(kMain);
  SuggestOrders(cells_);
  EXPECT_EQ(Texts(kMain), first);
  ExpectCells({{"ordine_Ma", "42"}, {"ordine_N3", "23"}});
}

// Each condition is read only once the earlier ones of its step hold, and
// the steps run in order: what was written before the failure stays.
TEST_F(SuggestionTest, FailsWhereTheRuleFirstNeedsABadCell) {
  // Each case lists what must already be written and what must not be. The full quantity is
  // written before the reduction is examined, so a bad riduzione or moltiplicatore leaves 218 in
  // ordine_Ma and does not reach B. In the overflow case 1000000000 × 3 is beyond 2147483647, the
  // largest 32-bit whole number.
  static const struct {
    const char* label;
    std::vector<CellText> set;
    // With 1 the choices start at B, so a "B" afterwards in a case that would choose A means that
    // the choice step did not get that far.
    int preset_choice;
    const char* message;
    std::vector<Expected> after;
  } kCases[] = {
      {"fractional multiplier on a reduced order",
       {{kMain, "Pos_Ma", "54"},
        {kMain, "giorno", "175"},
        {kScenario, "moltiplicatore", "3,5"},
        {kMain, "Pos_Mb", "54"},
        {kScenario, "Viaggio_Mb", "2"},
        {kMain, "Pos_N1", "18"}},
       1,
       "''3,5'' is not a valid integer value",
       {{"ordine_Ma", "218"}, {"ordine_Mb", "0"}, {"mag_N1", "B"}, {"ordine_N1", "0"}}},
      {"reduced order beyond the quantity range",
       {{kMain, "Pos_Ma", "54"}, {kMain, "giorno", "175"}, {kMain, "Qm_N1_Ma", "1000000000"}},
       1,
       "Integer overflow",
       {{"ordine_Ma", "218"}, {"mag_N1", "B"}}},
      {"stock a fraction above three safety stocks: no order, then the choice fails",
       {{kMain, "Pos_Ma", "54,0001"}},
       0,
       "''54,0001'' is not a valid integer value",
       {{"ordine_Ma", "0"}, {"mag_N1", "A"}}},
      {"fractional stock at a fractional threshold orders, then the choice fails",
       {{kScenario, "ScortaSicurezza", "0,5"}, {kMain, "Pos_Ma", "1,5"}},
       0,
       "''1,5'' is not a valid integer value",
       {{"ordine_Ma", "218"}}},
      {"fractional stock above a fractional threshold",
       {{kScenario, "ScortaSicurezza", "0,5"}, {kMain, "Pos_Ma", "1,5001"}},
       0,
       "''1,5001'' is not a valid integer value",
       {{"ordine_Ma", "0"}}},
      // A leg of one ten-thousandth: its half must not be rounded away. The
      // choice then reads the leg as a whole number and fails.
      {"odd leg, inside the horizon",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "0,0001"},
        {kMain, "giorno", "199,9998"}},
       0,
       "''0,0001'' is not a valid integer value",
       {{"ordine_Ma", "42"}}},
      {"odd leg, outside the horizon",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "0,0001"},
        {kMain, "giorno", "199,9999"}},
       0,
       "''0,0001'' is not a valid integer value",
       {{"ordine_Ma", "0"}}},
      {"odd negative leg, inside the horizon",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "-0,0001"},
        {kMain, "giorno", "200,0001"}},
       0,
       "''-0,0001'' is not a valid integer value",
       {{"ordine_Ma", "42"}}},
      {"odd negative leg, outside the horizon",
       {{kMain, "Pos_Ma", "54"},
        {kScenario, "Viaggio_Ma", "0"},
        {kScenario, "viaggio_N1_Ma", "-0,0001"},
        {kMain, "giorno", "200,0002"}},
       0,
       "''-0,0001'' is not a valid integer value",
       {{"ordine_Ma", "0"}}},
      {"fractional warehouse stock, at the first shop",
       {{kMain, "Pos_Ma", "2,5"}},
       0,
       "''2,5'' is not a valid integer value",
       {{"ordine_Ma", "218"}, {"ordine_Mb", "0"}, {"mag_N1", "A"}}},
      {"fractional warehouse stock, after a shop sent to B by distance",
       {{kMain, "Pos_Ma", "2,5"}, {kScenario, "viaggio_N1_Ma", "9"}},
       0,
       "''2,5'' is not a valid integer value",
       {{"ordine_Ma", "218"}, {"mag_N1", "B"}, {"mag_N2", "A"}}},
      {"bad safety stock, read right after the first stock",
       {{kScenario, "ScortaSicurezza", ""}},
       1,
       "'' is not a valid floating point value",
       {{"ordine_Ma", "0"}, {"mag_N1", "B"}}},
      {"bad horizon once warehouse A needs goods",
       {{kMain, "Pos_Ma", "54"}, {kScenario, "durata", "2OO"}},
       1,
       "'2OO' is not a valid floating point value",
       {{"ordine_Ma", "0"}, {"mag_N1", "B"}}},
      {"bad reduction after the full order",
       {{kMain, "Pos_Ma", "54"}, {kScenario, "riduzione", "x"}},
       1,
       "'x' is not a valid floating point value",
       {{"ordine_Ma", "218"}, {"ordine_Mb", "0"}, {"mag_N1", "B"}}},
      {"travel time with a comma in the choice",
       {{kScenario, "viaggio_N2_Mb", "8,0"}},
       1,
       "''8,0'' is not a valid integer value",
       {{"mag_N1", "A"}, {"mag_N2", "B"}}},
      {"bad day counter once a shop needs goods",
       {{kMain, "Pos_N1", "18"}, {kMain, "giorno", "1O"}},
       1,
       "'1O' is not a valid floating point value",
       {{"mag_N4", "A"}, {"ordine_N1", "0"}}},
      {"bad shop stock after the earlier shops ordered",
       {{kMain, "Pos_N1", "18"}, {kMain, "Pos_N4", "x"}},
       1,
       "'x' is not a valid floating point value",
       {{"ordine_N1", "14"}, {"ordine_N4", "0"}}},
  };
  // The cells are compared after the error has been caught, so the partial result is checked as
  // firmly as the message.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Reset();
    Set(c.set);
    SetAllChoices(c.preset_choice);
    ExpectError([&] { SuggestOrders(cells_); }, c.message);
    ExpectCells(c.after);
  }
}

// The counterpart of the failures above: the same kinds of bad text do no harm while an earlier
// condition already rules the order out. For B on day 175, 175 + 20 + 12 = 207 is past the
// horizon, so its reduced base is not parsed. Moving a read ahead of the check that guards it
// would make these cases throw.
TEST_F(SuggestionTest, CellsOfConditionsNotReachedAreNotRead) {
  static const struct {
    const char* label;
    std::vector<CellText> set;
  } kCases[] = {
      {"bad horizon while no site needs goods", {{kScenario, "durata", "2OO"}}},
      {"bad horizon while goods are under way to A",
       {{kMain, "Pos_Ma", "54"},
        {kMain, "inv_Ma", "30"},
        {kMain, "Pos_Mb", "54"},
        {kMain, "gg_Mb", "2"},
        {kScenario, "durata", "2OO"}}},
      {"bad reduction and multiplier while no warehouse needs goods",
       {{kScenario, "riduzione", "x"}, {kScenario, "moltiplicatore", "x"}}},
      {"bad reduced base of B while B is past its horizon",
       {{kMain, "Pos_Mb", "54"}, {kMain, "giorno", "175"}, {kMain, "Qm_N1_Mb", "x"}}},
      {"bad day counter while no site needs goods", {{kMain, "giorno", "x"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Reset();
    Set(c.set);
    SetAllChoices(1);
    EXPECT_NO_THROW(SuggestOrders(cells_));
    // Reaching "A" from a preset of B proves that the call ran through the choice step, and did
    // not merely return early without an error.
    for (const char* choice : kChoices) EXPECT_EQ(cells_.GetText(kMain, choice), "A") << choice;
  }
}

}  // namespace
}  // namespace lorvane
