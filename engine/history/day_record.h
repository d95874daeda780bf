// A day of the history read off the cells as they stand.
#ifndef LORVANE_ENGINE_DAY_RECORD_H_
#define LORVANE_ENGINE_DAY_RECORD_H_

#include "cell_store.h"
#include "history.h"

namespace lorvane {

// The day, each site's stock, shipment under way and days left, each shop's
// demand and the four running totals, with the profit they make. A cell that
// does not parse counts as 0: after a day step every one of them parses, and
// only a run's day 0 can meet a text such as the placeholders a window shows
// before its first run. What the cells do not hold (the orders dispatched,
// the units sold, the sell-outs) is left at 0 for the day step to fill in.
DayRecord ReadDayRecord(const CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DAY_RECORD_H_
