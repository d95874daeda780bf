// The table of actions: each button's click and each typed character runs its
// operation, found by the control's name, and a name without an action is
// refused.
#include "actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "numbers.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;

// Main is public because the lambdas in the cases call it through a reference to this class from
// within a derived test, where a protected member could not be reached.
class ActionsTest : public RunTest {
 public:
  std::string Main(const char* name) const { return std::string(cells().GetText(kMain, name)); }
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
         EXPECT_EQ(t.host().scenario_closes, 1);
       }},
      {"calcolo", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("giorno"), "1"); }},
      {"Nuova", kMain,
       [](const ActionsTest& t) {
         EXPECT_EQ(t.host().scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Edit});
       }},
      {"VediDati", kMain,
       [](const ActionsTest& t) {
         EXPECT_EQ(t.host().scenario_shows, std::vector<ScenarioMode>{ScenarioMode::View});
       }},
      {"suggerimento", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("ordine_N1"), "14"); }},
      {"Automatico", kMain, [](const ActionsTest& t) { EXPECT_EQ(t.Main("giorno"), "200"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.control);
    test_ = std::make_unique<TestRun>();
    if (std::string(c.control) != "conferma") run().Click("conferma");
    // Clears what the confirmation recorded, such as the closing of the scenario window, so that
    // the counts checked below come from the click under test.
    host() = FakeHost();
    cells().SetText(kMain, "Pos_N1", "18");  // at the safety stock: the suggestion orders
    ASSERT_NE(FindClickAction(c.control), nullptr);
    EXPECT_EQ(FindClickAction(c.control)->window, c.window);
    run().Click(c.control);
    c.expect(*this);
  }
  // Fails when an action is added to the table without a case here.
  EXPECT_EQ(ClickActions().size(), std::size(kCases));
}

// Keys have a table of their own, looked up by control name as the clicks are. Typing a on calcolo
// plays the run to its horizon, day 200. The size check at the end makes a third entry fail until
// it is covered.
TEST_F(ActionsTest, TypedCharactersRunTheTutorKeysOfTheirButton) {
  run().Click("conferma");
  run().Type("conferma", u't');
  EXPECT_TRUE(cells().GetVisible(Window::Dati, kSuggerimentoImg));
  run().Type("calcolo", u'a');
  EXPECT_EQ(Main("giorno"), "200");
  EXPECT_EQ(FindKeyAction("calcolo")->window, kMain);
  EXPECT_EQ(FindKeyAction("conferma")->window, Window::Dati);
  EXPECT_EQ(KeyActions().size(), 2u);
}

// Names are compared exactly: a different capital or a trailing space is enough to miss. Nuova has
// a click but no key, so an entry in one table does not admit a control to the other. The day
// counter shows that no refused call played a day.
TEST_F(ActionsTest, AControlWithoutTheActionIsRefused) {
  for (const char* control : {"Calcolo", "Pos_Ma", "", "Nuova "}) {
    SCOPED_TRACE(control);
    EXPECT_EQ(FindClickAction(control), nullptr);
    EXPECT_THROW(run().Click(control), std::out_of_range);
  }
  EXPECT_EQ(FindKeyAction("Nuova"), nullptr);
  EXPECT_THROW(run().Type("Nuova", u'a'), std::out_of_range);
  EXPECT_EQ(Main("giorno"), "0");
}

}  // namespace
}  // namespace lorvane
