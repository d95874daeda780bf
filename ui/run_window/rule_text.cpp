/*
 * Puts the best ordering rule into Italian: a line per site, its outcome on the run's demand, and
 * advice comparing the run with it. RuleHtml joins the three, escaping the plain texts the other
 * functions return. When the comparison holds no rule, the outcome gives the reason and the lines
 * and advice are left out.
 */
#include "rule_text.h"

#include "chain_cells.h"
#include "figure_text.h"
#include "rule_advice.h"
#include "translated.h"

namespace lorvane::ui {

namespace {

QString SiteName(std::size_t site) { return Tr(kSites[site].title); }

QString ShopLine(std::size_t k, const plan::ShopRule& shop) {
  // A negative reorder level means the site never orders. Zero is a real level: the site orders
  // once its stock, held and on the way, is down to nothing.
  if (shop.levels.reorder < 0) return Tr("%1: non ordina mai.").arg(SiteName(k));
  return Tr("%1: quando la merce posseduta più quella in viaggio scende a %2 o meno, ordina fino "
            "a %3 dal %4 (dall'altro magazzino se il suo non può mandare tutto).")
      .arg(SiteName(k))
      .arg(shop.levels.reorder)
      .arg(shop.levels.up_to)
      .arg(SiteName(kShopCount + plan::WarehouseIndex(shop.from)));
}

QString WarehouseLine(std::size_t w, const plan::ReorderLevels& levels) {
  // Warehouses follow the shops in kSites, so w counts from 0 after the last shop.
  const QString site = SiteName(kShopCount + w);
  if (levels.reorder < 0) return Tr("%1: non ordina mai.").arg(site);
  return Tr("%1: quando la merce sua e dei negozi che ordinano da lui, posseduta più quella in "
            "viaggio, scende a %2 o meno, ordina alla Fabbrica fino a %3.")
      .arg(site)
      .arg(levels.reorder)
      .arg(levels.up_to);
}

// "12 ordini di 6,0 pezzi in media"; "nessun ordine".
QString SupplyText(const SupplyFigures& supply) {
  // Without orders there is no average to print, so the test is on the average and not on the
  // count.
  if (!supply.average_order) return Tr("nessun ordine");
  return Tr("%1 ordini di %2 pezzi in media")
      .arg(supply.orders)
      .arg(DecimalText(supply.average_order));
}

}  // namespace

QStringList RuleLines(const plan::OrderingRule& rule) {
  QStringList lines;
  for (std::size_t k = 0; k < kShopCount; ++k) lines << ShopLine(k, rule.shops[k]);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) lines << WarehouseLine(w, rule.warehouses[w]);
  return lines;
}

QString RuleOutcomeText(const plan::Comparison& comparison) {
  // Everything after this return dereferences the rule. In the wordings below, the number of paths
  // fills %1 before the profit fills %2; the one with a single path has no %1, and arg fills the
  // lowest place present, so the same last call suits both.
  if (!comparison.rule) {
    return Tr("Regola migliore non calcolabile: %1.").arg(Tr(comparison.rule_reason));
  }
  // One path is the one demand a fixed demand has: no draw to speak of.
  QString text =
      (comparison.rule_paths == 1
           ? Tr("La regola migliore, scelta sull'unica domanda dello scenario, guadagna %2 "
                "sulla tua domanda.")
           : Tr("La regola migliore, scelta su %1 domande simulate dello scenario senza "
                "conoscere la tua, guadagna %2 sulla tua domanda.")
                 .arg(comparison.rule_paths))
          .arg(EuroText(comparison.rule->figures.summary.profit));
  // Added as a second sentence when there is a value to tell; otherwise the text ends with the
  // profit.
  if (const std::optional<Currency> future = plan::ValueOfKnowingTheFuture(comparison)) {
    text += QLatin1Char(' ') +
            Tr("Valore del conoscere il futuro (il piano migliore con il senno di poi meno la "
               "regola): %1.")
                .arg(EuroText(*future));
  }
  return text;
}

QString RuleAdviceText(const plan::Comparison& comparison) {
  const std::optional<plan::RuleAdvice> advice = plan::AdviceFromRule(comparison);
  // No advice gives an empty string, which callers can show as it is.
  if (!advice) return {};
  return Tr("Al %1 hai mandato %2, con una scorta media di %3 pezzi; la regola gli manda %4 e ne "
            "tiene in media %5 pezzi.")
      .arg(SiteName(advice->shop), SupplyText(advice->run.supply),
           DecimalText(advice->run.average_stock), SupplyText(advice->rule.supply),
           DecimalText(advice->rule.average_stock));
}

QString RuleHtml(const plan::Comparison& comparison) {
  QString html = QStringLiteral("<h3>%1</h3><p>%2</p>")
                     .arg(Tr("La regola migliore"), RuleOutcomeText(comparison).toHtmlEscaped());
  // Without a rule, rule_levels is not read: the heading and the reason are the whole text.
  if (!comparison.rule) return html;
  html += QStringLiteral("<ul>");
  for (const QString& line : RuleLines(comparison.rule_levels))
    html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
  html += QStringLiteral("</ul><p>%1</p>").arg(RuleAdviceText(comparison).toHtmlEscaped());
  return html;
}

}  // namespace lorvane::ui
