// A line reduced to columns of days: how many days a column holds, what a
// column keeps, that wider columns made from narrower ones are those the days
// would have made, and that only what changed is handed out again.
#include "reduced_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lorvane::ui {
namespace {

using Keep = ReducedLine::Keep;

// Every point of `line`, handed out from the start.
QList<QPointF> AllPoints(ReducedLine& line) {
  line.Widen(line.column_days());
  const auto change = line.TakeChange();
  EXPECT_TRUE(change.has_value());
  EXPECT_EQ(change->from, 0);
  return change->points;
}

// Values that rise, fall and repeat as a run's stocks do.
std::vector<double> Wavy(int days) {
  std::vector<double> values;
  uint32_t state = 12345;
  for (int day = 0; day < days; ++day) {
    state = state * 1664525 + 1013904223;
    values.push_back(static_cast<double>((state >> 16) % 50) + (day % 37 == 0 ? 500 : 0));
  }
  return values;
}

TEST(ReducedLineTest, AColumnHoldsThePowerOfTwoOfDaysThatFitsAPixel) {
  static const struct {
    double span;
    double pixels;
    int64_t days;
  } kCases[] = {
      {200, 300, 1},     {300, 300, 1},      {301, 300, 2},     {1000, 300, 4},
      {20000, 300, 128}, {100000, 412, 256}, {20000, 0, 32768}, {1, 0.5, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.span << " days over " << c.pixels << " pixels");
    EXPECT_EQ(ColumnDays(c.span, c.pixels), c.days);
  }
}

TEST(ReducedLineTest, ColumnsOfOneOrTwoDaysKeepEveryDay) {
  const std::vector<double> values = Wavy(41);
  QList<QPointF> every;
  for (int day = 0; day < 41; ++day) every.append(QPointF(day, values[day]));
  for (int64_t column_days : {1, 2}) {
    SCOPED_TRACE(column_days);
    ReducedLine line(Keep::Extremes);
    line.Reset(column_days);
    for (const QPointF& point : every) line.Add(static_cast<Quantity>(point.x()), point.y());
    EXPECT_EQ(AllPoints(line), every);
  }
}

TEST(ReducedLineTest, AWideColumnKeepsItsFirstLeastGreatestAndLastInTheirOrder) {
  static const struct {
    const char* what;
    std::vector<double> values;  // of days 0 to 7, one column
    QList<QPointF> kept;
  } kCases[] = {
      {"wavy", {5, 9, 1, 7, 3, 8, 2, 6}, {{0, 5}, {1, 9}, {2, 1}, {7, 6}}},
      {"least after greatest", {5, 1, 7, 3, 9, 0, 2, 6}, {{0, 5}, {4, 9}, {5, 0}, {7, 6}}},
      {"rising", {1, 2, 3, 4, 5, 6, 7, 8}, {{0, 1}, {7, 8}}},
      {"falling to the end", {8, 7, 6, 5, 4, 3, 2, 1}, {{0, 8}, {7, 1}}},
      {"flat: the first of equals", {4, 4, 4, 4, 4, 4, 4, 4}, {{0, 4}, {7, 4}}},
      {"a peak twice", {0, 9, 2, 9, 0, 1, 1, 1}, {{0, 0}, {1, 9}, {7, 1}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ReducedLine line(Keep::Extremes);
    line.Reset(8);
    for (int day = 0; day < 8; ++day) line.Add(day, c.values[static_cast<std::size_t>(day)]);
    EXPECT_EQ(AllPoints(line), c.kept);
  }
}

TEST(ReducedLineTest, MarksKeepTheFirstOfEachColumn) {
  ReducedLine line(Keep::First);
  line.Reset(8);
  for (Quantity day : {3, 5, 7, 8, 30, 31, 40}) line.Add(day, day * 10.0);
  EXPECT_EQ(AllPoints(line), (QList<QPointF>{{3, 30}, {8, 80}, {30, 300}, {40, 400}}));
}

// Days 0 to 999 added to columns of one day, widened step by step, against
// the same days added to the widest columns at once.
TEST(ReducedLineTest, WiderColumnsAreThoseTheDaysWouldHaveMade) {
  const std::vector<double> values = Wavy(1000);
  for (Keep keep : {Keep::Extremes, Keep::First}) {
    SCOPED_TRACE(keep == Keep::First ? "marks" : "line");
    ReducedLine widened(keep);
    widened.Reset(1);
    for (Quantity day = 0; day < 1000; ++day) {
      // Marks on some days only, a line on every day.
      if (keep == Keep::Extremes || values[day] < 10) widened.Add(day, values[day]);
    }
    for (int64_t column_days : {2, 8, 64, 512}) {
      SCOPED_TRACE(column_days);
      widened.Widen(column_days);
      ReducedLine direct(keep);
      direct.Reset(column_days);
      for (Quantity day = 0; day < 1000; ++day) {
        if (keep == Keep::Extremes || values[day] < 10) direct.Add(day, values[day]);
      }
      EXPECT_EQ(AllPoints(widened), AllPoints(direct));
    }
  }
}

// The points drawn kept up to date from the changes alone, against every
// point of the line, and where each change starts.
TEST(ReducedLineTest, OnlyTheColumnsThatChangedAreHandedOutAgain) {
  ReducedLine line(Keep::Extremes);
  line.Reset(8);
  QList<QPointF> drawn = {{99, 99}};
  const auto apply = [&](qsizetype expected_from) {
    const auto change = line.TakeChange();
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->from, expected_from);
    drawn.resize(change->from);
    drawn.append(change->points);
    ReducedLine copy = line;
    EXPECT_EQ(drawn, AllPoints(copy));
  };
  apply(0);  // a new line is drawn empty
  EXPECT_TRUE(drawn.isEmpty());

  const double values[] = {5, 9, 1, 7, 3, 8, 2, 6, 4, 0};
  for (Quantity day = 0; day < 10; ++day) line.Add(day, values[day]);
  apply(0);
  ASSERT_EQ(drawn.size(), 6) << "four of the first column, two of the second";
  EXPECT_FALSE(line.TakeChange().has_value()) << "nothing changed";

  line.Add(10, 11);
  apply(4);  // the second column
  line.Add(16, 3);
  apply(drawn.size());  // a new column after the others
  line.Add(17, 3);
  line.Add(24, 1);
  apply(drawn.size() - 1);  // the third column's one point
  line.Widen(16);
  apply(0);
  line.Reset(8);
  apply(0);
  EXPECT_TRUE(drawn.isEmpty());
}

}  // namespace
}  // namespace lorvane::ui
