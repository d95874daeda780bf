/*
 * Runs a comparison on a thread of its own and brings progress and result back to the job's thread
 * as queued calls. A new Start cancels the one before, and the number in started_ drops answers of
 * older runs still in the queue.
 */
#include "comparison_job.h"

#include <QMetaObject>

#include "memory_cell_store.h"

namespace lorvane::ui {

ComparisonJob::ComparisonJob(Progressed progressed, Finished finished, QObject* parent)
    : QObject(parent), progressed_(std::move(progressed)), finished_(std::move(finished)) {}

ComparisonJob::~ComparisonJob() {
  if (cancel_) *cancel_ = true;
  // Threads use `this`, so they must end before the job does; the flag set above asks the current
  // one to stop early.
  for (std::thread& thread : threads_) thread.join();
}

void ComparisonJob::Start(const CellStore& cells, std::span<const DayRecord> days) {
  if (cancel_) *cancel_ = true;
  // A fresh flag for each run: resetting the old one would set a cancelled thread going again.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  running_ = true;
  const unsigned started = ++started_;
  // Answers reach the job through its event queue, and only while it lives
  // and this is still the comparison that counts.
  const auto on_this_thread = [this, started](auto answer) {
    QMetaObject::invokeMethod(
        this,
        [this, started, answer = std::move(answer)] {
          if (started == started_) answer();
        },
        Qt::QueuedConnection);
  };
  // The thread works on copies, so the caller may change its cells and days meanwhile.
  threads_.emplace_back([on_this_thread, cancel = cancel_, cells = MemoryCellStore::TextsOf(cells),
                         days = std::vector<DayRecord>(days.begin(), days.end()), this] {
    auto comparison = std::make_shared<const plan::Comparison>(plan::CompareRun(
        cells, days, plan::ComparisonWork(days.empty() ? 0 : days.size() - 1),
        [&](const plan::PlanProgress& progress) {
          on_this_thread([this, progress] { progressed_(progress); });
        },
        *cancel));
    on_this_thread([this, comparison] {
      running_ = false;
      finished_(comparison);
    });
  });
}

void ComparisonJob::Cancel() {
  // running_ stays true until the thread's final answer arrives.
  if (cancel_) *cancel_ = true;
}

}  // namespace lorvane::ui
