// The help of the controls: every named control of both windows has one row,
// no row names a control the window does not have, and each row is usable as
// a one-line tip that states its unit.
#include "control_help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "main_window_layout.h"
#include "scenario_window_layout.h"

namespace lorvane::layout {
namespace {

// Pairs a window with the function that lists its controls, so one loop body can compare help and
// layout for both windows.
struct WindowCase {
  Window window;
  std::span<const ControlRow> (*rows)();
};

constexpr WindowCase kWindows[] = {
    {Window::MenuGEN, MainWindowControls},
    {Window::Dati, ScenarioWindowControls},
};

// Controls without a name are left out, since no help row could refer to them. The set holds
// views, so the names behind the rows must outlive it.
std::set<std::string_view> NamedControls(std::span<const ControlRow> rows) {
  std::set<std::string_view> names;
  for (const ControlRow& row : rows) {
    if (!row.name.empty()) names.insert(row.name);
  }
  return names;
}

TEST(ControlHelpTest, EveryNamedControlHasOneRowAndEveryRowAControl) {
  for (const WindowCase& window : kWindows) {
    SCOPED_TRACE(WindowName(window.window));
    const std::set<std::string_view> controls = NamedControls(window.rows());
    std::set<std::string_view> helped;
    // First direction, from help to layout: insert reports false in second when a name comes
    // twice, and contains catches a row for a control the window lacks.
    for (const ControlHelp& help : WindowHelp(window.window)) {
      EXPECT_TRUE(helped.insert(help.name).second) << help.name << " has two rows";
      EXPECT_TRUE(controls.contains(help.name)) << help.name << " is no control of the window";
    }
    // Other direction, from layout to help. FindControlHelp must agree with the list, and a null
    // result ends the test, because the next line reads through the pointer.
    for (std::string_view control : controls) {
      EXPECT_TRUE(helped.contains(control)) << control << " has no help";
      const ControlHelp* help = FindControlHelp(window.window, control);
      ASSERT_NE(help, nullptr) << control;
      EXPECT_EQ(help->name, control);
    }
  }
}

TEST(ControlHelpTest, RowsAreOneLineTipsWithTheirUnitAndDistinctShortNames) {
  for (const WindowCase& window : kWindows) {
    // Made anew for each window: two windows may share a short name, two rows of one window may
    // not.
    std::set<std::string_view> short_names;
    for (const ControlHelp& help : WindowHelp(window.window)) {
      SCOPED_TRACE(std::string(WindowName(window.window)) + " " + std::string(help.name));
      EXPECT_FALSE(help.short_name.empty());
      EXPECT_TRUE(short_names.insert(help.short_name).second) << "short name used twice";
      EXPECT_FALSE(help.tip.empty());
      EXPECT_EQ(help.tip.find('\n'), std::string_view::npos);
      if (!help.unit.empty()) {
        // A row whose unit is "pezzi" must have "in pezzi" somewhere in its tip.
        EXPECT_NE(help.tip.find(std::string("in ") + std::string(help.unit)),
                  std::string_view::npos)
            << "the tip does not state its unit";
      }
      // The topic has to fit as an index into kGuideTopics. The cast is to an unsigned type, so a
      // negative value fails too.
      EXPECT_LT(static_cast<std::size_t>(help.topic), std::size(kGuideTopics));
    }
  }
}

TEST(ControlHelpTest, FindsByWindowAndName) {
  // The same name on both windows: the current stock and the initial one.
  const ControlHelp* stock = FindControlHelp(Window::MenuGEN, "Pos_Ma");
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->tip, "Scorta del Magazzino A a fine giornata, in pezzi");
  EXPECT_EQ(stock->unit, "pezzi");
  EXPECT_EQ(stock->topic, GuideTopic::Stocks);
  const ControlHelp* initial = FindControlHelp(Window::Dati, "Pos_Ma");
  ASSERT_NE(initial, nullptr);
  // Different tips for one name show that the window takes part in the lookup.
  EXPECT_NE(initial->tip, stock->tip);

  // Each of these names belongs to the other window, so a lookup by name alone would find it.
  EXPECT_EQ(FindControlHelp(Window::MenuGEN, "conferma"), nullptr);
  EXPECT_EQ(FindControlHelp(Window::Dati, "calcolo"), nullptr);
  EXPECT_EQ(FindControlHelp(Window::MenuGEN, ""), nullptr);
}

}  // namespace
}  // namespace lorvane::layout
