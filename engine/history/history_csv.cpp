#include "history_csv.h"

#include <string_view>

#include "utf8.h"

namespace lorvane {

namespace {

constexpr std::string_view kSeparator = ";";
constexpr std::string_view kLineEnd = "\r\n";

// The columns about each site: what, unit, and the value of a day.
struct SiteColumn {
  std::string_view what;
  std::string_view unit;
  Quantity SiteDay::*value;
};

constexpr SiteColumn kSiteColumns[] = {
    {"Scorta", "pezzi", &SiteDay::stock},
    {"In viaggio verso", "pezzi", &SiteDay::in_transit},
    {"Giorni all'arrivo", "giorni", &SiteDay::days_left},
    {"Ordine spedito", "pezzi", &SiteDay::dispatched},
};

struct MoneyColumn {
  std::string_view title;
  Currency DayRecord::*value;
};

constexpr MoneyColumn kMoneyColumns[] = {
    {"Ricavo cumulato (€)", &DayRecord::revenue},
    {"Costo di acquisto cumulato (€)", &DayRecord::purchases},
    {"Costo di ordinazione cumulato (€)", &DayRecord::ordering_costs},
    {"Costo di mantenimento cumulato (€)", &DayRecord::holding_costs},
    {"Profitto (€)", &DayRecord::profit},
};

// Appends the fields of one row, separated.
class Row {
 public:
  explicit Row(std::string& out) : out_(out) {}
  ~Row() { out_ += kLineEnd; }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  void Add(std::string_view field) {
    if (!first_) out_ += kSeparator;
    out_ += field;
    first_ = false;
  }

 private:
  std::string& out_;
  bool first_ = true;
};

std::string Title(std::string_view what, std::string_view site, std::string_view unit) {
  std::string title(what);
  return title.append(" ").append(site).append(" (").append(unit).append(")");
}

void AppendHeader(std::string& out) {
  Row row(out);
  row.Add("Giorno");
  for (const SiteColumn& column : kSiteColumns) {
    for (const Site& site : kSites) row.Add(Title(column.what, site.title, column.unit));
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    row.Add(Title("Domanda", ShopSite(k).title, "pezzi"));
    row.Add(Title("Venduto", ShopSite(k).title, "pezzi"));
    row.Add(Title("Esaurito", ShopSite(k).title, "sì/no"));
  }
  for (const MoneyColumn& column : kMoneyColumns) row.Add(column.title);
}

void AppendDay(std::string& out, const DayRecord& day) {
  Row row(out);
  row.Add(FormatQuantity(day.day));
  for (const SiteColumn& column : kSiteColumns) {
    for (const SiteDay& site : day.sites) row.Add(FormatQuantity(site.*column.value));
  }
  for (const ShopDay& shop : day.shops) {
    row.Add(FormatQuantity(shop.demand));
    row.Add(FormatQuantity(shop.sold));
    row.Add(shop.ran_out ? "sì" : "no");
  }
  for (const MoneyColumn& column : kMoneyColumns) row.Add(FormatMoney(day.*column.value));
}

}  // namespace

std::string HistoryCsv(std::span<const DayRecord> days) {
  std::string out(kByteOrderMark);
  AppendHeader(out);
  for (const DayRecord& day : days) AppendDay(out, day);
  return out;
}

}  // namespace lorvane
