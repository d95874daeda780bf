/*
 * Turns the scenario cells into pairs of name and text for display. The cells' own texts go first;
 * then a table of worked figures is run through the functions that the confirmation and the day
 * step use, so that the examples follow the same rounding as a run. Each worked figure reads the
 * cells anew and shares no state with the others, so one that fails leaves the rest intact.
 */
#include "scenario_figures.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"
#include "holding_cost.h"
#include "real_arith.h"
#include "scenario.h"

namespace lorvane {

namespace {

constexpr std::size_t kA = 0;
constexpr std::size_t kShop1 = 0;

std::string Money(Currency value) { return FormatMoney(value); }
// Reals become money first, so both overloads write numbers the same way.
std::string Money(double value) { return FormatMoney(MoneyFromReal(value)); }

// Does not read the days of a year, so this figure still stands when a year of no days leaves the
// daily ones empty.
Currency YearlyHolding(const CellStore& cells, const Site& site) {
  return MoneyProduct(ReadMoney(cells, site.holding_rate), ReadMoney(cells, kParameters.unit_cost));
}

// A day's holding of the site's initial stock, as the day step books it.
Currency InitialStockHolding(const CellStore& cells, const Site& site) {
  const Currency rate = ReadMoney(cells, site.holding_rate);
  const Currency price = ReadMoney(cells, kParameters.unit_cost);
  const Quantity stock = ReadQuantity(cells, site.initial_stock);
  // Booking onto zero gives the day's cost alone. All the units are multiplied before rounding:
  // 100 units at rate 0.1 and price 10 over 365 days cost 0.2740, where 100 times the cut unit
  // cost of 0.0027 would give 0.27.
  return AddDayOfHolding(Currency{}, stock, rate, price,
                         ReadQuantity(cells, kParameters.days_per_year));
}

double LinkDemand(const CellStore& cells, const SupplyLink& supply) {
  return RealMul(MeanDailyDemand(cells), supply.demand_factor);
}

// Passes the plain mean demand, not LinkDemand, because ReferenceQuantity applies the link's
// demand factor itself; otherwise a warehouse's factor of 3 would count twice.
Currency LinkQuantity(const CellStore& cells, const SupplyLink& supply) {
  return ReferenceQuantity(cells, supply, MeanDailyDemand(cells));
}

// The whole days that the link's reference quantity lasts at its demand.
double DaysOfQuantity(const CellStore& cells, const SupplyLink& supply) {
  const double quantity = RealDiv(static_cast<double>(LinkQuantity(cells, supply).count),
                                  static_cast<double>(kCurrencyScale));
  // A quantity of 1000 at 150 a day lasts 6 whole days.
  return TruncReal(RealDiv(quantity, LinkDemand(cells, supply)));
}

struct WorkedFigure {
  std::string_view name;
  std::string (*work)(const CellStore&);
};

// The order here is the order of the result.
constexpr WorkedFigure kWorkedFigures[] = {
    {"margine",
     [](const CellStore& c) {
       return Money(ReadMoney(c, kParameters.sale_price) - ReadMoney(c, kParameters.unit_cost));
     }},
    {"mant_anno_Ma", [](const CellStore& c) { return Money(YearlyHolding(c, WarehouseSite(kA))); }},
    {"mant_giorno_Ma",
     [](const CellStore& c) { return Money(UnitHoldingCost(c, WarehouseSite(kA).holding_rate)); }},
    {"mant_anno_N1", [](const CellStore& c) { return Money(YearlyHolding(c, ShopSite(kShop1))); }},
    {"mant_giorno_N1",
     [](const CellStore& c) { return Money(UnitHoldingCost(c, ShopSite(kShop1).holding_rate)); }},
    {"mant_scorta_Ma",
     [](const CellStore& c) { return Money(InitialStockHolding(c, WarehouseSite(kA))); }},
    {"mant_scorta_N1",
     [](const CellStore& c) { return Money(InitialStockHolding(c, ShopSite(kShop1))); }},
    {"domanda_media", [](const CellStore& c) { return Money(MeanDailyDemand(c)); }},
    {"domanda_Ma", [](const CellStore& c) { return Money(LinkDemand(c, FactorySupply(kA))); }},
    {"Qm_Ma", [](const CellStore& c) { return Money(LinkQuantity(c, FactorySupply(kA))); }},
    {"Qm_N1_Ma", [](const CellStore& c) { return Money(LinkQuantity(c, ShopSupply(kShop1, kA))); }},
    {"giorni_Qm_Ma",
     [](const CellStore& c) { return Money(DaysOfQuantity(c, FactorySupply(kA))); }},
    {"giorni_Qm_N1_Ma",
     [](const CellStore& c) { return Money(DaysOfQuantity(c, ShopSupply(kShop1, kA))); }},
    {"ordine_dieci_Ma",
     [](const CellStore& c) {
       // The ten must be a scaled amount, since the money product takes one scale out again; a
       // bare count of 10 would mean 0.0010.
       return Money(MoneyProduct(ReadMoney(c, FactorySupply(kA).link->shipment_cost),
                                 Currency{10 * kCurrencyScale}));
     }},
};

}  // namespace

std::vector<ScenarioFigure> ScenarioFigures(const CellStore& cells) {
  std::vector<ScenarioFigure> figures;
  for (Cell cell : CellsOf(Window::Dati)) {
    figures.push_back({cell.name(), std::string(cells.GetText(cell))});
  }
  for (const WorkedFigure& figure : kWorkedFigures) {
    // The figure is worked out before anything is appended, so a failure adds just the one empty
    // entry.
    try {
      figures.push_back({figure.name, figure.work(cells)});
    } catch (const Error&) {
      figures.push_back({figure.name, std::nullopt});
    }
  }
  return figures;
}

}  // namespace lorvane
