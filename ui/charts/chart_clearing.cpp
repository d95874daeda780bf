#include "chart_clearing.h"

#include <QAbstractAxis>
#include <QChart>

namespace lorvane::ui {

void ClearChart(QChart& chart) {
  chart.removeAllSeries();  // deletes them
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);  // gives it back, undeleted
    delete axis;
  }
}

}  // namespace lorvane::ui
