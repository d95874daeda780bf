// What every PDF report of the program shares: the page (A4, its margins, the
// resolution of a normal screen, so that texts and charts keep their sizes),
// the face of its texts, and the table of the scenario's main values.
#ifndef LORVANE_UI_REPORT_PAGE_H_
#define LORVANE_UI_REPORT_PAGE_H_

#include <QFont>

#include "cell_store.h"

class QPdfWriter;
class QString;
class QTextDocument;

namespace lorvane::ui {

// Sets `pdf` up as every report of the program is, titled `title`.
void SetUpReport(QPdfWriter& pdf, const QString& title);
// The face of a report's texts, from `document`'s.
QFont ReportFont(const QTextDocument& document);

// The scenario's main values that `cells`' scenario window holds, as a
// heading and a table in HTML, as the reports show them.
QString ScenarioHtml(const CellStore& cells);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_REPORT_PAGE_H_
