/*
 * Runs a comparison on a background thread from copies of its inputs. Start hands the work to
 * job_; progress is posted from there, and the function the work returns delivers the outcome,
 * both back on the owner's thread.
 */
#include "comparison_job.h"

#include <vector>

#include "memory_cell_store.h"

namespace lorvane::ui {

ComparisonJob::ComparisonJob(Progressed progressed, Finished finished, QObject* parent)
    : QObject(parent), progressed_(std::move(progressed)), finished_(std::move(finished)) {}

void ComparisonJob::Start(const CellStore& cells, const RunHistory& history, Quantity from_day,
                          std::span<const DayRecord> before_retry) {
  const std::span<const DayRecord> days = history.Days();
  // The captures are copied here, on the caller's thread, so cells and history can go on changing
  // while the search runs.
  job_.Start([this, cells = MemoryCellStore::TextsOf(cells),
              days = std::vector<DayRecord>(days.begin(), days.end()),
              before = std::vector<DayRecord>(before_retry.begin(), before_retry.end()),
              why_none = history.why_none(),
              from_day](const std::atomic<bool>& cancel,
                        const BackgroundJob::Post& post) -> std::function<void()> {
    const auto progressed = [&](const plan::PlanProgress& progress) {
      // Captured by value: the posted call may run after the search has moved on.
      post([this, progress] { progressed_(progress); });
    };
    auto comparison = std::make_shared<plan::Comparison>(
        plan::CompareRunFrom(cells, days, from_day, progressed, cancel, why_none));
    plan::AddRunBeforeRetry(*comparison, cells, before);
    return [this, comparison = std::shared_ptr<const plan::Comparison>(std::move(comparison))] {
      finished_(comparison);
    };
  });
}

void ComparisonJob::Cancel() { job_.Cancel(); }

}  // namespace lorvane::ui
