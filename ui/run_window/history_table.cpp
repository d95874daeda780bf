/*
 * Presents the run's history to Qt's views as a flat, read-only table. Follow compares the history
 * with the generation and row count last announced, and tells the views of a reset or of added
 * rows; data and headerData then fetch the texts from the history on demand. Call Follow after the
 * history changes, since the table does not watch it.
 */
#include "history_table.h"

#include "history_columns.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

HistoryTable::HistoryTable(const RunHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history), generation_(history.generation()) {}

void HistoryTable::Follow() {
  const int days = static_cast<int>(history_.Days().size());
  if (history_.generation() != generation_) {
    beginResetModel();
    generation_ = history_.generation();
    rows_ = days;
    endResetModel();
  } else if (days > rows_) {
    // The last row is inclusive: going from 10 days to 12 inserts rows 10 to 11. rows_ changes
    // between the begin and end calls, as Qt's models require.
    beginInsertRows({}, rows_, days - 1);
    rows_ = days;
    endInsertRows();
  }
}

int HistoryTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int HistoryTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(HistoryColumnCount());
}

QVariant HistoryTable::data(const QModelIndex& index, int role) const {
  // Checked against rows_, not the history's size, which may already include days the views have
  // not been told of.
  if (!index.isValid() || index.row() >= rows_) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const DayRecord& day = history_.Days()[static_cast<std::size_t>(index.row())];
  return ToQString(
      HistoryField(day, static_cast<std::size_t>(index.column()), WindowsTranslation()));
}

QVariant HistoryTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return {};
  }
  return ToQString(HistoryColumnTitle(static_cast<std::size_t>(section), WindowsTranslation()));
}

}  // namespace lorvane::ui
