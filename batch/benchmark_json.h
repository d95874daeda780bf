// A run compared with the tutor's policy, the best rule without hindsight and
// the best plan, as the runner prints it: one JSON line.
#ifndef LORVANE_BATCH_BENCHMARK_JSON_H_
#define LORVANE_BATCH_BENCHMARK_JSON_H_

#include <string>

#include "run_comparison.h"

namespace lorvane::batch {

// {"benchmark":{"run":RUN,"tutor":RUN,"best":BEST,"rule":RULE}}. Each RUN: "days" played;
// the accounts "profit", "revenue", "purchases", "ordering_costs" and
// "holding_costs" in euro, as the history writes them; "shops", shops 1 to 4
// each with "fill_rate", "cycle_service_level", "stockout_days",
// "average_stock", "orders" and "bullwhip"; "warehouses", A and B each with
// "average_stock", "orders" and "bullwhip" (null where a figure has no value).
// BEST is a RUN with "bound", "gap" (a fraction), "proven" and
// "left_on_table": what the run gave up against it, "overall" and for each
// of the "sites" (shops then warehouses), by category ("revenue",
// "purchases", "ordering_costs", "holding_costs") and in "total"; or
// {"error":REASON} when there is no best plan. RULE is a RUN with its
// "parameters" ("shops", 1 to 4 each with "reorder", "up_to" and "from", A or
// B; "warehouses", A and B each with "reorder" and "up_to"), the demand
// "paths" it was tuned on and "value_of_knowing_the_future" (the best plan's
// profit minus the rule's, null without a best plan); or {"error":REASON}
// when no rule was tuned. A comparison that could not
// be made at all is {"benchmark":{"error":REASON}}.
std::string BenchmarkJson(const plan::Comparison& comparison);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_BENCHMARK_JSON_H_
