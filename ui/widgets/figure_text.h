// How the windows write the figures of a run's debriefing: Italian
// conventions, with the decimal comma and the thousands dot.
#ifndef LORVANE_UI_FIGURE_TEXT_H_
#define LORVANE_UI_FIGURE_TEXT_H_

#include <QString>
#include <optional>

#include "currency.h"

namespace lorvane::ui {

// "—", the text of a figure that has no value (a ratio without any demand,
// an average over no days).
inline const QString kNoFigure = QStringLiteral("—");

// A ratio as a percentage with one decimal: 0.9534 is "95,3 %".
QString PercentText(std::optional<double> ratio);

// A value with one decimal: 1234.56 is "1.234,6".
QString DecimalText(std::optional<double> value);

// Money in euro, rounded to the cent (halves away from zero):
// "-1.234,57 €".
QString EuroText(Currency money);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_FIGURE_TEXT_H_
