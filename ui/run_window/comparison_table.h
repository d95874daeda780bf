// The comparison of a run with the tutor's policy, the best rule and the best
// plan as the part "Confronto" shows it and the report prints it: one table,
// a row per figure, a column per run and one for what the run left on the
// table against the best plan.
#ifndef LORVANE_UI_COMPARISON_TABLE_H_
#define LORVANE_UI_COMPARISON_TABLE_H_

#include <QString>
#include <optional>
#include <span>

#include "debriefing.h"
#include "run_comparison.h"

namespace lorvane::ui {

// The table of `comparison`, which holds a run and the tutor's; the rule's
// column holds "—" where there is no rule, the best plan's column and the
// money left where there is no best plan.
DebriefingTable ComparisonTable(const plan::Comparison& comparison);

// What the search came to, in a sentence: the bound, the best plan's profit
// and the gap, whether it is proven; or why there is no best plan.
QString ComparisonOutcomeText(const plan::Comparison& comparison);

// The best plan's days when `comparison` (if any) is of the run of `days` as
// it stands; none otherwise: the feedback weighs the run against them.
std::span<const DayRecord> BestDaysFor(const plan::Comparison* comparison,
                                       std::span<const DayRecord> days);

// A gap, a fraction of the bound, as a percentage with two decimals:
// 0.0106 is "1,06 %".
QString GapText(double fraction);

// What the best plan falls short of the bound: "scarto 1,06 %"; or, where it
// earns nothing and the gap is no percentage, the shortfall in euro and why.
QString ShortfallText(std::optional<double> gap, Currency shortfall);

// The outcome, the table and the rule in words as rich text, with a heading.
QString ComparisonHtml(const plan::Comparison& comparison);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_COMPARISON_TABLE_H_
