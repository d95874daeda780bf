// The part "Confronto" of the charts window: the run set beside the tutor's
// policy, the best rule without hindsight and the best plan with hindsight on
// the same demand, in a table and a chart of the cumulative profits, the rule
// in words, and the best plan's orders day by day; the best plan and the
// rule's run can be saved as run files. The comparison is worked out in the
// background, its progress shown, and can be cancelled.
#ifndef LORVANE_UI_COMPARISON_PANEL_H_
#define LORVANE_UI_COMPARISON_PANEL_H_

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cell_store.h"
#include "comparison_job.h"
#include "going_back.h"
#include "history.h"
#include "memory_cell_store.h"
#include "run_comparison.h"

class QChart;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace lorvane::ui {

class ComparisonPanel : public QWidget {
 public:
  // The run files the panel saves.
  enum class SavedRun { kBestPlan, kRule, kBeforeRetry };
  // Saves the lines of a run file, asking the user where.
  using SaveRunLines = std::function<void(const std::vector<std::string>&, SavedRun)>;

  // The history, the cells and the run left behind before a retry (see
  // Simulation::abandoned) must outlive the panel.
  ComparisonPanel(const RunHistory& history, const CellStore& cells,
                  const std::optional<AbandonedRun>& abandoned, SaveRunLines save, QWidget* parent);

  // "Confronta": compares the run as it stands now.
  void Compare();
  // Compares the run, unless the comparison shown, or under way, is of it as
  // it stands and was not stopped.
  void CompareIfChanged();
  // "Annulla": stops the search; the best plan found so far is shown.
  void Cancel();
  // "Salva il piano migliore…".
  void SaveBestPlan();
  // "Salva la regola come partita…".
  void SaveRule();
  // "Salva la partita prima di riprovare…".
  void SaveBeforeRetry();
  // "Da quale giorno": the day the tutor and the best plan take over from
  // the run; 0 compares whole runs.
  void SetFromDay(Quantity day);
  Quantity FromDay() const;

  bool Running() const { return job_.Running(); }
  // The last comparison that ended; nullptr before any.
  const plan::Comparison* comparison() const { return comparison_.get(); }
  QString StatusText() const;
  // Called whenever a comparison ends.
  void SetFinishedListener(std::function<void()> listener) { finished_ = std::move(listener); }

 private:
  QWidget* CreateButtons();
  // The days the comparison may start from: those played but the last.
  void BoundFromDay();
  void Progressed(const plan::PlanProgress& progress);
  void Finished(std::shared_ptr<const plan::Comparison> comparison);
  void ShowTable();
  void ShowChart();
  void ShowPlan();
  void ShowRule();
  void ShowButtons();

  const RunHistory& history_;
  const CellStore& cells_;
  const std::optional<AbandonedRun>& abandoned_;
  MemoryCellStore compared_cells_;  // the run's cells as last compared
  SaveRunLines save_;
  std::function<void()> finished_;
  ComparisonJob job_;
  std::shared_ptr<const plan::Comparison> comparison_;
  // Of the run as last compared, to tell whether it went on since.
  uint64_t compared_generation_ = 0;
  std::size_t compared_days_ = 0;
  Quantity compared_from_ = 0;
  QLabel* status_;
  QLabel* rule_;
  QPushButton* compare_;
  QPushButton* cancel_;
  QPushButton* save_plan_;
  QPushButton* save_rule_;
  QPushButton* save_before_;
  QSpinBox* from_day_;
  QTableWidget* table_;
  QChart* chart_;
  QTableWidget* plan_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_COMPARISON_PANEL_H_
