// Emptying a chart before it is drawn again.
#ifndef LORVANE_UI_CHART_CLEARING_H_
#define LORVANE_UI_CHART_CLEARING_H_

class QChart;

namespace lorvane::ui {

// Removes every series and every axis of `chart`, and deletes them.
void ClearChart(QChart& chart);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CHART_CLEARING_H_
