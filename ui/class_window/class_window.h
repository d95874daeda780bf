// The window "Classe": a folder of a class's saved files graded in the
// background, with its progress and a way to cancel it; then the class
// table, a tab for each scenario the files play to (and one for the files of
// none), sortable by any column; the charts of the scenario shown; the
// table's export as CSV (the runner's bytes) and the class report as PDF. A
// double click on a row opens its file in the main window. An earlier round
// of the class can be set beside it, student by student, and the runs given
// marks on the teacher's scale, kept in the settings. It is not modal: the
// main window stays in use beside it.
#ifndef LORVANE_UI_CLASS_WINDOW_H_
#define LORVANE_UI_CLASS_WINDOW_H_

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "background_job.h"
#include "class_charts.h"
#include "class_table.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTabBar;
class QTableView;

namespace lorvane::ui {

class ClassWindow : public QWidget {
  Q_OBJECT

 public:
  // Opens the file at a path in the main window, as "Apri…" does.
  using OpenFile = std::function<void(const QString& path)>;

  // A window of its own over `main_window`, hidden.
  ClassWindow(QWidget& main_window, OpenFile open_file);
  ClassWindow(const ClassWindow&) = delete;
  ClassWindow& operator=(const ClassWindow&) = delete;

  // Shows the window and grades `folder` in the background, its files
  // shown once they are all graded. A grading under way is cancelled.
  void Grade(const QString& folder);
  // Makes the grading stop soon; nothing of it is shown.
  void Cancel();
  bool Grading() const { return job_.Running(); }
  // "n di N file", or how the grading ended.
  QString StatusText() const;

  const ClassTable& table() const { return *table_; }
  QTableView& view() { return *view_; }
  QTabBar& groups() { return *groups_; }
  ClassCharts& charts() { return *charts_; }
  // The rows shown, in the order shown, as rows of table().
  std::vector<int> ShownRows() const;

  // Each to a file the user chooses.
  void ExportCsv();
  void ExportPdf();

  // Grades the folder of an earlier round in the background and sets each
  // student's run of it beside this round's; a problem (the same folder, no
  // run there, other scenarios) is said in the status and compares nothing.
  void CompareWithEarlier(const QString& earlier);
  // The marks on `scale`, kept in the settings; none: no marks.
  void SetMarkScale(std::optional<grading::MarkScale> scale);

 protected:
  // Closing the window cancels the grading under way.
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* CreateProgressRow();
  QWidget* CreateExportRow();
  // What becomes of a folder graded in the background, on the windows'
  // thread: the grading, and whether it was cancelled.
  using Graded = std::function<void(grading::ClassGrading grading, bool cancelled)>;
  // Grades `folder` in the background, with the progress shown and a way to
  // cancel it; a grading under way is cancelled.
  void GradeInBackground(const std::filesystem::path& folder, Graded graded);
  void Progressed(std::size_t done, std::size_t found);
  void Finished(grading::ClassGrading grading, bool cancelled);
  void EarlierFinished(const QString& earlier, const grading::ClassGrading& grading,
                       bool cancelled);
  // Shows `grading`, compared with an earlier round or not, with the marks.
  void ShowGrading(grading::ClassGrading grading, bool compared);
  void ChooseEarlier();
  void ChooseMarks();
  void ShowGroup(int group);
  void OpenRow(const QModelIndex& index);

  OpenFile open_file_;
  QString folder_;
  grading::ClassGrading round_;  // this round's grading, before any earlier one is set beside it
  std::optional<grading::MarkScale> scale_;
  ClassTable* table_;
  QSortFilterProxyModel* sorted_;
  QLabel* status_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QTabBar* groups_;
  QLabel* group_text_;
  QTableView* view_;
  ClassCharts* charts_;
  QPushButton* earlier_;
  QPushButton* marks_;
  QPushButton* export_csv_;
  QPushButton* export_pdf_;
  BackgroundJob job_;  // last: its threads end before the window's parts go
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_WINDOW_H_
