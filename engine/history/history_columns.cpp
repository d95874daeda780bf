/*
 * Lays a DayRecord out as numbered columns, giving each a title and a field of text. Column 0 is
 * the day, then come the sites' block, the shops' block and the money columns. HistoryColumnTitle
 * and HistoryField find the block by the same bounds and the same cell functions, which keeps a
 * title above its own values.
 */
#include "history_columns.h"

#include <string_view>

#include "messages.h"
#include "numbers.h"

namespace lorvane {

namespace {

// The columns about each site: what, unit, and the value of a day.
struct SiteColumn {
  std::string_view what;
  std::string_view unit;
  // A pointer to member, so that one table row can pick its value out of whichever SiteDay it is
  // applied to.
  Quantity SiteDay::*value;
};

// The order here is the order of the columns; a row added to this table moves the later blocks
// along, as their bounds are computed from its size.
constexpr SiteColumn kSiteColumns[] = {
    {kStockHeading, kPiecesUnit, &SiteDay::stock},
    {kInTransitHeading, kPiecesUnit, &SiteDay::in_transit},
    {kDaysLeftHeading, kDaysUnit, &SiteDay::days_left},
    {kDispatchedHeading, kPiecesUnit, &SiteDay::dispatched},
};

// The columns about each shop, in their order.
enum class ShopColumn { Demand, Sold, SoldOut };
// Must match the number of ShopColumn values, because ShopCellOf casts a remainder of this divisor
// to that type.
constexpr std::size_t kShopColumnCount = 3;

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

// One past the block's last column; the leading 1 is the day column. Were there five sites, four
// columns for each would make this 21.
constexpr std::size_t kSiteColumnsEnd = 1 + std::size(kSiteColumns) * kSites.size();
constexpr std::size_t kShopColumnsEnd = kSiteColumnsEnd + kShopColumnCount * kShopCount;

std::string Title(std::string_view what, std::string_view site, std::string_view unit,
                  const Translation& translate) {
  std::string title = translate(what);
  return title.append(" ").append(translate(site)).append(" (").append(translate(unit)).append(")");
}

// A column of the sites' block, by what it shows (major) and site (minor).
struct SiteCell {
  // Refers to an entry of the constant table, so it stays valid after SiteCellOf returns.
  const SiteColumn& column;
  std::size_t site;
};
// Needs a column of at least 1, or the subtraction wraps around. Were there five sites, column 7
// would give 6, and so the second heading (6 / 5 = 1) at the second site (6 % 5 = 1).
SiteCell SiteCellOf(std::size_t column) {
  const std::size_t at = column - 1;
  return {kSiteColumns[at / kSites.size()], at % kSites.size()};
}

// A column of the shops' block, by shop (major) and what it shows (minor).
struct ShopCell {
  std::size_t shop;
  ShopColumn what;
};
// The fifth column of the block has offset 4: shop 1 (4 / 3) and Sold (4 % 3 = 1).
ShopCell ShopCellOf(std::size_t column) {
  const std::size_t at = column - kSiteColumnsEnd;
  return {at / kShopColumnCount, static_cast<ShopColumn>(at % kShopColumnCount)};
}

std::string ShopTitle(const ShopCell& cell, const Translation& translate) {
  const std::string_view site = ShopSite(cell.shop).title;
  switch (cell.what) {
    case ShopColumn::Demand:
      return Title(kDemandHeading, site, kPiecesUnit, translate);
    case ShopColumn::Sold:
      return Title(kSoldHeading, site, kPiecesUnit, translate);
    case ShopColumn::SoldOut:
      return Title(kSoldOutHeading, site, kYesNoUnit, translate);
  }
  return {};
}

std::string ShopField(const DayRecord& day, const ShopCell& cell, const Translation& translate) {
  const ShopDay& shop = day.shops[cell.shop];
  switch (cell.what) {
    case ShopColumn::Demand:
      return FormatQuantity(shop.demand);
    case ShopColumn::Sold:
      return FormatQuantity(shop.sold);
    case ShopColumn::SoldOut:
      return translate(shop.ran_out ? kYes : kNo);
  }
  return {};
}

}  // namespace

std::size_t HistoryColumnCount() { return kShopColumnsEnd + std::size(kMoneyColumns); }

// The tests must run from the lowest bound up, as each branch takes for granted that the earlier
// blocks are ruled out before it subtracts their end. The column must be below HistoryColumnCount,
// or the last line reads beyond the money table.
std::string HistoryColumnTitle(std::size_t column, const Translation& translate) {
  if (column == 0) return translate(kDayHeading);
  if (column < kSiteColumnsEnd) {
    const SiteCell cell = SiteCellOf(column);
    return Title(cell.column.what, kSites[cell.site].title, cell.column.unit, translate);
  }
  if (column < kShopColumnsEnd) return ShopTitle(ShopCellOf(column), translate);
  return translate(kMoneyColumns[column - kShopColumnsEnd].title);
}

std::string HistoryField(const DayRecord& day, std::size_t column, const Translation& translate) {
  if (column == 0) return FormatQuantity(day.day);
  if (column < kSiteColumnsEnd) {
    const SiteCell cell = SiteCellOf(column);
    return FormatQuantity(day.sites[cell.site].*cell.column.value);
  }
  if (column < kShopColumnsEnd) return ShopField(day, ShopCellOf(column), translate);
  // The money columns hold running totals up to that day, not the day's own amounts.
  return FormatMoney(day.*kMoneyColumns[column - kShopColumnsEnd].value);
}

}  // namespace lorvane
