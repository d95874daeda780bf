#include "history_csv.h"

#include <algorithm>
#include <string_view>

#include "messages.h"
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
    {kStockHeading, kPiecesUnit, &SiteDay::stock},
    {kInTransitHeading, kPiecesUnit, &SiteDay::in_transit},
    {kDaysLeftHeading, kDaysUnit, &SiteDay::days_left},
    {kDispatchedHeading, kPiecesUnit, &SiteDay::dispatched},
};

struct MoneyColumn {
  std::string_view title;
  Currency DayRecord::*value;
};

constexpr MoneyColumn kMoneyColumns[] = {
    {kRevenueHeading, &DayRecord::revenue},
    {kPurchasesHeading, &DayRecord::purchases},
    {kOrderingCostsHeading, &DayRecord::ordering_costs},
    {kHoldingCostsHeading, &DayRecord::holding_costs},
    {kProfitHeading, &DayRecord::profit},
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
  row.Add(kDayHeading);
  for (const SiteColumn& column : kSiteColumns) {
    for (const Site& site : kSites) row.Add(Title(column.what, site.title, column.unit));
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    row.Add(Title(kDemandHeading, ShopSite(k).title, kPiecesUnit));
    row.Add(Title(kSoldHeading, ShopSite(k).title, kPiecesUnit));
    row.Add(Title(kSoldOutHeading, ShopSite(k).title, kYesNoUnit));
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
    row.Add(shop.ran_out ? kYes : kNo);
  }
  for (const MoneyColumn& column : kMoneyColumns) row.Add(FormatMoney(day.*column.value));
}

// A field holds no separator and no line break of its own.
std::string Field(std::string_view text) {
  std::string field(text);
  std::ranges::replace_if(
      field, [](char c) { return c == ';' || c == '\n' || c == '\r'; }, ' ');
  return field;
}

void AppendStudent(std::string& out, const Student& student) {
  if (student.empty()) return;
  Row row(out);
  row.Add(kStudentHeading);
  row.Add(Field(student.name));
  row.Add(kClassHeading);
  row.Add(Field(student.group));
}

}  // namespace

std::string HistoryCsv(std::span<const DayRecord> days, const Student& student) {
  std::string out(kByteOrderMark);
  AppendStudent(out, student);
  AppendHeader(out);
  for (const DayRecord& day : days) AppendDay(out, day);
  return out;
}

}  // namespace lorvane
