// The one model of the distribution chain: its six sites (shops 1 to 4,
// warehouses A and B), the supply links into them, the scenario's parameters
// and the run's own counters, each with the cells that hold it. Every phase
// of the engine finds its cells here and visits the sites in the orders
// given here; the rules' fixed orders decide who is served first when stock
// is scarce and which parse fails first.
#ifndef LORVANE_ENGINE_CHAIN_CELLS_H_
#define LORVANE_ENGINE_CHAIN_CELLS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cell_catalog.h"
#include "translation.h"

namespace lorvane {

// The cells of the main window and of the scenario window, by name.
consteval Cell MainCell(std::string_view name) { return CellNamed(Window::MenuGEN, name); }
consteval Cell ScenarioCell(std::string_view name) { return CellNamed(Window::Dati, name); }

// A site: a destination of shipments, shop or warehouse.
struct Site {
  std::string_view title;  // its name as the user reads it, in Italian
  Cell stock;              // units on hand
  Cell initial_stock;      // scenario: the stock a run starts with
  Cell in_transit;         // units of the one shipment under way, "0" for none
  Cell days_left;          // days before that shipment arrives
  Cell order;              // the reorder quantity the user types
  Cell ordering_cost;      // booked so far for shipments to the site
  Cell holding_cost;       // booked so far for units held at the site
  Cell holding_rate;       // scenario: yearly holding cost as a fraction of the unit's price
};

// A supply link into a site.
struct Link {
  Cell travel_time;         // scenario: days on the way
  Cell shipment_cost;       // scenario: cost of one shipment
  Cell reference_quantity;  // the economic order quantity of the link
};

// What a shop has besides its site: its source choice, the day's demand and
// the running revenue and purchase cost, and its links from warehouses A
// and B.
struct Shop {
  Cell source;
  Cell demand;
  Cell revenue;
  Cell purchase;
  std::array<Link, 2> from;
};

// What a warehouse has besides its site: its link from the factory.
struct Warehouse {
  Link from_factory;
};

inline constexpr std::size_t kShopCount = 4;
inline constexpr std::size_t kWarehouseCount = 2;
// Every destination of shipments: the shops, then the warehouses.
inline constexpr std::size_t kSiteCount = kShopCount + kWarehouseCount;

// Shops 1 to 4, then warehouse A, then B.
inline constexpr std::array<Site, kSiteCount> kSites = {{
    {LORVANE_TEXT("Negozio 1"), MainCell("Pos_N1"), ScenarioCell("Pos_N1"), MainCell("inv_N1"),
     MainCell("gg_N1"), MainCell("ordine_N1"), MainCell("Ord_N1"), MainCell("Mant_N1"),
     ScenarioCell("C_scorte_N1")},
    {LORVANE_TEXT("Negozio 2"), MainCell("Pos_N2"), ScenarioCell("Pos_N2"), MainCell("inv_N2"),
     MainCell("gg_N2"), MainCell("ordine_N2"), MainCell("Ord_N2"), MainCell("Mant_N2"),
     ScenarioCell("C_scorte_N2")},
    {LORVANE_TEXT("Negozio 3"), MainCell("Pos_N3"), ScenarioCell("Pos_N3"), MainCell("inv_N3"),
     MainCell("gg_N3"), MainCell("ordine_N3"), MainCell("Ord_N3"), MainCell("Mant_N3"),
     ScenarioCell("C_scorte_N3")},
    {LORVANE_TEXT("Negozio 4"), MainCell("Pos_N4"), ScenarioCell("Pos_N4"), MainCell("inv_N4"),
     MainCell("gg_N4"), MainCell("ordine_N4"), MainCell("Ord_N4"), MainCell("Mant_N4"),
     ScenarioCell("C_scorte_N4")},
    {LORVANE_TEXT("Magazzino A"), MainCell("Pos_Ma"), ScenarioCell("Pos_Ma"), MainCell("inv_Ma"),
     MainCell("gg_Ma"), MainCell("ordine_Ma"), MainCell("Ord_Ma"), MainCell("Mant_Ma"),
     ScenarioCell("C_scorte_Ma")},
    {LORVANE_TEXT("Magazzino B"), MainCell("Pos_Mb"), ScenarioCell("Pos_Mb"), MainCell("inv_Mb"),
     MainCell("gg_Mb"), MainCell("ordine_Mb"), MainCell("Ord_Mb"), MainCell("Mant_Mb"),
     ScenarioCell("C_scorte_Mb")},
}};

constexpr const Site& ShopSite(std::size_t k) { return kSites[k]; }
constexpr const Site& WarehouseSite(std::size_t w) { return kSites[kShopCount + w]; }

// The sites warehouses first, as indexes into kSites: the order in which the
// confirmation takes over the stocks, the ordering costs are totalled and the
// reset clears the slots. Every other phase visits kSites in its own order,
// shops first.
inline constexpr std::array<std::size_t, kSiteCount> kWarehousesFirst = {4, 5, 0, 1, 2, 3};

inline constexpr std::array<Shop, kShopCount> kShops = {{
    {MainCell("mag_N1"),
     MainCell("Ven_N1"),
     MainCell("Ric_N1"),
     MainCell("Acq_N1"),
     {{{ScenarioCell("viaggio_N1_Ma"), ScenarioCell("C_ordine_N1_Ma"), MainCell("Qm_N1_Ma")},
       {ScenarioCell("viaggio_N1_Mb"), ScenarioCell("C_ordine_N1_Mb"), MainCell("Qm_N1_Mb")}}}},
    {MainCell("mag_N2"),
     MainCell("Ven_N2"),
     MainCell("Ric_N2"),
     MainCell("Acq_N2"),
     {{{ScenarioCell("viaggio_N2_Ma"), ScenarioCell("C_ordine_N2_Ma"), MainCell("Qm_N2_Ma")},
       {ScenarioCell("viaggio_N2_Mb"), ScenarioCell("C_ordine_N2_Mb"), MainCell("Qm_N2_Mb")}}}},
    {MainCell("mag_N3"),
     MainCell("Ven_N3"),
     MainCell("Ric_N3"),
     MainCell("Acq_N3"),
     {{{ScenarioCell("viaggio_N3_Ma"), ScenarioCell("C_ordine_N3_Ma"), MainCell("Qm_N3_Ma")},
       {ScenarioCell("viaggio_N3_Mb"), ScenarioCell("C_ordine_N3_Mb"), MainCell("Qm_N3_Mb")}}}},
    {MainCell("mag_N4"),
     MainCell("Ven_N4"),
     MainCell("Ric_N4"),
     MainCell("Acq_N4"),
     {{{ScenarioCell("viaggio_N4_Ma"), ScenarioCell("C_ordine_N4_Ma"), MainCell("Qm_N4_Ma")},
       {ScenarioCell("viaggio_N4_Mb"), ScenarioCell("C_ordine_N4_Mb"), MainCell("Qm_N4_Mb")}}}},
}};

// A, then B.
inline constexpr std::array<Warehouse, kWarehouseCount> kWarehouses = {{
    {{ScenarioCell("Viaggio_Ma"), ScenarioCell("C_ordine_Ma"), MainCell("Qm_Ma")}},
    {{ScenarioCell("Viaggio_Mb"), ScenarioCell("C_ordine_Mb"), MainCell("Qm_Mb")}},
}};

// The run's own cells on the main window.
struct RunCells {
  Cell day;               // the last day simulated
  Cell profit;            // written, never read
  Cell factory_supplied;  // units the factory has supplied, the initial stocks included
  Cell units_sold;        // totals of the four shops, and of all six sites for the costs
  Cell revenue;
  Cell purchases;
  Cell ordering_costs;
  Cell holding_costs;
};

inline constexpr RunCells kRun = {
    MainCell("giorno"), MainCell("Profitto"), MainCell("Ven_F"),  MainCell("Ven_TN"),
    MainCell("Ric_TN"), MainCell("Acq_TN"),   MainCell("Ord_TN"), MainCell("Mant_TN"),
};

// The scenario's parameters that belong to no one site or link.
struct Parameters {
  Cell horizon;         // the last day that can be simulated
  Cell sale_price;      // of one unit
  Cell unit_cost;       // the purchase price of one unit
  Cell days_per_year;   // turns yearly holding rates into daily ones
  Cell demand_ceiling;  // the most units one shop can sell in a day
  Cell demand_type;     // "fisse", "variabili" or "casuali"
  Cell safety_stock;    // the suggestion's threshold, one for all sites
  Cell reduction;       // fraction of the horizon after which warehouse orders are reduced
  Cell multiplier;      // of the reduced warehouse order
};

inline constexpr Parameters kParameters = {
    ScenarioCell("durata"),          ScenarioCell("R_pezzo"),
    ScenarioCell("C_pezzo"),         ScenarioCell("anno"),
    ScenarioCell("venditemax"),      ScenarioCell("TipoVendite"),
    ScenarioCell("ScortaSicurezza"), ScenarioCell("riduzione"),
    ScenarioCell("moltiplicatore"),
};

// The warehouse a source choice names: 0 for "A" or "a", 1 for "B" or "b".
// Choices are whole texts, case-sensitive and untrimmed: any other text names
// none.
constexpr std::optional<std::size_t> ChosenWarehouse(std::string_view choice) {
  if (choice == "A" || choice == "a") return 0;
  if (choice == "B" || choice == "b") return 1;
  return std::nullopt;
}

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CHAIN_CELLS_H_
