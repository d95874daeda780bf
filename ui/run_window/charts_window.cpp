/*
 * Shows the run's history as charts, table, debriefing and feedback, with the comparison on a
 * second tab, and exports it. Each recorded day reaches DaysRecorded through the history's
 * follower; a short timer gathers days into one Refresh, which updates charts, table and
 * debriefing and starts a slower timer for the feedback. ShowFeedback also runs when the window is
 * raised and when a comparison ends. The exports go through Export, which refreshes first and then
 * asks for the path.
 */
#include "charts_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "action_dispatch.h"
#include "chain_cells.h"
#include "chart_pictures.h"
#include "comparison_table.h"
#include "error.h"
#include "export_file.h"
#include "feedback_text.h"
#include "history_table.h"
#include "horizon.h"
#include "numbers.h"
#include "run_report.h"
#include "run_summary.h"
#include "translated.h"
#include "user_settings.h"

namespace lorvane::ui {

namespace {

// Allows about ten timed redraws a second, however fast days are recorded.
constexpr int kRefreshMs = 100;
constexpr int kFeedbackRefreshMs = 1000;
constexpr int kDebriefingWidth = 340;

}  // namespace

ChartsWindow::ChartsWindow(QWidget& main_window, RunHistory& history, const CellStore& cells,
                           const std::optional<AbandonedRun>& abandoned, WhoPlays& who_plays,
                           ComparisonPanel::SaveRunLines save_plan,
                           std::function<void(Quantity)> retry)
    : QWidget(&main_window, Qt::Window),
      history_(history),
      cells_(cells),
      abandoned_(abandoned),
      who_plays_(who_plays),
      charts_(new HistoryCharts(history, this)),
      table_(new HistoryTable(history, this)),
      debriefing_(new DebriefingPanel(this)),
      comparison_(new ComparisonPanel(history, cells, abandoned, std::move(save_plan), this)),
      parts_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("Andamento"));
  setWindowTitle(Tr("Andamento della simulazione"));
  parts_->setObjectName(QStringLiteral("Parti"));
  parts_->setAccessibleName(Tr("Andamento e confronto"));
  // No frame: the charts keep the width they had before the comparison came.
  parts_->setDocumentMode(true);
  // The order of the tabs must match Part, since ShowPart uses its value as the index: kTrend is
  // 0, kComparison 1.
  parts_->addTab(CreateTrendPart(), WithMnemonic(Tr("Andamento")));
  parts_->addTab(comparison_, WithMnemonic(Tr("Confronto")));
  // A comparison that ends brings the feedback on the best plan.
  comparison_->SetFinishedListener([this] { ShowFeedback(); });
  charts_->SetDayClicked(std::move(retry));
  connect(parts_, &QTabWidget::currentChanged, this, [this] {
    if (parts_->currentWidget() == comparison_) comparison_->CompareIfChanged();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(parts_);
  resize(1340, 790);

  refresh_.setSingleShot(true);
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &ChartsWindow::Refresh);
  feedback_refresh_.setSingleShot(true);
  feedback_refresh_.setInterval(kFeedbackRefreshMs);
  connect(&feedback_refresh_, &QTimer::timeout, this, &ChartsWindow::ShowFeedback);
  // Comes last: from here on a recorded day may call DaysRecorded, which needs the timer set up.
  follower_ = history_.AddFollower([this] { DaysRecorded(); });
}

QWidget* ChartsWindow::CreateTrendPart() {
  auto* part = new QWidget(this);
  auto* layout = new QHBoxLayout(part);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CreateChartsAndTable(), 1);
  layout->addWidget(CreateSidePanel());
  return part;
}

void ChartsWindow::ShowPart(Part part) {
  parts_->setCurrentIndex(static_cast<int>(part));
  // setCurrentIndex sends no currentChanged when the part is already current, so the comparison is
  // asked for here as well.
  if (part == Part::kComparison) comparison_->CompareIfChanged();
}

void ChartsWindow::closeEvent(QCloseEvent* event) {
  comparison_->Cancel();
  QWidget::closeEvent(event);
}

// The charts, and behind them on a tab of its own the same days as a table
// of figures that a screen reader can walk.
QWidget* ChartsWindow::CreateChartsAndTable() {
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("Schede"));
  tabs->setAccessibleName(Tr("Grafici e tabella dei valori"));
  // No frame: the charts keep the width they had before the table came.
  tabs->setDocumentMode(true);
  tabs->addTab(charts_, WithMnemonic(Tr("Grafici")));
  auto* view = new QTableView(tabs);
  view->setObjectName(QStringLiteral("Tabella"));
  view->setAccessibleName(Tr("Tabella dei valori di ogni giorno"));
  view->setModel(table_);
  view->verticalHeader()->hide();
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Once, while it has no rows: the columns fit their titles, and measuring
  // thousands of days later would cost more than it shows.
  view->resizeColumnsToContents();
  tabs->addTab(view, WithMnemonic(Tr("Tabella dei valori")));
  return tabs;
}

QWidget* ChartsWindow::CreateSidePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(kDebriefingWidth);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  debriefing_->setObjectName(QStringLiteral("Riepilogo"));
  column->addWidget(debriefing_);
  column->addWidget(CreateFeedback(*panel));
  // Takes the spare height, so the buttons stay at the bottom whatever the length of the feedback.
  column->addStretch(1);
  const struct {
    const char* caption;
    void (ChartsWindow::*export_file)();
  } kButtons[] = {
      {LORVANE_TEXT("Esporta i grafici come PNG…"), &ChartsWindow::ExportPng},
      {LORVANE_TEXT("Esporta i grafici come SVG…"), &ChartsWindow::ExportSvg},
      {LORVANE_TEXT("Rapporto PDF da consegnare…"), &ChartsWindow::ExportPdf},
  };
  for (const auto& button : kButtons) {
    auto* push = new QPushButton(Tr(button.caption), panel);
    // The member pointer is copied into the lambda because kButtons ends with this call, before
    // any click.
    connect(push, &QPushButton::clicked, this, [this, export_file = button.export_file] {
      RunAction(this, [this, export_file] { (this->*export_file)(); });
    });
    column->addWidget(push);
  }
  return panel;
}

// The history outlives the window and would otherwise go on calling a follower whose `this` is
// gone.
ChartsWindow::~ChartsWindow() { history_.RemoveFollower(follower_); }

void ChartsWindow::ShowAndRaise() {
  // Days recorded while the window was hidden started no timer, so they are brought in here.
  Refresh();
  if (parts_->currentWidget() == comparison_) comparison_->CompareIfChanged();
  // Updates the feedback at once instead of after the second that the timer started by Refresh
  // would take.
  ShowFeedback();
  show();
  raise();
  activateWindow();
}

void ChartsWindow::DaysRecorded() {
  // A running timer is not restarted, or a fast run would put the refresh off until it paused.
  // With a day every 10 ms, the one at 0 starts the timer, those up to 90 join it, and all ten
  // appear together at 100 ms.
  if (isVisible() && !refresh_.isActive()) refresh_.start();
}

void ChartsWindow::Refresh() {
  // A direct call already shows what a pending timeout would have shown.
  refresh_.stop();
  // Read anew through the reference at each refresh; without an abandoned run the charts get an
  // empty span.
  charts_->ShowAbandoned(abandoned_ ? std::span<const DayRecord>(abandoned_->days)
                                    : std::span<const DayRecord>());
  charts_->Follow(ReadHorizon(cells_));
  table_->Follow();
  debriefing_->Show(Summarize(history_));
  // Left running if active, so the feedback follows a long run instead of waiting for its end. The
  // last refresh finds the timer pending or starts it, so the final days are covered too.
  if (!feedback_refresh_.isActive()) feedback_refresh_.start();
}

// The feedback under the debriefing: a heading, then a sentence a line.
QLabel* ChartsWindow::CreateFeedback(QWidget& panel) {
  feedback_ = new QLabel(&panel);
  feedback_->setObjectName(QStringLiteral("Consigli"));
  feedback_->setAccessibleName(Tr("Consigli sulla partita"));
  feedback_->setWordWrap(true);
  feedback_->setTextFormat(Qt::RichText);
  feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return feedback_;
}

// Set only when it changes: a new rich text lays the side panel out again.
void ChartsWindow::ShowFeedback() {
  const QString text = FeedbackHtml(RunFeedback(
      cells_, history_.Days(), BestDaysFor(comparison_->comparison(), history_.Days())));
  if (text == feedback_->text()) return;
  feedback_->setText(text);
  // A rich text label gives a screen reader no text of its own to read.
  feedback_->setAccessibleDescription(FeedbackText());
}

QString ChartsWindow::FeedbackText() const {
  // Worked out again from the same inputs as in ShowFeedback, as plain sentences without the HTML.
  return RunFeedback(cells_, history_.Days(),
                     BestDaysFor(comparison_->comparison(), history_.Days()))
      .join(u'\n');
}

void ChartsWindow::Export(const QString& title, const QString& suffix, const QString& filter,
                          const Student& student, const std::function<bool(QIODevice&)>& write) {
  // Brings in days still waiting for the timer, so the charts written hold them too.
  Refresh();
  const QString path =
      ChooseExportPath(this, title, ExportFileName(history_.Days(), suffix, student), filter);
  if (!path.isEmpty()) WriteExportFile(this, path, write);
}

void ChartsWindow::ExportPng() {
  Export(Tr("Esporta i grafici come PNG"), QStringLiteral("png"), Tr("Immagine PNG (*.png)"),
         KeptStudent(), [this](QIODevice& file) { return WriteChartsPng(file, *charts_); });
}

void ChartsWindow::ExportSvg() {
  Export(Tr("Esporta i grafici come SVG"), QStringLiteral("svg"), Tr("Disegno SVG (*.svg)"),
         KeptStudent(), [this](QIODevice& file) { return WriteChartsSvg(file, *charts_); });
}

void ChartsWindow::ExportPdf() {
  // Taken once, so that the file name and the report carry the same student. The lambda holds it
  // by reference, so the write must be done before this method returns.
  const Student student = who_plays_.ForRunFile(this);
  Export(Tr("Rapporto PDF"), QStringLiteral("pdf"), Tr("Documento PDF (*.pdf)"), student,
         [this, &student](QIODevice& file) {
           return WriteRunReport(file, cells_, history_.Days(), *charts_, student,
                                 comparison_->comparison());
         });
}

}  // namespace lorvane::ui
