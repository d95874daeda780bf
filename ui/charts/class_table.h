// The class table in the window "Classe": a row per graded file, the figures
// of the runner's class table in Italian, each column sortable by its value
// (ClassTable::kSortRole) and each row tagged with its group, the scenario its
// file plays to (ClassTable::kGroupRole), so that the runs of other scenarios
// are shown apart.
#ifndef LORVANE_UI_CLASS_TABLE_H_
#define LORVANE_UI_CLASS_TABLE_H_

#include <QAbstractTableModel>
#include <QString>

#include "class_grading.h"

namespace lorvane::ui {

class ClassTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The figures that rank a run first, so that they show without scrolling.
  enum Column {
    kFile,
    kStudent,
    kClass,
    kError,
    kRank,
    kProfit,
    kGap,
    kFillRate,
    kStockoutDays,
    kDays,
    kHorizon,
    kTutorUnlocked,
    kSuggestedDays,
    kAutomaticDays,
    kKind,
    kReplays,
    kColumnCount
  };
  // What a column sorts by: numbers as numbers; a file without the figure
  // after every file with it.
  static constexpr int kSortRole = Qt::UserRole;
  // The row's group: its index in the grading's groups, or their count for
  // a file that plays to no scenario.
  static constexpr int kGroupRole = Qt::UserRole + 1;

  explicit ClassTable(QObject* parent = nullptr);

  // Shows `grading`, which replaces the one shown.
  void Show(plan::ClassGrading grading);
  const plan::ClassGrading& grading() const { return grading_; }

  // The group of the file of `row`, as kGroupRole gives it.
  int GroupOf(int row) const;
  // "Scenario A", "Scenario B"…; "Altri file" after the last group.
  static QString GroupName(int group, int group_count);

  // The text of `row`'s cell in `column`, as the table shows it.
  QString Text(int row, Column column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant SortValue(int row, Column column) const;

  plan::ClassGrading grading_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_TABLE_H_
