// The class table in the window "Classe": a row per graded file, the figures
// of the runner's class table in the language of the windows, each column
// sortable by its value (ClassTable::kSortRole) and each row tagged with its
// group, the scenario its file plays to (ClassTable::kGroupRole), so that the
// runs of other scenarios are shown apart. A figure a file has not shows,
// greyed, why; the marks and an earlier round have columns of their own,
// shown when the grading has them.
#ifndef LORVANE_UI_CLASS_TABLE_H_
#define LORVANE_UI_CLASS_TABLE_H_

#include <QAbstractTableModel>
#include <QString>
#include <optional>

#include "class_grading.h"
#include "class_table_csv.h"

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
    kMark,
    kProfit,
    kGap,
    kPreviousRank,
    kPreviousGap,
    kGapChange,
    kPreviousProfit,
    kFillRate,
    kStockoutDays,
    kDays,
    kHorizon,
    kTutorUnlocked,
    kSuggestedDays,
    kAutomaticDays,
    kKind,
    kReplays,
    kRuleGap,
    kColumnCount
  };
  // What a column sorts by: numbers as numbers; a file without the figure
  // after every file with it.
  static constexpr int kSortRole = Qt::UserRole;
  // The row's group: its index in the grading's groups, or their count for
  // a file that plays to no scenario.
  static constexpr int kGroupRole = Qt::UserRole + 1;

  explicit ClassTable(QObject* parent = nullptr);

  // Shows `grading`, which replaces the one shown, with an earlier round
  // beside it when `compared`.
  void Show(grading::ClassGrading grading, bool compared = false);
  const grading::ClassGrading& grading() const { return grading_; }
  // Gives the runs their marks on `scale`, or takes them away.
  void SetMarks(std::optional<grading::MarkScale> scale);
  // The columns the grading has besides those of every grading.
  grading::ClassTableColumns columns() const { return columns_; }
  // Whether `column` has anything to show: the marks once a scale is set,
  // the earlier round once compared.
  bool Shows(Column column) const;

  // The group of the file of `row`, as kGroupRole gives it.
  int GroupOf(int row) const;
  // "Scenario A", "Scenario B"…; "Altri file" after the last group.
  static QString GroupName(int group, int group_count);

  // The text of `row`'s cell in `column`, as the table shows it.
  QString Text(int row, Column column) const;
  // Whether that text says why a figure is not there.
  bool IsReason(int row, Column column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant SortValue(int row, Column column) const;

  grading::ClassGrading grading_;
  grading::ClassTableColumns columns_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_TABLE_H_
