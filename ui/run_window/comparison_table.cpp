/*
 * Turns a comparison into texts: the table, the sentence on the outcome, and the rich text that
 * joins them with the rule. Each row pairs a name with a function that reads one figure from a
 * run, and ComparisonTable() applies that function to the runs in turn, so one row measures the
 * same thing in every column. The money left is not a run's figure: it is worked out while the
 * rows are built, and only if there is a best plan. The outcome sentence and the panel's progress
 * line share ShortfallText().
 */
#include "comparison_table.h"

#include <functional>
#include <optional>

#include "chain_cells.h"
#include "figure_text.h"
#include "messages.h"
#include "rule_text.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

using plan::ComparedRun;

// A row: its name, the figure of a run, and the money left in it, if any.
struct Row {
  QString name;
  // Called after the function that built the row has returned, so it may capture only by value.
  std::function<QString(const ComparedRun&)> figure;
  std::optional<Currency> left = std::nullopt;
  bool emphasized = false;
};

// Two decimals with a comma, so 1.5 becomes "1,50"; a ratio that does not exist becomes kNoFigure
// rather than a zero.
QString Ratio(std::optional<double> value) {
  return value ? QString::number(*value, 'f', 2).replace(u'.', u',') : kNoFigure;
}

void AddAccounts(const plan::Comparison& comparison, std::vector<Row>& rows) {
  std::optional<MoneyLeft> left;
  // MoneyLeftOverall() is asked only when there is a best plan to measure against. Otherwise
  // `left` stays empty, and so does the last column of all these rows.
  if (comparison.best) left = plan::MoneyLeftOverall(comparison);
  const auto at = [&](Currency MoneyLeft::*part) -> std::optional<Currency> {
    if (!left) return std::nullopt;
    return (*left).*part;
  };
  const auto money = [](Currency RunSummary::*part) {
    // The member pointer is copied into the inner function, which outlives this call inside the
    // row.
    return [part](const ComparedRun& run) { return EuroText(run.figures.summary.*part); };
  };
  // Profit takes the total of the money left, while the rows below take one part each. It is also
  // the emphasized row, shown in bold.
  rows.push_back({Tr("Profitto"), money(&RunSummary::profit),
                  left ? std::optional(left->total()) : std::nullopt, true});
  rows.push_back({Tr("Ricavo"), money(&RunSummary::revenue), at(&MoneyLeft::revenue)});
  rows.push_back(
      {Tr("Costo di acquisto"), money(&RunSummary::purchases), at(&MoneyLeft::purchases)});
  rows.push_back({Tr("Costo di ordinazione"), money(&RunSummary::ordering_costs),
                  at(&MoneyLeft::ordering_costs)});
  rows.push_back({Tr("Costo di mantenimento"), money(&RunSummary::holding_costs),
                  at(&MoneyLeft::holding_costs)});
}

// The figures of site `i` of kSites, ending with its own result.
void AddSite(const plan::Comparison& comparison, std::size_t i, std::vector<Row>& rows) {
  const QString site = Tr(kSites[i].title) + QStringLiteral(": ");
  // kSites lists the shops before the warehouses. The first three rows are for shops alone; the
  // others suit both kinds.
  const bool shop = i < kShopCount;
  if (shop) {
    rows.push_back(
        {site + Tr("tasso di riempimento (venduto ÷ domanda)"), [i](const ComparedRun& run) {
           return PercentText(run.figures.summary.shops[i].service_level);
         }});
    rows.push_back(
        {site + Tr("livello di servizio del ciclo (giorni senza esaurimento)"),
         [i](const ComparedRun& run) { return PercentText(run.figures.cycle_service[i]); }});
    rows.push_back({site + Tr("giorni di esaurimento"), [i](const ComparedRun& run) {
                      return QString::number(run.figures.summary.shops[i].stockout_days);
                    }});
  }
  rows.push_back({site + Tr("scorta media (pezzi)"), [i, shop](const ComparedRun& run) {
                    const RunSummary& summary = run.figures.summary;
                    // A warehouse's place in its own array is its site index less kShopCount, so
                    // the site with i equal to kShopCount reads warehouses[0].
                    return DecimalText(shop ? summary.shops[i].average_stock
                                            : summary.warehouses[i - kShopCount].average_stock);
                  }});
  rows.push_back({site + Tr("ordini"),
                  [i](const ComparedRun& run) { return QString::number(run.figures.orders[i]); }});
  rows.push_back({site + Tr("effetto frusta (varianza ordini ÷ varianza domanda)"),
                  [i](const ComparedRun& run) { return Ratio(run.figures.bullwhip[i]); }});
  rows.push_back({site + Tr("risultato del sito"),
                  [i](const ComparedRun& run) { return EuroText(run.sites[i].profit()); },
                  comparison.best ? std::optional(plan::MoneyLeftBySite(comparison)[i].total())
                                  : std::nullopt});
}

std::vector<Row> Rows(const plan::Comparison& comparison) {
  std::vector<Row> rows;
  AddAccounts(comparison, rows);
  for (std::size_t i = 0; i < kSites.size(); ++i) AddSite(comparison, i, rows);
  return rows;
}

Currency Profit(const ComparedRun& run) { return run.figures.summary.profit; }

}  // namespace

QString GapText(double fraction) {
  return QString::number(fraction * 100, 'f', 2).replace(u'.', u',') + QStringLiteral(" %");
}

QString ShortfallText(std::optional<double> gap, Currency shortfall) {
  // The gap decides the wording, and the shortfall is printed only when there is no gap. A gap of
  // 0.01 gives "scarto 1,00 %".
  if (gap) return Tr("scarto %1").arg(GapText(*gap));
  return Tr("%1 in meno; %2").arg(EuroText(shortfall), Tr(kNoGapBestNoGain));
}

DebriefingTable ComparisonTable(const plan::Comparison& comparison) {
  // Decides both the extra heading and the extra figure below. The two must stay in step, because
  // the panel places figures by position under the headings.
  const bool before = comparison.before_retry.has_value();
  QStringList headings{Tr("Dopo %1 giorni").arg(comparison.run.figures.summary.days_played),
                       Tr("La tua partita")};
  if (before) headings << Tr("Prima di riprovare");
  headings << Tr("Politica del tutor") << Tr("Regola migliore") << Tr("Piano migliore")
           << Tr("Lasciato sul tavolo");
  DebriefingTable table{headings, {}};
  for (const Row& row : Rows(comparison)) {
    QStringList figures{row.figure(comparison.run)};
    if (before) figures << row.figure(*comparison.before_retry);
    // The run and the tutor's are always present; the rule and the best plan may be missing and
    // then show kNoFigure. A row with no money left gets an empty cell, as with a count of orders.
    figures << row.figure(comparison.tutor)
            << (comparison.rule ? row.figure(*comparison.rule) : kNoFigure)
            << (comparison.best ? row.figure(*comparison.best) : kNoFigure)
            << (row.left ? EuroText(*row.left) : QString());
    table.rows.push_back({row.name, figures, row.emphasized});
  }
  return table;
}

QString ComparisonOutcomeText(const plan::Comparison& comparison) {
  // The order of the tests matters: an error or a plan that cannot be computed has its own text,
  // and only then does a missing best plan mean that the search was cancelled. A cancelled search
  // that had found a plan goes on to the full sentence.
  if (!comparison.error.empty()) return Tr(comparison.error);
  if (comparison.status == plan::PlanStatus::kCannotCompute) {
    return Tr("Piano migliore non calcolabile: %1.").arg(Tr(comparison.reason));
  }
  if (!comparison.best) return Tr("Confronto annullato.");
  QString text = comparison.from_day == 0
                     ? QString()
                     : Tr("Dalla fine del giorno %1, con i giorni prima come li hai giocati. ")
                           .arg(comparison.from_day);
  text += Tr("Piano migliore: %1").arg(EuroText(Profit(*comparison.best)));
  if (comparison.has_bound) {
    // With a bound of 1000 euros and a best profit of 990, the shortfall is 10, and a gap of 0.01
    // prints as "scarto 1,00 %".
    text += Tr("; nessun piano può superare %1 (%2)")
                .arg(EuroText(comparison.bound),
                     ShortfallText(comparison.gap, comparison.bound - Profit(*comparison.best)));
  }
  text += comparison.proven ? Tr("; è il migliore possibile.") : QStringLiteral(".");
  // A best plan is certain to exist here, since the case without one has already returned.
  if (comparison.status == plan::PlanStatus::kCancelled)
    text += Tr(" Ricerca interrotta: il miglior piano trovato fin lì.");
  return text;
}

std::span<const DayRecord> BestDaysFor(const plan::Comparison* comparison,
                                       std::span<const DayRecord> days) {
  // The run is recognised by its number of days and an equal last day: a comparison made at day 30
  // gives nothing once day 31 is played. Testing for empty days first keeps back() from being
  // called on nothing.
  if (comparison == nullptr || !comparison->best || days.empty() ||
      comparison->run.days.size() != days.size() || !(comparison->run.days.back() == days.back())) {
    return {};
  }
  // The span points into the comparison, which must stay alive as long as the result is used.
  return comparison->best->days;
}

QString ComparisonHtml(const plan::Comparison& comparison) {
  // The outcome is plain text and needs escaping, while the table and the rule arrive as rich
  // text. Both texts go into one arg() call, so a percent sign in one is not taken for a marker.
  QString html = QStringLiteral("<h3>%1</h3><p>%2</p>")
                     .arg(Tr("Confronto sulla stessa domanda"),
                          ComparisonOutcomeText(comparison).toHtmlEscaped());
  // After an error only the sentence is printed, as there may be no runs to fill a table.
  if (comparison.error.empty())
    html += DebriefingTableHtml(ComparisonTable(comparison)) + RuleHtml(comparison);
  return html;
}

}  // namespace lorvane::ui
