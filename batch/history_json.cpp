/*
 * Writes a run's history as nested JSON, built from the inside out: each site and shop becomes an
 * object, these fill the two arrays of a day, and the days fill the array of the outer object.
 * Every level is closed to a string before the level above takes it in, because the builders
 * accept encoded text and do not check it.
 */
#include "history_json.h"

#include "json.h"

namespace lorvane::batch {

namespace {

// FormatQuantity's text goes in without quotes, so the line stays valid JSON only while that text
// is a plain number.
std::string SiteJson(const SiteDay& site) {
  return JsonObject()
      .Add("stock", FormatQuantity(site.stock))
      .Add("in_transit", FormatQuantity(site.in_transit))
      .Add("days_left", FormatQuantity(site.days_left))
      .Add("dispatched", FormatQuantity(site.dispatched))
      .Close();
}

std::string ShopJson(const ShopDay& shop) {
  return JsonObject()
      .Add("demand", FormatQuantity(shop.demand))
      .Add("sold", FormatQuantity(shop.sold))
      .Add("ran_out", JsonBool(shop.ran_out))
      .Close();
}

std::string DayJson(const DayRecord& day) {
  JsonArray sites;
  for (const SiteDay& site : day.sites) sites.Add(SiteJson(site));
  JsonArray shops;
  for (const ShopDay& shop : day.shops) shops.Add(ShopJson(shop));
  return JsonObject()
      .Add("day", FormatQuantity(day.day))
      .Add("sites", sites.Close())
      .Add("shops", shops.Close())
      .Add("revenue", JsonMoney(day.revenue))
      .Add("purchases", JsonMoney(day.purchases))
      .Add("ordering_costs", JsonMoney(day.ordering_costs))
      .Add("holding_costs", JsonMoney(day.holding_costs))
      .Add("profit", JsonMoney(day.profit))
      .Close();
}

}  // namespace

std::string HistoryJson(const RunHistory& history) {
  JsonArray days;
  for (const DayRecord& day : history.Days()) days.Add(DayJson(day));
  JsonObject object;
  object.Add("history", days.Close());
  // why_none is asked just when there are no days; the line then reads
  // {"history":[],"reason":"..."}.
  if (history.Days().empty()) object.Add("reason", JsonString(NoHistoryText(history.why_none())));
  return object.Close();
}

}  // namespace lorvane::batch
