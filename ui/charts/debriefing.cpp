/*
 * Turns a run's summary into three small tables, for shops, warehouses and accounts, and can
 * render them as HTML. The tables are plain data first, so a caller may lay them out itself
 * through DebriefingTables or take the finished page from DebriefingHtml. In each table the first
 * heading belongs to the row's name and the others to its figures, in the same order.
 */
#include "debriefing.h"

#include "chain_cells.h"
#include "figure_text.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

DebriefingTable ShopTable(const RunSummary& summary) {
  // The line breaks inside the headings are kept as plain characters here and turned into HTML
  // breaks by HtmlRow.
  DebriefingTable table{
      {QStringLiteral("Negozio"), QStringLiteral("Livello di\nservizio"),
       QStringLiteral("Giorni di\nesaurimento"), QStringLiteral("Scorta media\n(pezzi)")},
      {}};
  for (std::size_t k = 0; k < kShopCount; ++k) {
    // The same index picks the summary and the site's title, so both must list the shops in the
    // same order.
    const ShopSummary& shop = summary.shops[k];
    table.rows.push_back({ToQString(ShopSite(k).title),
                          {PercentText(shop.service_level), QString::number(shop.stockout_days),
                           DecimalText(shop.average_stock)}});
  }
  return table;
}

DebriefingTable WarehouseTable(const RunSummary& summary) {
  DebriefingTable table{{QStringLiteral("Magazzino"), QStringLiteral("Scorta media\n(pezzi)"),
                         QStringLiteral("Ordini\nricevuti")},
                        {}};
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const WarehouseSummary& warehouse = summary.warehouses[w];
    table.rows.push_back(
        {ToQString(WarehouseSite(w).title),
         {DecimalText(warehouse.average_stock), QString::number(warehouse.orders)}});
  }
  return table;
}

// The last row, the profit, is the one marked as emphasized, which HtmlRow shows in bold.
DebriefingTable AccountsTable(const RunSummary& summary) {
  return {{QStringLiteral("Conto economico"), QStringLiteral("€")},
          {{QStringLiteral("Ricavo"), {EuroText(summary.revenue)}},
           {QStringLiteral("Costo di acquisto"), {EuroText(summary.purchases)}},
           {QStringLiteral("Costo di ordinazione"), {EuroText(summary.ordering_costs)}},
           {QStringLiteral("Costo di mantenimento"), {EuroText(summary.holding_costs)}},
           {QStringLiteral("Profitto"), {EuroText(summary.profit)}, true}}};
}

// A row of cells: the first aligned left, the others right.
QString HtmlRow(const QString& cell, const QStringList& texts, bool emphasized) {
  QString row = QStringLiteral("<tr>");
  for (qsizetype i = 0; i < texts.size(); ++i) {
    // Escaping comes before the tags are added; the other way round, the breaks and the bold would
    // show as text.
    QString text = texts[i].toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    if (emphasized) text = QStringLiteral("<b>%1</b>").arg(text);
    // The three values go in with a single call, so a percent sign followed by a digit in a cell's
    // text is not taken for a placeholder.
    row += QStringLiteral("<%1 align=\"%2\">%3</%1>")
               .arg(cell, i == 0 ? QStringLiteral("left") : QStringLiteral("right"), text);
  }
  return row + QStringLiteral("</tr>");
}

}  // namespace

QString DebriefingTableHtml(const DebriefingTable& table) {
  QString rows = HtmlRow(QStringLiteral("th"), table.headings, false);
  for (const DebriefingRow& row : table.rows) {
    // The name is put in front of the figures to line up with the headings: a row with three
    // figures needs four headings.
    rows += HtmlRow(QStringLiteral("td"), QStringList{row.name} + row.figures, row.emphasized);
  }
  return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows);
}

QString DebriefingTitle(const RunSummary& summary) {
  return QStringLiteral("Riepilogo dopo %1 giorni").arg(summary.days_played);
}

std::array<DebriefingTable, 3> DebriefingTables(const RunSummary& summary) {
  return {ShopTable(summary), WarehouseTable(summary), AccountsTable(summary)};
}

QString DebriefingHtml(const RunSummary& summary) {
  QStringList tables;
  for (const DebriefingTable& table : DebriefingTables(summary))
    tables << DebriefingTableHtml(table);
  // The title goes in unescaped, which suits its fixed words and number; the tables were escaped
  // cell by cell.
  return QStringLiteral("<h3>%1</h3>%2").arg(DebriefingTitle(summary), tables.join("<br>"));
}

}  // namespace lorvane::ui
