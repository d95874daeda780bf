// The charts window: its lines against the run's history, after a run and
// while days are played, a new run starting them over, and a long automatic
// run followed to its end, its lines reduced to what the charts can show.
#include "charts_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "chain_cells.h"
#include "figure_text.h"
#include "named_control.h"
#include "numbers.h"
#include "reduced_line.h"
#include "run_summary.h"
#include "started_program.h"
#include "utf8_text.h"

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
  QList<QPointF> points;
  double total = 0;
  for (const DayRecord& day : days) {
    total = running_total ? total + value(day) : value(day);
    if (!shown || shown(day)) points.append(QPointF(day.day, total));
  }
  return points;
}

// Lines of each kind, with what they show of a day.
const struct {
  Chart chart;
  const char* name;
  DayValue value;
  bool running_total;
} kLines[] = {
    {Chart::Stock, "Magazzino A", [](const DayRecord& d) { return d.sites[4].stock; }, false},
    {Chart::Stock, "Negozio 4", [](const DayRecord& d) { return d.sites[3].stock; }, false},
    {Chart::Transit, "Magazzino B", [](const DayRecord& d) { return d.sites[5].in_transit; },
     false},
    {Chart::Transit, "Negozio 2", [](const DayRecord& d) { return d.sites[1].in_transit; }, false},
    {Chart::Sales, "Negozio 3: domanda", [](const DayRecord& d) { return d.shops[2].demand; },
     true},
    {Chart::Sales, "Negozio 3", [](const DayRecord& d) { return d.shops[2].sold; }, true},
    {Chart::Accounts, "Ricavo", [](const DayRecord& d) { return Euro(d.revenue); }, false},
    {Chart::Accounts, "Mantenimento", [](const DayRecord& d) { return Euro(d.holding_costs); },
     false},
    {Chart::Accounts, "Profitto", [](const DayRecord& d) { return Euro(d.profit); }, false},
};

constexpr Chart kCharts[] = {Chart::Stock, Chart::Transit, Chart::Sales, Chart::Accounts};

// The sell-out marks of shop `k` due over `days`, one on each day it sold
// out.
QList<QPointF> SellOuts(std::span<const DayRecord> days, std::size_t k) {
  return ExpectedPoints(
      days, [k](const DayRecord& d) { return d.shops[k].sold; }, true,
      [k](const DayRecord& d) { return d.shops[k].ran_out; });
}

int64_t ColumnOf(const QPointF& point, int64_t column_days) {
  return static_cast<int64_t>(point.x()) / column_days;
}

// Of each column of `column_days` days that holds any of `points`: its
// first and last point and its least and greatest value.
std::map<int64_t, std::array<double, 6>> Columns(const QList<QPointF>& points,
                                                 int64_t column_days) {
  std::map<int64_t, std::array<double, 6>> columns;
  for (const QPointF& point : points) {
    const auto [found, added] = columns.try_emplace(
        ColumnOf(point, column_days),
        std::array{point.x(), point.y(), point.x(), point.y(), point.y(), point.y()});
    std::array<double, 6>& column = found->second;
    column[2] = point.x();
    column[3] = point.y();
    column[4] = std::min(column[4], point.y());
    column[5] = std::max(column[5], point.y());
  }
  return columns;
}

// Checks a line drawn in columns of `column_days` days against `every`
// point of the history: each point drawn is a day's own, in the order of the
// days, at most four in a column; each column drawn has the first and last
// day, the least and the greatest value of the history's.
void ExpectColumns(const QList<QPointF>& drawn, const QList<QPointF>& every, int64_t column_days) {
  std::map<double, double> value_of;
  for (const QPointF& point : every) value_of[point.x()] = point.y();
  std::map<int64_t, int> in_column;
  for (qsizetype i = 0; i < drawn.size(); ++i) {
    const auto day = value_of.find(drawn[i].x());
    ASSERT_NE(day, value_of.end()) << "day " << drawn[i].x();
    EXPECT_EQ(day->second, drawn[i].y()) << "day " << drawn[i].x();
    if (i > 0) {
      EXPECT_LT(drawn[i - 1].x(), drawn[i].x());
    }
    ++in_column[ColumnOf(drawn[i], column_days)];
  }
  for (const auto& [column, points] : in_column) EXPECT_LE(points, 4) << "column " << column;
  EXPECT_EQ(Columns(drawn, column_days), Columns(every, column_days));
}

// The first of `points` in each column of `column_days` days.
QList<QPointF> FirstOfEachColumn(const QList<QPointF>& points, int64_t column_days) {
  QList<QPointF> first;
  for (const QPointF& point : points) {
    if (first.isEmpty() || ColumnOf(first.back(), column_days) != ColumnOf(point, column_days)) {
      first.append(point);
    }
  }
  return first;
}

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

  std::span<const DayRecord> Days() { return windows_.run().history().Days(); }
};

TEST_F(ChartsWindowTest, AfterAShortAutomaticRunEveryLineShowsEveryDayOfTheHistory) {
  PlayAutomaticRun();
  ASSERT_EQ(Text("giorno"), "200");
  ChartsWindow& window = OpenCharts();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Andamento della simulazione");
  ASSERT_EQ(Days().size(), 201u);
  // Once laid out, 200 days fit each chart's width a day to a column.
  for (Chart chart : kCharts) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.charts().ColumnDays(chart) == 1; }))
        << static_cast<int>(chart) << " " << window.charts().PlotWidth(chart);
  }

  for (const auto& c : kLines) {
    SCOPED_TRACE(c.name);
    const QList<QPointF> points = Line(c.chart, c.name).Points();
    EXPECT_EQ(points.size(), 201);
    EXPECT_EQ(points, ExpectedPoints(Days(), c.value, c.running_total));
  }
  const RunSummary summary = Summarize(Days());
  for (const QString& figure : {PercentText(summary.shops[2].service_level),
                                DecimalText(summary.warehouses[1].average_stock),
                                EuroText(summary.holding_costs), EuroText(summary.profit)}) {
    EXPECT_TRUE(window.DebriefingText().contains(figure)) << figure.toStdString();
  }

  const QList<QPointF> marks = Line(Chart::Sales, "Negozio 1: esaurito").Points();
  EXPECT_FALSE(marks.isEmpty()) << "the default scenario sells out";
  EXPECT_EQ(marks, SellOuts(Days(), 0));
}

TEST_F(ChartsWindowTest, TheChartsFollowTheDaysPlayedAndANewRunStartsThemOver) {
  OpenCharts();
  EXPECT_EQ(PointsOf(Chart::Stock, "Magazzino B"), 1) << "day 0";
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Accounts, "Ricavo") == 4; }));
  EXPECT_EQ(Line(Chart::Accounts, "Ricavo").Points().back(),
            QPointF(3, Euro(Days().back().revenue)));

  qsizetype points_before_confirm = -1;
  OnNextModal([&](QWidget&) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Stock, "Magazzino B") == 0; }));
    points_before_confirm = PointsOf(Chart::Stock, "Magazzino B");
    NamedControl<QPushButton>(windows_.scenario_window().Controls(), "conferma").click();
  });
  ClickMain("Nuova");
  EXPECT_EQ(points_before_confirm, 0) << "Nuova clears the history";
  EXPECT_TRUE(QTest::qWaitFor([this] { return PointsOf(Chart::Stock, "Magazzino B") == 1; }));
  EXPECT_EQ(PointsOf(Chart::Accounts, "Ricavo"), 1);
  EXPECT_EQ(Line(Chart::Sales, "Negozio 2").Points(), QList<QPointF>{QPointF(0, 0)});
}

// The table shows what the main window showed each day, under the titles of
// the CSV export, and starts over with a new run.
TEST_F(ChartsWindowTest, TheTableOfFiguresFollowsTheDaysAsTheMainWindowShowedThem) {
  const HistoryTable& table = OpenCharts().table();
  const auto column_titled = [&table](const QString& title) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (table.headerData(column, Qt::Horizontal) == title) return column;
    }
    return -1;
  };
  const int stock = column_titled(QStringLiteral("Scorta Magazzino A (pezzi)"));
  const int profit = column_titled(QStringLiteral("Profitto (€)"));
  ASSERT_GE(stock, 0);
  ASSERT_GE(profit, 0);
  const auto shown = [&table](int row, int column) {
    return table.data(table.index(row, column)).toString().toStdString();
  };
  for (int day = 1; day <= 3; ++day) {
    ClickMain("calcolo");
    ASSERT_TRUE(QTest::qWaitFor([&table, day] { return table.rowCount() == day + 1; }));
    EXPECT_EQ(shown(day, 0), std::to_string(day));
    EXPECT_EQ(shown(day, stock), Text("Pos_Ma")) << "day " << day;
  }
  EXPECT_EQ(shown(3, profit), FormatMoney(Days().back().profit));

  OnNextModal([this](QWidget&) {
    NamedControl<QPushButton>(windows_.scenario_window().Controls(), "conferma").click();
  });
  ClickMain("Nuova");
  EXPECT_TRUE(QTest::qWaitFor([&table] { return table.rowCount() == 1; }));
  EXPECT_EQ(shown(0, 0), "0");
}

TEST_F(ChartsWindowTest, CtrlGOpensTheOneChartsWindowAndRaisesIt) {
  Main("Pos_Ma").setFocus();
  QTest::keyClick(&Main("Pos_Ma"), Qt::Key_G, Qt::ControlModifier);
  ChartsWindow* window = windows_.tools().charts_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  window->close();
  windows_.main_window().activateWindow();
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return QApplication::activeWindow() == &windows_.main_window(); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(windows_.tools().charts_window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

// A run many times longer than the charts are wide: LORVANE_LONG_RUN_DAYS,
// fewer in the sanitizer build, where each day costs much more.
TEST_F(ChartsWindowTest, ALongAutomaticRunIsDrawnInColumnsThatKeepWhatTheHistoryShows) {
  constexpr Quantity kDays = LORVANE_LONG_RUN_DAYS;
  windows_.cells().SetText(Window::Dati, "durata", std::to_string(kDays));
  ChartsWindow& window = OpenCharts();
  PlayAutomaticRun();
  EXPECT_EQ(Text("giorno"), std::to_string(kDays));
  ASSERT_EQ(Days().size(), static_cast<std::size_t>(kDays) + 1);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] {
        const QList<QPointF> points = Line(Chart::Stock, "Negozio 1").Points();
        return !points.isEmpty() && points.back().x() == kDays;
      },
      kWaitMs));

  HistoryCharts& charts = window.charts();
  for (Chart chart : kCharts) {
    SCOPED_TRACE(static_cast<int>(chart));
    const int64_t column_days = charts.ColumnDays(chart);
    EXPECT_EQ(column_days, ColumnDays(kDays, charts.PlotWidth(chart)))
        << "columns chosen for the width";
    EXPECT_GT(column_days, 4) << "more days than the chart can show";
    // What every line holds does not grow with the days: at most four
    // points in each column, no more columns than pixels.
    const int64_t columns = kDays / column_days + 1;
    EXPECT_LE(static_cast<double>(columns), charts.PlotWidth(chart) + 1);
    for (const ChartLine* line : charts.Lines(chart)) {
      EXPECT_LE(line->Points().size(), 4 * columns) << line->name().toStdString();
    }
  }
  for (const auto& c : kLines) {
    SCOPED_TRACE(c.name);
    ExpectColumns(Line(c.chart, c.name).Points(), ExpectedPoints(Days(), c.value, c.running_total),
                  charts.ColumnDays(c.chart));
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const std::string name = ToQString(ShopSite(k).title).toStdString() + ": esaurito";
    SCOPED_TRACE(name);
    const QList<QPointF> sell_outs = SellOuts(Days(), k);
    EXPECT_FALSE(sell_outs.isEmpty());
    EXPECT_EQ(Line(Chart::Sales, name.c_str()).Points(),
              FirstOfEachColumn(sell_outs, charts.ColumnDays(Chart::Sales)));
  }
}

}  // namespace
}  // namespace lorvane::ui
