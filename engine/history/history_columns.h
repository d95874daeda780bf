// The columns of a run's history as a table: a title with its unit for each,
// and a day's field in each, written as the windows write numbers (amounts
// with the decimal comma). The CSV export and the charts window's table of
// figures show the same columns in the same order.
#ifndef LORVANE_ENGINE_HISTORY_COLUMNS_H_
#define LORVANE_ENGINE_HISTORY_COLUMNS_H_

#include <cstddef>
#include <string>

#include "day_record.h"
#include "translation.h"

namespace lorvane {

// How many columns a day has: the day, four per site, three per shop and the
// five amounts of the accounts.
std::size_t HistoryColumnCount();

// The title of `column` ("Scorta Magazzino A (pezzi)"), its words put in the
// language shown by `translate`; `column` must be less than
// HistoryColumnCount().
std::string HistoryColumnTitle(std::size_t column, const Translation& translate = Italian);

// The field of `day` in `column` ("sì" and "no" put by `translate`); `column`
// must be less than HistoryColumnCount().
std::string HistoryField(const DayRecord& day, std::size_t column,
                         const Translation& translate = Italian);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HISTORY_COLUMNS_H_
