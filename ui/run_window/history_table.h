// The run's history as a table of figures, a row per day and the columns of
// the CSV export, for whoever cannot read the charts: a screen reader walks
// it cell by cell. It follows the history as the charts do.
#ifndef LORVANE_UI_HISTORY_TABLE_H_
#define LORVANE_UI_HISTORY_TABLE_H_

#include <QAbstractTableModel>
#include <cstdint>

#include "history.h"

namespace lorvane::ui {

class HistoryTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A table of `history`, which must outlive it, showing nothing yet.
  explicit HistoryTable(const RunHistory& history, QObject* parent = nullptr);

  // Shows every day of the history: adds the rows of the days not shown yet,
  // or starts over when the history is a new one.
  void Follow();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  const RunHistory& history_;
  uint64_t generation_ = 0;
  int rows_ = 0;  // the days shown, the first of the history's
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_HISTORY_TABLE_H_
