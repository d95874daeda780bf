// The scenario's figures of the guide's examples: worked out from the cells as
// they stand, as the confirmation and the day step work them out, and missing,
// never failing, where the cells do not give them.
#include "scenario_figures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "scenario.h"
#include "test_run.h"

namespace lorvane {
namespace {

using Figures = std::map<std::string, std::optional<std::string>, std::less<>>;

// Turns the list into a map for lookup by name. A map would silently keep the first of two equal
// names, so the result of emplace is checked.
Figures FiguresOf(const CellStore& cells) {
  Figures figures;
  for (const ScenarioFigure& figure : ScenarioFigures(cells)) {
    EXPECT_TRUE(figures.emplace(std::string(figure.name), figure.text).second)
        << "twice: " << figure.name;
  }
  return figures;
}

// The yearly holding cost of a unit is rate × purchase price, 0,21 × 70 = 14,7, and the daily one
// is cut to four decimals: 14,7 / 365 = 0,04027 gives 0,0402. The cost of the stock does not start
// from that cut value: 120 × 14,7 / 365 = 4,8329, whereas 120 × 0,0402 would give 4,824. Days of
// cover are cut to whole days, 218 / 6 = 36.
TEST(ScenarioFiguresTest, TheStartingScenarioGivesTheWorkedFigures) {
  TestRun test;
  const Figures figures = FiguresOf(test.cells());
  static const struct {
    const char* name;
    const char* text;
  } kCases[] = {
      {"C_scorte_Ma", "0,21"},
      {"TipoVendite", "fisse"},
      {"Pos_N1", "20"},
      {"margine", "30"},
      {"mant_anno_Ma", "14,7"},
      {"mant_giorno_Ma", "0,0402"},
      {"mant_anno_N1", "17,5"},
      {"mant_giorno_N1", "0,0479"},
      {"mant_scorta_Ma", "4,8329"},
      {"mant_scorta_N1", "0,9589"},
      {"domanda_media", "2"},
      {"domanda_Ma", "6"},
      {"Qm_Ma", "218"},
      {"Qm_N1_Ma", "14"},
      {"giorni_Qm_Ma", "36"},
      {"giorni_Qm_N1_Ma", "7"},
      {"ordine_dieci_Ma", "1600"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(figures.contains(c.name));
    EXPECT_EQ(figures.at(c.name), c.text);
  }
  EXPECT_EQ(figures.size(), CellsOf(Window::Dati).size() + 14) << "every scenario cell, then 14";
}

TEST(ScenarioFiguresTest, TheReferenceQuantitiesAreTheConfirmations) {
  static const struct {
    const char* cell;
    const char* text;
  } kChanges[] = {{"venditemax", "6"},        {"C_scorte_Ma", "0,42"}, {"C_pezzo", "35"},
                  {"C_ordine_N1_Ma", "10,5"}, {"anno", "360"},         {"C_scorte_N1", "1"}};
  for (const auto& change : kChanges) {
    SCOPED_TRACE(std::string(change.cell) + " " + change.text);
    TestRun test;
    test.cells().SetText(Window::Dati, change.cell, change.text);
    const Figures figures = FiguresOf(test.cells());
    // The figures are taken before the confirmation writes its Qm_ cells, so the two results are
    // worked out separately from the same scenario texts.
    ConfirmScenario(test.context());
    for (const char* quantity : {"Qm_Ma", "Qm_N1_Ma"}) {
      EXPECT_EQ(figures.at(quantity), std::string(test.cells().GetText(Window::MenuGEN, quantity)))
          << quantity;
    }
  }
}

// A figure disappears only if its own inputs fail. With anno "0" the daily cost cannot be divided
// out, but the yearly cost stays; with venditemax "0" the quantity is a valid 0, yet its days of
// cover would be 0 / 0.
TEST(ScenarioFiguresTest, AFigureTheCellsDoNotGiveIsMissingAndTheOthersStay) {
  static const struct {
    const char* cell;
    const char* text;
    const char* missing;  // a figure the text takes away
    const char* kept;     // one it leaves
  } kCases[] = {
      {"anno", "abc", "mant_giorno_Ma", "mant_anno_Ma"},
      {"anno", "0", "mant_giorno_N1", "margine"},
      {"anno", "0", "mant_scorta_Ma", "mant_anno_N1"},
      {"venditemax", "0", "giorni_Qm_Ma", "Qm_Ma"},
      {"Pos_N1", "20,5", "mant_scorta_N1", "mant_scorta_Ma"},
      {"C_scorte_N1", "-1", "Qm_N1_Ma", "Qm_Ma"},
      {"R_pezzo", "", "margine", "ordine_dieci_Ma"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.cell) + " '" + c.text + "'");
    TestRun test;
    test.cells().SetText(Window::Dati, c.cell, c.text);
    const Figures figures = FiguresOf(test.cells());
    EXPECT_EQ(figures.at(c.cell), c.text) << "the cell's text as it stands";
    // A missing figure is still listed by name, with no text: at() would throw if the name itself
    // were gone.
    EXPECT_EQ(figures.at(c.missing), std::nullopt);
    EXPECT_NE(figures.at(c.kept), std::nullopt);
  }
}

}  // namespace
}  // namespace lorvane
