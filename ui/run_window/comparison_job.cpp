#include "comparison_job.h"

#include <vector>

#include "memory_cell_store.h"

namespace lorvane::ui {

ComparisonJob::ComparisonJob(Progressed progressed, Finished finished, QObject* parent)
    : QObject(parent), progressed_(std::move(progressed)), finished_(std::move(finished)) {}

void ComparisonJob::Start(const CellStore& cells, const RunHistory& history) {
  const std::span<const DayRecord> days = history.Days();
  job_.Start(
      [this, cells = MemoryCellStore::TextsOf(cells),
       days = std::vector<DayRecord>(days.begin(), days.end()),
       why_none = history.why_none()](const std::atomic<bool>& cancel,
                                      const BackgroundJob::Post& post) -> std::function<void()> {
        auto comparison = std::make_shared<const plan::Comparison>(plan::CompareRun(
            cells, days, plan::ComparisonWork(days.empty() ? 0 : days.size() - 1),
            [&](const plan::PlanProgress& progress) {
              post([this, progress] { progressed_(progress); });
            },
            cancel, why_none));
        return [this, comparison] { finished_(comparison); };
      });
}

void ComparisonJob::Cancel() { job_.Cancel(); }

}  // namespace lorvane::ui
