/*
 * Turns a run's summary into three tables of texts, for shops, warehouses and accounts, and those
 * tables into rich text. Each builder gives every row one figure fewer than there are headings,
 * because the first heading stands over the names. DebriefingTableHtml() works on any table of
 * that shape, so the comparison uses it too.
 */
#include "debriefing.h"

#include "chain_cells.h"
#include "figure_text.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// A heading on two lines: the translated `text` has "%1" where the line
// breaks (a text to translate holds no line break).
QString TwoLines(const QString& text) { return text.arg(QLatin1Char('\n')); }

DebriefingTable ShopTable(const RunSummary& summary) {
  DebriefingTable table{
      {Tr("Negozio"), TwoLines(Tr("Livello di%1servizio")), TwoLines(Tr("Giorni di%1esaurimento")),
       TwoLines(Tr("Scorta media%1(pezzi)"))},
      {}};
  // One row per shop, whatever the summary holds, so the size of the table never depends on the
  // run.
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const ShopSummary& shop = summary.shops[k];
    table.rows.push_back({Tr(ShopSite(k).title),
                          {PercentText(shop.service_level), QString::number(shop.stockout_days),
                           DecimalText(shop.average_stock)}});
  }
  return table;
}

DebriefingTable WarehouseTable(const RunSummary& summary) {
  DebriefingTable table{
      {Tr("Magazzino"), TwoLines(Tr("Scorta media%1(pezzi)")), TwoLines(Tr("Ordini%1ricevuti"))},
      {}};
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const WarehouseSummary& warehouse = summary.warehouses[w];
    // Two figures per row, matching the two headings after the first.
    table.rows.push_back(
        {Tr(WarehouseSite(w).title),
         {DecimalText(warehouse.average_stock), QString::number(warehouse.orders)}});
  }
  return table;
}

DebriefingTable AccountsTable(const RunSummary& summary) {
  // The profit closes the table as its only emphasized row. A cost is printed as the summary holds
  // it, with no change of sign.
  return {{Tr("Conto economico"), QStringLiteral("€")},
          {{Tr("Ricavo"), {EuroText(summary.revenue)}},
           {Tr("Costo di acquisto"), {EuroText(summary.purchases)}},
           {Tr("Costo di ordinazione"), {EuroText(summary.ordering_costs)}},
           {Tr("Costo di mantenimento"), {EuroText(summary.holding_costs)}},
           {Tr("Profitto"), {EuroText(summary.profit)}, true}}};
}

// A row of cells: the first aligned left, the others right.
QString HtmlRow(const QString& cell, const QStringList& texts, bool emphasized) {
  QString row = QStringLiteral("<tr>");
  for (qsizetype i = 0; i < texts.size(); ++i) {
    // Escaping must come before the line breaks are replaced, or the "<br>" would be escaped too
    // and shown as text.
    QString text = texts[i].toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    if (emphasized) text = QStringLiteral("<b>%1</b>").arg(text);
    // %1 stands twice, for the opening and the closing tag. All values go into one arg() call, so
    // a cell holding something like "%2" is left as it is.
    row += QStringLiteral("<%1 align=\"%2\">%3</%1>")
               .arg(cell, i == 0 ? QStringLiteral("left") : QStringLiteral("right"), text);
  }
  return row + QStringLiteral("</tr>");
}

}  // namespace

QString DebriefingTableHtml(const DebriefingTable& table) {
  QString rows = HtmlRow(QStringLiteral("th"), table.headings, false);
  for (const DebriefingRow& row : table.rows) {
    // The name is put in front of the figures and so becomes cell 0, the one HtmlRow() aligns
    // left.
    rows += HtmlRow(QStringLiteral("td"), QStringList{row.name} + row.figures, row.emphasized);
  }
  return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows);
}

QString DebriefingTitle(const RunSummary& summary) {
  return Tr("Riepilogo dopo %1 giorni").arg(summary.days_played);
}

std::array<DebriefingTable, 3> DebriefingTables(const RunSummary& summary) {
  // DebriefingPanel matches texts to labels by position, so this order, the rows and the number of
  // figures must not vary with the summary.
  return {ShopTable(summary), WarehouseTable(summary), AccountsTable(summary)};
}

QString DebriefingHtml(const RunSummary& summary) {
  QStringList tables;
  for (const DebriefingTable& table : DebriefingTables(summary))
    tables << DebriefingTableHtml(table);
  // The tables are joined rather than each followed by a break, so none trails after the last.
  return QStringLiteral("<h3>%1</h3>%2").arg(DebriefingTitle(summary), tables.join("<br>"));
}

}  // namespace lorvane::ui
