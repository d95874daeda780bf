// The part "Confronto" of the charts window: the comparison worked out in the
// background after a run, shown in its table; cancelled from its button or by
// closing the window; and the best plan saved as a run file that reopens in
// the windows to the same final state.
#include <gtest/gtest.h>

#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "charts_window.h"
#include "figure_text.h"
#include "history_charts.h"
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

// A retry from a day clicked on a chart: the run goes back there, the run
// left behind is drawn dashed and compared in its own column, it is saved as
// a run file that reopens to its days, and the comparison can start from
// the day of the retry.
TEST_F(ComparisonWindowTest, ARetryFromAChartsDayKeepsTheRunBeforeItBesideAndSavesIt) {
  Type("ordine_N1", "15");
  for (int day = 0; day < 12; ++day) ClickMain("calcolo");
  const auto played = windows_.run().history().Days();
  const std::vector<DayRecord> before(played.begin(), played.end());
  windows_.tools().ShowCharts();
  ChartsWindow& window = *windows_.tools().charts_window();
  HistoryCharts& charts = window.charts();
  using Chart = HistoryCharts::Chart;
  ASSERT_TRUE(QTest::qWaitFor([&] { return charts.PlotWidth(Chart::Accounts) > 100; }, kWaitMs));

  bool asked = false;
  OnNextModal([&asked](QWidget& modal) {
    auto* dialog = qobject_cast<QInputDialog*>(&modal);
    ASSERT_NE(dialog, nullptr);
    asked = true;
    EXPECT_EQ(dialog->intValue(), 5) << "the day clicked is offered";
    EXPECT_EQ(dialog->intMaximum(), 11);
    dialog->accept();
  });
  QTest::mouseClick(&charts.Viewport(Chart::Accounts), Qt::LeftButton, {},
                    charts.PointOfDay(Chart::Accounts, 5));
  ASSERT_TRUE(asked);
  ASSERT_EQ(Text("giorno"), "5");
  EXPECT_TRUE(std::ranges::equal(windows_.run().history().Days(), std::span(before).first(6)));
  ASSERT_TRUE(windows_.run().abandoned());
  EXPECT_EQ(windows_.run().abandoned()->days, before);
  const ChartLine* dashed =
      charts.Line(Chart::Accounts, QStringLiteral("Profitto prima di riprovare"));
  ASSERT_NE(dashed, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dashed->Points().size() == 13; }, kWaitMs));

  Type("ordine_N2", "30");
  for (int day = 5; day < 12; ++day) ClickMain("calcolo");
  window.ShowPart(ChartsWindow::Part::kComparison);
  ComparisonPanel& panel = window.comparison();
  ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
  const auto& table = *panel.findChild<QTableWidget*>(QStringLiteral("TabellaConfronto"));
  EXPECT_EQ(table.horizontalHeaderItem(2)->text(), QStringLiteral("Prima di riprovare"));
  EXPECT_EQ(Cell(table, 0, 2), EuroText(before.back().profit));
  EXPECT_EQ(DemandMet(windows_.run().history().Days()), DemandMet(before)) << "a fair retry";

  // From the day of the retry: the first five days are the run's own.
  panel.SetFromDay(5);
  panel.Compare();
  ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.Running(); }, kComparisonMs));
  ASSERT_NE(panel.comparison(), nullptr);
  EXPECT_EQ(panel.comparison()->from_day, 5u);
  EXPECT_TRUE(panel.StatusText().startsWith(QStringLiteral("Dalla fine del giorno 5")))
      << panel.StatusText().toStdString();
  const auto& plan = *panel.findChild<QTableWidget*>(QStringLiteral("PianoMigliore"));
  EXPECT_EQ(plan.rowCount(), 7);
  EXPECT_EQ(Cell(plan, 0, 0), QStringLiteral("6"));

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("prima.lorvane"));
  const QString offered = ChooseFile(
      path, [&] { Button(panel, QStringLiteral("Salva la partita prima di riprovare…")).click(); });
  EXPECT_EQ(offered, QStringLiteral("lorvane-prima-di-riprovare-giorno-12.lorvane"));
  OpenLorvaneFile(windows_, path);
  ASSERT_TRUE(QTest::qWaitFor(
      [this, &before] { return std::ranges::equal(windows_.run().history().Days(), before); },
      kWaitMs));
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
