// The charts of one group of a class, the runs that play to one scenario:
// each run's profit so far over the days, with the tutor's policy and the
// best plan of the class's demand as reference lines, and beside it how the
// runs' profits are spread (a histogram); once an earlier round is set
// beside the class, each student's gap in both rounds.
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
  void Show(const grading::ClassGrading& grading, int group);

  // The names of the profit chart's lines, in the order they are drawn: the
  // runs, then the tutor's policy and the best plan when there are.
  QStringList LineNames() const;
  // The histogram's bars.
  std::vector<int> BinCounts() const { return bins_; }
  // The students of the chart of the two rounds, in its order, with their
  // gaps then and now in percent; none while no earlier round is compared.
  struct RoundsBar {
    QString student;
    double earlier_percent;
    double now_percent;
  };
  const std::vector<RoundsBar>& RoundsBars() const { return rounds_bars_; }

  // Paints both charts side by side into `area`, laid out for it.
  void Paint(QPainter& painter, const QRectF& area);

 private:
  void ShowProfits(const grading::ClassGrading& grading, int group);
  void ShowSpread(const std::vector<double>& profits);
  void ShowRounds(const grading::ClassGrading& grading, int group);

  QChartView* profits_;
  QChartView* spread_;
  QChartView* rounds_;
  std::vector<int> bins_;
  std::vector<RoundsBar> rounds_bars_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_CHARTS_H_
