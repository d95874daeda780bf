#include "plan_file.h"

#include "chain_cells.h"
#include "lorvane_file.h"
#include "numbers.h"

namespace lorvane::plan {

namespace {

// A day's orders, those of nothing left out: a dispatched order leaves its
// cell at 0.
void AppendDay(const DayOrders& day, std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    if (day.orders[i] <= 0) continue;
    if (i < kShopCount) lines.push_back(SelectLine(kShops[i].source, day.sources[i]));
    lines.push_back(SetLine(kSites[i].order, FormatQuantity(day.orders[i])));
  }
  lines.push_back(ClickLine("calcolo"));
}

}  // namespace

std::vector<std::string> PlanFileLines(const CellStore& cells, const Demand& demand,
                                       const Plan& plan) {
  std::vector<std::string> lines = ScenarioLines(cells, demand);
  lines.push_back(ClickLine("conferma"));
  for (const DayOrders& day : plan) AppendDay(day, lines);
  return lines;
}

}  // namespace lorvane::plan
