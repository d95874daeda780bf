// The four charts of a run's history over its days, two by two: the stock at
// each warehouse and shop, the goods in transit to each, each shop's demand
// against its sales with the days it sold out, and the accounts so far. They
// follow the history by appending the days they do not show yet; a new
// history starts them over. Colours follow the main window: warehouses in
// shades of orange, shops in shades of blue, revenue green, costs orange.
#ifndef LORVANE_UI_HISTORY_CHARTS_H_
#define LORVANE_UI_HISTORY_CHARTS_H_

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "chart_line.h"
#include "history.h"

class QChart;
class QChartView;
class QPainter;
class QValueAxis;

namespace lorvane::ui {

class HistoryCharts : public QWidget {
  Q_OBJECT

 public:
  enum class Chart { Stock, Transit, Sales, Accounts };

  explicit HistoryCharts(QWidget* parent = nullptr);
  ~HistoryCharts() override;

  // Shows every day of `history`: appends the days not shown yet, all at
  // once, or starts over when the history is a new one. `horizon`, when
  // known, is the last day the run can reach: the days' axis spans the whole
  // run from the start, so that it stays as it is while the run goes on.
  void Follow(const RunHistory& history, std::optional<Quantity> horizon);

  // The line called `name` in `chart`; nullptr when it has none.
  const ChartLine* Line(Chart chart, const QString& name) const;

  // Paints the four charts two by two into `area`, each laid out for the
  // room it gets there, or laid out larger and drawn smaller where that room
  // is small.
  void Paint(QPainter& painter, const QRectF& area);

 private:
  struct Panel;
  struct Series;

  void StartOver(uint64_t generation);
  void Append(std::span<const DayRecord> days);
  void FitAxes(Quantity last_day, std::optional<Quantity> horizon);

  std::array<std::unique_ptr<Panel>, 4> panels_;
  std::vector<Series> lines_;
  uint64_t generation_ = 0;
  std::size_t days_shown_ = 0;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_HISTORY_CHARTS_H_
