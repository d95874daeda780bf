// The debriefing of a run as the windows show it and the report prints it:
// per shop the service level, the days it sold out and its average stock;
// per warehouse its average stock and the orders it received; the totals of
// the accounts. Three tables of texts, laid out by whoever shows them.
#ifndef LORVANE_UI_DEBRIEFING_H_
#define LORVANE_UI_DEBRIEFING_H_

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "run_summary.h"

namespace lorvane::ui {

struct DebriefingRow {
  QString name;
  QStringList figures;
  bool emphasized = false;  // the row that sums up the table
};

struct DebriefingTable {
  // The first one names the rows; a line break may split one.
  QStringList headings;
  std::vector<DebriefingRow> rows;
};

// "Riepilogo dopo N giorni".
QString DebriefingTitle(const RunSummary& summary);

// The shops', the warehouses' and the accounts' tables. Their headings and
// number of rows are the same for every summary.
std::array<DebriefingTable, 3> DebriefingTables(const RunSummary& summary);

// The title and the tables as rich text.
QString DebriefingHtml(const RunSummary& summary);

// One table as rich text: the first column aligned left, the others right.
QString DebriefingTableHtml(const DebriefingTable& table);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_DEBRIEFING_H_
