// The cells that describe each site of the distribution chain and each supply
// link, in the fixed visiting order (shops 1 to 4, then warehouse A, then B),
// and the two rules the day step and the vehicle placement share: which text
// chooses which warehouse, and the shortest travel time.
#ifndef LORVANE_ENGINE_CHAIN_CELLS_H_
#define LORVANE_ENGINE_CHAIN_CELLS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "cell_store.h"
#include "cell_values.h"
#include "numbers.h"

namespace lorvane {

// A destination of shipments: a shop or a warehouse. Main-window cells except
// the holding rate, which is a scenario cell.
struct Destination {
  std::string_view on_hand, in_transit, days_left, ordering_cost, holding_cost, holding_rate;
};

// N1, N2, N3, N4, Ma, Mb.
inline constexpr std::array<Destination, 6> kDestinations = {{
    {"Pos_N1", "inv_N1", "gg_N1", "Ord_N1", "Mant_N1", "C_scorte_N1"},
    {"Pos_N2", "inv_N2", "gg_N2", "Ord_N2", "Mant_N2", "C_scorte_N2"},
    {"Pos_N3", "inv_N3", "gg_N3", "Ord_N3", "Mant_N3", "C_scorte_N3"},
    {"Pos_N4", "inv_N4", "gg_N4", "Ord_N4", "Mant_N4", "C_scorte_N4"},
    {"Pos_Ma", "inv_Ma", "gg_Ma", "Ord_Ma", "Mant_Ma", "C_scorte_Ma"},
    {"Pos_Mb", "inv_Mb", "gg_Mb", "Ord_Mb", "Mant_Mb", "C_scorte_Mb"},
}};
inline constexpr std::size_t kFirstWarehouse = 4;  // index of Ma in kDestinations

// A supply link: its travel time in days and the cost of one shipment, both
// scenario cells.
struct Link {
  std::string_view travel_time, shipment_cost;
};

// A shop: its order and source choice, its daily demand and running revenue
// and purchase cost (main window), and its links from warehouses A and B.
struct Shop {
  std::string_view order, source, demand, revenue, purchase;
  Link from_a, from_b;
};

inline constexpr std::array<Shop, 4> kShops = {{
    {"ordine_N1",
     "mag_N1",
     "Ven_N1",
     "Ric_N1",
     "Acq_N1",
     {"viaggio_N1_Ma", "C_ordine_N1_Ma"},
     {"viaggio_N1_Mb", "C_ordine_N1_Mb"}},
    {"ordine_N2",
     "mag_N2",
     "Ven_N2",
     "Ric_N2",
     "Acq_N2",
     {"viaggio_N2_Ma", "C_ordine_N2_Ma"},
     {"viaggio_N2_Mb", "C_ordine_N2_Mb"}},
    {"ordine_N3",
     "mag_N3",
     "Ven_N3",
     "Ric_N3",
     "Acq_N3",
     {"viaggio_N3_Ma", "C_ordine_N3_Ma"},
     {"viaggio_N3_Mb", "C_ordine_N3_Mb"}},
    {"ordine_N4",
     "mag_N4",
     "Ven_N4",
     "Ric_N4",
     "Acq_N4",
     {"viaggio_N4_Ma", "C_ordine_N4_Ma"},
     {"viaggio_N4_Mb", "C_ordine_N4_Mb"}},
}};

// A warehouse: its order (main window) and its link from the factory.
struct Warehouse {
  std::string_view order;
  Link from_factory;
};

// A, then B.
inline constexpr std::array<Warehouse, 2> kWarehouses = {{
    {"ordine_Ma", {"Viaggio_Ma", "C_ordine_Ma"}},
    {"ordine_Mb", {"Viaggio_Mb", "C_ordine_Mb"}},
}};

// Source choices are whole texts, case-sensitive and untrimmed: "A" or "a"
// choose warehouse A, "B" or "b" warehouse B, anything else neither.
inline bool ChoosesWarehouseA(std::string_view choice) { return choice == "A" || choice == "a"; }
inline bool ChoosesWarehouseB(std::string_view choice) { return choice == "B" || choice == "b"; }

// A travel time below this is taken as this, so that every shipment arrives
// and no vehicle divides its track by zero.
inline constexpr Quantity kShortestTravelTime = 2;

// Parses a travel-time cell of the scenario and applies the shortest travel
// time. Raises the conversion error of ParseQuantity.
inline Quantity ReadTravelTime(const CellStore& cells, std::string_view name) {
  return std::max(ReadQuantity(cells, Window::Dati, name), kShortestTravelTime);
}

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CHAIN_CELLS_H_
