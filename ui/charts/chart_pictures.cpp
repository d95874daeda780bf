/*
 * Paints the charts over the same kArea, either into an image in memory or through an SVG
 * generator, and writes the result to the caller's device.
 */
#include "chart_pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "translated.h"

namespace lorvane::ui {

namespace {

constexpr int kPngScale = 2;

const QRectF kArea(QPointF(0, 0), kChartsPictureSize);

}  // namespace

bool WriteChartsPng(QIODevice& file, HistoryCharts& charts) {
  // 2400 by 1600 pixels; the ratio set next lets the painting use coordinates of 1200 by 800.
  QImage image(kChartsPictureSize * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPngScale);
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is saved.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    charts.Paint(painter, kArea);
  }
  return image.save(&file, "PNG");
}

bool WriteChartsSvg(QIODevice& file, HistoryCharts& charts) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(kChartsPictureSize);
  svg.setViewBox(kArea);
  svg.setTitle(Tr("Andamento della simulazione"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  charts.Paint(painter, kArea);
  // Ending the painter completes the SVG document, so its result decides the answer.
  return painter.end();
}

}  // namespace lorvane::ui
