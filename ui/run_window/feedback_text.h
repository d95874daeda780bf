// The feedback on a run in words: one Italian sentence per finding of the
// engine's rules, with the run's own figures, for the debriefing beside the
// charts and for the report.
#ifndef LORVANE_UI_FEEDBACK_TEXT_H_
#define LORVANE_UI_FEEDBACK_TEXT_H_

#include <QString>
#include <QStringList>
#include <span>

#include "cell_store.h"
#include "day_record.h"
#include "feedback.h"

namespace lorvane::ui {

// One sentence per finding, in their order.
QStringList FeedbackSentences(std::span<const Finding> findings);

// The sentences on the run of `days`, weighed with the scenario's prices as
// `cells` hold them; `compared`, when given, is the history of a second plan
// of the same demand. None before a day is played or while the prices do not
// read.
QStringList RunFeedback(const CellStore& cells, std::span<const DayRecord> days,
                        std::span<const DayRecord> compared = {});

// The sentences under the heading "Consigli" as rich text; empty for none.
QString FeedbackHtml(const QStringList& sentences);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_FEEDBACK_TEXT_H_
