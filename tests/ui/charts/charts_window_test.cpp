// The charts window: its lines against the run's history, after a run and
// while days are played, a new run starting them over, and a long automatic
// run followed to its end.
#include "charts_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <optional>

#include "figure_text.h"
#include "named_control.h"
#include "run_summary.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

using Chart = HistoryCharts::Chart;

// What a line shows of a day: its value, or for a running total what the
// day adds to it.
using DayValue = std::function<double(const DayRecord&)>;

// The points a line must show for `days`: one per day, or only on the days
// `shown` picks.
QList<QPointF> ExpectedPoints(std::span<const DayRecord> days, const DayValue& value,
                              bool running_total,
                              const std::function<bool(const DayRecord&)>& shown = {}) {
  // The total grows on days that shown leaves out as well, so a picked point lies at the height of
  // the full line. With 2, 3 and 4 sold on days 1 to 3 and only day 3 shown, the result is the
  // single point (3, 9).
  QList<QPointF> points;
  double total = 0;
  for (const DayRecord& day : days) {
    total = running_total ? total + value(day) : value(day);
    if (!shown || shown(day)) points.append(QPointF(day.day, total));
  }
  return points;
}

// The count is in ten-thousandths of a euro: 12500 gives 1.25. The cast comes before the division,
// which would otherwise drop the fraction.
double Euro(Currency money) { return static_cast<double>(money.count) / 10000; }

// Adds to the started program the way to its charts and its history. Line and PointsOf go through
// the charts window, so a test has to open it before calling them.
class ChartsWindowTest : public StartedProgram {
 protected:
  ChartsWindow& OpenCharts() {
    windows_.tools().ShowCharts();
    return *windows_.tools().charts_window();
  }

  const ChartLine& Line(Chart chart, const char* name) {
    const ChartLine* line = windows_.tools().charts_window()->charts().Line(chart, name);
    EXPECT_NE(line, nullptr) << name;
    return *line;
  }

  qsizetype PointsOf(Chart chart, const char* name) { return Line(chart, name).Points().size(); }

  // Asked for again at each use, so the span covers the days played up to then.
  std::span<const DayRecord> Days() { return windows_.run().history().Days(); }
};

TEST_F(ChartsWindowTest, AfterAnAutomaticRunEveryLineShowsEveryDayOfTheHistory) {
  PlayAutomaticRun();
  ASSERT_EQ(Text("giorno"), "200");
  ChartsWindow& window = OpenCharts();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Andamento della simulazione");
  // Day 0 has a record of its own, so 200 days played make 201 records and 201 points on a line.
  ASSERT_EQ(Days().size(), 201u);

  const auto ran_out_1 = [](const DayRecord& day) { return day.shops[0].ran_out; };
  // In sites the four shops come first, at 0 to 3, then Magazzino A at 4 and Magazzino B at 5;
  // shops is indexed by shop alone, so Negozio 3 is shops[2]. Only the sales lines add up day by
  // day; the others show the value of the record as it stands.
  static const struct {
    Chart chart;
    const char* name;
    DayValue value;
    bool running_total;
  } kCases[] = {
      {Chart::Stock, "Magazzino A", [](const DayRecord& d) { return d.sites[4].stock; }, false},
      {Chart::Stock, "Negozio 4", [](const DayRecord& d) { return d.sites[3].stock; }, false},
      {Chart::Transit, "Magazzino B", [](const DayRecord& d) { return d.sites[5].in_transit; },
       false},
      {Chart::Transit, "Negozio 2", [](const DayRecord& d) { return d.sites[1].in_transit; },
       false},
      {Chart::Sales, "Negozio 3: domanda", [](const DayRecord& d) { return d.shops[2].demand; },
       true},
      {Chart::Sales, "Negozio 3", [](const DayRecord& d) { return d.shops[2].sold; }, true},
      {Chart::Accounts, "Ricavo", [](const DayRecord& d) { return Euro(d.revenue); }, false},
      {Chart::Accounts, "Mantenimento", [](const DayRecord& d) { return Euro(d.holding_costs); },
       false},
      {Chart::Accounts, "Profitto", [](const DayRecord& d) { return Euro(d.profit); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QList<QPointF> points = Line(c.chart, c.name).Points();
    EXPECT_EQ(points.size(), 201);
    EXPECT_EQ(points, ExpectedPoints(Days(), c.value, c.running_total));
  }
  // The debriefing must show the figures of a summary worked out here from the same history,
  // written by the same text functions.
  const RunSummary summary = Summarize(Days());
  for (const QString& figure : {PercentText(summary.shops[2].service_level),
                                DecimalText(summary.warehouses[1].average_stock),
                                EuroText(summary.holding_costs), EuroText(summary.profit)}) {
    EXPECT_TRUE(window.DebriefingText().contains(figure)) << figure.toStdString();
  }

  // Marks appear only on days the shop ran out, at the height its sales total had reached. The
  // check that there are some comes first, as two empty lists would also compare equal.
  const QList<QPointF> marks = Line(Chart::Sales, "Negozio 1: esaurito").Points();
  EXPECT_FALSE(marks.isEmpty()) << "the default scenario sells out";
  EXPECT_EQ(marks,
            ExpectedPoints(
                Days(), [](const DayRecord& d) { return d.shops[0].sold; }, true, ran_out_1));
}

TEST_F(ChartsWindowTest, TheChartsFollowTheDaysPlayedAndANewRunStartsThemOver) {
  OpenCharts();
  EXPECT_EQ(PointsOf(Chart::Stock, "Magazzino B"), 1) << "day 0";
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  // Day 0 and three days played make four points. The wait lets the event loop run, so the charts
  // may catch up some time after the clicks.
  EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Accounts, "Ricavo") == 4; }));
  EXPECT_EQ(Line(Chart::Accounts, "Ricavo").Points().back(),
            QPointF(3, Euro(Days().back().revenue)));

  // Starts at -1 so that the check for 0 further down also fails if the handler never ran.
  qsizetype points_before_confirm = -1;
  // Set up before the click on Nuova, because the scenario window is modal and the click does not
  // return until it is confirmed. The empty chart can be seen only in here: once confirmed, the
  // new run puts its day 0 on the lines.
  OnNextModal([&](QWidget&) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Stock, "Magazzino B") == 0; }));
    points_before_confirm = PointsOf(Chart::Stock, "Magazzino B");
    NamedControl<QPushButton>(windows_.scenario_window().Controls(), "conferma").click();
  });
  ClickMain("Nuova");
  EXPECT_EQ(points_before_confirm, 0) << "Nuova clears the history";
  EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Stock, "Magazzino B") == 1; }));
  EXPECT_EQ(PointsOf(Chart::Accounts, "Ricavo"), 1);
  // A running total begins again at 0 on day 0, with nothing carried over from the run before.
  EXPECT_EQ(Line(Chart::Sales, "Negozio 2").Points(), QList<QPointF>{QPointF(0, 0)});
}

TEST_F(ChartsWindowTest, CtrlGOpensTheOneChartsWindowAndRaisesIt) {
  Main("Pos_Ma").setFocus();
  QTest::keyClick(&Main("Pos_Ma"), Qt::Key_G, Qt::ControlModifier);
  ChartsWindow* window = windows_.tools().charts_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Closing must only hide the window: the same pointer is compared and used again below, after
  // the second Ctrl+G.
  window->close();
  windows_.main_window().activateWindow();
  // The main window has to be active before the second key press, as focusWidget gives the widget
  // with the focus in the active window.
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return QApplication::activeWindow() == &windows_.main_window(); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(windows_.tools().charts_window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

TEST_F(ChartsWindowTest, ALongAutomaticRunFinishesWithTheChartsOpenAndTheyShowEveryDay) {
  // The length is set before the run starts; day 0 again makes the records one more than the days,
  // 20001.
  windows_.cells().SetText(Window::Dati, "durata", "20000");
  OpenCharts();
  PlayAutomaticRun();
  EXPECT_EQ(Text("giorno"), "20000");
  ASSERT_EQ(Days().size(), 20001u);
  // Waits on one line of the stock chart alone. The accounts are then checked without a wait, so
  // they must be complete by the time the stock line is.
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return PointsOf(Chart::Stock, "Negozio 1") == 20001; }, kWaitMs));
  EXPECT_EQ(PointsOf(Chart::Accounts, "Profitto"), 20001);
  EXPECT_EQ(Line(Chart::Accounts, "Profitto").Points().back(),
            QPointF(20000, Euro(Days().back().profit)));
}

}  // namespace
}  // namespace lorvane::ui
