/*
 * Builds a run's report as HTML that QTextDocument lays out and paints, along with the charts,
 * through one QPainter onto a PDF. WriteRunReport sets the page up first, since the size
 * everything is laid out for comes from it, then draws the header, gives the charts the height
 * left under it, and adds a second page when there is a comparison. The cells' texts and the
 * student's data are escaped before they enter the markup.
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
#include "run_summary.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// The page in pixels of a normal screen, so that texts and charts keep the
// sizes they have on screen.
constexpr int kDotsPerInch = 96;
constexpr qreal kMarginMm = 12;
constexpr int kTextPixels = 11;
constexpr qreal kGap = 8;

struct ScenarioValue {
  const char* name;
  Cell cell;
};

// The table's rows follow this order; the names are translated only when ScenarioHtml builds it.
constexpr ScenarioValue kScenarioValues[] = {
    {LORVANE_TEXT("Durata (giorni)"), kParameters.horizon},
    {LORVANE_TEXT("Tipo di domanda"), kParameters.demand_type},
    {LORVANE_TEXT("Domanda massima (pezzi al giorno)"), kParameters.demand_ceiling},
    {LORVANE_TEXT("Prezzo di vendita (€ al pezzo)"), kParameters.sale_price},
    {LORVANE_TEXT("Costo di acquisto (€ al pezzo)"), kParameters.unit_cost},
    {LORVANE_TEXT("Scorta di sicurezza (pezzi)"), kParameters.safety_stock},
    {LORVANE_TEXT("Giorni in un anno"), kParameters.days_per_year},
};

// "Studente: NAME   Classe: CLASS", each when known; nothing for nobody.
QString StudentHtml(const Student& student) {
  QStringList parts;
  for (const auto& [heading, value] :
       {std::pair{kStudentHeading, &student.name}, std::pair{kClassHeading, &student.group}}) {
    if (value->empty()) continue;
    // Both values go in with one arg call, so a % followed by a digit in a name stays text instead
    // of being taken for a place to fill.
    parts << QStringLiteral("<b>%1:</b> %2").arg(Tr(heading), ToQString(*value).toHtmlEscaped());
  }
  return parts.isEmpty() ? QString()
                         : QStringLiteral("<p>%1</p>").arg(parts.join("&nbsp;&nbsp;&nbsp;"));
}

// The title and who played, then the scenario and the debriefing side by
// side, then the feedback.
QString HeaderHtml(const CellStore& cells, std::span<const DayRecord> days, const Student& student,
                   const plan::Comparison* comparison) {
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

QFont ReportFont(const QTextDocument& document) {
  QFont font = document.defaultFont();
  font.setPixelSize(kTextPixels);
  return font;
}

QString ScenarioHtml(const CellStore& cells) {
  QString rows;
  for (const ScenarioValue& value : kScenarioValues) {
    const std::string_view text = cells.GetText(value.cell);
    rows += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                .arg(Tr(value.name), ToQString(text).toHtmlEscaped());
  }
  return QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">%2</table>")
      .arg(Tr("Scenario"), rows);
}

void SetUpReport(QPdfWriter& pdf, const QString& title) {
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Lorvane"));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
  // The margins leave 186 of A4's 210 mm, which makes the page about 703 pixels wide at this
  // resolution.
  pdf.setResolution(kDotsPerInch);
}

bool WriteRunReport(QIODevice& file, const CellStore& cells, std::span<const DayRecord> days,
                    HistoryCharts& charts, const Student& student,
                    const plan::Comparison* comparison) {
  QPdfWriter pdf(&file);
  SetUpReport(pdf, Tr("Lorvane — Rapporto della simulazione"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const QRectF page(0, 0, pdf.width(), pdf.height());

  QTextDocument header;
  const QFont font = ReportFont(header);
  header.setDefaultFont(font);
  header.setHtml(HeaderHtml(cells, days, student, comparison));
  // The width must be set before the height is read below: it decides where lines wrap, and so
  // where the charts start.
  header.setTextWidth(page.width());
  header.drawContents(&painter);

  const qreal charts_top = header.size().height() + kGap;
  charts.Paint(painter, QRectF(0, charts_top, page.width(), page.height() - charts_top));
  if (comparison) {
    // On this early return the painter, declared after the PDF writer, is destroyed before it.
    if (!pdf.newPage()) return false;
    QTextDocument second;
    second.setDefaultFont(font);
    second.setHtml(ComparisonHtml(*comparison));
    second.setTextWidth(page.width());
    second.drawContents(&painter);
  }
  // Ending the painter here finishes the document while its result can still be returned; the
  // destructor would drop it.
  return painter.end();
}

}  // namespace lorvane::ui
