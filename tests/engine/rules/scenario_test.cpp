// The scenario confirmation: stocks taken over, factory total, reference
// order quantities, and where each failure stops it.
#include "scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expect_error.h"
#include "test_run.h"

namespace lorvane {
namespace {

const std::vector<std::string> kWarehouseResults = {"Qm_Ma", "Qm_Mb"};
const std::vector<std::string> kShopResults = {"Qm_N1_Ma", "Qm_N2_Ma", "Qm_N3_Ma", "Qm_N4_Ma",
                                               "Qm_N1_Mb", "Qm_N2_Mb", "Qm_N3_Mb", "Qm_N4_Mb"};

// Writes go to the scenario window and reads come from the main window, so a text seen through
// Main has got there through the confirmation or is the store's starting text.
class ScenarioTest : public RunTest {
 protected:
  std::string Main(const std::string& name) const {
    return std::string(cells().GetText(Window::MenuGEN, name));
  }
  void SetScenario(const std::string& name, const std::string& text) {
    cells().SetText(Window::Dati, name, text);
  }
  void ExpectResults(const std::vector<std::string>& names, const std::string& text) const {
    for (const std::string& name : names) EXPECT_EQ(Main(name), text) << name;
  }
};

// Ven_F is the sum of the stocks, 2 × 120 + 4 × 20 = 320. A reference quantity is the root of 2 ×
// daily demand × order cost / daily holding cost, cut to a whole number: √(2 × 6 × 160 / 0,0402) =
// 218,5 gives 218, and √(2 × 2 × 2,5 / 0,0479) = 14,4 gives 14.
TEST_F(ScenarioTest, StartingTextsGiveTheReferenceQuantitiesAndCloseTheWindow) {
  ConfirmScenario(context());
  for (const char* name : {"Pos_Ma", "Pos_Mb"}) EXPECT_EQ(Main(name), "120") << name;
  for (const char* name : {"Pos_N1", "Pos_N2", "Pos_N3", "Pos_N4"}) {
    EXPECT_EQ(Main(name), "20") << name;
  }
  EXPECT_EQ(Main("Ven_F"), "320");
  ExpectResults(kWarehouseResults, "218");
  ExpectResults(kShopResults, "14");
  EXPECT_EQ(host().scenario_closes, 1);
}

// Demand follows the ceiling, half of it for a shop and one and a half times for a warehouse. With
// 6, a shop gets √(2 × 3 × 2,5 / 0,0479) = 17,7, cut to 17 and not rounded to 18. A ceiling of 0
// gives 0 without an error.
TEST_F(ScenarioTest, DemandCeilingScalesEveryLink) {
  static const struct {
    const char* ceiling;
    const char* warehouses;
    const char* shops;
  } kCases[] = {{"6", "267", "17"}, {"1", "109", "7"}, {"0", "0", "0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ceiling);
    SetScenario("venditemax", c.ceiling);
    ConfirmScenario(context());
    ExpectResults(kWarehouseResults, c.warehouses);
    ExpectResults(kShopResults, c.shops);
  }
}

// Raising the rate from 0,25 to 1 makes holding four times dearer and halves the quantity, 14,4 to
// 7,2. An order cost of 10 instead of 2,5 doubles it, 14,4 to 28,9, on that one link.
TEST_F(ScenarioTest, AShopsHoldingRateServesBothItsLinksAndACostOnlyItsOwn) {
  SetScenario("C_scorte_N1", "1");
  SetScenario("C_ordine_N2_Mb", "10");
  ConfirmScenario(context());
  EXPECT_EQ(Main("Qm_N1_Ma"), "7");
  EXPECT_EQ(Main("Qm_N1_Mb"), "7");
  EXPECT_EQ(Main("Qm_N2_Ma"), "14");
  EXPECT_EQ(Main("Qm_N2_Mb"), "28");
  ExpectResults(kWarehouseResults, "218");
}

TEST_F(ScenarioTest, StocksAreCopiedAsTypedAndSummedAsMoney) {
  SetScenario("Pos_N1", " 20,5");
  ConfirmScenario(context());
  EXPECT_EQ(Main("Pos_N1"), " 20,5");
  EXPECT_EQ(Main("Ven_F"), "320,5");
}

TEST_F(ScenarioTest, ConfirmingTwiceGivesTheSameCells) {
  ConfirmScenario(context());
  // A copy of the whole store, not a reference, so the second confirmation cannot alter what it is
  // compared with. A stock total that was added to instead of replaced would show here.
  const MemoryCellStore first = cells();
  ConfirmScenario(context());
  for (const auto& name : {"Ven_F", "Pos_Ma", "Qm_Ma", "Qm_N4_Mb"}) {
    EXPECT_EQ(Main(name), first.GetText(Window::MenuGEN, name)) << name;
  }
}

// Each failure stops the confirmation where it happens: what was written
// stays, nothing later is written and the window stays open.
TEST_F(ScenarioTest, FailuresStopAtTheirStep) {
  // The daily holding cost is cut to four decimals before it divides. With C_pezzo "1", warehouse
  // A has 0,21 / 365 = 0,0005 and gets √(1920 / 0,0005) = 1959, while shop 1 has 0,01 / 365, which
  // is cut to 0 and fails. A zero order cost over a zero holding cost is 0 / 0, hence the other
  // message.
  static const struct {
    std::vector<std::pair<const char*, const char*>> texts;
    const char* message;
    const char* factory_total;  // Ven_F afterwards
    const char* qm_ma;          // first warehouse result afterwards
    const char* qm_n1_ma;       // first shop result afterwards
  } kCases[] = {
      {{{"Pos_Mb", "abc"}}, "'abc' is not a valid floating point value", "0", "####", "####"},
      {{{"venditemax", "4,x"}}, "'4,x' is not a valid floating point value", "320", "####", "####"},
      {{{"anno", "0"}}, "Division by zero", "320", "####", "####"},
      {{{"C_scorte_Ma", "0"}}, "Floating point division by zero", "320", "####", "####"},
      {{{"C_scorte_Ma", "0"}, {"C_ordine_Ma", "0"}},
       "Invalid floating point operation",
       "320",
       "####",
       "####"},
      {{{"C_scorte_N1", "0,01"}, {"C_pezzo", "1"}},
       "Floating point division by zero",
       "320",
       "1959",
       "####"},
      {{{"C_ordine_N1_Ma", "-2,5"}}, "Invalid floating point operation", "320", "218", "####"},
      {{{"C_ordine_N2_Ma", "2.5"}},
       "'2.5' is not a valid floating point value",
       "320",
       "218",
       "14"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    test_ = std::make_unique<TestRun>();
    for (const auto& [name, text] : c.texts) SetScenario(name, text);
    ExpectError([&] { ConfirmScenario(context()); }, c.message);
    EXPECT_EQ(Main("Pos_Mb"), cells().GetText(Window::Dati, "Pos_Mb"));  // stocks copied first
    EXPECT_EQ(Main("Ven_F"), c.factory_total);
    EXPECT_EQ(Main("Qm_Ma"), c.qm_ma);
    EXPECT_EQ(Main("Qm_N1_Ma"), c.qm_n1_ma);
    EXPECT_EQ(Main("Qm_N4_Mb"), "####");
    EXPECT_EQ(host().scenario_closes, 0);
  }
}

}  // namespace
}  // namespace lorvane
