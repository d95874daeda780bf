#include "chart_line.h"

#include <QChart>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <algorithm>

namespace lorvane::ui {

namespace {

constexpr int kMarkSize = 7;

// A filled circle of `colour` with a white rim, drawn at its own size: a
// picture that had to be scaled for each mark would cost much more.
QImage MarkImage(QColor colour) {
  QImage image(kMarkSize, kMarkSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(0.5, 0.5, kMarkSize - 1, kMarkSize - 1));
  return image;
}

}  // namespace

ChartLine::ChartLine(QChart& chart, const QString& name, const Style& style)
    : chart_(chart), name_(name), style_(style) {
  AddPiece();
}

QXYSeries& ChartLine::AddPiece() {
  auto* piece = new QLineSeries;
  if (style_.look == Look::Marks) {
    // A mark at each point and no line: marks of a line are drawn without an
    // item each, which keeps thousands of them cheap.
    piece->setPen(Qt::NoPen);
    piece->setMarkerSize(kMarkSize);
    piece->setLightMarker(MarkImage(style_.colour));
  } else {
    QPen pen(style_.colour, style_.width);
    pen.setStyle(style_.look == Look::Dashed ? Qt::DashLine : Qt::SolidLine);
    piece->setPen(pen);
  }
  piece->setName(name_);
  chart_.addSeries(piece);
  for (QAbstractAxis* axis : chart_.axes()) piece->attachAxis(axis);
  if (!pieces_.empty() || !style_.in_legend) {
    for (QLegendMarker* marker : chart_.legend()->markers(piece)) marker->setVisible(false);
  }
  pieces_.push_back(piece);
  return *piece;
}

QList<QPointF> ChartLine::Joint() const {
  const QXYSeries& last = *pieces_.back();
  if (style_.look == Look::Marks || last.count() == 0) return {};
  return {last.at(last.count() - 1)};
}

void ChartLine::Append(const QList<QPointF>& points) {
  qsizetype next = 0;
  while (next < points.size()) {
    QXYSeries* piece = pieces_.back();
    QList<QPointF> grown = piece->points();
    if (grown.size() >= kPieceSize) {
      grown = Joint();
      piece = &AddPiece();
    }
    const qsizetype taken = std::min(kPieceSize - grown.size(), points.size() - next);
    grown.append(points.mid(next, taken));
    // One layout of the piece for all the points added to it.
    piece->replace(grown);
    next += taken;
  }
}

void ChartLine::Clear() {
  while (pieces_.size() > 1) {
    chart_.removeSeries(pieces_.back());
    delete pieces_.back();
    pieces_.pop_back();
  }
  pieces_.front()->clear();
}

QList<QPointF> ChartLine::Points() const {
  QList<QPointF> points;
  for (const QXYSeries* piece : pieces_) {
    const QList<QPointF> own = piece->points();
    const bool joins = style_.look != Look::Marks && !points.isEmpty();
    points.append(joins ? own.mid(1) : own);
  }
  return points;
}

}  // namespace lorvane::ui
