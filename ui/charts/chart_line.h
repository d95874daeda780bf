// One line of a chart over the days, or one set of marks, built from pieces
// of at most kPieceSize points. Qt Charts lays out every point of a series
// again whenever one is added, so a line of thousands of days that grew as a
// single series would cost more at each day; grown piece by piece, only its
// last piece is laid out again. Consecutive pieces of a line share their end
// point, so the line has no gaps; the legend shows the line once, or not at
// all.
#ifndef LORVANE_UI_CHART_LINE_H_
#define LORVANE_UI_CHART_LINE_H_

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

class QChart;
class QXYSeries;

namespace lorvane::ui {

inline constexpr qsizetype kPieceSize = 500;

class ChartLine {
 public:
  enum class Look { Solid, Dashed, Marks };

  struct Style {
    QColor colour;
    Look look = Look::Solid;
    qreal width = 1.5;
    bool in_legend = true;
  };

  // An empty line on `chart`, attached to its axes, which the chart must
  // have already; the chart owns the pieces.
  ChartLine(QChart& chart, const QString& name, const Style& style);
  ChartLine(const ChartLine&) = delete;
  ChartLine& operator=(const ChartLine&) = delete;

  // Adds `points` at the end of the line.
  void Append(const QList<QPointF>& points);

  // Removes every point.
  void Clear();

  // Every point of the line, in order, each once.
  QList<QPointF> Points() const;

  const QString& name() const { return name_; }

 private:
  QXYSeries& AddPiece();
  // Points a new piece starts with: the last point of the line, so that it
  // joins the piece before.
  QList<QPointF> Joint() const;

  QChart& chart_;
  QString name_;
  Style style_;
  std::vector<QXYSeries*> pieces_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CHART_LINE_H_
