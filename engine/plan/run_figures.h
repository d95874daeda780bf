// The figures of one run that a comparison of runs on the same demand sets
// side by side: its debriefing, and for each shop the share of days it did
// not sell out, for each site how much its orders swing against the demand it
// meets (the bullwhip ratio).
#ifndef LORVANE_ENGINE_PLAN_RUN_FIGURES_H_
#define LORVANE_ENGINE_PLAN_RUN_FIGURES_H_

#include <array>
#include <optional>
#include <span>

#include "chain_cells.h"
#include "day_record.h"
#include "run_summary.h"

namespace lorvane::plan {

struct RunFigures {
  // Accounts, fill rates (units sold ÷ demand), stock-out days, average
  // stocks and orders.
  RunSummary summary;
  // Per shop, the cycle service level: the share of the days played on which
  // it did not sell out; nothing without days played.
  std::array<std::optional<double>, kShopCount> cycle_service{};
  // Per site of kSites, the variance of the orders it placed ÷ the variance of
  // the demand it met (a shop's customers, a warehouse's shops); nothing
  // where that demand does not vary.
  std::array<std::optional<double>, kSites.size()> bullwhip{};
  // Per site of kSites, the days on which an order left for it.
  std::array<int, kSites.size()> orders{};
};

RunFigures FiguresOf(std::span<const DayRecord> days);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RUN_FIGURES_H_
