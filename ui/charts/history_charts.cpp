#include "history_charts.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>

#include "axis_scale.h"
#include "chain_cells.h"
#include "reduced_line.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

using Chart = HistoryCharts::Chart;
using Look = ChartLine::Look;

// What a line shows of a day: its value, or for a running total what the
// day adds to it.
using DayValue = std::function<double(const DayRecord&)>;
// The days on which a line has a point.
using DayFilter = bool (*)(const ShopDay&);

struct ChartHeading {
  const char* title;
  const char* note;  // under the title, in small; nullptr for none
  const char* unit;
};

// The title of a chart, as rich text.
QString RichTitle(const ChartHeading& heading) {
  if (heading.note == nullptr) return Tr(heading.title);
  return QStringLiteral("%1<br><small>%2</small>").arg(Tr(heading.title), Tr(heading.note));
}

// In the order of HistoryCharts::Chart.
constexpr ChartHeading kCharts[] = {
    {LORVANE_TEXT("Scorte a fine giornata"), nullptr, LORVANE_TEXT("pezzi")},
    {LORVANE_TEXT("Merce in viaggio verso ogni destinazione"), nullptr, LORVANE_TEXT("pezzi")},
    {LORVANE_TEXT("Domanda e vendite cumulate dei negozi"),
     LORVANE_TEXT("tratteggio: domanda · linea: venduto · ●: giorno di esaurimento"),
     LORVANE_TEXT("pezzi")},
    {LORVANE_TEXT("Ricavo, costi e profitto cumulati"),
     LORVANE_TEXT("costi: acquisto, ordinazione, mantenimento"), "€"},
};

// In the order of kSites: the shops in shades of blue, the warehouses in
// shades of orange.
constexpr QRgb kSiteColours[] = {0x000080, 0x1F5FD8, 0x2F97FF, 0x00A3C4, 0xFF8000, 0xA04000};

constexpr qreal kLineWidth = 1.5;
constexpr qreal kProfitWidth = 2.5;

// More days than this are drawn without smoothing, which would cost more
// than it shows.
constexpr std::size_t kSmoothDays = 2000;

// The least room a chart is laid out in.
constexpr QSizeF kLeastLayout(500, 380);

struct MoneyLine {
  const char* name;
  QRgb colour;
  Currency DayRecord::*value;
  qreal width;
};

constexpr MoneyLine kMoney[] = {
    {LORVANE_TEXT("Ricavo"), 0x2E9E2E, &DayRecord::revenue, kLineWidth},
    {LORVANE_TEXT("Acquisto"), 0xFF8000, &DayRecord::purchases, kLineWidth},
    {LORVANE_TEXT("Ordinazione"), 0xC04000, &DayRecord::ordering_costs, kLineWidth},
    {LORVANE_TEXT("Mantenimento"), 0xFFB060, &DayRecord::holding_costs, kLineWidth},
    {LORVANE_TEXT("Profitto"), 0x202020, &DayRecord::profit, kProfitWidth},
};

struct PlottedLine {
  Chart chart;
  QString name;
  ChartLine::Style style;
  DayValue value;
  bool running_total = false;
  // For a shop's line, the days that get a point; every day when null.
  DayFilter shown = nullptr;
  std::size_t shop = 0;
  // A line of the run left behind, out of the legend while there is none.
  bool abandoned = false;
};

// A chart is a picture to a screen reader: its name says which, its
// description where its figures can be read.
void NameForScreenReaders(QChartView& view, const ChartHeading& heading) {
  const QString name = Tr("Grafico: %1").arg(Tr(heading.title));
  const QString description =
      Tr("Valori in %1; le cifre di ogni giorno sono nella tabella dei valori")
          .arg(Tr(heading.unit));
  for (QWidget* part : {static_cast<QWidget*>(&view), view.viewport()}) {
    part->setAccessibleName(name);
    part->setAccessibleDescription(description);
  }
}

void AddSiteLines(std::vector<PlottedLine>& plotted) {
  for (std::size_t site : kWarehousesFirst) {
    const QString title = Tr(kSites[site].title);
    const ChartLine::Style style{kSiteColours[site]};
    plotted.push_back({Chart::Stock, title, style,
                       [site](const DayRecord& day) { return day.sites[site].stock; }});
    plotted.push_back({Chart::Transit, title, style,
                       [site](const DayRecord& day) { return day.sites[site].in_transit; }});
  }
}

// Per shop: the running totals of its demand (dashed, out of the legend) and
// of its sales, and a mark on the sales on each day it sold out.
void AddShopLines(std::vector<PlottedLine>& plotted) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const QString title = Tr(ShopSite(k).title);
    const QColor colour = kSiteColours[k];
    const auto demand = [k](const DayRecord& day) { return day.shops[k].demand; };
    const auto sold = [k](const DayRecord& day) { return day.shops[k].sold; };
    plotted.push_back({Chart::Sales,
                       Tr("%1: domanda").arg(title),
                       {colour, Look::Dashed, kLineWidth, false},
                       demand,
                       true});
    plotted.push_back({Chart::Sales, title, {colour}, sold, true});
    plotted.push_back({Chart::Sales,
                       Tr("%1: esaurito").arg(title),
                       {colour, Look::Marks, kLineWidth, false},
                       sold,
                       true,
                       [](const ShopDay& day) { return day.ran_out; },
                       k});
  }
}

void AddMoneyLines(std::vector<PlottedLine>& plotted) {
  for (const MoneyLine& money : kMoney) {
    plotted.push_back({Chart::Accounts,
                       Tr(money.name),
                       {money.colour, Look::Solid, money.width},
                       [field = money.value](const DayRecord& day) { return Euro(day.*field); }});
  }
  plotted.push_back({Chart::Accounts,
                     Tr("Profitto prima di riprovare"),
                     {0x808080, Look::Dashed, kProfitWidth, false},
                     [](const DayRecord& day) { return Euro(day.profit); },
                     false,
                     nullptr,
                     0,
                     true});
}

std::vector<PlottedLine> PlottedLines() {
  std::vector<PlottedLine> plotted;
  AddSiteLines(plotted);
  AddShopLines(plotted);
  AddMoneyLines(plotted);
  return plotted;
}

QValueAxis* AddAxis(QChart& chart, const QString& title, Qt::Alignment where) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  chart.addAxis(axis, where);
  return axis;
}

// Sets the axis to run from `low` to `high`, with its ticks, unless it does
// already: every change lays out each point of the chart again. The ticks
// never outnumber those of the old or the new range, even for a moment: the
// axis creates an item for each.
void SetRange(QValueAxis& axis, double low, double high) {
  if (axis.min() == low && axis.max() == high) return;
  const double step = TickStep(high - low);
  const bool coarser = step > axis.tickInterval();
  if (coarser) axis.setTickInterval(step);
  axis.setRange(low, high);
  if (!coarser) axis.setTickInterval(step);
}

}  // namespace

struct HistoryCharts::Series {
  PlottedLine plotted;
  std::unique_ptr<ChartLine> line;
  ReducedLine reduced;
  double total = 0;  // of a running total, so far
};

struct HistoryCharts::Panel {
  QChart* chart;  // owned by the view
  QChartView* view;
  QValueAxis* days;
  QValueAxis* values;
  std::vector<Series> lines;
  int64_t column_days = 1;  // of each line's columns
  // The least and the greatest value shown.
  double low = 0;
  double high = 0;
};

HistoryCharts::HistoryCharts(const RunHistory& history, QWidget* parent)
    : QWidget(parent), history_(history) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(4);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* chart = new QChart;
    chart->setTitle(RichTitle(kCharts[i]));
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* view = new QChartView(chart, this);
    view->setMinimumSize(320, 240);
    NameForScreenReaders(*view, kCharts[i]);
    view->viewport()->installEventFilter(this);
    grid->addWidget(view, static_cast<int>(i / 2), static_cast<int>(i % 2));
    panels_[i] = std::make_unique<Panel>(Panel{chart,
                                               view,
                                               AddAxis(*chart, Tr("giorno"), Qt::AlignBottom),
                                               AddAxis(*chart, Tr(kCharts[i].unit), Qt::AlignLeft),
                                               {}});
    SetRange(*panels_[i]->days, 0, 1);
    SetRange(*panels_[i]->values, 0, 1);
    // A new width, new columns: once the layout that changed the plot area
    // is done, not in the middle of it, which would lay out the series it is
    // placing again.
    connect(
        chart, &QChart::plotAreaChanged, this, [this, &panel = *panels_[i]] { Refit(panel); },
        Qt::QueuedConnection);
  }
  for (PlottedLine& plotted : PlottedLines()) {
    Panel& panel = *panels_[static_cast<std::size_t>(plotted.chart)];
    auto line = std::make_unique<ChartLine>(*panel.chart, plotted.name, plotted.style);
    const auto keep =
        plotted.style.look == Look::Marks ? ReducedLine::Keep::First : ReducedLine::Keep::Extremes;
    if (plotted.abandoned) line->ShowInLegend(false);
    panel.lines.push_back({std::move(plotted), std::move(line), ReducedLine(keep)});
  }
}

HistoryCharts::~HistoryCharts() = default;

void HistoryCharts::Follow(std::optional<Quantity> horizon) {
  if (history_.generation() != generation_) StartOver(history_.generation());
  const std::span<const DayRecord> days = history_.Days();
  if (days.size() == days_shown_) return;
  // The columns fit the days' axis before the new days go into them.
  SpanDays(days.back().day, horizon);
  for (const auto& panel : panels_) {
    Regrid(*panel);
    AddDays(*panel, days.subspan(days_shown_));
  }
  days_shown_ = days.size();
  for (const auto& panel : panels_) {
    SetRange(*panel->values, panel->low < 0 ? -RoundUp(-panel->low) : 0, RoundUp(panel->high));
    Draw(*panel);
    panel->view->setRenderHint(QPainter::Antialiasing, days_shown_ <= kSmoothDays);
  }
}

void HistoryCharts::StartOver(uint64_t generation) {
  for (const auto& panel : panels_) {
    for (Series& line : panel->lines) {
      line.reduced.Reset(panel->column_days);
      line.total = 0;
    }
    panel->low = panel->high = 0;
    SetRange(*panel->days, 0, 1);
    SetRange(*panel->values, 0, 1);
    AddAbandonedDays(*panel);
    Draw(*panel);
  }
  generation_ = generation;
  days_shown_ = 0;
}

void HistoryCharts::ShowAbandoned(std::span<const DayRecord> days) {
  if (std::ranges::equal(days, abandoned_)) return;
  abandoned_.assign(days.begin(), days.end());
  for (const auto& panel : panels_) {
    for (Series& line : panel->lines) {
      if (line.plotted.abandoned) line.line->ShowInLegend(!abandoned_.empty());
    }
  }
  generation_ = 0;  // the next Follow draws every line again
}

void HistoryCharts::AddAbandonedDays(Panel& panel) { AddDays(panel, abandoned_, true); }

void HistoryCharts::SpanDays(Quantity last_day, std::optional<Quantity> horizon) {
  // The whole run from its start, so that the days' axis stays as it is
  // while the run goes on; past the horizon, as far as the days go.
  const double end = horizon && *horizon >= last_day ? std::max(1.0, static_cast<double>(*horizon))
                                                     : RoundUp(last_day);
  for (const auto& panel : panels_) {
    SetRange(*panel->days, 0, end);
    for (Series& line : panel->lines) line.line->SetSpan(end);
  }
}

void HistoryCharts::Regrid(Panel& panel) {
  const int64_t column_days = ui::ColumnDays(panel.days->max(), panel.chart->plotArea().width());
  if (column_days == panel.column_days) return;
  // Powers of two: a wider column is a whole number of narrower ones.
  const bool wider = column_days > panel.column_days;
  panel.column_days = column_days;
  if (wider) {
    for (Series& line : panel.lines) line.reduced.Widen(column_days);
    return;
  }
  for (Series& line : panel.lines) {
    line.reduced.Reset(column_days);
    line.total = 0;
  }
  AddDays(panel, history_.Days().first(days_shown_));
  AddAbandonedDays(panel);
}

void HistoryCharts::Refit(Panel& panel) {
  if (history_.generation() != generation_) return;  // Follow starts over first
  Regrid(panel);
  Draw(panel);
}

void HistoryCharts::AddDays(Panel& panel, std::span<const DayRecord> days, bool abandoned) {
  for (Series& line : panel.lines) {
    const PlottedLine& plotted = line.plotted;
    if (plotted.abandoned != abandoned) continue;
    for (const DayRecord& day : days) {
      double value = plotted.value(day);
      if (plotted.running_total) value = line.total += value;
      if (plotted.shown != nullptr && !plotted.shown(day.shops[plotted.shop])) continue;
      line.reduced.Add(day.day, value);
      panel.low = std::min(panel.low, value);
      panel.high = std::max(panel.high, value);
    }
  }
}

void HistoryCharts::Draw(Panel& panel) {
  for (Series& line : panel.lines) {
    if (auto change = line.reduced.TakeChange()) {
      line.line->ReplaceFrom(change->from, change->points);
    }
  }
}

const ChartLine* HistoryCharts::Line(Chart chart, const QString& name) const {
  const std::vector<Series>& lines = panels_[static_cast<std::size_t>(chart)]->lines;
  const auto found = std::ranges::find_if(
      lines, [&name](const Series& line) { return line.line->name() == name; });
  return found == lines.end() ? nullptr : found->line.get();
}

std::vector<const ChartLine*> HistoryCharts::Lines(Chart chart) const {
  std::vector<const ChartLine*> lines;
  for (const Series& line : panels_[static_cast<std::size_t>(chart)]->lines) {
    lines.push_back(line.line.get());
  }
  return lines;
}

int64_t HistoryCharts::ColumnDays(Chart chart) const {
  return panels_[static_cast<std::size_t>(chart)]->column_days;
}

double HistoryCharts::PlotWidth(Chart chart) const {
  return panels_[static_cast<std::size_t>(chart)]->chart->plotArea().width();
}

void HistoryCharts::Paint(QPainter& painter, const QRectF& area) {
  const QSizeF cell(area.width() / 2, area.height() / 2);
  // A chart laid out in less room would cut its legend short: it is laid
  // out larger and drawn smaller, keeping its proportions.
  const QSizeF laid_out = cell * std::max({1.0, kLeastLayout.width() / cell.width(),
                                           kLeastLayout.height() / cell.height()});
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    Panel& panel = *panels_[i];
    QChart& chart = *panel.chart;
    const QSizeF shown = chart.size();
    // Drawn in columns of the picture's width, then of the window's again.
    const auto lay_out = [this, &panel, &chart](const QSizeF& size) {
      chart.resize(size);
      chart.layout()->activate();
      Refit(panel);
    };
    lay_out(laid_out);
    const QPointF corner = area.topLeft() + QPointF(cell.width() * static_cast<double>(i % 2),
                                                    cell.height() * static_cast<double>(i / 2));
    chart.scene()->render(&painter, QRectF(corner, cell), QRectF(chart.pos(), laid_out));
    lay_out(shown);
  }
}

std::optional<Quantity> HistoryCharts::DayAt(Chart chart, QPoint point) const {
  const Panel& panel = *panels_[static_cast<std::size_t>(chart)];
  const QPointF in_scene = panel.view->mapToScene(point);
  const QPointF in_chart = panel.chart->mapFromScene(in_scene);
  if (!panel.chart->plotArea().contains(in_chart)) return std::nullopt;
  const auto day = static_cast<Quantity>(std::lround(panel.chart->mapToValue(in_chart).x()));
  const std::span<const DayRecord> days = history_.Days();
  if (days.empty() || day < 0 || day > days.back().day) return std::nullopt;
  return day;
}

QPoint HistoryCharts::PointOfDay(Chart chart, Quantity day) const {
  const Panel& panel = *panels_[static_cast<std::size_t>(chart)];
  const QRectF plot = panel.chart->plotArea();
  QPointF at = panel.chart->mapToPosition(QPointF(static_cast<double>(day), 0));
  at.setY(plot.bottom() - plot.height() / 4);
  return panel.view->mapFromScene(panel.chart->mapToScene(at));
}

QWidget& HistoryCharts::Viewport(Chart chart) const {
  return *panels_[static_cast<std::size_t>(chart)]->view->viewport();
}

bool HistoryCharts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || !day_clicked_) return false;
  const auto* click = static_cast<QMouseEvent*>(event);
  if (click->button() != Qt::LeftButton) return false;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i]->view->viewport() != watched) continue;
    if (const auto day = DayAt(static_cast<Chart>(i), click->position().toPoint())) {
      day_clicked_(*day);
      return true;
    }
  }
  return false;
}

}  // namespace lorvane::ui
