/*
 * Turns the summary of a run into one string of HTML for Qt's rich text. DebriefingHtml puts the
 * days played in the heading and then joins the tables of shops, warehouses and accounts. The
 * table functions build a header row and data rows through Row and wrap them through Table. The
 * figures are taken from the summary as they are and only formatted here.
 */
#include "debriefing.h"

#include <QStringList>

#include "chain_cells.h"
#include "figure_text.h"

namespace lorvane::ui {

namespace {

QString Title(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One row of a table: a name, then figures aligned right.
QString Row(const QString& name, const QStringList& figures, bool header = false) {
  const QString cell = header ? QStringLiteral("th") : QStringLiteral("td");
  // The name and the figures go in as markup, not escaped, so that the <br> and <b> in the
  // callers' texts take effect.
  QString row = QStringLiteral("<tr><%1 align=\"left\">%2</%1>").arg(cell, name);
  for (const QString& figure : figures) {
    row += QStringLiteral("<%1 align=\"right\">%2</%1>").arg(cell, figure);
  }
  return row + QStringLiteral("</tr>");
}

QString Table(const QString& rows) {
  return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows);
}

QString ShopTable(const RunSummary& summary) {
  QString rows =
      Row(QStringLiteral("Negozio"),
          {QStringLiteral("Livello di<br>servizio"), QStringLiteral("Giorni di<br>esaurimento"),
           QStringLiteral("Scorta media<br>(pezzi)")},
          true);
  for (std::size_t k = 0; k < kShopCount; ++k) {
    // The same index picks the figures and the site's title, so the summary must hold the shops in
    // the order of ShopSite.
    const ShopSummary& shop = summary.shops[k];
    rows += Row(Title(ShopSite(k).title),
                {PercentText(shop.service_level), QString::number(shop.stockout_days),
                 DecimalText(shop.average_stock)});
  }
  return Table(rows);
}

QString WarehouseTable(const RunSummary& summary) {
  QString rows =
      Row(QStringLiteral("Magazzino"),
          {QStringLiteral("Scorta media<br>(pezzi)"), QStringLiteral("Ordini<br>ricevuti")}, true);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const WarehouseSummary& warehouse = summary.warehouses[w];
    rows += Row(Title(WarehouseSite(w).title),
                {DecimalText(warehouse.average_stock), QString::number(warehouse.orders)});
  }
  return Table(rows);
}

QString AccountsTable(const RunSummary& summary) {
  // The profit is the summary's own figure, not a sum of the rows above it.
  return Table(Row(QStringLiteral("Conto economico"), {QStringLiteral("€")}, true) +
               Row(QStringLiteral("Ricavo"), {EuroText(summary.revenue)}) +
               Row(QStringLiteral("Costo di acquisto"), {EuroText(summary.purchases)}) +
               Row(QStringLiteral("Costo di ordinazione"), {EuroText(summary.ordering_costs)}) +
               Row(QStringLiteral("Costo di mantenimento"), {EuroText(summary.holding_costs)}) +
               Row(QStringLiteral("<b>Profitto</b>"),
                   {QStringLiteral("<b>%1</b>").arg(EuroText(summary.profit))}));
}

}  // namespace

QString DebriefingHtml(const RunSummary& summary) {
  // One call of arg with four strings fills the places in a single pass: a per cent sign followed
  // by a digit inside a table is not taken for another place, as it could be with chained calls.
  return QStringLiteral("<h3>Riepilogo dopo %1 giorni</h3>%2<br>%3<br>%4")
      .arg(QString::number(summary.days_played), ShopTable(summary), WarehouseTable(summary),
           AccountsTable(summary));
}

}  // namespace lorvane::ui
