/*
 * Writes a run's report as a PDF: a first page with the header above the charts, and a second with
 * the comparison when one is given. HeaderHtml gathers the student, scenario, debriefing and
 * feedback into one HTML text, which WriteRunReport lays out first because its height decides
 * where the charts begin. One painter draws both pages.
 */
#include "run_report.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "chain_cells.h"
#include "comparison_table.h"
#include "debriefing.h"
#include "feedback_text.h"
#include "messages.h"
#include "report_page.h"
#include "run_summary.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// Between the header and the charts.
constexpr qreal kGap = 8;

// "Studente: NAME   Classe: CLASS", each when known; nothing for nobody.
QString StudentHtml(const Student& student) {
  QStringList parts;
  for (const auto& [heading, value] :
       {std::pair{kStudentHeading, &student.name}, std::pair{kClassHeading, &student.group}}) {
    // An empty value drops its heading too, so no label stands without a name or class.
    if (value->empty()) continue;
    parts << QStringLiteral("<b>%1:</b> %2").arg(Tr(heading), ToQString(*value).toHtmlEscaped());
  }
  return parts.isEmpty() ? QString()
                         : QStringLiteral("<p>%1</p>").arg(parts.join("&nbsp;&nbsp;&nbsp;"));
}

// The title and who played, then the scenario and the debriefing side by
// side, then the feedback.
QString HeaderHtml(const CellStore& cells, std::span<const DayRecord> days, const Student& student,
                   const plan::Comparison* comparison) {
  // The title takes the number of the last day recorded, or 0 before any day is played.
  const Quantity day = days.empty() ? 0 : days.back().day;
  return QStringLiteral(
             "<h2>%1</h2>%2"
             "<table width=\"100%\"><tr><td valign=\"top\">%3</td>"
             "<td valign=\"top\">%4</td></tr></table>%5")
      .arg(Tr("Lorvane — Rapporto della simulazione al giorno %1").arg(day), StudentHtml(student),
           ScenarioHtml(cells), DebriefingHtml(Summarize(days)),
           FeedbackHtml(RunFeedback(cells, days, BestDaysFor(comparison, days))));
}

}  // namespace

bool WriteRunReport(QIODevice& file, const CellStore& cells, std::span<const DayRecord> days,
                    HistoryCharts& charts, const Student& student,
                    const plan::Comparison* comparison) {
  // Declared before the painter, so that on an early return the painter is destroyed first, while
  // its device still exists.
  QPdfWriter pdf(&file);
  SetUpReport(pdf, Tr("Lorvane — Rapporto della simulazione"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const QRectF page(0, 0, pdf.width(), pdf.height());

  QTextDocument header;
  const QFont font = ReportFont(header);
  header.setDefaultFont(font);
  header.setHtml(HeaderHtml(cells, days, student, comparison));
  // The width must be set before the height is read below, as it decides where the lines wrap.
  header.setTextWidth(page.width());
  header.drawContents(&painter);

  // The charts get what the header leaves: on a page 1000 high, a header of 400 puts them at 408
  // with a height of 592.
  const qreal charts_top = header.size().height() + kGap;
  charts.Paint(painter, QRectF(0, charts_top, page.width(), page.height() - charts_top));
  if (comparison) {
    // The painter stays active across the page break and starts again at the top of the new page.
    if (!pdf.newPage()) return false;
    QTextDocument second;
    second.setDefaultFont(font);
    second.setHtml(ComparisonHtml(*comparison));
    second.setTextWidth(page.width());
    second.drawContents(&painter);
  }
  // Ending the painter finishes the document, so its result counts towards success.
  return painter.end();
}

}  // namespace lorvane::ui
