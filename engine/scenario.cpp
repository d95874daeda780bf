// The scenario confirmation: the initial stocks taken over by the main
// window, the factory total, and the reference (economic) order quantity of
// each of the ten supply links.
#include <array>
#include <string_view>

#include "cell_values.h"
#include "operations.h"
#include "real_arith.h"

namespace lorvane {

namespace {

constexpr std::array<std::string_view, 6> kStocks = {"Pos_Ma", "Pos_Mb", "Pos_N1",
                                                     "Pos_N2", "Pos_N3", "Pos_N4"};

struct SupplyLink {
  std::string_view ordering_cost;
  std::string_view holding_rate;
  double demand_factor;  // a warehouse serves about three shops' demand
  std::string_view result;
};

constexpr std::array<SupplyLink, 10> kLinks = {{
    {"C_ordine_Ma", "C_scorte_Ma", 3, "Qm_Ma"},
    {"C_ordine_Mb", "C_scorte_Mb", 3, "Qm_Mb"},
    {"C_ordine_N1_Ma", "C_scorte_N1", 1, "Qm_N1_Ma"},
    {"C_ordine_N2_Ma", "C_scorte_N2", 1, "Qm_N2_Ma"},
    {"C_ordine_N3_Ma", "C_scorte_N3", 1, "Qm_N3_Ma"},
    {"C_ordine_N4_Ma", "C_scorte_N4", 1, "Qm_N4_Ma"},
    {"C_ordine_N1_Mb", "C_scorte_N1", 1, "Qm_N1_Mb"},
    {"C_ordine_N2_Mb", "C_scorte_N2", 1, "Qm_N2_Mb"},
    {"C_ordine_N3_Mb", "C_scorte_N3", 1, "Qm_N3_Mb"},
    {"C_ordine_N4_Mb", "C_scorte_N4", 1, "Qm_N4_Mb"},
}};

void CopyInitialStocks(CellStore& cells) {
  for (std::string_view stock : kStocks) {
    CopyText(cells, Window::Dati, stock, Window::MenuGEN, stock);
  }
}

void WriteFactoryTotal(CellStore& cells) {
  Currency total;
  for (std::string_view stock : kStocks) {
    total = total + ReadMoney(cells, Window::Dati, stock);
  }
  WriteMoney(cells, Window::MenuGEN, "Ven_F", total);
}

// Half the demand ceiling: the mean of a demand drawn uniformly from 0 to it.
double MeanDailyDemand(const CellStore& cells) {
  return RealDiv(static_cast<double>(ReadMoney(cells, Window::Dati, "venditemax").count),
                 2.0 * kCurrencyScale);
}

// √(2 × ordering cost × daily demand ÷ daily holding cost of one unit),
// whole units.
void WriteReferenceQuantity(CellStore& cells, const SupplyLink& link, double mean_demand) {
  const Currency ordering_cost = ReadMoney(cells, Window::Dati, link.ordering_cost);
  const Currency rate = ReadMoney(cells, Window::Dati, link.holding_rate);
  const Currency price = ReadMoney(cells, Window::Dati, "C_pezzo");
  const Currency yearly_holding = MoneyProduct(rate, price);
  const Currency days_per_year = ReadMoney(cells, Window::Dati, "anno");
  const Currency daily_holding = MoneyQuotient(yearly_holding, days_per_year);

  double q = RealMul(static_cast<double>(ordering_cost.count), 2.0);
  q = RealMul(q, mean_demand);
  q = RealMul(q, link.demand_factor);  // exact for the shop links' factor 1
  q = RealDiv(q, static_cast<double>(daily_holding.count));
  const double quantity = TruncReal(RealSqrt(q));
  WriteMoney(cells, Window::MenuGEN, link.result, MoneyFromReal(quantity));
}

}  // namespace

void confermaClick(CellStore& cells, Host& host) {
  CopyInitialStocks(cells);
  WriteFactoryTotal(cells);
  const double mean_demand = MeanDailyDemand(cells);
  for (const SupplyLink& link : kLinks) WriteReferenceQuantity(cells, link, mean_demand);
  host.CloseScenario();
}

}  // namespace lorvane
