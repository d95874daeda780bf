// The best rule without hindsight as a student reads it: its levels in words,
// a line per site, what knowing the future was worth against it, and a
// sentence setting the student's habits beside the rule's.
#ifndef LORVANE_UI_RULE_TEXT_H_
#define LORVANE_UI_RULE_TEXT_H_

#include <QString>
#include <QStringList>

#include "ordering_rule.h"
#include "run_comparison.h"

namespace lorvane::ui {

// Shops 1 to 4, then warehouses A and B: "Negozio 1: quando la merce
// posseduta più quella in viaggio scende a 12 o meno, ordina fino a 40 dal
// Magazzino A (…)".
QStringList RuleLines(const plan::OrderingRule& rule);

// What the rule is and what it came to on the run's demand, in a sentence:
// its profit and the paths it was tuned on, with the value of knowing the
// future when there is a best plan; or why there is no rule.
QString RuleOutcomeText(const plan::Comparison& comparison);

// The shop where the run stood furthest from the rule, and how; empty
// without the rule.
QString RuleAdviceText(const plan::Comparison& comparison);

// The rule's outcome, its lines and the advice as rich text, with a heading.
QString RuleHtml(const plan::Comparison& comparison);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RULE_TEXT_H_
