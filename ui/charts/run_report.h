// The report of a run that a student hands in: one A4 page in PDF with the
// student who played, the scenario's main values, the debriefing and the four
// charts, and a second with the run's comparison with the tutor's policy and
// the best plan.
#ifndef LORVANE_UI_RUN_REPORT_H_
#define LORVANE_UI_RUN_REPORT_H_

#include <QFont>
#include <span>

#include "cell_store.h"
#include "history.h"
#include "history_charts.h"
#include "run_comparison.h"
#include "student.h"

class QIODevice;
class QPdfWriter;
class QString;
class QTextDocument;

namespace lorvane::ui {

// Sets `pdf` up as every report of the program is: A4, its margins, the
// resolution of a normal screen so that texts and charts keep their sizes,
// titled `title`.
void SetUpReport(QPdfWriter& pdf, const QString& title);
// The face of a report's texts, from `document`'s.
QFont ReportFont(const QTextDocument& document);

// The scenario's main values that `cells`' scenario window holds, as a
// heading and a table in HTML, as the reports show them.
QString ScenarioHtml(const CellStore& cells);

// Writes the report of `days` to `file`, the scenario read from `cells`, its
// header naming `student` and their class when known; `comparison`, when
// given, on a second page. Returns whether it could.
bool WriteRunReport(QIODevice& file, const CellStore& cells, std::span<const DayRecord> days,
                    HistoryCharts& charts, const Student& student,
                    const plan::Comparison* comparison = nullptr);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RUN_REPORT_H_
