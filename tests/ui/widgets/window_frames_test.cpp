// The two windows' frames and the scenario window's controls as laid out:
// captions, sizes, colours, buttons of the title bar, the place of every
// control and the order in which Tab walks them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "actions.h"
#include "named_control.h"
#include "program_windows.h"
#include "scenario_window_layout.h"
#include "window_frame.h"

namespace lorvane::ui {
namespace {

class WindowFramesTest : public ::testing::Test {
 protected:
  ProgramWindows windows_;
};

TEST_F(WindowFramesTest, EachWindowHasItsCaptionSizeColourAndTitleBarButtons) {
  static const struct {
    const char* object_name;
    const char* caption;
    QSize client;
    QRgb background;
    bool minimize;
    bool fixed;
  } kCases[] = {
      {"MenuGEN",
       "Lorvane - Simulazione catena logistica di distribuzione - ing. Marenzi",
       {898, 720},
       0xB9FFB9,
       true,
       false},
      {"Dati", "Lorvane - Dati generali", {694, 524}, 0xB9DCFF, false, true},
  };
  // Paired with kCases by index, so both lists must keep the same order.
  const QWidget* windows[] = {&windows_.main_window(), &windows_.scenario_window()};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    const QWidget& window = *windows[i];
    SCOPED_TRACE(c.object_name);
    EXPECT_EQ(window.objectName(), c.object_name);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window.size(), c.client);
    // rgb() carries the alpha in its top byte; the mask drops it so that the table can hold plain
    // 0xRRGGBB values.
    EXPECT_EQ(window.palette().color(QPalette::Window).rgb() & 0xFFFFFF, c.background);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(static_cast<bool>(flags & Qt::WindowMinimizeButtonHint), c.minimize);
    // Qt has no flag for a fixed size: a window can't be resized when its minimum and maximum
    // sizes are equal.
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), c.fixed);
    // QFontInfo tells which font is really in use, where font() would only repeat the one asked
    // for. The test therefore fails if Tahoma can't be resolved on the machine.
    EXPECT_EQ(QFontInfo(window.font()).family(), "Tahoma");
    EXPECT_EQ(window.font().pixelSize(), 11);
  }
  EXPECT_EQ(windows_.scenario_window().windowType(), Qt::Tool) << "no task-bar entry";
  EXPECT_FALSE(windows_.scenario_window().isVisible());
}

TEST_F(WindowFramesTest, ScenarioControlsStandWhereTheirRowsPlaceThem) {
  const ControlMap& controls = windows_.scenario_window().Controls();
  for (const layout::ControlRow& row : layout::ScenarioWindowControls()) {
    // A row without a name can't be looked up in the map, so only named controls are compared
    // here.
    if (row.name.empty()) continue;
    SCOPED_TRACE(std::string(row.name));
    const QWidget& control = NamedControl<QWidget>(controls, row.name);
    EXPECT_EQ(control.geometry(), QRect(row.left, row.top, row.width, row.height));
    if (row.kind == layout::ControlKind::Edit) {
      EXPECT_EQ(row.width, 45);
      EXPECT_EQ(row.height, 21);
      EXPECT_EQ(static_cast<const QLineEdit&>(control).alignment() & Qt::AlignHCenter,
                Qt::AlignHCenter);
    }
  }
  const auto& conferma = NamedControl<QPushButton>(controls, "conferma");
  EXPECT_EQ(conferma.text(), "conferma i dati");
  EXPECT_EQ(conferma.font().pixelSize(), 19);
  const QWidget& panel = NamedControl<QWidget>(controls, "Suggerimento_IMG");
  // isHidden() looks at the panel's own state. isVisible() would prove nothing, being false for
  // every control while the window itself is not shown.
  EXPECT_TRUE(panel.isHidden());
  EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowFramesTest, TabWalksTheScenarioControlsInTheirTabOrder) {
  std::vector<layout::ControlRow> stops;
  for (const layout::ControlRow& row : layout::ScenarioWindowControls()) {
    // A negative `tab` marks a row that is no Tab stop; the others are sorted by that number,
    // whatever their place in the table.
    if (row.tab >= 0) stops.push_back(row);
  }
  std::ranges::sort(stops, {}, &layout::ControlRow::tab);
  // Fatal on purpose: the walk below takes stops.front(), and a shorter list would let it pass
  // with fewer comparisons.
  ASSERT_EQ(stops.size(), 42u);
  const ControlMap& controls = windows_.scenario_window().Controls();
  const QWidget* current = &NamedControl<QWidget>(controls, stops.front().name);
  for (size_t i = 1; i < stops.size(); ++i) {
    SCOPED_TRACE(std::string(stops[i].name));
    // The chain also runs through a list's own edit; skip what is no stop.
    do {
      // Steps at least once, then goes on past widgets that refuse the focus, hand it to a proxy
      // or sit inside another control. What is left is a direct child of the window that Tab can
      // stop at, to be compared with the next row.
      current = current->nextInFocusChain();
    } while (current->focusPolicy() == Qt::NoFocus || current->focusProxy() != nullptr ||
             current->parentWidget() != &windows_.scenario_window());
    EXPECT_EQ(current->objectName().toStdString(), stops[i].name);
  }
}

TEST_F(WindowFramesTest, EveryActionOfTheEngineHasItsButtonInItsWindow) {
  // The return type is written out because a deduced one would copy the map. Any window other than
  // MenuGEN is looked up among the scenario window's controls.
  const auto controls_of = [this](Window window) -> const ControlMap& {
    return window == Window::MenuGEN ? windows_.main_window().Controls()
                                     : windows_.scenario_window().Controls();
  };
  for (const ClickAction& action : ClickActions()) {
    SCOPED_TRACE(std::string(action.control));
    // The lookup is itself the check: if it throws, this action fails and the loop still tries the
    // rest.
    EXPECT_NO_THROW(NamedControl<QPushButton>(controls_of(action.window), action.control));
  }
  for (const KeyAction& action : KeyActions()) {
    SCOPED_TRACE(std::string(action.control));
    EXPECT_NO_THROW(NamedControl<QPushButton>(controls_of(action.window), action.control));
  }
}

}  // namespace
}  // namespace lorvane::ui
