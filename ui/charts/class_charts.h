// The charts of one group of a class, the runs that play to one scenario:
// each run's profit so far over the days, with the tutor's policy and the
// best plan of the class's demand as reference lines, and beside it how the
// runs' profits are spread (a histogram).
#ifndef LORVANE_UI_CLASS_CHARTS_H_
#define LORVANE_UI_CLASS_CHARTS_H_

#include <QStringList>
#include <QWidget>
#include <vector>

#include "class_grading.h"

class QChartView;
class QPainter;

namespace lorvane::ui {

// The runs' profits in `count` bins of equal width from the least to the
// most, each bin holding its lower end and the last its upper end too: how
// many fall in each. One bin when all are equal; none without profits.
std::vector<int> ProfitBins(const std::vector<double>& profits, int count);

class ClassCharts : public QWidget {
  Q_OBJECT

 public:
  explicit ClassCharts(QWidget* parent = nullptr);

  // Shows the runs of `group` of `grading`, an index in its groups; the
  // files of no scenario have no charts.
  void Show(const plan::ClassGrading& grading, int group);

  // The names of the profit chart's lines, in the order they are drawn: the
  // runs, then the tutor's policy and the best plan when there are.
  QStringList LineNames() const;
  // The histogram's bars.
  std::vector<int> BinCounts() const { return bins_; }

  // Paints both charts side by side into `area`, laid out for it.
  void Paint(QPainter& painter, const QRectF& area);

 private:
  void ShowProfits(const plan::ClassGrading& grading, int group);
  void ShowSpread(const std::vector<double>& profits);

  QChartView* profits_;
  QChartView* spread_;
  std::vector<int> bins_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_CHARTS_H_
