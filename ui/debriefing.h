// The debriefing of a run as the windows show it and the report prints it:
// per shop the service level, the days it sold out and its average stock;
// per warehouse its average stock and the orders it received; the totals of
// the accounts.
#ifndef LORVANE_UI_DEBRIEFING_H_
#define LORVANE_UI_DEBRIEFING_H_

#include <QString>

#include "run_summary.h"

namespace lorvane::ui {

// The debriefing as rich text: a heading and three tables.
QString DebriefingHtml(const RunSummary& summary);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_DEBRIEFING_H_
