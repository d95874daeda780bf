// The window "Andamento della simulazione": the charts of the run's history,
// its figures as a table on a second tab, and its debriefing beside them,
// following the run as its days pass, also during an automatic run, with the
// export of the charts as pictures and of a one-page report. It is not
// modal: the main window stays in use beside it.
#ifndef LORVANE_UI_CHARTS_WINDOW_H_
#define LORVANE_UI_CHARTS_WINDOW_H_

#include <QTimer>
#include <QWidget>
#include <functional>

#include "cell_store.h"
#include "comparison_panel.h"
#include "debriefing_panel.h"
#include "going_back.h"
#include "history.h"
#include "history_charts.h"
#include "history_table.h"
#include "who_plays.h"

class QLabel;
class QTabWidget;

namespace lorvane::ui {

class ChartsWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over `main_window`, hidden. It listens to `history`
  // until it is destroyed; the history, the cells and `who_plays` (who the
  // report names) must outlive it. `save_plan` saves the best plan's or the
  // rule's run file, asking where.
  // `abandoned` is the run left behind before a retry, drawn dashed and
  // compared beside the run; it must outlive the window. A click on a day
  // of a chart calls `retry` with that day.
  ChartsWindow(QWidget& main_window, RunHistory& history, const CellStore& cells,
               const std::optional<AbandonedRun>& abandoned, WhoPlays& who_plays,
               ComparisonPanel::SaveRunLines save_plan, std::function<void(Quantity)> retry);
  ~ChartsWindow() override;
  ChartsWindow(const ChartsWindow&) = delete;
  ChartsWindow& operator=(const ChartsWindow&) = delete;

  // Shows the window with every day recorded so far, in front of the others.
  void ShowAndRaise();

  HistoryCharts& charts() { return *charts_; }
  ComparisonPanel& comparison() { return *comparison_; }
  // The window's parts, a tab each: the charts with the debriefing, and the
  // comparison. The comparison starts when its part is shown and the run
  // changed since it was last compared.
  enum class Part { kTrend, kComparison };
  void ShowPart(Part part);
  // The same days as a table of figures.
  const HistoryTable& table() const { return *table_; }
  // The debriefing's texts, a line each.
  QString DebriefingText() const { return debriefing_->Text(); }
  // The feedback's sentences as shown under the debriefing, a line each.
  QString FeedbackText() const;

  // The exports, each to a file the user chooses: the four charts as a PNG
  // or an SVG picture, and the report as a one-page PDF.
  void ExportPng();
  void ExportSvg();
  void ExportPdf();

 protected:
  // Closing the window stops the comparison under way.
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* CreateTrendPart();
  // Days recorded while the window is shown are gathered and shown together,
  // at most every kRefreshMs: showing each day of a fast run on its own
  // would lay out and paint the charts hundreds of times a second.
  void DaysRecorded();
  void Refresh();
  QWidget* CreateChartsAndTable();
  QWidget* CreateSidePanel();
  QLabel* CreateFeedback(QWidget& panel);
  void ShowFeedback();
  // Asks for a file of kind `suffix`, offered under a name that carries
  // `student`'s, shown first with every day recorded, and writes it through
  // `write`.
  void Export(const QString& title, const QString& suffix, const QString& filter,
              const Student& student, const std::function<bool(QIODevice&)>& write);

  RunHistory& history_;
  int follower_ = -1;  // the window follows the history while it lives
  const CellStore& cells_;
  const std::optional<AbandonedRun>& abandoned_;
  WhoPlays& who_plays_;
  HistoryCharts* charts_;
  HistoryTable* table_;
  DebriefingPanel* debriefing_;
  ComparisonPanel* comparison_;
  QTabWidget* parts_;
  QLabel* feedback_ = nullptr;
  QTimer refresh_;
  // The feedback weighs every day played again: while days pass it follows
  // at most every kFeedbackRefreshMs, and once more after the last.
  QTimer feedback_refresh_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CHARTS_WINDOW_H_
