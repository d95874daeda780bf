// The run's history: one record per day, day 0 when a scenario is confirmed
// and one after every completed day step, wherever the day comes from (the
// next-day button, the tutor key, the automatic run). It is what the charts,
// the debriefing and the export show; it lives as long as the run.
#ifndef LORVANE_ENGINE_HISTORY_H_
#define LORVANE_ENGINE_HISTORY_H_

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "chain_cells.h"
#include "currency.h"
#include "numbers.h"

namespace lorvane {

// A site at the end of a day: units on hand, units and days of the shipment
// under way to it, and the order dispatched to it that day (0 for none).
struct SiteDay {
  Quantity stock = 0;
  Quantity in_transit = 0;
  Quantity days_left = 0;
  Quantity dispatched = 0;
};

// A shop's sales of a day: the demand, the units sold, and whether the shop
// sold out (ended the day with nothing on hand).
struct ShopDay {
  Quantity demand = 0;
  Quantity sold = 0;
  bool ran_out = false;
};

struct DayRecord {
  Quantity day = 0;
  std::array<SiteDay, 6> sites{};  // in the order of kSites
  std::array<ShopDay, kShopCount> shops{};
  // The accounts so far.
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;
  Currency profit;
};

class RunHistory {
 public:
  // A new history, starting with `first`.
  void Begin(const DayRecord& first);
  // One more day.
  void Add(const DayRecord& day);
  // No history: a new run has been asked for and not yet confirmed.
  void Clear();

  std::span<const DayRecord> Days() const { return days_; }

  // Grows by one each time the history begins anew or is cleared, so that
  // whoever shows it knows when to start over rather than add.
  uint64_t generation() const { return generation_; }

  // Called after every change.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void Changed() const;

  std::vector<DayRecord> days_;
  uint64_t generation_ = 0;
  std::function<void()> listener_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HISTORY_H_
