/*
 * Draws one group of a graded class as two or three charts side by side: profit over the days, a
 * histogram of the runs' profits, and the gaps of two rounds. Show picks the files whose
 * fingerprint is the group's, and each chart is cleared and built again from nothing. Series go
 * into a chart before its value axis, because AddAxis attaches the axis to the series already
 * there. The figures behind the bars stay in bins_ and rounds_bars_ for callers, while Paint
 * borrows the window's own charts, resizing them for the picture and then back.
 */
#include "class_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "chart_clearing.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// The runs thin and light, so that the references stand out above them.
constexpr QRgb kRunColour = 0x5B8DD6;
constexpr QRgb kTutorColour = 0xFF8000;
constexpr QRgb kBestColour = 0x2E9E2E;
constexpr qreal kRunWidth = 1.2;
constexpr qreal kReferenceWidth = 2.5;
constexpr int kMostBins = 10;
constexpr int kLeastHeight = 360;

QChartView* NewView(const QString& name, const QString& title, QWidget* parent) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The view takes ownership of the chart, and `parent` owns the view.
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setAccessibleName(title);
  return view;
}

// A point's x is its index in `profits`, so the first entry stands at day 0. The points are set
// before the series joins the chart, which then owns it and takes them in one go.
QLineSeries* AddLine(QChart& chart, const QString& name, const std::vector<Currency>& profits,
                     const QPen& pen) {
  auto* line = new QLineSeries;
  line->setName(name);
  line->setPen(pen);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(profits.size()));
  for (std::size_t day = 0; day < profits.size(); ++day) {
    points.append(QPointF(static_cast<double>(day), Euro(profits[day])));
  }
  line->replace(points);
  chart.addSeries(line);
  return line;
}

// Call this after the series are added, as one added later would stay without the axis. An empty
// range is opened by one, so 0 to 0 becomes 0 to 1, and applyNiceNumbers may then move the ends to
// round values.
void AddAxis(QChart& chart, Qt::Alignment side, const QString& title, double low, double high) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(low, high > low ? high : low + 1);
  axis->applyNiceNumbers();
  axis->setLabelFormat(QStringLiteral("%.0f"));
  chart.addAxis(axis, side);
  for (QAbstractSeries* series : chart.series()) series->attachAxis(axis);
}

// Whole euros with the thousands dot.
QString WholeEuro(double euro) {
  return QLocale(QLocale::Italian).toString(static_cast<qlonglong>(std::llround(euro)));
}

}  // namespace

// With profits 0, 5 and 10 and a count of 2, the width is 5: 0 falls in bin 0, 5 in bin 1, and 10
// is brought back into bin 1, which gives {1, 2}.
std::vector<int> ProfitBins(const std::vector<double>& profits, int count) {
  if (profits.empty()) return {};
  const auto [least, most] = std::ranges::minmax(profits);
  // Equal profits would make the width zero and the division below meaningless, so they share a
  // single bin.
  if (least == most || count < 1) return {static_cast<int>(profits.size())};
  std::vector<int> bins(static_cast<std::size_t>(count), 0);
  const double width = (most - least) / count;
  for (const double profit : profits) {
    const auto bin = static_cast<std::size_t>((profit - least) / width);
    // The greatest profit divides to `count` itself, one past the end; the minimum puts it in the
    // last bin.
    ++bins[std::min(bin, bins.size() - 1)];
  }
  return bins;
}

ClassCharts::ClassCharts(QWidget* parent)
    : QWidget(parent),
      profits_(
          NewView(QStringLiteral("ProfittiClasse"), Tr("Profitto cumulato di ogni partita"), this)),
      spread_(
          NewView(QStringLiteral("DistribuzioneProfitti"), Tr("Distribuzione dei profitti"), this)),
      rounds_(NewView(QStringLiteral("ScartoNeiTurni"),
                      Tr("Scarto dal piano migliore nei due turni"), this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(profits_, 3);
  layout->addWidget(spread_, 2);
  layout->addWidget(rounds_, 2);
  rounds_->hide();
  // Room for the axes' labels and the legend under the plots.
  setMinimumHeight(kLeastHeight);
}

// An index equal to the number of groups, which stands for the files of no scenario, leaves
// `profits` empty, so the charts are cleared and get no new series.
void ClassCharts::Show(const grading::ClassGrading& grading, int group) {
  ShowProfits(grading, group);
  std::vector<double> profits;
  if (group < static_cast<int>(grading.groups.size())) {
    const std::string& fingerprint = grading.groups[group].fingerprint;
    for (const grading::GradedFile& graded : grading.files) {
      if (grading::IsPlayedRun(graded) && graded.grade->fingerprint == fingerprint) {
        profits.push_back(Euro(graded.grade->profit));
      }
    }
  }
  ShowSpread(profits);
  ShowRounds(grading, group);
}

void ClassCharts::ShowRounds(const grading::ClassGrading& grading, int group) {
  QChart& chart = *rounds_->chart();
  ClearChart(chart);
  rounds_bars_.clear();
  // Null for an index past the groups; then no file counts as in the group and the chart stays
  // empty.
  const std::string* fingerprint = group < static_cast<int>(grading.groups.size())
                                       ? &grading.groups[group].fingerprint
                                       : nullptr;
  for (const grading::GradedFile& graded : grading.files) {
    const bool in_group = fingerprint && graded.grade && graded.grade->fingerprint == *fingerprint;
    // A bar pair needs a gap in both rounds; a student with just one of them is left out.
    if (!in_group || !graded.gap || !graded.previous || !graded.previous->gap) continue;
    const std::string& name = graded.grade->student.name;
    // Gaps are fractions and the bars are percentages: 0.05 becomes 5.
    rounds_bars_.push_back({ToQString(name), *graded.previous->gap * 100, *graded.gap * 100});
  }
  // Asked of the whole class and not of the group, so the chart keeps its place, though blank,
  // when a group has no pair of gaps to show.
  const bool compared = std::ranges::any_of(
      grading.files, [](const grading::GradedFile& graded) { return graded.previous.has_value(); });
  rounds_->setVisible(compared);
  if (rounds_bars_.empty()) return;
  auto* earlier = new QBarSet(Tr("Turno precedente"));
  auto* now = new QBarSet(Tr("Questo turno"));
  earlier->setColor(QColor(kTutorColour));
  now->setColor(QColor(kRunColour));
  QStringList students;
  // Starts at zero, so the value axis starts from zero too; if every gap is zero, AddAxis still
  // opens it to 1.
  double highest = 0;
  for (const RoundsBar& bar : rounds_bars_) {
    *earlier << bar.earlier_percent;
    *now << bar.now_percent;
    students << bar.student;
    highest = std::max({highest, bar.earlier_percent, bar.now_percent});
  }
  // Across, so that each student's name reads whole beside the bars.
  auto* series = new QHorizontalBarSeries;
  series->append(earlier);
  series->append(now);
  chart.addSeries(series);
  chart.legend()->setVisible(true);
  auto* axis = new QBarCategoryAxis;
  axis->append(students);
  chart.addAxis(axis, Qt::AlignLeft);
  // The category axis is attached by hand, as AddAxis makes value axes. It goes on the left
  // because the bars run across, and the percentages go along the bottom.
  series->attachAxis(axis);
  AddAxis(chart, Qt::AlignBottom, Tr("Scarto (%)"), 0, highest);
}

// Adds the runs first and the references after them, so that the references are drawn on top, and
// fits the axes last, when every line is in.
void ClassCharts::ShowProfits(const grading::ClassGrading& grading, int group) {
  QChart& chart = *profits_->chart();
  ClearChart(chart);
  if (group >= static_cast<int>(grading.groups.size())) return;
  const grading::ScenarioGroup& shown = grading.groups[group];
  bool first = true;
  for (const grading::GradedFile& graded : grading.files) {
    if (!grading::IsPlayedRun(graded) || graded.grade->fingerprint != shown.fingerprint) continue;
    const std::string& name = graded.grade->student.name;
    // A run whose student gave no name is called by its file, so that LineNames still tells it
    // apart.
    QLineSeries* line = AddLine(chart, name.empty() ? ToQString(graded.file) : ToQString(name),
                                graded.profits, QPen(QColor(kRunColour), kRunWidth));
    // One entry in the legend for all the runs.
    const auto markers = chart.legend()->markers(line);
    // Every run's marker gets the shared label but just the first stays visible: thirty runs take
    // one entry. The series keep their own names, which LineNames reads.
    for (QLegendMarker* marker : markers) {
      marker->setLabel(Tr("Partite degli studenti"));
      marker->setVisible(first);
    }
    first = false;
  }
  if (!shown.tutor_profits.empty()) {
    QPen pen(QColor(kTutorColour), kReferenceWidth);
    pen.setStyle(Qt::DashLine);
    AddLine(chart, Tr("Politica del tutor"), shown.tutor_profits, pen);
  }
  if (!shown.best_profits.empty()) {
    AddLine(chart, Tr("Piano migliore"), shown.best_profits,
            QPen(QColor(kBestColour), kReferenceWidth));
  }
  // Zero is within the profit axis whatever the runs did: profits from 200 to 900 give 0 to 900
  // before rounding, and a loss extends it below. Starting `last_day` at 1 gives an empty chart a
  // usable axis.
  double last_day = 1, low = 0, high = 0;
  for (QAbstractSeries* series : chart.series()) {
    // The cast holds because AddLine, which makes line series, is what fills this chart.
    for (const QPointF& point : static_cast<QLineSeries*>(series)->points()) {
      last_day = std::max(last_day, point.x());
      low = std::min(low, point.y());
      high = std::max(high, point.y());
    }
  }
  AddAxis(chart, Qt::AlignBottom, Tr("Giorno"), 0, last_day);
  AddAxis(chart, Qt::AlignLeft, Tr("Profitto (€)"), low, high);
}

void ClassCharts::ShowSpread(const std::vector<double>& profits) {
  QChart& chart = *spread_->chart();
  ClearChart(chart);
  const int count =
      std::clamp(static_cast<int>(std::ceil(std::sqrt(profits.size()))), 1, kMostBins);
  bins_ = ProfitBins(profits, count);
  if (bins_.empty()) return;
  const auto [least, most] = std::ranges::minmax(profits);
  // Divided by the bins returned, not by `count`, since equal profits come back as one bin however
  // many were asked for.
  const double width = (most - least) / static_cast<double>(bins_.size());
  auto* bars = new QBarSet(Tr("Partite"));
  bars->setColor(QColor(kRunColour));
  QStringList ranges;
  for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
    *bars << bins_[bin];
    // With a least profit of 100 and a width of 50, bin 2 is labelled from 200 to 250.
    const double from = least + width * static_cast<double>(bin);
    // One bin means that the profits are all equal, as a count of 1 is asked for with at most one
    // run; a single figure then says it better than a range.
    ranges << (bins_.size() == 1
                   ? WholeEuro(least)
                   : QStringLiteral("%1–%2").arg(WholeEuro(from), WholeEuro(from + width)));
  }
  auto* series = new QBarSeries;
  series->append(bars);
  series->setBarWidth(0.9);
  chart.addSeries(series);
  chart.legend()->setVisible(false);
  auto* axis = new QBarCategoryAxis;
  axis->append(ranges);
  axis->setTitleText(Tr("Profitto (€)"));
  axis->setLabelsAngle(-45);
  chart.addAxis(axis, Qt::AlignBottom);
  series->attachAxis(axis);
  // The bins are not empty here, so there is a greatest one to read.
  AddAxis(chart, Qt::AlignLeft, Tr("Partite"), 0, *std::ranges::max_element(bins_));
}

QStringList ClassCharts::LineNames() const {
  QStringList names;
  for (const QAbstractSeries* series : profits_->chart()->series()) names << series->name();
  return names;
}

// With three charts the shares add up to 7, so an area 1400 wide is split into 600, 400 and 400;
// with two they add up to 5, which gives 840 and 560.
void ClassCharts::Paint(QPainter& painter, const QRectF& area) {
  // The charts shown, side by side in the shares of the window's layout.
  std::vector<std::pair<QChartView*, qreal>> charts = {{profits_, 3}, {spread_, 2}};
  // Asks whether the chart was hidden on purpose, not whether it is on screen, so a picture made
  // while the window is closed has the same charts.
  if (!rounds_->isHidden()) charts.emplace_back(rounds_, 2);
  qreal shares = 0;
  for (const auto& [view, share] : charts) shares += share;
  qreal left = area.left();
  for (const auto& [view, share] : charts) {
    const QRectF target(left, area.top(), area.width() * share / shares, area.height());
    left += target.width();
    // Laid out for the target, then for the window again.
    QChart& chart = *view->chart();
    // The window's size is kept to be restored below; without that the chart on screen would stay
    // at the picture's size.
    const QSizeF shown = chart.size();
    chart.resize(target.size());
    chart.layout()->activate();
    chart.scene()->render(&painter, target, QRectF(chart.pos(), target.size()));
    chart.resize(shown);
    chart.layout()->activate();
  }
}

}  // namespace lorvane::ui
