// The table of actions: each button's click and each typed character runs its
// operation, found by the control's name, and a name without an action is
// refused.
#include "actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "fake_host.h"
#include "memory_cell_store.h"
#include "numbers.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;

class ActionsTest : public ::testing::Test {
 public:
  ActionsTest() { SetDecimalSeparator(','); }

  std::string Main(const char* name) const { return std::string(cells.GetText(kMain, name)); }

  MemoryCellStore cells;
  FakeHost host;
};

TEST_F(ActionsTest, EachClickRunsTheOperationOfItsButton) {
  static const struct {
    const char* control;
    Window window;
    std::function<void(const ActionsTest&)> expect;
  } kCases[] = {
      {"conferma", Window::Dati,
       [](const ActionsTest& t) {
         EXPECT_EQ(t.Main("Ven_F"), "320");
         EXPECT_EQ(t.host.scenario_closes, 1);
       }},
      {"calcolo", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("giorno"), "1"); }},
      {"Nuova", kMain,
       [](const ActionsTest& t) {
         EXPECT_EQ(t.host.scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Edit});
       }},
      {"VediDati", kMain,
       [](const ActionsTest& t) {
         EXPECT_EQ(t.host.scenario_shows, std::vector<ScenarioMode>{ScenarioMode::View});
       }},
      {"suggerimento", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("ordine_N1"), "14"); }},
      {"Automatico", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("giorno"), "200"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.control);
    cells = MemoryCellStore();
    host = FakeHost();
    if (std::string(c.control) != "conferma") PerformClick(cells, host, "conferma");
    host = FakeHost();
    cells.SetText(kMain, "Pos_N1", "18");  // at the safety stock: the suggestion orders
    ASSERT_NE(FindClickAction(c.control), nullptr);
    EXPECT_EQ(FindClickAction(c.control)->window, c.window);
    PerformClick(cells, host, c.control);
    c.expect(*this);
  }
  EXPECT_EQ(ClickActions().size(), std::size(kCases));
}

TEST_F(ActionsTest, TypedCharactersRunTheTutorKeysOfTheirButton) {
  PerformClick(cells, host, "conferma");
  PerformKey(cells, host, "conferma", u't');
  EXPECT_TRUE(cells.GetVisible(Window::Dati, kSuggerimentoImg));
  PerformKey(cells, host, "calcolo", u'a');
  EXPECT_EQ(Main("giorno"), "200");
  EXPECT_EQ(FindKeyAction("calcolo")->window, kMain);
  EXPECT_EQ(FindKeyAction("conferma")->window, Window::Dati);
  EXPECT_EQ(KeyActions().size(), 2u);
}

TEST_F(ActionsTest, AControlWithoutTheActionIsRefused) {
  for (const char* control : {"Calcolo", "Pos_Ma", "", "Nuova "}) {
    SCOPED_TRACE(control);
    EXPECT_EQ(FindClickAction(control), nullptr);
    EXPECT_THROW(PerformClick(cells, host, control), std::out_of_range);
  }
  EXPECT_EQ(FindKeyAction("Nuova"), nullptr);
  EXPECT_THROW(PerformKey(cells, host, "Nuova", u'a'), std::out_of_range);
  EXPECT_EQ(Main("giorno"), "0");
}

}  // namespace
}  // namespace lorvane
