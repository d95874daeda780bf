// The report of a run that a student hands in: one A4 page in PDF with the
// student who played, the scenario's main values, the debriefing and the four
// charts, and a second with the run's comparison with the tutor's policy and
// the best plan.
#ifndef LORVANE_UI_RUN_REPORT_H_
#define LORVANE_UI_RUN_REPORT_H_

#include <span>

#include "cell_store.h"
#include "history.h"
#include "history_charts.h"
#include "run_comparison.h"
#include "student.h"

class QIODevice;

namespace lorvane::ui {

// Writes the report of `days` to `file`, the scenario read from `cells`, its
// header naming `student` and their class when known; `comparison`, when
// given, on a second page. Returns whether it could.
bool WriteRunReport(QIODevice& file, const CellStore& cells, std::span<const DayRecord> days,
                    HistoryCharts& charts, const Student& student,
                    const plan::Comparison* comparison = nullptr);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RUN_REPORT_H_
