/*
 * Builds the runner's benchmark line from a finished comparison, from the inside out: small
 * helpers encode a shop, a warehouse or a set of levels, RunJson joins them into one run's
 * figures, and BestJson and RuleJson extend that run with what is particular to them.
 * BenchmarkJson puts the four parts under one key. A part that could not be worked out becomes an
 * object with just an "error", so the others can still be printed.
 */
#include "benchmark_json.h"

#include "json.h"
#include "messages.h"
#include "numbers.h"

namespace lorvane::batch {

namespace {

std::string ShopJson(const plan::RunFigures& figures, std::size_t k) {
  const ShopSummary& shop = figures.summary.shops[k];
  return JsonObject()
      .Add("fill_rate", JsonReal(shop.service_level))
      .Add("cycle_service_level", JsonReal(figures.cycle_service[k]))
      .Add("stockout_days", std::to_string(shop.stockout_days))
      .Add("average_stock", JsonReal(shop.average_stock))
      .Add("orders", std::to_string(figures.orders[k]))
      .Add("bullwhip", JsonReal(figures.bullwhip[k]))
      .Close();
}

// The orders and bullwhip figures keep the shops first and the warehouses after them, so a
// warehouse is found at kShopCount + w: with four shops, warehouse B (w = 1) is at index 5. The
// summary has a separate array for warehouses, indexed by w alone.
std::string WarehouseJson(const plan::RunFigures& figures, std::size_t w) {
  return JsonObject()
      .Add("average_stock", JsonReal(figures.summary.warehouses[w].average_stock))
      .Add("orders", std::to_string(figures.orders[kShopCount + w]))
      .Add("bullwhip", JsonReal(figures.bullwhip[kShopCount + w]))
      .Close();
}

// Returns the object still open, so that BestJson and RuleJson can add their own keys after the
// common ones; the caller has to call Close().
JsonObject RunJson(const plan::ComparedRun& run) {
  const RunSummary& summary = run.figures.summary;
  JsonArray shops;
  for (std::size_t k = 0; k < kShopCount; ++k) shops.Add(ShopJson(run.figures, k));
  JsonArray warehouses;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) warehouses.Add(WarehouseJson(run.figures, w));
  JsonObject json;
  json.Add("days", std::to_string(summary.days_played))
      .Add("profit", JsonMoney(summary.profit))
      .Add("revenue", JsonMoney(summary.revenue))
      .Add("purchases", JsonMoney(summary.purchases))
      .Add("ordering_costs", JsonMoney(summary.ordering_costs))
      .Add("holding_costs", JsonMoney(summary.holding_costs))
      .Add("shops", shops.Close())
      .Add("warehouses", warehouses.Close());
  return json;
}

std::string MoneyLeftJson(const MoneyLeft& left) {
  return JsonObject()
      .Add("revenue", JsonMoney(left.revenue))
      .Add("purchases", JsonMoney(left.purchases))
      .Add("ordering_costs", JsonMoney(left.ordering_costs))
      .Add("holding_costs", JsonMoney(left.holding_costs))
      .Add("total", JsonMoney(left.total()))
      .Close();
}

std::string LeftOnTableJson(const plan::Comparison& comparison) {
  JsonArray sites;
  for (const MoneyLeft& site : plan::MoneyLeftBySite(comparison)) sites.Add(MoneyLeftJson(site));
  return JsonObject()
      .Add("overall", MoneyLeftJson(plan::MoneyLeftOverall(comparison)))
      .Add("sites", sites.Close())
      .Close();
}

std::string BestJson(const plan::Comparison& comparison) {
  if (!comparison.best) return JsonObject().Add("error", JsonString(comparison.reason)).Close();
  // Without a bound, "bound" is null. "gap_reason" is filled in just when there is a bound but no
  // gap, so a reader can tell that case from a plan with no bound at all.
  return RunJson(*comparison.best)
      .Add("bound", comparison.has_bound ? JsonMoney(comparison.bound) : "null")
      .Add("gap", JsonReal(comparison.gap))
      .Add("gap_reason",
           comparison.has_bound && !comparison.gap ? JsonString(kNoGapBestNoGain) : "null")
      .Add("proven", JsonBool(comparison.proven))
      .Add("left_on_table", LeftOnTableJson(comparison))
      .Close();
}

// Left open like RunJson: a shop adds "from" to its levels before closing, a warehouse closes them
// as they are.
JsonObject LevelsJson(const plan::ReorderLevels& levels) {
  JsonObject json;
  json.Add("reorder", std::to_string(levels.reorder)).Add("up_to", std::to_string(levels.up_to));
  return json;
}

std::string ParametersJson(const plan::OrderingRule& rule) {
  JsonArray shops;
  for (const plan::ShopRule& shop : rule.shops) {
    const std::string_view from = plan::WarehouseIndex(shop.from) == 0 ? "A" : "B";
    shops.Add(LevelsJson(shop.levels).Add("from", JsonString(from)).Close());
  }
  JsonArray warehouses;
  for (const plan::ReorderLevels& levels : rule.warehouses)
    warehouses.Add(LevelsJson(levels).Close());
  return JsonObject().Add("shops", shops.Close()).Add("warehouses", warehouses.Close()).Close();
}

std::string RuleJson(const plan::Comparison& comparison) {
  if (!comparison.rule) {
    return JsonObject().Add("error", JsonString(comparison.rule_reason)).Close();
  }
  // The value may be missing even though a rule was tuned, so it is written as null and the rest
  // of the rule is kept.
  const std::optional<Currency> future = plan::ValueOfKnowingTheFuture(comparison);
  return RunJson(*comparison.rule)
      .Add("parameters", ParametersJson(comparison.rule_levels))
      .Add("paths", std::to_string(comparison.rule_paths))
      .Add("value_of_knowing_the_future", future ? JsonMoney(*future) : "null")
      .Close();
}

}  // namespace

std::string BenchmarkJson(const plan::Comparison& comparison) {
  // This error concerns the whole comparison and replaces all four parts; BestJson and RuleJson
  // report their own reasons when just one part is missing.
  if (!comparison.error.empty()) {
    return JsonObject()
        .Add("benchmark", JsonObject().Add("error", JsonString(comparison.error)).Close())
        .Close();
  }
  // Started as a separate object so that "from_day", when present, comes before "run".
  JsonObject from;
  // From day 0 the comparison is the whole run's, as it always was.
  if (comparison.from_day > 0) from.Add("from_day", std::to_string(comparison.from_day));
  const std::string benchmark = from.Add("run", RunJson(comparison.run).Close())
                                    .Add("tutor", RunJson(comparison.tutor).Close())
                                    .Add("best", BestJson(comparison))
                                    .Add("rule", RuleJson(comparison))
                                    .Close();
  return JsonObject().Add("benchmark", benchmark).Close();
}

}  // namespace lorvane::batch
