/*
 * Starts a comparison in the background and draws its result. Compare() copies the cells and notes
 * the run's generation, length and starting day, then starts the job with them. The job reports
 * back through Progressed(), which changes the status line alone, and Finished(), which stores the
 * comparison and redraws every part from it. ShowTable(), ShowChart(), ShowPlan() and ShowRule()
 * read comparison_ without testing it, so it must be set before they run. SaveBestPlan() and
 * SaveRule() build their lines from the copied cells, so a file matches the run that was compared
 * even if the run has gone on since.
 */
#include "comparison_panel.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "action_dispatch.h"
#include "chain_cells.h"
#include "chart_clearing.h"
#include "comparison_table.h"
#include "figure_text.h"
#include "numbers.h"
#include "plan_file.h"
#include "plan_replay.h"
#include "reduced_line.h"
#include "rule_text.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// The widest the column of the figures' names gets, in pixels.
constexpr int kNameColumnWidth = 230;

// The chart's width in pixels, as far as the days it draws a point for go.
constexpr double kChartColumns = 800;

// The cells take no typing and a click picks a whole row. Word wrap is what lets ShowTable()
// narrow the first column.
QTableWidget* NewTable(const QString& name, const QString& accessible_name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->setAccessibleName(accessible_name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->setWordWrap(true);
  return table;
}

QTableWidgetItem* Item(const QString& text, bool right) {
  auto* item = new QTableWidgetItem(text);
  // Vertical centring keeps a figure level with the middle of a name wrapped over several lines.
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

// Progress figures come in euros as a double. They are rounded to the nearest unit of Currency,
// kCurrencyScale of which make a euro, so that EuroText() can print them; ShowChart() converts the
// other way by dividing.
Currency Euros(double euro) { return Currency{std::llround(euro * kCurrencyScale)}; }

// A shop's order in the plan: "12 da A"; nothing for none.
QString OrderText(const plan::DayOrders& day, std::size_t i) {
  if (day.orders[i] <= 0) return {};
  QString text = QString::number(day.orders[i]);
  // The shops come first among the sites, so an index below kShopCount is a shop's. Only shops
  // choose between two sources: 0 is A, anything else B. A warehouse's order stays a bare number.
  if (i < kShopCount) text += day.sources[i] == 0 ? Tr(" da A") : Tr(" da B");
  return text;
}

}  // namespace

// The job's two callbacks use comparison_ and widgets that are initialised after job_, so the job
// must not report anything before Compare() starts it. The references to the history, the cells
// and the abandoned run are read again at each use, not copied here.
ComparisonPanel::ComparisonPanel(const RunHistory& history, const CellStore& cells,
                                 const std::optional<AbandonedRun>& abandoned, SaveRunLines save,
                                 QWidget* parent)
    : QWidget(parent),
      history_(history),
      cells_(cells),
      abandoned_(abandoned),
      save_(std::move(save)),
      job_([this](const plan::PlanProgress& progress) { Progressed(progress); },
           [this](std::shared_ptr<const plan::Comparison> comparison) {
             Finished(std::move(comparison));
           }),
      status_(new QLabel(this)),
      rule_(new QLabel(this)),
      table_(NewTable(QStringLiteral("TabellaConfronto"),
                      Tr("La partita, la politica del tutor e il piano migliore"), this)),
      chart_(new QChart),
      plan_(NewTable(QStringLiteral("PianoMigliore"),
                     Tr("Ordini del piano migliore, giorno per giorno"), this)) {
  setObjectName(QStringLiteral("Confronto"));
  status_->setObjectName(QStringLiteral("StatoConfronto"));
  status_->setAccessibleName(Tr("Stato del confronto"));
  status_->setWordWrap(true);
  status_->setText(
      Tr("Premi «Confronta» per confrontare la partita con la politica "
         "del tutor e con il piano migliore sulla stessa domanda."));
  auto* column = new QVBoxLayout(this);
  column->addWidget(CreateButtons());
  column->addWidget(status_);
  rule_->setObjectName(QStringLiteral("RegolaMigliore"));
  rule_->setAccessibleName(Tr("La regola migliore in parole"));
  rule_->setWordWrap(true);
  rule_->setTextFormat(Qt::RichText);
  column->addWidget(rule_);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(table_);
  chart_->setTitle(Tr("Profitto cumulato sulla stessa domanda"));
  chart_->legend()->setAlignment(Qt::AlignBottom);
  // The view takes ownership of chart_, which was created without a parent.
  auto* view = new QChartView(chart_, splitter);
  view->setObjectName(QStringLiteral("GraficoConfronto"));
  view->setAccessibleName(Tr("Profitto cumulato delle tre partite"));
  view->setMinimumSize(480, 260);
  splitter->addWidget(view);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  column->addWidget(splitter, 3);
  column->addWidget(new QLabel(Tr("Ordini del piano migliore, giorno per giorno"), this));
  column->addWidget(plan_, 1);
  // Comes after CreateButtons(), which sets the button pointers this call goes through. With no
  // comparison yet, the cancel button and both buttons that save a result start disabled.
  ShowButtons();
}

QWidget* ComparisonPanel::CreateButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Each entry ties a member pointer to fill with its caption and the method a click calls. A new
  // button needs an entry here and, if it is not always usable, a line in ShowButtons().
  const struct {
    QPushButton** button;
    const char* caption;
    void (ComparisonPanel::*handler)();
  } kButtons[] = {
      {&compare_, LORVANE_TEXT("Confronta"), &ComparisonPanel::Compare},
      {&cancel_, LORVANE_TEXT("Annulla"), &ComparisonPanel::Cancel},
      {&save_plan_, LORVANE_TEXT("Salva il piano migliore…"), &ComparisonPanel::SaveBestPlan},
      {&save_rule_, LORVANE_TEXT("Salva la regola come partita…"), &ComparisonPanel::SaveRule},
      {&save_before_, LORVANE_TEXT("Salva la partita prima di riprovare…"),
       &ComparisonPanel::SaveBeforeRetry},
  };
  auto* from_label = new QLabel(Tr("Da quale giorno:"), row);
  from_day_ = new QSpinBox(row);
  from_day_->setObjectName(QStringLiteral("DaQualeGiorno"));
  from_day_->setAccessibleName(Tr("Da quale giorno"));
  from_day_->setToolTip(
      Tr("Il tutor e il piano migliore riprendono la tua partita dalla fine di questo giorno"));
  from_label->setBuddy(from_day_);
  layout->addWidget(from_label);
  layout->addWidget(from_day_);
  for (const auto& button : kButtons) {
    *button.button = new QPushButton(Tr(button.caption), row);
    // The handler is captured by value because kButtons is a local array, gone by the time a
    // button is clicked.
    connect(*button.button, &QPushButton::clicked, this, [this, handler = button.handler] {
      RunAction(this, [this, handler] { (this->*handler)(); });
    });
    layout->addWidget(*button.button);
  }
  layout->addStretch(1);
  return row;
}

void ComparisonPanel::BoundFromDay() {
  const std::span<const DayRecord> days = history_.Days();
  // With 30 days played the highest choice is 29, which leaves one day to compare; with none or
  // one it is 0, the whole run. Lowering the maximum also lowers a value above it, so callers read
  // FromDay() after this.
  from_day_->setMaximum(days.size() < 2 ? 0 : static_cast<int>(days.back().day) - 1);
}

void ComparisonPanel::SetFromDay(Quantity day) {
  // The spin box clamps to its range, so the maximum must be brought up to date first, or a day
  // played since then would be cut to the old limit. Asked for day 40 of a 30-day run, it settles
  // on 29.
  BoundFromDay();
  from_day_->setValue(static_cast<int>(day));
}

Quantity ComparisonPanel::FromDay() const { return from_day_->value(); }

void ComparisonPanel::Compare() {
  BoundFromDay();
  // These three values must describe exactly what the job is given below, since CompareIfChanged()
  // relies on them to tell whether the result still fits the run.
  compared_generation_ = history_.generation();
  compared_days_ = history_.Days().size();
  compared_from_ = FromDay();
  // A copy, so that later edits to the live cells reach neither the comparison nor the files saved
  // from it.
  compared_cells_ = MemoryCellStore::TextsOf(cells_);
  job_.Start(
      compared_cells_, history_, compared_from_,
      abandoned_ ? std::span<const DayRecord>(abandoned_->days) : std::span<const DayRecord>());
  status_->setText(
      Tr("Confronto in corso: la politica del tutor, poi il piano "
         "migliore…"));
  // Comes after Start(), because the buttons follow job_.Running(). The previous comparison stays
  // on show during the search, but it cannot be saved from the buttons until the job ends.
  ShowButtons();
}

void ComparisonPanel::CompareIfChanged() {
  BoundFromDay();
  // Equal values alone are not enough: before the first comparison they may match their initial
  // zeros, and then the missing comparison_ makes `done` false and the work starts. A search still
  // running on the same run is left to go on.
  const bool same = compared_generation_ == history_.generation() &&
                    compared_days_ == history_.Days().size() && compared_from_ == FromDay();
  // A search stopped before its end is taken up again.
  const bool done =
      job_.Running() || (comparison_ && comparison_->status != plan::PlanStatus::kCancelled);
  if (!same || !done) Compare();
}

void ComparisonPanel::Cancel() {
  if (!job_.Running()) return;
  job_.Cancel();
  // Only announces the stop. The outcome text and the state of the buttons come from Finished().
  status_->setText(Tr("Interruzione della ricerca…"));
}

void ComparisonPanel::Progressed(const plan::PlanProgress& progress) {
  QString text = Tr("Ricerca del piano migliore: nessun piano può superare %1")
                     .arg(EuroText(Euros(progress.bound)));
  if (progress.best) {
    // The bound is a ceiling on profit, so bound minus best is what the search may still gain.
    // With a bound of 1000 and a best of 990, the shortfall passed on is 10 euros; it is printed
    // only if there is no gap to give as a percentage.
    text += Tr("; il migliore finora: %1 (%2)")
                .arg(EuroText(Euros(*progress.best)),
                     ShortfallText(progress.gap, Euros(progress.bound - *progress.best)));
  }
  status_->setText(text + QStringLiteral("…"));
}

void ComparisonPanel::Finished(std::shared_ptr<const plan::Comparison> comparison) {
  // Must be first, since everything below reads comparison_. The shared pointer keeps the result
  // alive until the next one replaces it.
  comparison_ = std::move(comparison);
  status_->setText(ComparisonOutcomeText(*comparison_));
  ShowTable();
  ShowChart();
  ShowPlan();
  ShowRule();
  ShowButtons();
  // Called last, so that a listener asking for comparison() or StatusText() finds the new result
  // already in place.
  if (finished_) finished_();
}

// Works out every state afresh, so it has to be called after each change to the job or to
// comparison_. Saving the run from before a retry depends on no comparison and stays possible
// during a search.
void ComparisonPanel::ShowButtons() {
  compare_->setEnabled(!job_.Running());
  cancel_->setEnabled(job_.Running());
  save_plan_->setEnabled(!job_.Running() && comparison_ && comparison_->best);
  save_rule_->setEnabled(!job_.Running() && comparison_ && comparison_->rule);
  save_before_->setEnabled(abandoned_.has_value());
}

void ComparisonPanel::ShowTable() {
  table_->clear();
  if (!comparison_->error.empty()) {
    // clear() drops the items and headings but keeps the number of rows, so empty rows would
    // remain after an error.
    table_->setRowCount(0);
    return;
  }
  const DebriefingTable table = ComparisonTable(*comparison_);
  table_->setColumnCount(static_cast<int>(table.headings.size()));
  table_->setHorizontalHeaderLabels(table.headings);
  table_->setRowCount(static_cast<int>(table.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const DebriefingRow& row = table.rows[static_cast<std::size_t>(r)];
    table_->setItem(r, 0, Item(row.name, false));
    // Column 0 holds the name, which moves figure c to column c + 1.
    for (int c = 0; c < row.figures.size(); ++c)
      table_->setItem(r, c + 1, Item(row.figures[c], true));
    if (row.emphasized) {
      for (int c = 0; c < table_->columnCount(); ++c) {
        QFont font = table_->item(r, c)->font();
        font.setBold(true);
        // item() gives null for a cell never set, so each row needs one figure fewer than there
        // are headings. ComparisonTable() keeps to this: 7 headings go with 6 figures when there
        // is a run from before a retry, 6 with 5 otherwise.
        table_->item(r, c)->setFont(font);
      }
    }
  }
  table_->resizeColumnsToContents();
  // The figures' names are long: wrapped in a narrower first column, every
  // run's figures stay in sight beside the chart.
  table_->setColumnWidth(0, std::min(table_->columnWidth(0), kNameColumnWidth));
  // Row heights depend on how the names wrap, so they are fitted after the first column has its
  // final width.
  table_->resizeRowsToContents();
}

void ComparisonPanel::ShowChart() {
  ClearChart(*chart_);
  if (!comparison_->error.empty()) return;
  // The order of the lines is the order in which the series join the chart. A null run means there
  // is nothing to draw, and the line is skipped.
  const struct {
    const char* name;
    const plan::ComparedRun* run;
  } kLines[] = {
      {LORVANE_TEXT("La tua partita"), &comparison_->run},
      {LORVANE_TEXT("Prima di riprovare"),
       comparison_->before_retry ? &*comparison_->before_retry : nullptr},
      {LORVANE_TEXT("Politica del tutor"), &comparison_->tutor},
      {LORVANE_TEXT("Regola migliore"), comparison_->rule ? &*comparison_->rule : nullptr},
      {LORVANE_TEXT("Piano migliore"), comparison_->best ? &*comparison_->best : nullptr},
  };
  // back() needs at least one day, so a comparison without an error must hold a run that has been
  // played.
  const double days = static_cast<double>(comparison_->run.days.back().day);
  auto* x = new QValueAxis;
  x->setTitleText(Tr("giorno"));
  x->setLabelFormat(QStringLiteral("%d"));
  x->setRange(0, std::max(days, 1.0));
  auto* y = new QValueAxis;
  y->setTitleText(QStringLiteral("€"));
  y->setLabelFormat(QStringLiteral("%.0f"));
  chart_->addAxis(x, Qt::AlignBottom);
  chart_->addAxis(y, Qt::AlignLeft);
  // Starting from 0 and 1 keeps zero in view and gives the axis some height even when no profit
  // was made. Profits from -80 to -20 give -80 to 1, and profits from 50 to 300 give 0 to 300,
  // before rounding to nice numbers.
  double low = 0;
  double high = 1;
  for (const auto& line : kLines) {
    if (!line.run) continue;
    ReducedLine reduced(ReducedLine::Keep::Extremes);
    reduced.Reset(ColumnDays(days, kChartColumns));
    for (const DayRecord& day : line.run->days) {
      const double euro = static_cast<double>(day.profit.count) / kCurrencyScale;
      reduced.Add(day.day, euro);
      // The limits take in every day, not just the points kept for drawing.
      low = std::min(low, euro);
      high = std::max(high, euro);
    }
    auto* series = new QLineSeries;
    series->setName(Tr(line.name));
    if (auto change = reduced.TakeChange()) series->replace(change->points);
    // A series can be attached to an axis only once both belong to the same chart, hence addAxis()
    // above and addSeries() before attachAxis().
    chart_->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }
  y->setRange(low, high);
  // Rounds the range set just above, so it has to come after every line has been read.
  y->applyNiceNumbers();
}

void ComparisonPanel::ShowPlan() {
  plan_->clear();
  const plan::Plan& plan = comparison_->best_plan;
  QStringList headings{Tr("Giorno")};
  for (const Site& site : kSites) headings << Tr(site.title);
  plan_->setColumnCount(static_cast<int>(headings.size()));
  plan_->setHorizontalHeaderLabels(headings);
  // Without a best plan there are no rows, so the loop never reads the plan; the headings are
  // still shown.
  plan_->setRowCount(comparison_->best ? static_cast<int>(plan.size()) : 0);
  for (int d = 0; d < plan_->rowCount(); ++d) {
    // The plan's first entry is for the day after from_day: with from_day 10, row 0 is day 11.
    // Starting from 0, row 0 is day 1.
    const auto day = static_cast<qsizetype>(comparison_->from_day) + d + 1;
    plan_->setItem(d, 0, Item(QString::number(day), true));
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      plan_->setItem(d, static_cast<int>(i) + 1,
                     Item(OrderText(plan[static_cast<std::size_t>(d)], i), true));
    }
  }
}

void ComparisonPanel::SaveBestPlan() {
  // The button is disabled in this case, but the method is public and can be called without it.
  if (!comparison_ || !comparison_->best) return;
  // best_plan begins after from_day, while the demand is taken from all the run's days, so the
  // plan written is the one WholeBestPlan() returns.
  save_(plan::PlanFileLines(compared_cells_, plan::DemandOf(comparison_->run.days),
                            plan::WholeBestPlan(*comparison_)),
        SavedRun::kBestPlan);
}

void ComparisonPanel::ShowRule() {
  // On an error the label is emptied, so that the rule of an earlier comparison does not stay
  // beside the new message.
  rule_->setText(comparison_->error.empty() ? RuleHtml(*comparison_) : QString());
}

void ComparisonPanel::SaveRule() {
  if (!comparison_ || !comparison_->rule) return;
  // What is written is the orders of the run the rule played, through the same PlanFileLines() as
  // the best plan, and not the rule itself.
  save_(plan::PlanFileLines(compared_cells_, plan::DemandOf(comparison_->run.days),
                            plan::PlanPlayed(comparison_->rule->days)),
        SavedRun::kRule);
}

void ComparisonPanel::SaveBeforeRetry() {
  // These lines were kept with the abandoned run, so neither a comparison nor the copied cells are
  // involved.
  if (abandoned_) save_(abandoned_->lines, SavedRun::kBeforeRetry);
}

QString ComparisonPanel::StatusText() const { return status_->text(); }

}  // namespace lorvane::ui
