// The four charts of the charts window as a picture file, two by two, laid
// out for the picture's size: PNG for documents and slides, SVG for
// printing at any size.
#ifndef LORVANE_UI_CHART_PICTURES_H_
#define LORVANE_UI_CHART_PICTURES_H_

#include <QSize>

#include "history_charts.h"

class QIODevice;

namespace lorvane::ui {

// The size of the pictures, in pixels of a normal screen; a PNG holds twice
// as many pixels each way, so that it stays sharp when enlarged.
inline constexpr QSize kChartsPictureSize{1200, 800};

// Each writes the picture to `file` and returns whether it could.
bool WriteChartsPng(QIODevice& file, HistoryCharts& charts);
bool WriteChartsSvg(QIODevice& file, HistoryCharts& charts);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CHART_PICTURES_H_
