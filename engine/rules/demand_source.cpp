#include "demand_source.h"

#include <string>
#include <string_view>

#include "cell_values.h"

namespace lorvane {

namespace {

// A draw from 0 to `ceiling`. A negative ceiling still draws, so that the
// sequence of later draws does not depend on it, but gives no demand.
Quantity DrawDemand(DemandGenerator& generator, Quantity ceiling) {
  const uint32_t bound = ceiling < 0 ? 0 : static_cast<uint32_t>(int64_t{ceiling} + 1);
  return static_cast<Quantity>(generator.Below(bound));
}

}  // namespace

void GeneratedDemand::SetDemand(CellStore& cells, Quantity) {
  const std::string_view type = ReadText(cells, kParameters.demand_type);
  if (type == "casuali") generator_.SeedFromClock(clock_.Read());
  if (type == "variabili" || type == "casuali") {
    ParsedOnce scenario(cells);
    for (const Shop& shop : kShops) {
      WriteQuantity(cells, shop.demand,
                    DrawDemand(generator_, scenario.Whole(kParameters.demand_ceiling)));
    }
  } else if (type == "fisse") {
    const std::string ceiling(ReadText(cells, kParameters.demand_ceiling));
    for (const Shop& shop : kShops) WriteText(cells, shop.demand, ceiling);
  }
}

void GivenDemand::SetDemand(CellStore& cells, Quantity day) {
  if (day < 1 || static_cast<std::size_t>(day) > days_.size()) {
    beyond_.SetDemand(cells, day);
    return;
  }
  const ShopDemands& demand = days_[static_cast<std::size_t>(day) - 1];
  for (std::size_t k = 0; k < kShopCount; ++k) WriteQuantity(cells, kShops[k].demand, demand[k]);
}

}  // namespace lorvane
