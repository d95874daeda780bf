// The four charts of a run's history over its days, two by two: the stock at
// each warehouse and shop, the goods in transit to each, each shop's demand
// against its sales with the days it sold out, and the accounts so far. Each
// line draws what its chart can show, however long the run: its days reduced
// to columns about a pixel wide (reduced_line.h). The charts follow the
// history by adding the days they do not show yet and drawing again the
// columns those days changed; the columns are made again when a chart's width
// or its days' axis changes. A new history starts them over. Colours follow
// the main window: warehouses in shades of orange, shops in shades of blue,
// revenue green, costs orange.
#ifndef LORVANE_UI_HISTORY_CHARTS_H_
#define LORVANE_UI_HISTORY_CHARTS_H_

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

  // Charts of `history`, which must outlive them, showing nothing yet.
  explicit HistoryCharts(const RunHistory& history, QWidget* parent = nullptr);

  // The profit of the run left behind when the run went back to an earlier
  // day, dashed beside the run's own; none: no such line.
  void ShowAbandoned(std::span<const DayRecord> days);
  // Called with the day under a click on a chart, within the days shown.
  void SetDayClicked(std::function<void(Quantity)> clicked) { day_clicked_ = std::move(clicked); }
  // The day that a click at `point` of `chart`'s view stands for; none
  // outside the days shown.
  std::optional<Quantity> DayAt(Chart chart, QPoint point) const;
  // Where on `chart`'s view (its viewport, which takes the clicks) the day
  // `day` stands, low in its plot.
  QPoint PointOfDay(Chart chart, Quantity day) const;
  QWidget& Viewport(Chart chart) const;
  ~HistoryCharts() override;

  // Shows every day of the history: adds the days not shown yet, all at
  // once, or starts over when the history is a new one. `horizon`, when
  // known, is the last day the run can reach: the days' axis spans the whole
  // run from the start, so that it stays as it is while the run goes on.
  void Follow(std::optional<Quantity> horizon);

  // The line called `name` in `chart`; nullptr when it has none.
  const ChartLine* Line(Chart chart, const QString& name) const;
  // Every line of `chart`.
  std::vector<const ChartLine*> Lines(Chart chart) const;

  // The days each column of `chart`'s lines holds, and the width in pixels
  // of its plot area, which they were chosen for.
  int64_t ColumnDays(Chart chart) const;
  double PlotWidth(Chart chart) const;

  // Paints the four charts two by two into `area`, each laid out, and its
  // lines reduced, for the room it gets there, or laid out larger and drawn
  // smaller where that room is small.
  void Paint(QPainter& painter, const QRectF& area);

 protected:
  // A click on a chart's plot: the day under it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Panel;
  struct Series;

  // Puts the abandoned run's days into the panel's line of them.
  void AddAbandonedDays(Panel& panel);
  void StartOver(uint64_t generation);
  void SpanDays(Quantity last_day, std::optional<Quantity> horizon);
  // Makes the panel's columns fit its days' axis and its width again: wider
  // columns from the narrower ones, narrower ones from the days shown.
  void Regrid(Panel& panel);
  // Adds `days` to the panel's lines of the run, or of the run left behind.
  void AddDays(Panel& panel, std::span<const DayRecord> days, bool abandoned = false);
  // Draws again what changed of the panel's lines.
  void Draw(Panel& panel);
  // Regrids and draws the panel for the width it has now, unless the history
  // is a new one that Follow has not started over for.
  void Refit(Panel& panel);

  const RunHistory& history_;
  std::array<std::unique_ptr<Panel>, 4> panels_;
  uint64_t generation_ = 0;
  std::size_t days_shown_ = 0;
  std::vector<DayRecord> abandoned_;
  std::function<void(Quantity)> day_clicked_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_HISTORY_CHARTS_H_
