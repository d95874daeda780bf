/*
 * Runs the class window: it grades a folder in the background, shows the result by scenario and
 * exports it. Grade starts the job and Finished receives it, keeps a copy in round_ and passes the
 * grading to ShowGrading, which fills the table, the tabs and, through ShowGroup, the charts. A
 * comparison takes the same background path but ends in EarlierFinished, which starts again from
 * round_. The view looks at the table through a sorting and filtering proxy, so its row numbers
 * must be mapped back before they index the grading's files.
 */
#include "class_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "class_report.h"
#include "class_rounds.h"
#include "class_table_csv.h"
#include "export_file.h"
#include "marks_dialog.h"
#include "translated.h"
#include "user_settings.h"
#include "whole_file.h"

namespace lorvane::ui {

namespace {

// Rows of equal value stay in the order of their paths, whatever order they
// were shown in before.
class ClassOrder : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // For a descending sort Qt asks this with the two sides swapped, which is why the row test turns
  // round as well. Take equal rows 3 and 7: ascending, 3 < 7 puts 3 first; descending, Qt asks
  // whether 7 is less than 3, 7 > 3 says yes, and 3 is first again.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    if (QSortFilterProxyModel::lessThan(left, right)) return true;
    if (QSortFilterProxyModel::lessThan(right, left)) return false;
    // Descending order reverses this too: equal rows keep their order.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
  }
};

constexpr int kTableHeight = 300;
constexpr int kChartsHeight = 420;

}  // namespace

// Having the main window as parent ties this window's lifetime to it, while Qt::Window still makes
// it a window of its own. The child widgets are made here and laid out below.
ClassWindow::ClassWindow(QWidget& main_window, OpenFile open_file)
    : QWidget(&main_window, Qt::Window),
      open_file_(std::move(open_file)),
      table_(new ClassTable(this)),
      sorted_(new ClassOrder(this)),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(Tr("Annulla"), this)),
      groups_(new QTabBar(this)),
      group_text_(new QLabel(this)),
      view_(new QTableView(this)),
      charts_(new ClassCharts(this)),
      earlier_(new QPushButton(Tr("Confronta con un turno precedente…"), this)),
      marks_(new QPushButton(Tr("Voti…"), this)),
      export_csv_(new QPushButton(Tr("Esporta CSV…"), this)),
      export_pdf_(new QPushButton(Tr("Esporta PDF…"), this)) {
  setObjectName(QStringLiteral("Classe"));
  setWindowTitle(Tr("Classe"));
  sorted_->setSourceModel(table_);
  sorted_->setSortRole(ClassTable::kSortRole);
  sorted_->setFilterRole(ClassTable::kGroupRole);
  // The group is the same in every column of a row, so filtering on the first one is enough.
  sorted_->setFilterKeyColumn(0);
  groups_->setObjectName(QStringLiteral("Scenari"));
  groups_->setAccessibleName(Tr("Scenari della classe"));
  groups_->setExpanding(false);
  connect(groups_, &QTabBar::currentChanged, this, &ClassWindow::ShowGroup);
  group_text_->setObjectName(QStringLiteral("Scenario"));
  group_text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  view_->setObjectName(QStringLiteral("TabellaClasse"));
  view_->setAccessibleName(Tr("Tabella della classe"));
  view_->setModel(sorted_);
  view_->setSortingEnabled(true);
  view_->verticalHeader()->hide();
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(view_, &QTableView::doubleClicked, this, &ClassWindow::OpenRow);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(view_);
  split->addWidget(charts_);
  // Only starting sizes: the splitter shares out the height it really gets in this proportion, and
  // the user can move the divide.
  split->setSizes({kTableHeight, kChartsHeight});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreateProgressRow());
  layout->addWidget(groups_);
  layout->addWidget(group_text_);
  layout->addWidget(split, 1);
  layout->addWidget(CreateExportRow());
  resize(1280, 860);
  // The scale kept by SetMarkScale in an earlier session applies from the first grading on.
  scale_ = grading::ParseMarkScale(KeptMarkScale().toStdString());
}

QWidget* ClassWindow::CreateProgressRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  status_->setObjectName(QStringLiteral("Stato"));
  progress_->setObjectName(QStringLiteral("Avanzamento"));
  progress_->setAccessibleName(Tr("Avanzamento della valutazione"));
  progress_->setTextVisible(false);
  cancel_->setObjectName(QStringLiteral("Annulla"));
  connect(cancel_, &QPushButton::clicked, this, &ClassWindow::Cancel);
  layout->addWidget(status_, 1);
  layout->addWidget(progress_);
  layout->addWidget(cancel_);
  return row;
}

QWidget* ClassWindow::CreateExportRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  earlier_->setObjectName(QStringLiteral("TurnoPrecedente"));
  marks_->setObjectName(QStringLiteral("Voti"));
  connect(earlier_, &QPushButton::clicked, this, &ClassWindow::ChooseEarlier);
  connect(marks_, &QPushButton::clicked, this, &ClassWindow::ChooseMarks);
  layout->addWidget(earlier_);
  layout->addWidget(marks_);
  layout->addStretch(1);
  export_csv_->setObjectName(QStringLiteral("EsportaCsv"));
  export_pdf_->setObjectName(QStringLiteral("EsportaPdf"));
  connect(export_csv_, &QPushButton::clicked, this, &ClassWindow::ExportCsv);
  connect(export_pdf_, &QPushButton::clicked, this, &ClassWindow::ExportPdf);
  layout->addWidget(export_csv_);
  layout->addWidget(export_pdf_);
  return row;
}

void ClassWindow::Grade(const QString& folder) {
  folder_ = folder;
  setWindowTitle(Tr("Classe — %1").arg(QDir::toNativeSeparators(folder)));
  // The table is emptied before the tabs go, because removing a tab can call ShowGroup, which then
  // finds no groups of the old folder.
  table_->Show({});
  while (groups_->count() > 0) groups_->removeTab(0);
  // Cleared after the tabs, as ShowGroup may have written to this label while they were being
  // removed.
  group_text_->clear();
  charts_->Show({}, 0);
  // These stay off until Finished has a grading to work on; after a cancelled one they remain off,
  // since the table is empty.
  for (QPushButton* button : {earlier_, marks_, export_csv_, export_pdf_}) {
    button->setEnabled(false);
  }
  GradeInBackground(std::filesystem::path(QFile::encodeName(folder).toStdString()),
                    [this](grading::ClassGrading grading, bool cancelled) {
                      Finished(std::move(grading), cancelled);
                    });
  show();
  raise();
  activateWindow();
}

// This only asks the job to stop. The status line and the progress bar are left to Finished or
// EarlierFinished, which are told that the job was cancelled.
void ClassWindow::Cancel() {
  job_.Cancel();
  cancel_->setEnabled(false);
}

QString ClassWindow::StatusText() const { return status_->text(); }

void ClassWindow::Progressed(std::size_t done, std::size_t found) {
  const auto total = static_cast<int>(found);
  // A range of 0 to 0 would turn the bar into Qt's busy animation, so before any file is found it
  // runs from 0 to 1 and stands empty.
  progress_->setRange(0, std::max(total, 1));
  progress_->setValue(static_cast<int>(done));
  // When the last file is done, say 30 of 30, the text tells that the comparison with the best
  // plan is under way. The test on `found` keeps 0 of 0 from saying so.
  status_->setText(done == found && found > 0
                       ? Tr("%1 di %2 file: confronto con il piano migliore…").arg(done).arg(found)
                       : Tr("%1 di %2 file").arg(done).arg(found));
}

void ClassWindow::Finished(grading::ClassGrading grading, bool cancelled) {
  progress_->setVisible(false);
  cancel_->setEnabled(false);
  if (cancelled) {
    status_->setText(Tr("Valutazione annullata."));
    return;
  }
  status_->setText(Tr("File valutati: %1.").arg(grading.files.size()));
  // Copied before the grading is moved away. round_ keeps this round without marks or an earlier
  // round, as the basis for each comparison.
  round_ = grading;
  ShowGrading(std::move(grading), false);
  for (QPushButton* button : {earlier_, marks_, export_csv_, export_pdf_}) {
    button->setEnabled(true);
  }
  // Best rank first; the files without a rank sort after the others.
  view_->sortByColumn(ClassTable::kRank, Qt::AscendingOrder);
}

// Shared by a new grading, a comparison and a change of marks. The current tab is noted first, so
// that the last two leave the user in the same scenario.
void ClassWindow::ShowGrading(grading::ClassGrading grading, bool compared) {
  const int shown_tab = std::max(groups_->currentIndex(), 0);
  table_->Show(std::move(grading), compared);
  // This must follow Show, since the marks are written into the files of the grading just put in.
  table_->SetMarks(scale_);
  for (int column = 0; column < ClassTable::kColumnCount; ++column) {
    view_->setColumnHidden(column, !table_->Shows(static_cast<ClassTable::Column>(column)));
  }
  // A tab for each scenario, and one for the files of none when there are.
  const int group_count = static_cast<int>(table_->grading().groups.size());
  bool others = false;
  for (int row = 0; row < table_->rowCount(); ++row) others |= table_->GroupOf(row) == group_count;
  {
    // Without the block each tab removed or added could make ShowGroup redraw for a passing state.
    // Hence the single call to ShowGroup once the tabs are complete.
    const QSignalBlocker quiet(groups_);
    while (groups_->count() > 0) groups_->removeTab(0);
    for (int group = 0; group < group_count + (others ? 1 : 0); ++group) {
      groups_->addTab(ClassTable::GroupName(group, group_count));
    }
    // If tab 3 was shown and two tabs are left, this picks tab 1. With no tabs it is -1, which
    // ShowGroup ignores.
    groups_->setCurrentIndex(std::min(shown_tab, groups_->count() - 1));
  }
  ShowGroup(groups_->currentIndex());
  // Comes last so that the widths suit the rows left by the new filter.
  view_->resizeColumnsToContents();
}

void ClassWindow::ChooseEarlier() {
  const QString earlier = ChooseFolder(this, Tr("Confronta con un turno precedente"));
  if (!earlier.isEmpty()) CompareWithEarlier(earlier);
}

void ClassWindow::CompareWithEarlier(const QString& earlier) {
  const std::filesystem::path path(QFile::encodeName(earlier).toStdString());
  // The folder being shown is turned down at once, before a grading is started for nothing.
  if (FileNamedBy(path) == FileNamedBy(QFile::encodeName(folder_).toStdString())) {
    status_->setText(Tr(grading::RoundsProblemText(grading::RoundsProblem::kSameFolder)));
    return;
  }
  // Off until EarlierFinished, so that the button cannot start a second comparison during the
  // first. The present table stays in view and can still be exported.
  earlier_->setEnabled(false);
  GradeInBackground(path, [this, earlier](grading::ClassGrading grading, bool cancelled) {
    EarlierFinished(earlier, grading, cancelled);
  });
}

// Resets the progress row, then grades `folder` in the job and hands the result to `graded`.
// Widgets belong to the GUI thread, so the job's code touches none itself: progress goes through
// `post`, and the result travels in the function it returns.
void ClassWindow::GradeInBackground(const std::filesystem::path& folder, Graded graded) {
  Progressed(0, 0);
  cancel_->setEnabled(true);
  progress_->setVisible(true);
  job_.Start([this, folder, graded = std::move(graded)](
                 const std::atomic<bool>& cancel,
                 const BackgroundJob::Post& post) -> std::function<void()> {
    // Held by a shared pointer because std::function must be copyable: copying the returned
    // function then copies a pointer and not a whole grading.
    auto grading = std::make_shared<grading::ClassGrading>(grading::GradeFolder(
        folder, {},
        [&](std::size_t done, std::size_t found) {
          // The counts are captured by value, as the posted call may run after this callback has
          // returned.
          post([this, done, found] { Progressed(done, found); });
        },
        &cancel));
    // Read once, after the grading has ended: a cancel that comes at the last moment still counts,
    // and the result is then dropped.
    const bool cancelled = cancel;
    return [graded, grading, cancelled] { graded(std::move(*grading), cancelled); };
  });
}

void ClassWindow::EarlierFinished(const QString& earlier, const grading::ClassGrading& grading,
                                  bool cancelled) {
  progress_->setVisible(false);
  cancel_->setEnabled(false);
  earlier_->setEnabled(true);
  if (cancelled) {
    status_->setText(Tr("Confronto con il turno precedente annullato."));
    return;
  }
  // Works on a copy of round_, not on the table's grading, so that a second comparison does not
  // build on the first. If the rounds cannot be compared, the copy is dropped and the table stays
  // as it is.
  grading::ClassGrading now = round_;
  if (const auto problem = grading::CompareRounds(now, grading)) {
    status_->setText(Tr(grading::RoundsProblemText(*problem)));
    return;
  }
  status_->setText(
      Tr("Confronto con il turno precedente: %1.").arg(QDir::toNativeSeparators(earlier)));
  ShowGrading(std::move(now), true);
}

void ClassWindow::ChooseMarks() {
  const MarksChoice choice = AskMarkScale(this, scale_);
  // `chosen` is separate from the scale because a choice without a scale is valid too: it takes
  // the marks away.
  if (choice.chosen) SetMarkScale(choice.scale);
}

void ClassWindow::SetMarkScale(std::optional<grading::MarkScale> scale) {
  scale_ = scale;
  KeepMarkScale(scale ? QString::fromStdString(grading::MarkScaleText(*scale)) : QString());
  // The grading is passed by value, so Show receives a copy and not the object it is about to
  // replace. An earlier round being shown stays, as its flag is passed along.
  ShowGrading(table_->grading(), table_->columns().previous);
}

void ClassWindow::ShowGroup(int group) {
  if (group < 0) return;
  // The anchors make the match exact: without them group 1 would also let through rows of group 10
  // or 21.
  sorted_->setFilterRegularExpression(QStringLiteral("^%1$").arg(group));
  const grading::ClassGrading& grading = table_->grading();
  charts_->Show(grading, group);
  if (group >= static_cast<int>(grading.groups.size())) {
    group_text_->setText(Tr("File che non si rigiocano: che cosa non va in ciascuno."));
    return;
  }
  const grading::ScenarioGroup& shown = grading.groups[group];
  // Counts played runs of this fingerprint, which can be fewer than the rows of the tab.
  const int runs = static_cast<int>(std::ranges::count_if(grading.files, [&](const auto& graded) {
    return grading::IsPlayedRun(graded) && graded.grade->fingerprint == shown.fingerprint;
  }));
  group_text_->setText(
      Tr("Impronta %1 · durata %2 giorni · partite: %3")
          .arg(QString::fromStdString(shown.fingerprint),
               QString::fromStdString(std::string(shown.scenario.GetText(Window::Dati, "durata"))))
          .arg(runs));
}

// Gives row numbers of the table itself, in the order and with the filter of the view.
std::vector<int> ClassWindow::ShownRows() const {
  std::vector<int> rows;
  for (int row = 0; row < sorted_->rowCount(); ++row) {
    rows.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
  }
  return rows;
}

void ClassWindow::OpenRow(const QModelIndex& index) {
  // The clicked index belongs to the proxy; its row on screen is in general not the row in the
  // grading's files.
  const std::string& file = table_->grading().files[sorted_->mapToSource(index).row()].file;
  // A student of an earlier round with no run in this one has no file.
  if (!file.empty()) open_file_(QDir(folder_).filePath(QString::fromStdString(file)));
}

void ClassWindow::ExportCsv() {
  const QString path = ChooseExportPath(this, Tr("Esporta CSV"), QStringLiteral("classe.csv"),
                                        Tr("File CSV (*.csv)"));
  if (path.isEmpty()) return;
  WriteExportFile(
      this, path,
      grading::ClassTableCsv(table_->grading().files, table_->columns(), WindowsTranslation()));
}

void ClassWindow::ExportPdf() {
  const QString path = ChooseExportPath(this, Tr("Esporta PDF"), QStringLiteral("classe.pdf"),
                                        Tr("Documento PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // The report is written by a callback on the device that WriteExportFile supplies, so it needs
  // no path itself.
  WriteExportFile(this, path,
                  [this](QIODevice& file) { return WriteClassReport(file, folder_, *table_); });
}

void ClassWindow::closeEvent(QCloseEvent* event) {
  // Closing only hides the window, so a grading under way would go on unseen; Grade shows the
  // window again.
  Cancel();
  QWidget::closeEvent(event);
}

}  // namespace lorvane::ui
