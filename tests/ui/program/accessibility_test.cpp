// What a screen reader finds in the program's windows: a name on every
// control that takes the keyboard or shows a figure (guide_test.cpp checks
// the help's names on the named controls), the lorries' figures read out with
// what they are, and the message boxes announced.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "charts_window.h"
#include "guide_window.h"
#include "started_program.h"
#include "utf8_text.h"

namespace lorvane::ui {
namespace {

QString NameOf(QAccessibleInterface& node) { return node.text(QAccessible::Name).trimmed(); }

// Whether the node shows a figure: text with a digit in it, as its value or
// as a label's caption.
bool ShowsFigure(QAccessibleInterface& node) {
  static const QRegularExpression kDigit(QStringLiteral("\\d"));
  if (node.text(QAccessible::Value).contains(kDigit)) return true;
  const auto* label = qobject_cast<const QLabel*>(node.object());
  return label != nullptr && label->text().contains(kDigit);
}

// Where a node lies in its tree, for a failure's message.
std::string PathOf(QAccessibleInterface& node) {
  std::string path;
  for (QAccessibleInterface* at = &node; at != nullptr; at = at->parent()) {
    const QObject* object = at->object();
    const QString step = object != nullptr && !object->objectName().isEmpty()
                             ? object->objectName()
                             : QString::number(at->role(), 16);
    path = "/" + step.toStdString() + path;
    if (object != nullptr && object->isWidgetType() &&
        static_cast<const QWidget*>(object)->isWindow()) {
      break;
    }
  }
  return path;
}

// The shown nodes under `node` that take the keyboard or show a figure and
// have no name.
void CollectNameless(QAccessibleInterface& node, std::vector<std::string>& nameless) {
  for (int i = 0; i < node.childCount(); ++i) {
    QAccessibleInterface* child = node.child(i);
    if (child == nullptr || child->state().invisible) continue;
    if ((child->state().focusable || ShowsFigure(*child)) && NameOf(*child).isEmpty()) {
      nameless.push_back(PathOf(*child));
    }
    CollectNameless(*child, nameless);
  }
}

std::vector<std::string> NamelessIn(QObject& window) {
  std::vector<std::string> nameless;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  if (root == nullptr) return {"no accessible interface"};
  CollectNameless(*root, nameless);
  return nameless;
}

class AccessibilityTest : public StartedProgram {
 protected:
  QString AccessibleName(QWidget& control) {
    return NameOf(*QAccessible::queryAccessibleInterface(&control));
  }
};

TEST_F(AccessibilityTest, EveryControlThatTakesTheKeyboardOrShowsAFigureHasAName) {
  windows_.tools().ShowCharts();
  windows_.tools().ShowGuide();
  QWidget& scenario = windows_.scenario_window();
  scenario.show();  // its hidden controls are left out of the walk
  QObject* windows[] = {&windows_.main_window(), &scenario, windows_.tools().charts_window(),
                        windows_.tools().guide_window(), &windows_.tools().menu().menu()};
  for (QObject* window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(NamelessIn(*window), std::vector<std::string>());
  }
  scenario.hide();
}

TEST_F(AccessibilityTest, TheLorriesFiguresAreReadOutWithWhatTheyAreAndFollowTheDays) {
  EXPECT_EQ(AccessibleName(Main("inv_Ma")), QStringLiteral("Merce in viaggio A: 0 pezzi"));
  Type("ordine_Ma", "120");
  ClickMain("calcolo");
  ASSERT_EQ(Text("inv_Ma"), "120");
  EXPECT_EQ(AccessibleName(Main("inv_Ma")), QStringLiteral("Merce in viaggio A: 120 pezzi"));
  EXPECT_EQ(AccessibleName(Main("gg_Ma")),
            QStringLiteral("Giorni all'arrivo A: %1 giorni").arg(ToQString(Text("gg_Ma"))));
  EXPECT_EQ(AccessibleName(Main("Veicolo_Ma")), QStringLiteral("Camion A"));
  // An edit's figure is its value, read after its name.
  QAccessibleInterface* stock = QAccessible::queryAccessibleInterface(&Main("Pos_Ma"));
  EXPECT_EQ(NameOf(*stock), QStringLiteral("Scorta Magazzino A"));
  EXPECT_EQ(stock->text(QAccessible::Value).toStdString(), Text("Pos_Ma"));
}

// A screen reader announces a window of the alert role as it opens; Qt tells
// it of one when a message box shows.
TEST_F(AccessibilityTest, MessageBoxesAreAlerts) {
  Type("ordine_Ma", "x");
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  OnNextModal([&role, &name](QWidget& modal) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&modal);
    role = box->role();
    name = box->text(QAccessible::Name);
    modal.close();
  });
  ClickMain("calcolo");
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(name, QStringLiteral("Lorvane"));
}

}  // namespace
}  // namespace lorvane::ui
