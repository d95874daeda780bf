// The run's history as a CSV file for spreadsheets: UTF-8 with a byte-order
// mark (so that every spreadsheet reads the euro sign), ";" between fields,
// amounts with the decimal comma; when the student is known, a first row
// "Studente;NAME;Classe;CLASS"; a header row of column names with their
// units, in Italian or as `translate` puts them, then one row per day, each line ended by CR LF.
// The windows and the runner write the same bytes.
#ifndef LORVANE_ENGINE_HISTORY_CSV_H_
#define LORVANE_ENGINE_HISTORY_CSV_H_

#include <span>
#include <string>

#include "history.h"
#include "student.h"
#include "translation.h"

namespace lorvane {

std::string HistoryCsv(std::span<const DayRecord> days, const Student& student = {},
                       const Translation& translate = Italian);

// The same for a run's history; one that has no day says why in a row before
// the headings: "Nessun giorno;REASON".
std::string HistoryCsv(const RunHistory& history, const Student& student = {},
                       const Translation& translate = Italian);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HISTORY_CSV_H_
