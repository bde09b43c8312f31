#include "analysis/structures.h"

#include "rules/numeric.h"

namespace keldran::analysis {
namespace {
using rules::Extended;

constexpr int32_t kMinesThreshold = 200;
constexpr int32_t kFactoriesThreshold = 100;
constexpr int32_t kDefensesThreshold = 50;
}  // namespace

int16_t StructureLimit(int32_t colonistClans, int32_t threshold) {
  if (colonistClans < threshold) return rules::Wrap16(colonistClans);
  Extended root = rules::CountRoot(static_cast<Extended>(colonistClans - threshold));
  return rules::RoundToInt16(static_cast<Extended>(threshold) + root);
}

StructureLimits ComputeStructureLimits(const record::PlanetRecord& planet) {
  return {StructureLimit(planet.ColonistClans, kMinesThreshold),
          StructureLimit(planet.ColonistClans, kFactoriesThreshold),
          StructureLimit(planet.ColonistClans, kDefensesThreshold)};
}

float FighterFigure(int16_t defenses) {
  return rules::StoreSingle(rules::CountRoot(static_cast<Extended>(defenses)));
}

SupplyFigures ComputeSupplies(const record::PlanetRecord& planet, int32_t bovinoidSupplyClans) {
  return {rules::Add32(planet.Supplies, planet.Factories),
          rules::Add32(planet.Factories, bovinoidSupplyClans)};
}

}  // namespace keldran::analysis
