// A session played with the keyboard alone, as a student who uses no mouse
// plays it: the start-up scenario confirmed, days played, the scenario window
// opened to look and to start anew, the charts and their table of figures,
// and the guide, each reached by keys typed where the keyboard is.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableView>

#include "charts_window.h"
#include "guide_window.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

// More presses of Tab than any window has controls in its tab order.
constexpr int kMostTabs = 200;

// Types `key` on the control that has the keyboard.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
}

// Presses Tab until the control called `name` has the keyboard; false when
// the tab order never reaches it.
bool TabTo(const char* name) {
  for (int i = 0; i < kMostTabs; ++i) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->objectName() == QLatin1String(name)) return true;
    Press(Qt::Key_Tab);
  }
  return false;
}

// Presses the button `name` with the space bar, reached with Tab.
void PressButton(const char* name) {
  ASSERT_TRUE(TabTo(name)) << name;
  Press(Qt::Key_Space);
}

class KeyboardOnlyTest : public StartedProgram {
 protected:
  KeyboardOnlyTest() : StartedProgram([](const ControlMap&) { PressButton("conferma"); }) {}
};

TEST_F(KeyboardOnlyTest, ASessionIsPlayedWithTheKeyboardAlone) {
  for (int day = 0; day < 3; ++day) PressButton("calcolo");
  EXPECT_EQ(Text("giorno"), "3");

  // In view mode the scenario window has nothing to type in; the window
  // manager closes it on Alt+F4, which the offscreen platform has not.
  bool looked = false;
  OnNextModal([&looked, this](QWidget& modal) {
    looked = &modal == &windows_.scenario_window();
    modal.close();
  });
  PressButton("VediDati");
  EXPECT_TRUE(looked);
  ActivateMainWindow();

  bool confirmed = false;
  OnNextModal([&confirmed](QWidget&) {
    PressButton("conferma");
    confirmed = true;
  });
  PressButton("Nuova");
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(Text("giorno"), "0");
  ActivateMainWindow();
  PressButton("calcolo");
  EXPECT_EQ(Text("giorno"), "1");

  Press(Qt::Key_G, Qt::ControlModifier);
  ChartsWindow* charts = windows_.tools().charts_window();
  ASSERT_NE(charts, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([charts] { return QApplication::activeWindow() == charts; }));
  Press(Qt::Key_T, Qt::AltModifier);
  auto* table = charts->findChild<QTableView*>(QStringLiteral("Tabella"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(charts->findChild<QTabWidget*>(QStringLiteral("Schede"))->currentWidget(), table);
  ASSERT_TRUE(TabTo("Tabella"));
  EXPECT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 2; }));
  Press(Qt::Key_Down);
  EXPECT_EQ(table->currentIndex().row(), 1) << "the arrows walk the days";
  Press(Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(charts->findChild<QTabWidget*>(QStringLiteral("Parti"))->currentWidget(),
            &charts->comparison());

  Press(Qt::Key_F1);
  GuideWindow* guide = windows_.tools().guide_window();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
}

}  // namespace
}  // namespace lorvane::ui
