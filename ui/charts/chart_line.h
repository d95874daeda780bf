// One line of a chart over the days, or one set of marks, drawn as kPieces
// series, each over an equal share of the days' axis. Qt Charts lays out
// every point of a series again whenever one changes, so a line of a
// thousand points that changed as a single series would cost that much at
// each change; in pieces, only those that hold a point that changed are laid
// out again, and a run that goes on changes only the piece of its last days.
// The pieces are made with the line, so that the chart draws its lines one
// over the other in the order they were made, however they grow. A piece
// starts with the last point before it, so the line has no gaps; the legend
// shows the line once, or not at all.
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

inline constexpr int kPieces = 8;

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
  // have already; the chart owns the pieces. Its days' axis spans 0 to 1.
  ChartLine(QChart& chart, const QString& name, const Style& style);
  ChartLine(const ChartLine&) = delete;
  ChartLine& operator=(const ChartLine&) = delete;

  // Shares the days from 0 to `span` out among the pieces again, the last
  // one taking the days beyond.
  void SetSpan(double span);

  // Replaces the points from index `from` on, at most as many as the line
  // has, with `points`. The points go in the order of their days.
  void ReplaceFrom(qsizetype from, const QList<QPointF>& points);

  // Every point drawn, in order, each once.
  QList<QPointF> Points() const;

  const QString& name() const { return name_; }

  // Shows the line in the legend, or takes it out, taking no room there.
  void ShowInLegend(bool shown);

 private:
  void AddPiece();
  // Lays out again every piece that holds, or held, a point from index
  // `from` on.
  void Redraw(qsizetype from);

  QChart& chart_;
  QString name_;
  Style style_;
  double span_ = 1;
  QList<QPointF> points_;
  std::vector<QXYSeries*> pieces_;
  // Where the points of each piece end, as laid out, the joint aside.
  std::vector<qsizetype> ends_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CHART_LINE_H_
