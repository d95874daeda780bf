// The debriefing of a run: the figures a teacher compares across students,
// worked out from its history.
#ifndef LORVANE_ENGINE_RUN_SUMMARY_H_
#define LORVANE_ENGINE_RUN_SUMMARY_H_

#include <array>
#include <optional>
#include <span>

#include "chain_cells.h"
#include "history.h"

namespace lorvane {

struct ShopSummary {
  // Units sold ÷ demand over the days played; nothing without any demand.
  std::optional<double> service_level;
  int stockout_days = 0;                // days on which the shop sold out
  std::optional<double> average_stock;  // at the end of the days played
};

struct WarehouseSummary {
  std::optional<double> average_stock;  // at the end of the days played
  int orders = 0;                       // days on which an order left the factory for it
};

struct RunSummary {
  int days_played = 0;  // the records of the history after its day 0
  std::array<ShopSummary, kShopCount> shops{};
  std::array<WarehouseSummary, kWarehouseCount> warehouses{};
  // The accounts at the end of the history.
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;
  Currency profit;
};

// Averages and counts are taken over the days played (a day 0 left out); with
// none, the averages and the service levels are nothing.
RunSummary Summarize(std::span<const DayRecord> days);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_SUMMARY_H_
