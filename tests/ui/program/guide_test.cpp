// The guide and the tips: every control of both windows shows its line of
// help, also to a screen reader; F1 opens the guide from either window, above the modal scenario
// window too, at the topic of the control that has the keyboard; the search
// finds every control's topic; the examples show the scenario's own figures.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QWhatsThis>
#include <QWindow>
#include <optional>
#include <string>

#include "control_help.h"
#include "started_program.h"
#include "utf8_text.h"

namespace lorvane::ui {
namespace {

using layout::GuideTopic;

class GuideTest : public StartedProgram {
 protected:
  GuideWindow* Guide() { return windows_.tools().guide_window(); }

  // Presses F1 where the keyboard is.
  void PressF1() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_F1);
  }

  bool GuideActive() { return Guide() && QApplication::activeWindow() == Guide(); }

  // The topics the guide's index keeps.
  std::vector<GuideTopic> Listed() {
    std::vector<GuideTopic> topics;
    for (int row = 0; row < Guide()->index().count(); ++row) {
      if (!Guide()->index().item(row)->isHidden()) topics.push_back(static_cast<GuideTopic>(row));
    }
    return topics;
  }
};

// The tip is also what a screen reader reads as the control's description,
// under its short name; a list's name on Linux is its value, so its edit,
// which takes the keyboard, carries the name.
TEST_F(GuideTest, EveryControlOfBothWindowsShowsItsTipAndIsNamedForScreenReaders) {
  const struct {
    Window window;
    const ControlMap& controls;
  } windows[] = {{Window::MenuGEN, windows_.main_window().Controls()},
                 {Window::Dati, windows_.scenario_window().Controls()}};
  for (const auto& window : windows) {
    for (const auto& [name, control] : window.controls) {
      SCOPED_TRACE(name);
      const layout::ControlHelp* help = layout::FindControlHelp(window.window, name);
      ASSERT_NE(help, nullptr);
      EXPECT_EQ(control->toolTip().toStdString(), help->tip);
      EXPECT_EQ(control->whatsThis().toStdString(), help->tip);
      auto* box = qobject_cast<QComboBox*>(control);
      QAccessibleInterface* node =
          QAccessible::queryAccessibleInterface(box ? box->lineEdit() : control);
      EXPECT_TRUE(node->text(QAccessible::Name).startsWith(ToQString(help->short_name)));
      EXPECT_EQ(node->text(QAccessible::Description).toStdString(), help->tip);
    }
  }
}

TEST_F(GuideTest, ShiftF1ShowsTheTipOfTheControlThatHasTheKeyboard) {
  Main("Pos_Ma").setFocus();
  QTest::keyClick(&Main("Pos_Ma"), Qt::Key_F1, Qt::ShiftModifier);
  // Qt's own one-line popup, which shows the control's What's This text.
  QWidget* shown = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([&shown] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->inherits("QWhatsThat") && window->isVisible()) shown = window;
    }
    return shown != nullptr;
  }));
  QWhatsThis::hideText();
  EXPECT_EQ(Guide(), nullptr) << "Shift+F1 is not F1";
}

TEST_F(GuideTest, F1OpensTheGuideAtTheTopicOfTheFocusedCell) {
  const struct {
    const char* control;
    GuideTopic topic;
  } kCases[] = {{"Pos_Ma", GuideTopic::Stocks},
                {"ordine_N2", GuideTopic::Orders},
                {"Mant_TN", GuideTopic::HoldingCost},
                {"mag_N3", GuideTopic::Orders}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.control);
    // A search left in the guide gives way to the topic asked for.
    if (Guide()) Guide()->search().setText("viaggio");
    ActivateMainWindow();
    Main(row.control).setFocus();
    PressF1();
    ASSERT_TRUE(QTest::qWaitFor([this] { return GuideActive(); }, kWaitMs));
    EXPECT_EQ(Guide()->windowTitle(), "Guida di Lorvane");
    EXPECT_EQ(Guide()->topic(), row.topic);
    EXPECT_EQ(Guide()->index().currentRow(), static_cast<int>(row.topic));
    EXPECT_EQ(Guide()->search().text(), "");
    EXPECT_TRUE(Guide()->page().toPlainText().startsWith(
        QString::fromUtf8(layout::TopicRow(row.topic).title.data(),
                          static_cast<qsizetype>(layout::TopicRow(row.topic).title.size()))));
  }
  EXPECT_TRUE(windows_.main_window().isVisible());
}

TEST_F(GuideTest, F1OpensTheGuideAboveTheModalScenarioWindowAndItIsUsable) {
  bool active = false;
  std::vector<GuideTopic> found;
  OnNextModal([&](QWidget& scenario) {
    NamedControl<QLineEdit>(windows_.scenario_window().Controls(), "C_scorte_Ma").setFocus();
    PressF1();
    active = QTest::qWaitFor([this] { return GuideActive(); }, kWaitMs);
    if (active) {
      EXPECT_EQ(Guide()->topic(), GuideTopic::HoldingCost);
      // Through the guide's own window, as the user's mouse and keys come: a
      // window that the modal one blocks drops them.
      QWindow* guide = Guide()->windowHandle();
      QTest::mouseClick(guide, Qt::LeftButton, {},
                        Guide()->search().mapTo(Guide(), Guide()->search().rect().center()));
      QTest::keyClick(guide, Qt::Key_Q);
      QTest::keyClick(guide, Qt::Key_M);
      EXPECT_EQ(Guide()->search().text(), "qm");
      found = Listed();
    }
    scenario.close();
  });
  ClickMain("Nuova");
  EXPECT_TRUE(active) << "the guide did not become the active window over the scenario window";
  EXPECT_NE(std::ranges::find(found, GuideTopic::EconomicQuantity), found.end());
  EXPECT_TRUE(Guide()->isVisible()) << "the guide closed with the scenario window";
}

TEST_F(GuideTest, F1OnTheScenarioInViewModeOpensTheScenarioWindowsPage) {
  std::optional<GuideTopic> opened;
  OnNextModal([&](QWidget& scenario) {
    QTest::keyClick(&scenario, Qt::Key_F1);
    if (QTest::qWaitFor([this] { return GuideActive(); }, kWaitMs)) opened = Guide()->topic();
    scenario.close();
  });
  ClickMain("VediDati");
  EXPECT_EQ(opened, GuideTopic::ScenarioWindow) << "its cells are disabled: none has the keyboard";
}

TEST_F(GuideTest, SearchingAControlsShortNameFindsItsTopic) {
  windows_.tools().ShowGuide();
  ASSERT_NE(Guide(), nullptr);
  for (Window window : {Window::MenuGEN, Window::Dati}) {
    for (const layout::ControlHelp& help : layout::WindowHelp(window)) {
      SCOPED_TRACE(std::string(help.short_name));
      Guide()->search().setText(QString::fromUtf8(help.short_name.data(),
                                                  static_cast<qsizetype>(help.short_name.size())));
      const std::vector<GuideTopic> listed = Listed();
      EXPECT_NE(std::ranges::find(listed, help.topic), listed.end());
      EXPECT_FALSE(Guide()->index().item(static_cast<int>(Guide()->topic()))->isHidden())
          << "the page shown is not among those found";
    }
  }
  Guide()->search().setText("mantenim.");
  EXPECT_FALSE(Guide()->page().extraSelections().isEmpty()) << "no match marked on the page";
  Guide()->search().setText("parola che non c'è");
  EXPECT_TRUE(Listed().empty());
  Guide()->search().clear();
  EXPECT_EQ(Listed().size(), std::size(layout::kGuideTopics));
}

TEST_F(GuideTest, TheWindowsPagesListTheControlsAStudentSees) {
  windows_.tools().ShowGuide();
  ASSERT_NE(Guide(), nullptr);
  const struct {
    GuideTopic page;
    const char* listed;
    const char* left_out;  // created hidden: the tutor's
  } kCases[] = {
      {GuideTopic::MainWindow, "Scorta del Magazzino A a fine giornata, in pezzi", "Gioca da solo"},
      {GuideTopic::ScenarioWindow, "Durata della simulazione", "tutor"}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.listed);
    EXPECT_TRUE(Guide()->PageHtml(row.page).contains(row.listed));
    EXPECT_FALSE(Guide()->PageHtml(row.page).contains(row.left_out));
  }
}

TEST_F(GuideTest, EveryLinkLeadsToATopic) {
  windows_.tools().ShowGuide();
  ASSERT_NE(Guide(), nullptr);
  static const QRegularExpression kLink(QStringLiteral("href=\"([^\"]*)\""));
  int links = 0;
  for (const layout::GuideTopicRow& row : layout::kGuideTopics) {
    SCOPED_TRACE(std::string(row.page));
    for (const QRegularExpressionMatch& link : kLink.globalMatch(Guide()->PageHtml(row.topic))) {
      const QString target = link.captured(1);
      SCOPED_TRACE(target.toStdString());
      const auto* topic = std::ranges::find_if(layout::kGuideTopics, [&](const auto& other) {
        return target ==
               QString::fromUtf8(other.page.data(), static_cast<qsizetype>(other.page.size())) +
                   ".html";
      });
      ASSERT_NE(topic, std::end(layout::kGuideTopics)) << "a link to no topic";
      emit Guide()->page().anchorClicked(QUrl(target));
      EXPECT_EQ(Guide()->topic(), topic->topic);
      ++links;
    }
  }
  EXPECT_GT(links, 0);
}

TEST_F(GuideTest, TheExamplesShowTheScenarioFiguresAsTheyStandWhenTheGuideOpens) {
  const auto page = [this](GuideTopic topic) { return Guide()->PageHtml(topic); };
  windows_.tools().ShowGuide();
  ASSERT_NE(Guide(), nullptr);
  for (const layout::GuideTopicRow& row : layout::kGuideTopics) {
    SCOPED_TRACE(std::string(row.page));
    EXPECT_FALSE(page(row.topic).contains("{{")) << "a figure left unfilled";
    // The page on the guide itself tells what "n.d." means.
    if (row.topic == GuideTopic::Guide) continue;
    EXPECT_FALSE(page(row.topic).contains("n.d.")) << "a figure missing on the starting scenario";
  }
  // The starting scenario: a unit held a day at warehouse A costs 14,7 / 365,
  // cut to 0,0402; the reference quantities are 218 and 14.
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("0,21 × 70 € = 14,7 €"));
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("= 0,0402 €"));
  EXPECT_TRUE(page(GuideTopic::EconomicQuantity).contains("<b>218</b>"));
  EXPECT_TRUE(page(GuideTopic::EconomicQuantity).contains("<b>14</b>"));

  windows_.cells().SetText(Window::Dati, "C_scorte_Ma", "0,42");
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("= 0,0402 €")) << "refreshed while open";
  windows_.tools().ShowGuide();
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("0,42 × 70 € = 29,4 €"));
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("= 0,0805 €"));

  windows_.cells().SetText(Window::Dati, "C_scorte_Ma", "abc");
  windows_.tools().ShowGuide();
  EXPECT_TRUE(page(GuideTopic::HoldingCost).contains("abc × 70 € = n.d. €"));
}

}  // namespace
}  // namespace lorvane::ui
