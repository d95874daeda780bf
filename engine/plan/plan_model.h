// The mixed-integer program of the best plan with hindsight: every rule of
// the day step that binds a plan, over the days of a known demand.
//
// Columns, for each day t:
//   a factory order to warehouse w: whether it is sent (binary) and how many units
//     (whole), only when its units can still reach a shop before the end;
//   a shop's order from warehouse w: whether it is sent and how many, only when it
//     arrives by the last day;
//   the sales of each shop and the stock of each site at the end of the day;
// and the shipments that only get rid of a warehouse's initial stock, which
// can be worth their cost when the stock would never sell (units cost nothing
// until sold, so only initial stock is ever worth losing): in the plan's
// program, a shipment to a shop that the shop's order of the next day
// replaces (its units lost, one day held in transit), or that arrives after
// the last day; in the bound's program, every shipment that an order to its
// shop replaces before it arrives, or that arrives after the last day, with
// one day of holding, and units parked at a shop unsold until the end. With
// the losses exact, the bound's program holds their units on their way until
// any order to the shop replaces them, and in both an order from an empty
// warehouse, which sends nothing and costs nothing, may replace them.
//
// What is on hand at the start counts as initial stock; a shipment under way
// at the start arrives on its day as fixed supply, unless an order to its
// site sent before then replaces it.
//
// Rows: the stock balances with the lead times (an order sent on day t with
// travel T arrives on day t + T - 1, before that day's dispatches and sales);
// one shipment slot per destination, shared by a shop's two links; sales at
// most the demand. The cost is what the accounts book: purchases and revenue
// on units sold, the cost of each shipment, holding on each site's stock and
// units in transit to it at the end of each day, linear in the units (the
// accounts round each site's running total to a ten-thousandth each day).
//
// Strengthening (the facility-location view of lot sizing), valid for some
// best plan of the relaxation, where every unit shipped is sold: each unit
// sold is labelled with the arrival at its shop and with the factory order
// (or initial stock) it came from; a label within a window of days after
// its supply is at most the day's demand times the supply's binary, later
// ones are pooled and sold only after the window; and the units the labels
// say are still unsold are the units in the chain.
#ifndef LORVANE_ENGINE_PLAN_MODEL_H_
#define LORVANE_ENGINE_PLAN_MODEL_H_

#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "currency.h"
#include "day_record.h"
#include "linear_program.h"
#include "plan.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// The plan's program, whose solutions are plans a student can type, or the
// bound's, whose relaxation covers every such plan.
enum class Program { kPlan, kBound };

// How the programs lose stock: simply, or exactly, where the bound's
// solutions too cover every plan, each at its own cost, and the plan's have
// every such plan of the bound's (a search's bound can prove a plan the
// best), at the cost of a larger program, slower to solve.
enum class Losses { kSimple, kExact };

struct ModelWindows {
  int shop_days = 10;     // labels one by one within this many days of an arrival at a shop
  int factory_days = 20;  // the same after a factory order's first possible sale
};

class PlanModel {
 public:
  PlanModel(const PlanScenario& scenario, const Demand& demand, Program kind,
            const ModelWindows& windows, Losses losses);

  const LinearProgram& program() const { return program_; }

  // The binary columns: whether each shipment is sent, and the day of each.
  const std::vector<int>& Binaries() const { return binaries_; }
  const std::vector<int>& BinaryDays() const { return binary_days_; }
  // Each binary column with its value in `chosen` (in the order of Binaries()).
  ColumnValues BinaryValues(const std::vector<double>& chosen) const;

  // The rest apply to the plan's program.

  // The plan that an integral solution stands for.
  Plan PlanOfSolution(const std::vector<double>& solution) const;

  // The binaries, in the order of Binaries(), of the shipments of a played
  // run (`history`, day 0 first) that arrive by the last day and are not
  // replaced on their way.
  std::vector<double> BinariesOf(std::span<const DayRecord> history) const;
  // The same for a plan whose shipments to a site never overlap on their way.
  std::vector<double> BinariesOf(const Plan& plan) const;

  // The binaries, in the order of Binaries(), of the shipments of an
  // integral solution of `other`, a program of the same scenario and demand;
  // none when it has a shipment this program has no column for.
  std::optional<std::vector<double>> BinariesFrom(const PlanModel& other,
                                                  const std::vector<double>& solution) const;

  // The profit of an integral solution, exactly, to the nearest count:
  // holding linear in the units held, as the program counts it.
  Currency ProfitOf(const std::vector<double>& solution) const;

  // The most by which the accounts' rounding of holding costs moves the
  // profit of a plan away from ProfitOf: half a count a site a day, and half
  // a count for ProfitOf's own rounding.
  Currency RoundingTolerance() const;

 private:
  // A shipment's columns: the binary that says it is sent, and its units.
  struct Shipment {
    int sent = -1;
    int units = -1;
  };
  // Sets the binary column `sent`'s place in `chosen` (in the order of
  // Binaries()) to 1, if the program has the column.
  void Choose(int sent, std::vector<double>& chosen) const;

  // An array of columns, none there (-1).
  template <typename Columns>
  static constexpr Columns NoColumns() {
    Columns none{};
    if constexpr (std::is_same_v<typename Columns::value_type, int>) {
      none.fill(-1);
    } else {
      for (auto& inner : none) inner = NoColumns<typename Columns::value_type>();
    }
    return none;
  }
  // Columns of one day; -1 where the program has none.
  struct Day {
    std::array<Shipment, kWarehouseCount> factory{};
    std::array<std::array<Shipment, kWarehouseCount>, kShopCount> shop{};
    std::array<std::array<Shipment, kWarehouseCount>, kShopCount> lost{};  // replaced or too late
    std::array<std::array<int, kWarehouseCount>, kShopCount> lost_days{};  // LostDays
    using ShopColumns = std::array<int, kShopCount>;
    using LinkColumns = std::array<std::array<int, kWarehouseCount>, kShopCount>;
    ShopColumns lost_on_the_way = NoColumns<ShopColumns>();  // lost, not replaced (ExactBound)
    LinkColumns empty = NoColumns<LinkColumns>();            // empty orders
    LinkColumns parked = NoColumns<LinkColumns>();           // units parked (the bound's)
    LinkColumns bare = NoColumns<LinkColumns>();             // bare orders (ExactBound)
    std::array<int, kShopCount> sales{};
    std::array<int, kSiteCount> stock{};  // in the order of kSites
  };
  // A source of units labelled with the days they are sold: the binaries
  // that say it is there, its units, and the first day they can be sold.
  struct Supply {
    LinearTerms present;
    LinearTerms units;
    int first_sale = 0;
  };

  int Column(double lower, double upper, double cost, bool whole);
  int AddBinary(int day, double cost);  // whether a shipment, or an order, is sent
  Shipment AddShipment(int day, double cost, double cap, double unit_cost);
  void AddColumns();
  void AddLosses();
  bool ExactBound() const { return kind_ == Program::kBound && losses_ == Losses::kExact; }
  int LostDays(std::size_t k, std::size_t w, int t) const;
  bool ReplacedNextDay(std::size_t k, std::size_t w, int t) const;
  void AddEmptyOrders();
  void AddBareOrders();
  void AddLostOnTheWay(std::size_t k, double lost_most);
  LinearTerms Replacements(std::size_t k, int t) const;
  // The binary of every order to shop k sent on day t.
  LinearTerms OrdersTo(std::size_t k, int t) const;
  LinearTerms LostUnits(std::size_t w) const;
  LinearTerms LostSent(std::size_t k, std::size_t w, int t) const;
  std::vector<Shipment> LostOnTheirWay(std::size_t k, std::size_t w, int d) const;
  void AddUnderWay();
  void AddReplaced(std::size_t site);
  LinearTerms OrdersToSite(std::size_t site, int t) const;
  int UnderWayHeldDays(std::size_t site) const;
  double UnderWayArrival(std::size_t site, int t, LinearTerms& terms) const;
  LinearTerms UnderWayLost(std::optional<std::size_t> site) const;
  int64_t UnderWayHeld(std::size_t site, const std::vector<double>& solution) const;
  void AddBalances();
  void AddSlots();
  void AddLabels();
  int SupplyLabel(const Supply& supply, double most);
  std::vector<LinearTerms> Label(const std::vector<double>& demand,
                                 const std::vector<Supply>& supplies, int window, double initial,
                                 const LinearTerms& initial_lost);
  int ShopTravel(std::size_t k, std::size_t w) const;
  int FactoryTravel(std::size_t w) const;
  int NearestShopTravel(std::size_t w) const;
  double ShopDemand(std::size_t k, int first, int last) const;
  double TotalDemand(int first, int last) const;
  int64_t HeldUnitDays(std::size_t site, const std::vector<double>& solution) const;

  PlanScenario scenario_;
  Demand demand_;
  Program kind_;
  Losses losses_;
  ModelWindows windows_;
  int days_;
  std::array<double, kSiteCount> holding_{};  // euro a unit a day, in the order of kSites
  std::vector<Day> day_;                      // [t], t from 1; day_[0] unused
  // [site][t - 1]: whether the shipment under way to the site at the start
  // was replaced by day t, for each day it holds the site's slot.
  std::array<std::vector<int>, kSiteCount> replaced_;
  std::array<std::vector<double>, kShopCount> shop_cumulative_;  // [k][t]: days 1..t
  std::vector<double> total_cumulative_;                         // [t]: all shops
  std::vector<int> binaries_;
  std::vector<int> binary_days_;
  LinearProgram program_;
};

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_MODEL_H_
