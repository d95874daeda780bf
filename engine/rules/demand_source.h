// Where a run's daily demand comes from: drawn as the scenario's demand type
// says, or given day by day (the demand a recorded run met, or one handed to a
// whole class), so that other runs can meet the very same demand.
#ifndef LORVANE_ENGINE_DEMAND_SOURCE_H_
#define LORVANE_ENGINE_DEMAND_SOURCE_H_

#include <array>
#include <vector>

#include "cell_store.h"
#include "chain_cells.h"
#include "clock.h"
#include "demand_generator.h"
#include "numbers.h"

namespace lorvane {

class DemandSource {
 public:
  virtual ~DemandSource() = default;
  // Writes the demand of day `day` into the four shops' demand cells. Raises
  // the conversion errors of what it parses.
  virtual void SetDemand(CellStore& cells, Quantity day) = 0;
};

// As the demand type says, reading the cell afresh each day: "casuali"
// reseeds the generator from the clock, then like "variabili" draws each
// shop's demand from 0 to the ceiling; "fisse" copies the ceiling's text; any
// other text leaves the previous day's demand.
class GeneratedDemand : public DemandSource {
 public:
  // Both must outlive the source.
  GeneratedDemand(DemandGenerator& generator, Clock& clock)
      : generator_(generator), clock_(clock) {}
  void SetDemand(CellStore& cells, Quantity day) override;

 private:
  DemandGenerator& generator_;
  Clock& clock_;
};

// The four shops' demand of one day, shop 1 first.
using ShopDemands = std::array<Quantity, kShopCount>;

// Given day by day, day 1 first; a day beyond the list (every day, when it is
// empty) takes its demand from `beyond`.
class GivenDemand : public DemandSource {
 public:
  // `beyond` must outlive the source.
  GivenDemand(std::vector<ShopDemands> days, DemandSource& beyond)
      : days_(std::move(days)), beyond_(beyond) {}
  void SetDemand(CellStore& cells, Quantity day) override;

  const std::vector<ShopDemands>& days() const { return days_; }
  void Give(std::vector<ShopDemands> days) { days_ = std::move(days); }
  void Add(const ShopDemands& day) { days_.push_back(day); }

 private:
  std::vector<ShopDemands> days_;
  DemandSource& beyond_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DEMAND_SOURCE_H_
