// A line of a chart over the days, reduced to what the chart can show. The
// days fall in columns of a whole number of days, no more columns than the
// chart's plot area has pixel columns, so that each is one pixel wide or a
// little more, under two; each column keeps its first, least, greatest and
// last point, at their own days, so that the line drawn through them reaches
// every peak and trough the history has there; a column of one day keeps that
// day. A line of marks keeps the first point of each column only: one mark
// where several would overlap. The columns hold a power of two of days, so
// that wider ones are made from the narrower ones without the days again.
#ifndef LORVANE_UI_REDUCED_LINE_H_
#define LORVANE_UI_REDUCED_LINE_H_

#include <QList>
#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

#include "numbers.h"

namespace lorvane::ui {

// The days of a column for `span` days shown over `pixels` pixel columns:
// the least power of two that makes no more columns than pixels (a width
// under one pixel counts as one).
int64_t ColumnDays(double span, double pixels);

class ReducedLine {
 public:
  enum class Keep { Extremes, First };

  explicit ReducedLine(Keep keep) : keep_(keep) {}

  // Starts over without any day, with columns of `column_days` days.
  void Reset(int64_t column_days);

  // Adds the point of `day`, which comes after every day added before.
  void Add(Quantity day, double value);

  // Makes every column hold `column_days` days, a multiple of what it holds
  // now, from the columns as they are.
  void Widen(int64_t column_days);

  int64_t column_days() const { return column_days_; }

  // The points to draw that changed since the last call: the line's points
  // from index `from` on are now `points`. Nothing when none changed.
  struct Change {
    qsizetype from;
    QList<QPointF> points;
  };
  std::optional<Change> TakeChange();

 private:
  struct Column {
    int64_t index;  // the column's first day ÷ its days
    QPointF first;
    QPointF least;
    QPointF greatest;
    QPointF last;
    qsizetype first_point = 0;  // the index of its first point in the line
  };

  // Adds `column`'s points to the last column when they share its index,
  // or else as a new last column.
  void Absorb(const Column& column);
  void AppendPoints(const Column& column, QList<QPointF>& points) const;
  void AllChanged();

  Keep keep_;
  int64_t column_days_ = 1;
  std::vector<Column> columns_;
  // The columns whose points were taken, and the points they make; whether
  // any changed since, and the first that did (new columns come after it).
  std::size_t taken_columns_ = 0;
  qsizetype taken_points_ = 0;
  bool changed_ = true;
  std::size_t changed_from_ = 0;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_REDUCED_LINE_H_
