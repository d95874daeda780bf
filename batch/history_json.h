// The run's history as the runner prints it: one JSON line.
#ifndef LORVANE_BATCH_HISTORY_JSON_H_
#define LORVANE_BATCH_HISTORY_JSON_H_

#include <span>
#include <string>

#include "history.h"

namespace lorvane::batch {

// {"history":[DAY, ...]}, each DAY an object: "day"; "sites", the six sites
// (shops 1 to 4, warehouses A and B) each with "stock", "in_transit",
// "days_left" and "dispatched"; "shops", the four shops each with "demand",
// "sold" and "ran_out"; and the accounts so far, "revenue", "purchases",
// "ordering_costs", "holding_costs" and "profit", in euro. A history with no
// day adds "reason", why it has none (in Italian): no scenario confirmed, or
// the confirmation failed.
std::string HistoryJson(const RunHistory& history);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_HISTORY_JSON_H_
