// A run's comparison worked out on a thread of its own, so that the windows
// never wait for the best plan's search: its progress and its outcome come
// back on the windows' thread; it can be cancelled at any time.
#ifndef LORVANE_UI_COMPARISON_JOB_H_
#define LORVANE_UI_COMPARISON_JOB_H_

#include <QObject>
#include <functional>
#include <memory>
#include <span>

#include "background_job.h"
#include "cell_store.h"
#include "history.h"
#include "run_comparison.h"

namespace lorvane::ui {

class ComparisonJob : public QObject {
 public:
  using Progressed = std::function<void(const plan::PlanProgress&)>;
  using Finished = std::function<void(std::shared_ptr<const plan::Comparison>)>;

  // `progressed` and `finished` are called on the thread that owns the job.
  // Destroying the job cancels the search and waits for every thread it
  // started.
  ComparisonJob(Progressed progressed, Finished finished, QObject* parent = nullptr);
  ComparisonJob(const ComparisonJob&) = delete;
  ComparisonJob& operator=(const ComparisonJob&) = delete;

  // Compares the run of `history` played on `cells`, both copied first; a
  // comparison under way is cancelled, and its outcome never arrives.
  void Start(const CellStore& cells, const RunHistory& history, Quantity from_day,
             std::span<const DayRecord> before_retry);
  // Makes the search stop soon; its outcome, with the best plan found so far,
  // still arrives.
  void Cancel();
  bool Running() const { return job_.Running(); }

 private:
  Progressed progressed_;
  Finished finished_;
  BackgroundJob job_;  // last: its threads end before the callbacks go
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_COMPARISON_JOB_H_
