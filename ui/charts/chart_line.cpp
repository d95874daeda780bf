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
    : chart_(chart), name_(name), style_(style), ends_(kPieces, 0) {
  for (int piece = 0; piece < kPieces; ++piece) AddPiece();
}

void ChartLine::AddPiece() {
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
}

void ChartLine::SetSpan(double span) {
  if (span == span_) return;
  span_ = span;
  Redraw(0);
}

void ChartLine::ReplaceFrom(qsizetype from, const QList<QPointF>& points) {
  points_.resize(from);
  points_.append(points);
  Redraw(from);
}

void ChartLine::Redraw(qsizetype from) {
  const double share = span_ / kPieces;
  qsizetype begin = 0;
  for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
    const double next = share * static_cast<double>(piece + 1);
    const qsizetype end =
        piece + 1 == pieces_.size()
            ? points_.size()
            : std::lower_bound(points_.cbegin() + begin, points_.cend(), next,
                               [](const QPointF& point, double day) { return point.x() < day; }) -
                  points_.cbegin();
    const bool held = ends_[piece] > from && pieces_[piece]->count() > 0;
    const bool holds = end > from && end > begin;
    if (held || holds) {
      const qsizetype joint = holds && begin > 0 && style_.look != Look::Marks ? 1 : 0;
      // One layout of the piece for all its points.
      pieces_[piece]->replace(holds ? points_.mid(begin - joint, end - begin + joint)
                                    : QList<QPointF>{});
    }
    ends_[piece] = end;
    begin = end;
  }
}

QList<QPointF> ChartLine::Points() const {
  QList<QPointF> points;
  for (const QXYSeries* piece : pieces_) {
    const QList<QPointF> own = piece->points();
    const bool joins = style_.look != Look::Marks && !points.isEmpty() && !own.isEmpty();
    points.append(joins ? own.mid(1) : own);
  }
  return points;
}

void ChartLine::ShowInLegend(bool shown) {
  style_.in_legend = shown;
  // A hidden marker still takes the width of its text in the legend.
  for (QXYSeries* piece : pieces_) piece->setName(shown ? name_ : QString());
  if (pieces_.empty()) return;
  for (QLegendMarker* marker : chart_.legend()->markers(pieces_.front())) marker->setVisible(shown);
}

}  // namespace lorvane::ui
