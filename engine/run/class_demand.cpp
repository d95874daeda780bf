#include "class_demand.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"
#include "in_memory_run.h"
#include "simulation.h"
#include "unseen_host.h"

namespace lorvane {

namespace {

std::variant<Quantity, ClassDemandProblem> Horizon(const CellStore& scenario) {
  try {
    const Quantity horizon = ReadQuantity(scenario, kParameters.horizon);
    if (horizon < 1) return ClassDemandProblem::kNoHorizon;
    if (horizon > kLongestClassHorizon) return ClassDemandProblem::kTooLong;
    return horizon;
  } catch (const Error&) {
    return ClassDemandProblem::kNoHorizon;
  }
}

}  // namespace

bool DrawsDemand(const CellStore& scenario) {
  const std::string_view type = ReadText(scenario, kParameters.demand_type);
  return type == "variabili" || type == "casuali";
}

std::variant<std::vector<ShopDemands>, ClassDemandProblem> DrawClassDemand(
    const CellStore& scenario, uint32_t seed) {
  if (!DrawsDemand(scenario)) return ClassDemandProblem::kNotRandom;
  const auto horizon = Horizon(scenario);
  if (const auto* problem = std::get_if<ClassDemandProblem>(&horizon)) return *problem;

  // The scenario's own rules draw it, on a run of its own.
  UnseenHost host;
  Simulation run(InMemoryParts(), host, Simulation::Recorded::kNo);
  for (Cell cell : CellsOf(Window::Dati)) run.cells().SetText(cell, scenario.GetText(cell));
  run.SetSeed(seed);
  std::vector<ShopDemands> days;
  try {
    for (Quantity day = 1; day <= std::get<Quantity>(horizon); ++day) {
      run.context().demand.SetDemand(run.cells(), day);
      ShopDemands& drawn = days.emplace_back();
      for (std::size_t k = 0; k < kShopCount; ++k) {
        drawn[k] = ReadQuantity(run.cells(), kShops[k].demand);
      }
    }
  } catch (const Error&) {
    return ClassDemandProblem::kNoCeiling;
  }
  return days;
}

}  // namespace lorvane
