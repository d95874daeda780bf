// The part "Confronto" of the charts window: the comparison worked out in the
// background after a run, shown in its table; cancelled from its button or by
// closing the window; and the best plan saved as a run file that reopens in
// the windows to the same final state.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "charts_window.h"
#include "figure_text.h"
#include "lorvane_files.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

class ComparisonWindowTest : public StartedProgram {
 protected:
  // Plays `days` days with an order on the first, and shows the part
  // "Confronto", which starts the comparison.
  ComparisonPanel& CompareAfter(int days) {
    Type("ordine_N1", "15");
    for (int day = 0; day < days; ++day) ClickMain("calcolo");
    windows_.tools().ShowCharts();
    ChartsWindow& window = *windows_.tools().charts_window();
    window.ShowPart(ChartsWindow::Part::kComparison);
    return window.comparison();
  }

  static QString Cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
  }

  static QPushButton& Button(ComparisonPanel& panel, const QString& caption) {
    for (QPushButton* button : panel.findChildren<QPushButton*>()) {
      if (button->text() == caption) return *button;
    }
    ADD_FAILURE() << caption.toStdString();
    throw std::logic_error("no button");
  }

  static constexpr int kComparisonMs = 60000;
};

TEST_F(ComparisonWindowTest, AfterARunTheThreeRunsAreSetSideBySide) {
  ComparisonPanel& panel = CompareAfter(12);
  EXPECT_TRUE(panel.Running());
  ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
  const plan::Comparison* comparison = panel.comparison();
  ASSERT_NE(comparison, nullptr);
  ASSERT_TRUE(comparison->best) << comparison->reason;
  const auto& table = *panel.findChild<QTableWidget*>(QStringLiteral("TabellaConfronto"));
  EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("Profitto"));
  EXPECT_EQ(Cell(table, 0, 1), EuroText(windows_.run().history().Days().back().profit));
  EXPECT_EQ(Cell(table, 0, 4), EuroText(comparison->best->days.back().profit));
  EXPECT_GE(comparison->best->days.back().profit.count, comparison->run.days.back().profit.count);
  EXPECT_TRUE(panel.StatusText().startsWith(QStringLiteral("Piano migliore: ")))
      << panel.StatusText().toStdString();
  const auto& plan = *panel.findChild<QTableWidget*>(QStringLiteral("PianoMigliore"));
  EXPECT_EQ(plan.rowCount(), 12);

  // Shown again for the same run: nothing to compute again.
  ChartsWindow& window = *windows_.tools().charts_window();
  window.ShowPart(ChartsWindow::Part::kTrend);
  window.ShowPart(ChartsWindow::Part::kComparison);
  EXPECT_FALSE(panel.Running());

  // The saved best plan reopens to its own final state.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("piano.lorvane"));
  const QString offered =
      ChooseFile(path, [&] { Button(panel, QStringLiteral("Salva il piano migliore…")).click(); });
  EXPECT_EQ(offered, QStringLiteral("lorvane-piano-migliore-giorno-12.lorvane"));
  OpenLorvaneFile(windows_, path);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text("giorno") == "12"; }, kWaitMs));
  EXPECT_EQ(std::vector<DayRecord>(windows_.run().history().Days().begin(),
                                   windows_.run().history().Days().end()),
            comparison->best->days);
}

// The rule's column, the rule in words with what knowing the future was
// worth, and the rule's run saved as a run file that reopens to its state.
TEST_F(ComparisonWindowTest, TheBestRuleIsShownInItsColumnAndInWordsAndSaved) {
  ComparisonPanel& panel = CompareAfter(12);
  ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
  const plan::Comparison* comparison = panel.comparison();
  ASSERT_NE(comparison, nullptr);
  ASSERT_TRUE(comparison->rule) << comparison->rule_reason;
  ASSERT_TRUE(comparison->best) << comparison->reason;
  const auto& table = *panel.findChild<QTableWidget*>(QStringLiteral("TabellaConfronto"));
  EXPECT_EQ(table.horizontalHeaderItem(3)->text(), QStringLiteral("Regola migliore"));
  EXPECT_EQ(Cell(table, 0, 3), EuroText(comparison->rule->days.back().profit));
  const QString words = panel.findChild<QLabel*>(QStringLiteral("RegolaMigliore"))->text();
  for (const char* part : {"Negozio 1: ", "Negozio 4: ", "Magazzino A: ", "Magazzino B: ",
                           "Valore del conoscere il futuro", "Al Negozio "}) {
    EXPECT_TRUE(words.contains(QString::fromUtf8(part))) << part << "\n" << words.toStdString();
  }
  EXPECT_TRUE(words.contains(EuroText(*plan::ValueOfKnowingTheFuture(*comparison))))
      << words.toStdString();

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("regola.lorvane"));
  const QString offered = ChooseFile(
      path, [&] { Button(panel, QStringLiteral("Salva la regola come partita…")).click(); });
  EXPECT_EQ(offered, QStringLiteral("lorvane-regola-migliore-giorno-12.lorvane"));
  OpenLorvaneFile(windows_, path);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text("giorno") == "12"; }, kWaitMs));
  EXPECT_EQ(std::vector<DayRecord>(windows_.run().history().Days().begin(),
                                   windows_.run().history().Days().end()),
            comparison->rule->days);
}

TEST_F(ComparisonWindowTest, TheSearchStopsFromItsButtonOrWhenTheWindowCloses) {
  for (const bool close_window : {false, true}) {
    SCOPED_TRACE(close_window ? "closing the window" : "Annulla");
    ComparisonPanel& panel = CompareAfter(40);
    ASSERT_TRUE(panel.Running());
    ChartsWindow& window = *windows_.tools().charts_window();
    if (close_window) {
      window.close();
    } else {
      Button(panel, QStringLiteral("Annulla")).click();
    }
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
    ASSERT_NE(panel.comparison(), nullptr);
    EXPECT_EQ(panel.comparison()->status, plan::PlanStatus::kCancelled);
    EXPECT_EQ(panel.comparison()->tutor.days.size(), windows_.run().history().Days().size());
    // Shown again, the search stopped is taken up again.
    window.ShowAndRaise();
    window.ShowPart(ChartsWindow::Part::kComparison);
    EXPECT_TRUE(panel.Running());
    Button(panel, QStringLiteral("Annulla")).click();
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
  }
}

}  // namespace
}  // namespace lorvane::ui
