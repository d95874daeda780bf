// A line of a chart in pieces over shares of the days: the points drawn
// after each replacement, that only the pieces holding points that changed
// are laid out again, and that the lines of a chart keep their order.
#include "chart_line.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QValueAxis>
#include <QXYSeries>

namespace lorvane::ui {
namespace {

// A point on each of `count` days from `first` on.
QList<QPointF> Days(qsizetype first, qsizetype count) {
  QList<QPointF> points;
  for (qsizetype day = first; day < first + count; ++day) {
    points.append(QPointF(static_cast<double>(day), static_cast<double>(day % 7)));
  }
  return points;
}

class ChartLineTest : public ::testing::TestWithParam<ChartLine::Look> {
 protected:
  ChartLineTest() {
    for (Qt::Alignment where : {Qt::AlignBottom, Qt::AlignLeft}) {
      chart_.addAxis(new QValueAxis, where);
    }
  }

  QChart chart_;
};

// Over 800 days, each of the eight pieces holds 100.
TEST_P(ChartLineTest, OnlyThePiecesWithPointsThatChangedAreLaidOutAgain) {
  ChartLine line(chart_, QStringLiteral("Negozio 1"), {Qt::blue, GetParam()});
  ASSERT_EQ(chart_.series().size(), kPieces);
  line.SetSpan(800);
  QList<QPointF> expected = Days(0, 800);
  line.ReplaceFrom(0, expected);
  EXPECT_EQ(line.Points(), expected);

  static const struct {
    const char* what;
    qsizetype from;
    qsizetype count;
    int first_laid_out;  // the first piece laid out again
  } kSteps[] = {
      {"the last days, and beyond the span", 750, 100, 7},
      {"the last day of a piece, the joint of the next", 399, 30, 3},
      {"no day from the middle on", 400, 0, 4},
      {"one day more", 400, 1, 4},
      {"every day", 0, 500, 0},
      {"none", 0, 0, 0},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.what);
    int laid_out_before = 0;
    QList<QMetaObject::Connection> watches;
    for (int i = 0; i < step.first_laid_out; ++i) {
      watches.append(QObject::connect(static_cast<QXYSeries*>(chart_.series()[i]),
                                      &QXYSeries::pointsReplaced,
                                      [&laid_out_before] { ++laid_out_before; }));
    }
    expected.resize(step.from);
    expected.append(Days(step.from, step.count));
    line.ReplaceFrom(step.from, Days(step.from, step.count));
    for (const auto& watch : watches) QObject::disconnect(watch);
    EXPECT_EQ(line.Points(), expected);
    EXPECT_EQ(laid_out_before, 0);
  }
}

TEST_P(ChartLineTest, ANewSpanSharesThePointsOutAgain) {
  ChartLine line(chart_, QStringLiteral("Negozio 1"), {Qt::blue, GetParam()});
  const QList<QPointF> points = Days(0, 800);
  line.ReplaceFrom(0, points);
  EXPECT_EQ(line.Points(), points);
  const bool marks = GetParam() == ChartLine::Look::Marks;
  static const struct {
    double span;
    qsizetype most;  // points in a piece, a line's joint aside
  } kSpans[] = {{800, 100}, {8000, 800}, {80, 730}};
  for (const auto& c : kSpans) {
    SCOPED_TRACE(c.span);
    line.SetSpan(c.span);
    EXPECT_EQ(line.Points(), points);
    qsizetype most = 0;
    for (QAbstractSeries* piece : chart_.series()) {
      most = std::max<qsizetype>(most, static_cast<QXYSeries*>(piece)->count());
    }
    EXPECT_EQ(most, c.most + (marks || c.most == 800 ? 0 : 1));
  }
}

TEST_P(ChartLineTest, TheLinesOfAChartStayInTheOrderTheyWereMade) {
  ChartLine first(chart_, QStringLiteral("Magazzino A"), {Qt::red, GetParam()});
  ChartLine second(chart_, QStringLiteral("Negozio 1"), {Qt::blue, GetParam()});
  second.SetSpan(800);
  second.ReplaceFrom(0, Days(0, 800));
  first.SetSpan(800);
  first.ReplaceFrom(0, Days(0, 800));
  const QList<QAbstractSeries*> series = chart_.series();
  ASSERT_EQ(series.size(), 2 * kPieces);
  for (int i = 0; i < series.size(); ++i) {
    EXPECT_EQ(series[i]->name(), i < kPieces ? "Magazzino A" : "Negozio 1") << i;
  }
}

INSTANTIATE_TEST_SUITE_P(LinesAndMarks, ChartLineTest,
                         testing::Values(ChartLine::Look::Solid, ChartLine::Look::Marks));

}  // namespace
}  // namespace lorvane::ui
