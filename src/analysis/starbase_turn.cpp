#include "analysis/starbase_turn.h"

#include <algorithm>

#include "analysis/starbase.h"
#include "rules/numeric.h"

namespace keldran::analysis {
namespace {
struct StarbaseMineral {
  Mineral Which;
  int32_t Cost;
};
constexpr std::array<StarbaseMineral, 3> kStarbaseMinerals = {{
    {Mineral::Duranium, kStarbaseDuranium},
    {Mineral::Tritanium, kStarbaseTritanium},
    {Mineral::Molybdenum, kStarbaseMolybdenum},
}};

// Whole turns until extraction a turn covers the shortfall (both above 0).
int16_t CeilingTurns(int64_t shortfall, int64_t extraction) {
  int64_t turns = (shortfall + extraction - 1) / extraction;
  return rules::Saturate<int16_t>(static_cast<rules::Extended>(turns));
}

}  // namespace

MineralTurns TurnsForMineral(int32_t cost, int32_t surface, int32_t ground, int32_t extraction) {
  using Kind = MineralTurns::Kind;
  if (rules::Add32(surface, ground) < cost) return {Kind::Short, 0};
  if (surface >= cost) return {Kind::Turns, 0};
  if (extraction <= 0) return {Kind::NeverBroughtUp, 0};
  return {Kind::Turns, CeilingTurns(int64_t{cost} - surface, extraction)};
}

StarbaseTurn ComputeStarbaseTurn(const record::PlanetRecord& planet, const MiningTable& mining,
                                 int16_t turnNumber) {
  bool shortMineral = false;
  bool neverBroughtUp = false;
  int16_t count = 0;
  for (const StarbaseMineral& needed : kStarbaseMinerals) {
    MineralStock stock = StockOf(planet, needed.Which);
    int32_t extraction = mining[static_cast<std::size_t>(needed.Which)].MineralExtraction;
    MineralTurns turns = TurnsForMineral(needed.Cost, stock.Surface, stock.Ground, extraction);
    shortMineral |= turns.State == MineralTurns::Kind::Short;
    neverBroughtUp |= turns.State == MineralTurns::Kind::NeverBroughtUp;
    count = std::max(count, turns.Count);
  }
  if (shortMineral) return {StarbaseTurn::Kind::Short, 0};
  if (neverBroughtUp || count == 0) return {StarbaseTurn::Kind::Unavailable, 0};
  return {StarbaseTurn::Kind::Turns, count, rules::Add16(count, turnNumber)};
}

}  // namespace keldran::analysis
