// The running totals of a run's days played, kept as the days come: what the
// debriefing's averages, rates and counts are made of, so that the debriefing
// of a long run costs no more than that of a short one.
#ifndef LORVANE_ENGINE_RUN_TOTALS_H_
#define LORVANE_ENGINE_RUN_TOTALS_H_

#include <array>
#include <cstdint>

#include "chain_cells.h"

namespace lorvane {

struct DayRecord;

struct RunTotals {
  int days_played = 0;
  std::array<int64_t, kSites.size()> stock{};  // the sum of the stocks at the end of each day
  std::array<int64_t, kShopCount> demand{};
  std::array<int64_t, kShopCount> sold{};
  std::array<int, kShopCount> stockout_days{};
  std::array<int, kWarehouseCount> orders{};  // days on which an order left the factory for it

  // Counts `day` as one more day played, unless it is a day 0: the start of
  // a run, not a day of it.
  void Add(const DayRecord& day);
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_TOTALS_H_
