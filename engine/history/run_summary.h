// The debriefing of a run: the figures a teacher compares across students,
// worked out from the running totals of its history and its last day.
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
  bool operator==(const ShopSummary&) const = default;
};

struct WarehouseSummary {
  std::optional<double> average_stock;  // at the end of the days played
  int orders = 0;                       // days on which an order left the factory for it
  bool operator==(const WarehouseSummary&) const = default;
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
  bool operator==(const RunSummary&) const = default;
};

// Averages and counts are taken over the days played (a day 0 left out); with
// none, the averages and the service levels are nothing. The first reads
// every day of `days`; the second costs the same however long the run.
RunSummary Summarize(std::span<const DayRecord> days);
RunSummary Summarize(const RunHistory& history);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_SUMMARY_H_
