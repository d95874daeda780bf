/*
 * Gathers a run's points into columns of days and hands out only the tail of the drawn line that
 * changed. Add and Widen both go through Absorb, which merges into the last column or opens a new
 * one, so points must come in order of day. TakeChange rebuilds from the first changed column and
 * remembers what it gave out, so the caller must apply every change in turn.
 */
#include "reduced_line.h"

#include <algorithm>
#include <array>

namespace lorvane::ui {

int64_t ColumnDays(double span, double pixels) {
  const double days_per_pixel = span / std::max(pixels, 1.0);
  // 1000 days over 300 pixels is 3.33 days a pixel, so days goes 1, 2, 4 and the line takes 250
  // columns.
  int64_t days = 1;
  while (static_cast<double>(days) < days_per_pixel) days *= 2;
  return days;
}

void ReducedLine::Reset(int64_t column_days) {
  column_days_ = column_days;
  columns_.clear();
  AllChanged();
}

void ReducedLine::Add(Quantity day, double value) {
  const QPointF point(day, value);
  Absorb({day / column_days_, point, point, point, point});
}

void ReducedLine::Widen(int64_t column_days) {
  std::vector<Column> narrow;
  narrow.swap(columns_);
  column_days_ = column_days;
  for (Column& column : narrow) {
    // A wider column is a whole number of narrower ones, so one day finds its place: going from 2
    // to 8 days, the column whose first day is 10 gets index 1.
    column.index = static_cast<int64_t>(column.first.x()) / column_days_;
    Absorb(column);
  }
  AllChanged();
}

void ReducedLine::Absorb(const Column& column) {
  changed_ = true;
  if (columns_.empty() || columns_.back().index != column.index) {
    columns_.push_back(column);
    return;
  }
  Column& last = columns_.back();
  last.last = column.last;
  // On a tie the earlier point stays.
  if (column.least.y() < last.least.y()) last.least = column.least;
  if (column.greatest.y() > last.greatest.y()) last.greatest = column.greatest;
  // A merge can alter a column already taken; a new column needs no such step, since changed_from_
  // already stands at or before its index.
  changed_from_ = std::min(changed_from_, columns_.size() - 1);
}

void ReducedLine::AllChanged() {
  taken_columns_ = 0;
  taken_points_ = 0;
  changed_from_ = 0;
  changed_ = true;
}

std::optional<ReducedLine::Change> ReducedLine::TakeChange() {
  if (!changed_) return std::nullopt;
  Change change{
      changed_from_ < taken_columns_ ? columns_[changed_from_].first_point : taken_points_, {}};
  for (std::size_t i = changed_from_; i < columns_.size(); ++i) {
    columns_[i].first_point = change.from + change.points.size();
    AppendPoints(columns_[i], change.points);
  }
  taken_columns_ = changed_from_ = columns_.size();
  taken_points_ = change.from + change.points.size();
  changed_ = false;
  return change;
}

void ReducedLine::AppendPoints(const Column& column, QList<QPointF>& points) const {
  if (keep_ == Keep::First) {
    points.append(column.first);
    return;
  }
  std::array<QPointF, 4> kept = {column.first, column.least, column.greatest, column.last};
  // The least can come before or after the greatest; sorting by day also puts equal days side by
  // side for the check below.
  std::ranges::stable_sort(kept, {}, &QPointF::x);
  // A point kept for two reasons is drawn once.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i == 0 || kept[i].x() != kept[i - 1].x()) points.append(kept[i]);
  }
}

}  // namespace lorvane::ui
