/*
 * Turns the findings of the feedback rules into Italian sentences, and those into an HTML list.
 * RunFeedback reads the prices from the cells, has FindFeedback judge the days by them and hands
 * the findings to FeedbackSentences; Sentence then picks the wording by the finding's rule and
 * fills it with the run's figures. FeedbackHtml takes finished sentences, so the same text also
 * serves where no markup is wanted. No state is kept between calls.
 */
#include "feedback_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "chain_cells.h"
#include "figure_text.h"
#include "scenario_prices.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

QString SiteName(std::size_t site) { return Tr(kSites[site].title); }

// Where the orders into `finding.site` came from: a shop's warehouse, or the
// factory.
QString SourceName(const Finding& finding) {
  if (!finding.source) return Tr("dalla Fabbrica");
  // The source counts the warehouses from 0, while kSites lists the shops first: with four shops,
  // source 1 is kSites[5].
  return Tr("dal %1").arg(SiteName(kShopCount + *finding.source));
}

QString Whole(int64_t value) { return QString::number(value); }

QString SoldOutSentence(const Finding& finding, const SoldOutFigures& figures) {
  // One arg call with all the values fills the places in a single pass, so a percent sign inside a
  // site's name is not taken for another place. The longer sentences below rely on this too.
  return Tr("Il %1 è rimasto senza merce in %2 giorni: %3 pezzi di domanda persi, %4 di ricavo "
            "mancato.")
      .arg(SiteName(finding.site), Whole(figures.days), Whole(figures.lost_units),
           EuroText(finding.money));
}

QString HeldStockSentence(const Finding& finding, const HeldStockFigures& figures) {
  // Without days_held there is no time before departure to tell, so this wording gives the average
  // stock and its cost alone.
  if (!figures.days_held) {
    return Tr("Il %1 non ha mandato merce ai negozi, ma ne ha tenuti in media %2 pezzi: il "
              "mantenimento è costato %3.")
        .arg(SiteName(finding.site), DecimalText(figures.average_stock), EuroText(finding.money));
  }
  return Tr("Nel %1 la merce è rimasta in media %2 giorni prima di partire per un negozio (scorta "
            "media %3 pezzi, quantità economica %4): il mantenimento è costato %5.")
      .arg(SiteName(finding.site), DecimalText(figures.days_held),
           DecimalText(figures.average_stock), Whole(figures.reference_quantity),
           EuroText(finding.money));
}

// "Hai rifornito il Negozio 1 dal Magazzino A con 20 ordini di 6,0 pezzi in
// media, uno ogni 10,0 giorni; "
QString OrdersPlaced(const Finding& finding, const OrderFigures& figures) {
  return Tr("Hai rifornito il %1 %2 con %3 ordini di %4 pezzi in media, uno ogni %5 "
            "giorni; ")
      .arg(SiteName(finding.site), SourceName(finding), Whole(figures.orders),
           DecimalText(figures.average_order), DecimalText(figures.days_between));
}

QString FrequentOrdersSentence(const Finding& finding, const OrderFigures& figures) {
  // OrdersPlaced ends in a semicolon and a space, and this half completes its sentence. Both
  // halves are filled before they are joined, so the places here can start again from %1.
  return OrdersPlaced(finding, figures) +
         Tr("con la quantità economica di %1 pezzi ne bastavano %2, uno ogni %3 "
            "giorni: %4 di viaggi in più.")
             .arg(Whole(figures.reference_quantity), Whole(figures.economic_orders),
                  DecimalText(figures.economic_days_between), EuroText(finding.money));
}

QString LargeOrdersSentence(const Finding& finding, const OrderFigures& figures) {
  return OrdersPlaced(finding, figures) +
         Tr("con la quantità economica di %1 pezzi l'ordine sarebbe partito ogni %2 "
            "giorni: la merce in più è costata circa %3 di mantenimento.")
             .arg(Whole(figures.reference_quantity), DecimalText(figures.economic_days_between),
                  EuroText(finding.money));
}

// Where the most of the profit the run left at a site went, in words, and
// only in profit: the margin of the sales it missed (their revenue less what
// the units would have cost), or what it spent more on orders or on holding.
QString LargestPart(const MoneyLeft& left) {
  const std::pair<Currency, const char*> parts[] = {
      // The purchases left are negative where the missed sales saved them.
      {left.revenue + left.purchases, LORVANE_TEXT("il margine delle vendite mancate (%1)")},
      {left.ordering_costs, LORVANE_TEXT("il costo di ordinazione in più (%1)")},
      {left.holding_costs, LORVANE_TEXT("il costo di mantenimento in più (%1)")},
  };
  // Compares the signed amounts, so a saving never beats a cost. With 500 of revenue and -300 of
  // purchases left, the margin is 200 and wins over 150 of ordering and 20 of holding. On a tie
  // the earlier entry is kept.
  const auto& most =
      *std::ranges::max_element(parts, {}, [](const auto& part) { return part.first.count; });
  return Tr(most.second).arg(EuroText(most.first));
}

// "ogni 12,5 giorni con circa 220 pezzi", or "mai".
QString Supply(const SupplyFigures& supply) {
  // A supply with days_between must have average_order as well, since that is dereferenced below
  // without a test of its own. The average is rounded to whole pieces, halves away from zero:
  // 219.5 reads as 220.
  if (!supply.days_between) return Tr("mai");
  return Tr("ogni %1 giorni con circa %2 pezzi")
      .arg(DecimalText(supply.days_between), Whole(std::llround(*supply.average_order)));
}

QString BestPlanSentence(const Finding& finding, const BestPlanFigures& figures) {
  return Tr("Con il senno di poi, sulla stessa domanda il piano migliore guadagna %1 in più; "
            "la differenza maggiore è nel %2, dove guadagna %3 in più, soprattutto per %4: il "
            "piano migliore lo riforniva %5, tu %6.")
      .arg(EuroText(finding.money), SiteName(finding.site), EuroText(figures.at_site.total()),
           LargestPart(figures.at_site), Supply(figures.best), Supply(figures.run));
}

QString Sentence(const Finding& finding) {
  // The rule decides which alternative of figures is read, so the two must be set together:
  // std::get throws std::bad_variant_access on a mismatch. FrequentOrders and LargeOrders share
  // OrderFigures. A new rule needs a case here, or its finding becomes an empty sentence in the
  // list.
  switch (finding.rule) {
    case FeedbackRule::SoldOut:
      return SoldOutSentence(finding, std::get<SoldOutFigures>(finding.figures));
    case FeedbackRule::LongHeldStock:
      return HeldStockSentence(finding, std::get<HeldStockFigures>(finding.figures));
    case FeedbackRule::FrequentOrders:
      return FrequentOrdersSentence(finding, std::get<OrderFigures>(finding.figures));
    case FeedbackRule::LargeOrders:
      return LargeOrdersSentence(finding, std::get<OrderFigures>(finding.figures));
    case FeedbackRule::BestPlanGap:
      return BestPlanSentence(finding, std::get<BestPlanFigures>(finding.figures));
  }
  return {};
}

}  // namespace

QStringList FeedbackSentences(std::span<const Finding> findings) {
  QStringList sentences;
  for (const Finding& finding : findings) sentences << Sentence(finding);
  return sentences;
}

QStringList RunFeedback(const CellStore& cells, std::span<const DayRecord> days,
                        std::span<const DayRecord> compared) {
  const std::optional<ScenarioPrices> prices = ReadScenarioPrices(cells);
  // Prices that do not read give an empty list rather than an error, and FeedbackHtml then leaves
  // out the heading as well.
  if (!prices) return {};
  return FeedbackSentences(FindFeedback(days, *prices, compared));
}

QString FeedbackHtml(const QStringList& sentences) {
  if (sentences.isEmpty()) return {};
  QString items;
  for (const QString& sentence : sentences) {
    // The sentences are plain text, so they are escaped before the tags go round them; escaping
    // the joined list would turn the tags into visible text.
    items += QStringLiteral("<li>") + sentence.toHtmlEscaped() + QStringLiteral("</li>");
  }
  return QStringLiteral("<h3>%1</h3><ul>%2</ul>").arg(Tr("Consigli"), items);
}

}  // namespace lorvane::ui
