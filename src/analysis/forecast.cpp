#include "analysis/forecast.h"

#include <algorithm>

#include "analysis/population_figures.h"
#include "rules/numeric.h"

namespace keldran::analysis {
namespace {

using rules::SaturateToInt32;

int32_t ClansNextTurn(int32_t clans, int64_t change) {
  // The floor at 0 is applied to the 64-bit sum: 30 clans with a change of -50 give 0, not -20.
  return SaturateToInt32(std::max<int64_t>(int64_t{clans} + change, 0));
}

void MineOneTurn(int32_t& surface, int32_t& ground, int32_t extraction) {
  surface = SaturateToInt32(int64_t{surface} + extraction);
  // MineOne has capped extraction at the ground stock, so with 12 in the ground at most 12 moves
  // and ground ends at 0.
  ground = SaturateToInt32(int64_t{ground} - extraction);
}

void MineAll(record::PlanetRecord& next, const MiningTable& mining) {
  auto extraction = [&mining](Mineral mineral) {
    return MiningOf(mining, mineral).MineralExtraction;
  };
  MineOneTurn(next.SurfaceNeutronium, next.GroundNeutronium, extraction(Mineral::Neutronium));
  MineOneTurn(next.SurfaceDuranium, next.GroundDuranium, extraction(Mineral::Duranium));
  MineOneTurn(next.SurfaceTritanium, next.GroundTritanium, extraction(Mineral::Tritanium));
  MineOneTurn(next.SurfaceMolybdenum, next.GroundMolybdenum, extraction(Mineral::Molybdenum));
}

}  // namespace

int ForecastTurns(const rules::Settings& settings, int16_t turnNumber) {
  int turns = kDefaultForecastTurns;
  const int value = settings.TurnosAnalisis;
  if (settings.TurnosAnalisisMode == 'R' && value > 0) turns = value;
  // Mode A with value 120 at turn 100 gives 20 turns; a value of 90 is already past and leaves the
  // default of 10.
  if (settings.TurnosAnalisisMode == 'A' && value > turnNumber) turns = value - turnNumber;
  turns = std::min(turns, kMostForecastTurns);
  // turns is at least 1 here, so the clamp's bounds stay in order; at turn 32,765 only 2 turns
  // remain.
  return std::clamp(int{kLastForecastTurn} - turnNumber, 0, turns);
}

record::PlanetRecord NextTurnState(const PlanetAnalysis& block) {
  const record::PlanetRecord& planet = block.Planet;
  record::PlanetRecord next = planet;
  // Holds reads the rows AnalyseBlock chose; the eaten clans are taken off once the growth is in
  // clans.
  const int64_t eaten = block.Holds(BlockRow::Amorphous) ? block.Amorphous.ClansEaten : 0;
  next.ColonistClans =
      ClansNextTurn(planet.ColonistClans, ShownClans(block.Colonists.NewColonists) - eaten);
  next.ColonistHappiness = block.Colonists.ColonistHappinessNext;
  // AnalyseBlock fills block.Natives under this same condition, so a planet without natives keeps
  // its native fields.
  if (planet.NativeClans != 0) {
    next.NativeClans = ClansNextTurn(planet.NativeClans, ShownClans(block.Natives.NewNatives));
    next.NativeHappiness = block.Natives.NativeHappinessNext;
  }
  next.Megacredits =
      SaturateToInt32(int64_t{planet.Megacredits} + block.Colonists.ColonistTaxIncome +
                      block.Natives.NativeTaxIncome);
  next.Supplies = SaturateToInt32(int64_t{planet.Supplies} + block.Supplies.NewSupplies);
  MineAll(next, block.Mining);
  return next;
}

AnalysisContext ForecastContext(const AnalysisContext& context, int turn) {
  return {context.Settings, context.PlayerRace, static_cast<int16_t>(context.TurnNumber + turn)};
}

std::vector<PlanetAnalysis> ForecastPlanet(const record::PlanetRecord& planet,
                                           const AnalysisContext& context, int turns,
                                           const Orders& orders) {
  std::vector<PlanetAnalysis> forecast;
  forecast.reserve(static_cast<std::size_t>(turns) + 1);
  WalkForecast(planet, context, turns, orders,
               [&forecast](const PlanetAnalysis& block, const OrdersOutcome&) {
                 forecast.push_back(block);
                 return true;
               });
  return forecast;
}

}  // namespace keldran::analysis
