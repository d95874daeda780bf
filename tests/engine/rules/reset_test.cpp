// The reset of a run and the scenario window's edit and view modes.
#include "reset.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "cell_catalog.h"
#include "scenario.h"
#include "test_run.h"
#include "view_scenario.h"

namespace lorvane {
namespace {

// Main-window cells the reset leaves alone: the stocks, the warehouse
// choices and the reference quantities.
const std::set<std::string> kKeptByReset = {
    "Pos_Ma",   "Pos_Mb",   "Pos_N1",   "Pos_N2",   "Pos_N3",   "Pos_N4",   "mag_N1",
    "mag_N2",   "mag_N3",   "mag_N4",   "Qm_Ma",    "Qm_Mb",    "Qm_N1_Ma", "Qm_N2_Ma",
    "Qm_N3_Ma", "Qm_N4_Ma", "Qm_N1_Mb", "Qm_N2_Mb", "Qm_N3_Mb", "Qm_N4_Mb"};

class ResetTest : public RunTest {
 protected:
  // A run in progress: every main-window cell holds something other than
  // "0", the demand type and a warehouse choice were changed, tutor mode on,
  // the scenario last shown in view mode.
  void SetUp() override {
    cells().SetItemIndex(Window::MenuGEN, "mag_N2", 1);
    for (Cell cell : CellsOf(Window::MenuGEN)) {
      cells().SetText(Window::MenuGEN, cell.name(), "7");
    }
    cells().SetItemIndex(Window::Dati, "TipoVendite", 2);
    cells().SetText(Window::Dati, "durata", "150");
    cells().SetVisible(Window::Dati, kSuggerimentoImg, true);
    ViewScenario(context());
    host().scenario_shows.clear();
  }
};

TEST_F(ResetTest, ZeroesCountersAndAccountsAndKeepsStocksChoicesAndReferences) {
  StartNewRun(context());
  for (Cell cell : CellsOf(Window::MenuGEN)) {
    const std::string expected = kKeptByReset.count(std::string(cell.name())) ? "7" : "0";
    EXPECT_EQ(cells().GetText(Window::MenuGEN, cell.name()), expected) << cell.name();
  }
  EXPECT_EQ(cells().GetItemIndex(Window::MenuGEN, "mag_N2"), 1);
  EXPECT_EQ(cells().GetText(Window::Dati, "durata"), "150");
}

TEST_F(ResetTest, OpensTheScenarioWindowInEditMode) {
  ViewScenario(context());  // every cell disabled, the button hidden
  host() = FakeHost();
  host().on_scenario_shown = [&](ScenarioMode) {
    // The window opens with the edit mode already in place.
    for (Cell cell : CellsOf(Window::Dati)) {
      EXPECT_TRUE(cells().GetEnabled(Window::Dati, cell.name())) << cell.name();
    }
    EXPECT_EQ(cells().GetItemIndex(Window::Dati, "TipoVendite"), 0);
    EXPECT_EQ(cells().GetText(Window::Dati, "TipoVendite"), "fisse");
    EXPECT_FALSE(cells().GetVisible(Window::Dati, kSuggerimentoImg));
    EXPECT_TRUE(cells().GetVisible(Window::Dati, kConferma));
  };
  StartNewRun(context());
  EXPECT_EQ(host().scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Edit});
}

TEST_F(ResetTest, ViewModeDisablesEveryCellAndHidesTheButtonOnly) {
  cells().SetItemIndex(Window::Dati, "TipoVendite", 1);
  ViewScenario(context());
  EXPECT_EQ(host().scenario_shows, std::vector<ScenarioMode>{ScenarioMode::View});
  for (Cell cell : CellsOf(Window::Dati)) {
    EXPECT_FALSE(cells().GetEnabled(Window::Dati, cell.name())) << cell.name();
  }
  EXPECT_FALSE(cells().GetVisible(Window::Dati, kConferma));
  EXPECT_EQ(cells().GetItemIndex(Window::Dati, "TipoVendite"), 1);
  EXPECT_TRUE(cells().GetVisible(Window::Dati, kSuggerimentoImg));
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "giorno"), "7");
}

TEST_F(ResetTest, ResetThenConfirmStartsTheNextRunAtDayZero) {
  host().on_scenario_shown = [&](ScenarioMode) { ConfirmScenario(context()); };
  StartNewRun(context());
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "Pos_Ma"), "120");
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "Pos_N4"), "20");
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "Ven_F"), "320");
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "Qm_Ma"), "218");
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "giorno"), "0");
  EXPECT_EQ(cells().GetText(Window::MenuGEN, "mag_N2"), "7");
}

}  // namespace
}  // namespace lorvane
