/*
 * Prepares the parts that reports have in common: the PDF page, the text font and an HTML table of
 * scenario values. The three functions keep no state, so each can be called on its own. The table
 * walks a fixed list that pairs a caption with a cell, and reads the cells anew at each call.
 */
#include "report_page.h"

#include <QPdfWriter>
#include <QTextDocument>

#include "chain_cells.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

constexpr int kDotsPerInch = 96;
constexpr qreal kMarginMm = 12;
constexpr int kTextPixels = 11;

struct ScenarioValue {
  const char* name;
  Cell cell;
};

// Rows appear in this order. The captions are only marked here and translated when the table is
// built, so they follow the language of that moment.
constexpr ScenarioValue kScenarioValues[] = {
    {LORVANE_TEXT("Durata (giorni)"), kParameters.horizon},
    {LORVANE_TEXT("Tipo di domanda"), kParameters.demand_type},
    {LORVANE_TEXT("Domanda massima (pezzi al giorno)"), kParameters.demand_ceiling},
    {LORVANE_TEXT("Prezzo di vendita (€ al pezzo)"), kParameters.sale_price},
    {LORVANE_TEXT("Costo di acquisto (€ al pezzo)"), kParameters.unit_cost},
    {LORVANE_TEXT("Scorta di sicurezza (pezzi)"), kParameters.safety_stock},
    {LORVANE_TEXT("Giorni in un anno"), kParameters.days_per_year},
};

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
    // The cell's text is escaped because a typed "<" would otherwise be read as markup. Passing
    // both texts to one arg() call keeps a "%2" inside the first from being taken as a place to
    // fill.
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
  pdf.setResolution(kDotsPerInch);
}

}  // namespace lorvane::ui
