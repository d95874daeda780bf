// What a day step did that the cells do not keep: the orders it dispatched,
// and from which warehouse, and what each shop sold.
#ifndef LORVANE_ENGINE_DAY_OUTCOME_H_
#define LORVANE_ENGINE_DAY_OUTCOME_H_

#include <array>

#include "chain_cells.h"
#include "numbers.h"

namespace lorvane {

// The order dispatched to a site: its quantity as typed (0 for none) and, for
// a shop, the warehouse it left from (0 for A, 1 for B).
struct Dispatch {
  Quantity order = 0;
  int warehouse = 0;
};

// A shop's sales: the units sold, and whether it sold out (ended the day with
// nothing on hand).
struct Sales {
  Quantity sold = 0;
  bool ran_out = false;
};

struct DayOutcome {
  std::array<Dispatch, kSites.size()> dispatches{};  // in the order of kSites
  std::array<Sales, kShopCount> sales{};
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DAY_OUTCOME_H_
